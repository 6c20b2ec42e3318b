#include "core/areas/Ip6Text.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

bool parseIp6Text(const QString &text, std::array<quint8, 16> &bytes)
{
    QString address = text.trimmed();
    // A zone ("%eth0") names no bytes.
    const int zone = address.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        address.truncate(zone);
    QByteArray ascii;
    ascii.reserve(address.size());
    // Only printable ASCII: the C reader would stop at a NUL and take the text before it.
    for (const QChar c : qAsConst(address)) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
        ascii.append(char(c.unicode()));
    }
    std::array<quint8, 16> read{};
    if (inet_pton(AF_INET6, ascii.constData(), read.data()) != 1)
        return false;
    bytes = read;
    return true;
}
