/*
 * Lists and names serial ports as COM numbers 1..256. On Windows each number's \\.\COMn device is
 * probed directly. On POSIX a number maps to a device in one of three families, and the
 * TORVA_COM_PORTS overrides can replace it. listPosixComPorts merges the devices Qt reports with
 * those overrides into one list sorted by number. choosePortAtStartUp uses that list and the saved
 * number to decide which port to select and whether to open it.
 */
#include "link/ComPorts.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
constexpr int kFirstPort = 1;
constexpr int kLastPort = 256;

bool validNumber(int number)
{
    return number >= kFirstPort && number <= kLastPort;
}

#ifdef Q_OS_WIN
QString portName(int number)
{
    return QStringLiteral("\\\\.\\COM%1").arg(number);
}

bool portPresent(const QString &name)
{
    // The open uses share mode 0 (exclusive access), and the handle is closed at once, so the
    // probe only tests whether the port can be reached.
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(name.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return true;
    }
    // A busy port is still a port; only a missing one is left out.
    return GetLastError() != ERROR_FILE_NOT_FOUND;
}
#endif

// The device families in number order: COM1..32, COM33..64, COM65..256.
struct Family {
    const char *prefix;
    int firstNumber;
    int count;
};
constexpr Family kFamilies[] = {
    {"/dev/ttyUSB", 1, 32},
    {"/dev/ttyACM", 33, 32},
    {"/dev/ttyS", 65, kLastPort - 64},
};

// For example, 40 falls in the ttyACM family starting at 33, giving /dev/ttyACM7. A number outside
// 1..256 matches no family and gives an empty name.
QString defaultDevice(int number)
{
    for (const Family &f : kFamilies)
        if (number >= f.firstNumber && number < f.firstNumber + f.count)
            return QString::fromLatin1(f.prefix) + QString::number(number - f.firstNumber);
    return QString();
}

int numberOfDevice(const QString &path)
{
    for (const Family &f : kFamilies) {
        const QString prefix = QString::fromLatin1(f.prefix);
        if (!path.startsWith(prefix))
            continue;
        bool ok = false;
        const int index = path.mid(prefix.size()).toInt(&ok);
        // The round-trip check rejects forms such as "/dev/ttyUSB03", which toInt would read as 3.
        // "/dev/ttyUSB3" gives 1 + 3 = COM4.
        if (ok && index >= 0 && index < f.count && path.mid(prefix.size()) == QString::number(index))
            return f.firstNumber + index;
    }
    return -1;
}

// TORVA_COM_PORTS ("5=/dev/pts/3,7=/dev/ttyUSB2") adds or replaces entries; tests and the
// simulator use it, with TORVA_COM_PORTS_ONLY set to list only those entries.
QMap<int, QString> overrides()
{
    QMap<int, QString> map;
    const QString spec = QString::fromLocal8Bit(qgetenv("TORVA_COM_PORTS"));
    for (const QString &item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        // An item with no '=' or with nothing before it is skipped.
        if (eq <= 0)
            continue;
        bool ok = false;
        const int number = item.left(eq).trimmed().toInt(&ok);
        const QString device = item.mid(eq + 1).trimmed();
        // QMap::insert replaces an existing key, so a later entry for the same number overrides an
        // earlier one.
        if (ok && validNumber(number) && !device.isEmpty())
            map.insert(number, device);
    }
    return map;
}
} // namespace

std::vector<ComPortEntry> listPosixComPorts(const PosixPortSources &sources)
{
    QMap<int, QString> listed;
    if (!sources.onlyOverrides) {
        for (const QString &device : sources.presentDevices) {
            const int number = numberOfDevice(device);
            // Devices in none of the three families give -1 and are not listed.
            if (number > 0)
                listed.insert(number, device);
        }
    }
    for (auto it = sources.overrides.cbegin(); it != sources.overrides.cend(); ++it) {
        // The system's entry is removed before the existence check, so an override whose node is
        // missing still hides the device with that number.
        listed.remove(it.key());
        // Opening a tty toggles its modem lines, so an entry is only looked for, never opened.
        if (QFileInfo::exists(it.value()))
            listed.insert(it.key(), it.value());
    }
    std::vector<ComPortEntry> ports;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        ports.push_back({it.key(), it.value()});
    return ports;
}

std::vector<ComPortEntry> enumerateComPorts()
{
#ifdef Q_OS_WIN
    std::vector<ComPortEntry> ports;
    // Every number from 1 to 256 is probed one after another, and the results are already in
    // ascending order.
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        const QString name = portName(n);
        if (portPresent(name))
            ports.push_back({n, name});
    }
    return ports;
#else
    PosixPortSources sources;
    sources.overrides = overrides();
    sources.onlyOverrides = !qEnvironmentVariableIsEmpty("TORVA_COM_PORTS_ONLY");
    if (!sources.onlyOverrides) {
        // Qt lists the devices with hardware behind them, leaving out the ttyS nodes that every
        // machine has; it reads the system's device list and opens no port.
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            sources.presentDevices << info.systemLocation();
    }
    return listPosixComPorts(sources);
#endif
}

ComPortEntry comPortFromNumber(int number)
{
#ifdef Q_OS_WIN
    return {number, portName(number)};
#else
    // An override wins. Otherwise the family device is used, and a number outside 1..256 gives an
    // empty name.
    return {number, overrides().value(number, defaultDevice(number))};
#endif
}

QString comPortDevice(const ComPortEntry &port)
{
#ifdef Q_OS_WIN
    Q_UNUSED(port);
    return QString();
#else
    const QString dev = QStringLiteral("/dev/");
    // "/dev/pts/3" keeps its subdirectory as "pts/3". A path outside /dev keeps only its file
    // name.
    return port.name.startsWith(dev) ? port.name.mid(dev.size()) : QFileInfo(port.name).fileName();
#endif
}

StartUpPort choosePortAtStartUp(int savedNumber, const std::vector<ComPortEntry> &ports)
{
    // A saved port that is present is both selected and opened. The fallbacks below only select a
    // port.
    for (const ComPortEntry &port : ports)
        if (port.number == savedNumber)
            return {port, true, true};
    if (validNumber(savedNumber))
        return {comPortFromNumber(savedNumber), true, false};
    if (!ports.empty())
        return {ports.front(), true, false};
    // Nothing chosen: chosen and open are false, and the port number stays -1.
    return {};
}
