#include "core/areas/Ip6Text.h"

#include <QByteArray>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An unsigned number as C's strtoull reads one (blanks, a '+', a "0x" before hex digits, and
// for base 0 a leading 0 for octal), but a '-' is refused. `end` is where the number stopped;
// false when no digit was read or the number does not fit 64 bits.
bool readNumber(const char *p, int base, const char *&end, quint64 &value)
{
    const char *s = p;
    while (isSpace(*s))
        ++s;
    if (*s == '-')
        return false;
    if (*s == '+')
        ++s;
    if ((base == 0 || base == 16) && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && hexValue(s[2]) >= 0) {
        s += 2;
        base = 16;
    } else if (base == 0) {
        base = s[0] == '0' ? 8 : 10;
    }
    value = 0;
    bool any = false;
    bool overflow = false;
    for (;; ++s) {
        const int digit = hexValue(*s);
        if (digit < 0 || digit >= base)
            break;
        any = true;
        if (value > (~quint64(0) - quint64(digit)) / quint64(base))
            overflow = true;
        else
            value = value * quint64(base) + quint64(digit);
    }
    end = any ? s : p;
    return any && !overflow;
}

// A dotted IPv4 address ending the text: four parts, none with a leading zero.
bool readIp4(const char *p, quint32 &address)
{
    address = 0;
    for (int dot = 0; dot < 4; ++dot) {
        if (p[0] == '0' && p[1] != '.' && p[1] != '\0')
            return false;
        const char *end = nullptr;
        quint64 part = 0;
        if (!readNumber(p, 0, end, part) || part > 0xFFFFFFFFu)
            return false;
        // A last part stands for all the bits that remain.
        const int bits = (*end == '.' || dot == 3) ? 8 : 8 * (4 - dot);
        if (bits < 32 && (part >> bits) != 0)
            return false;
        address = bits < 32 ? (address << bits) | quint32(part) : quint32(part);
        if (dot == 3)
            return *end == '\0';
        if (*end == '\0')
            return true;
        if (*end != '.')
            return false;
        p = end + 1;
    }
    return false;
}

bool readIp6(const QByteArray &ascii, std::array<quint8, 16> &bytes)
{
    const char *text = ascii.constData();
    const int length = ascii.size();
    if (length == 0)
        return false;
    int colons = 0;
    int dots = 0;
    for (const char *c = text; *c; ++c) {
        colons += *c == ':';
        dots += *c == '.';
    }
    // An embedded IPv4 address has exactly three dots.
    if (dots != 0 && dots != 3)
        return false;
    bytes.fill(0);
    if (colons == 2 && length == 2)
        return true;

    // The zero groups a "::" stands for; a "::" at either end may make an eighth colon.
    int zeroGroups = 0;
    if ((length >= 2 && text[0] == ':' && text[1] == ':') ||
        (length >= 2 && text[length - 2] == ':' && text[length - 1] == ':'))
        zeroGroups = 9 - colons;
    else if (colons < 2 || colons > 7)
        return false;
    else
        zeroGroups = 8 - colons;
    if (dots)
        --zeroGroups;

    const char *p = text;
    int pos = 0;
    while (pos < 15) {
        if (*p == ':') {
            // An empty group: the "::".
            if (zeroGroups < 1)
                return false;
            if (pos == 0 || pos == colons * 2) {
                if (p[0] == '\0' || p[1] != ':')
                    return false;
                ++p;
            }
            pos += 2 * zeroGroups;
            zeroGroups = 0;
            ++p;
            continue;
        }
        const char *end = nullptr;
        quint64 group = 0;
        if (!readNumber(p, 16, end, group) || end > p + 4)
            return false;
        if (*end == '.') {
            quint32 ip4 = 0;
            if (pos != 12 || !readIp4(p, ip4))
                return false;
            bytes[12] = quint8(ip4 >> 24);
            bytes[13] = quint8(ip4 >> 16);
            bytes[14] = quint8(ip4 >> 8);
            bytes[15] = quint8(ip4);
            return true;
        }
        bytes[size_t(pos++)] = quint8(group >> 8);
        bytes[size_t(pos++)] = quint8(group);
        if (*end == '\0')
            break;
        if (*end != ':')
            return false;
        p = end + 1;
    }
    return pos == 16;
}

} // namespace

bool parseIp6Text(const QString &text, std::array<quint8, 16> &bytes)
{
    QString address = text.simplified();
    if (!address.contains(QLatin1Char(':')))
        return false;
    // A zone ("%eth0") names no bytes.
    const int zone = address.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        address.truncate(zone);
    QByteArray ascii;
    ascii.reserve(address.size());
    for (const QChar c : qAsConst(address)) {
        if (c.unicode() >= 0x7F)
            return false;
        ascii.append(char(c.unicode()));
    }
    return readIp6(ascii, bytes);
}
