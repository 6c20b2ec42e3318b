#include "link/ComPorts.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#endif

namespace {
constexpr int kFirstPort = 1;
constexpr int kLastPort = 256;

#ifdef Q_OS_WIN
QString portName(int number)
{
    return QStringLiteral("\\\\.\\COM%1").arg(number);
}

bool portPresent(const QString &name)
{
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(name.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return true;
    }
    // A busy port is still a port; only a missing one is left out.
    return GetLastError() != ERROR_FILE_NOT_FOUND;
}
#else
// COM1..32 = ttyUSB0..31, COM33..64 = ttyACM0..31, COM65 and up = ttyS0 and up;
// TORVA_COM_PORTS ("5=/dev/pts/3,7=/dev/ttyUSB2") adds or replaces entries, and with
// TORVA_COM_PORTS_ONLY set only those entries are listed (tests and the simulator use both).
QString defaultDevice(int number)
{
    if (number >= 1 && number <= 32)
        return QStringLiteral("/dev/ttyUSB%1").arg(number - 1);
    if (number >= 33 && number <= 64)
        return QStringLiteral("/dev/ttyACM%1").arg(number - 33);
    if (number >= 65 && number <= kLastPort)
        return QStringLiteral("/dev/ttyS%1").arg(number - 65);
    return QString();
}

QMap<int, QString> overrides()
{
    QMap<int, QString> map;
    const QString spec = QString::fromLocal8Bit(qgetenv("TORVA_COM_PORTS"));
    for (const QString &item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        bool ok = false;
        const int number = item.left(eq).trimmed().toInt(&ok);
        const QString device = item.mid(eq + 1).trimmed();
        if (ok && number >= kFirstPort && number <= kLastPort && !device.isEmpty())
            map.insert(number, device);
    }
    return map;
}

QString portName(int number)
{
    return overrides().value(number, defaultDevice(number));
}
#endif
} // namespace

std::vector<ComPortEntry> enumerateComPorts()
{
    std::vector<ComPortEntry> ports;
#ifdef Q_OS_WIN
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        const QString name = portName(n);
        if (portPresent(name))
            ports.push_back({n, name});
    }
#else
    const QMap<int, QString> map = overrides();
    const bool onlyListed = !qEnvironmentVariableIsEmpty("TORVA_COM_PORTS_ONLY");
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        const QString name = map.contains(n) ? map.value(n) : onlyListed ? QString() : defaultDevice(n);
        // Opening a tty toggles its modem lines, so the probe only looks for the node.
        if (!name.isEmpty() && QFileInfo::exists(name))
            ports.push_back({n, name});
    }
#endif
    return ports;
}

ComPortEntry comPortFromNumber(int number)
{
    return {number, portName(number)};
}
