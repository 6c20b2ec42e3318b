/*
 * Converts the Tier III address book between its block bytes and the area's entries. decode reads
 * the count at offset 2, then for each entry a name, a wire type and a length byte, and the type
 * and length together choose digit, IPv4 or IPv6 reading. encode writes the same layout and maps
 * area types 4 and 5 both to wire type 4, so the length byte alone tells the two IP forms apart.
 * Both work on a local copy: decode assigns the area, and encode appends to out, only after every
 * entry has succeeded.
 */
#include "core/areas/ExtendetContactsArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"
#include "core/areas/Ip6Text.h"

#include <QStringList>

namespace {
constexpr int kNameBytes = 16;
// Checked before each entry, so the name, type and length reads never run past the block.
constexpr int kEntryHeadBytes = 18; // name, type, address length
constexpr int kMaxDigits = 44;
constexpr quint8 kLastDigitType = 3; // PABX, PSTN, LINE, DISPAT
constexpr quint8 kTypeIp4 = 4;
constexpr quint8 kTypeIp6 = 5;
constexpr quint8 kWireTypeIp = 4; // both IP forms travel as type 4, told apart by length
constexpr int kIp4Bytes = 4;
constexpr int kIp6Bytes = 16;
constexpr int kIp4Parts = 4;
constexpr int kIp6Groups = 8;
constexpr int kIp6GroupDigits = 4;

// Reads (digits + 1) / 2 bytes and turns each nibble into '0' + nibble, high nibble first: 3
// digits over bytes 0x12 0x30 give "123", and the final low nibble is not read. The second loop
// condition stops at the bytes actually returned.
QString digitsFromNibbles(ByteReader &r, int digits)
{
    QString text;
    text.reserve(digits);
    const QByteArray packed = r.bytes((digits + 1) / 2);
    for (int d = 0; d < digits && d / 2 < packed.size(); ++d) {
        const quint8 byte = quint8(packed.at(d / 2));
        const int nibble = d % 2 == 0 ? byte >> 4 : byte & 0x0F;
        text.append(QChar(0x30 + nibble));
    }
    return text;
}

// Each group is high byte then low byte, printed as lowercase hex without leading zeros, and no
// run of zeros is compressed: bytes 20 01 0d b8 followed by zeros give "2001:db8:0:0:0:0:0:0".
QString ip6Text(ByteReader &r)
{
    QStringList groups;
    for (int g = 0; g < 8; ++g) {
        const quint8 high = r.u8();
        const quint8 low = r.u8();
        groups.append(QString::number(256 * high + low, 16));
    }
    return groups.join(QLatin1Char(':'));
}

// Always writes length 4 and then four bytes. A missing part or one that is not a number gives 0,
// and each value is masked to its low byte, so "10.0.300" writes 10, 0, 44, 0.
void writeIp4(ByteWriter &w, const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    w.u8(kIp4Bytes);
    for (int i = 0; i < kIp4Parts; ++i) {
        const QString part = i < parts.size() ? QString(parts.at(i)).remove(QLatin1Char(' ')) : QString();
        w.u8(part.toUInt() & 0xFF);
    }
}

// One group of the editor's form: up to four hexadecimal digits; empty or anything else is 0.
quint16 ip6Group(const QString &group)
{
    bool ok = false;
    const uint value = group.toUInt(&ok, 16);
    // A group of more than four digits gives 0 even when it parses, e.g. "12345".
    return ok && group.size() <= kIp6GroupDigits ? quint16(value) : 0;
}

// Seven colons (the masked editor keeps every separator, "2001:db8::::::1"): group by group.
// Fewer groups around one "::" ("fe80::1"): the standard compressed form.
bool writeIp6(ByteWriter &w, const QString &address)
{
    // Spaces are removed first, so padding does not change how the text splits on colons.
    const QString text = QString(address).remove(QLatin1Char(' '));
    const QStringList groups = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // Exactly eight pieces means seven colons. Every piece is read as one group and empty ones
    // become 0, so "2001:db8::::::1" writes 2001, 0db8, six zero groups, then 0001.
    if (groups.size() == kIp6Groups) {
        w.u8(kIp6Bytes);
        for (const QString &group : groups) {
            const quint16 value = ip6Group(group);
            w.u8(value >> 8); // high byte first
            w.u8(value);
        }
        return true;
    }
    std::array<quint8, 16> bytes{};
    // Any other shape must contain "::" and parse as an IPv6 text. On failure nothing is written
    // here, and encode drops the whole buffer.
    if (!text.contains(QLatin1String("::")) || !parseIp6Text(text, bytes))
        return false;
    w.u8(kIp6Bytes);
    for (int i = 0; i < kIp6Bytes; ++i)
        w.u8(bytes[size_t(i)]);
    return true;
}

// Empty text becomes "0", and more than 44 digits fails before any byte is written. The length
// byte is the digit count, and two digits share a byte, high nibble first. An odd count pads the
// low nibble with 0, and a non-digit counts as 0, so "123" writes 3, 0x12, 0x30.
bool writeDigits(ByteWriter &w, const QString &address)
{
    QString digits = QString(address).remove(QLatin1Char(' '));
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    if (digits.size() > kMaxDigits)
        return false;
    w.u8(digits.size());
    auto nibble = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0; };
    for (int d = 0; d < digits.size(); d += 2) {
        const int high = nibble(digits.at(d));
        const int low = d + 1 < digits.size() ? nibble(digits.at(d + 1)) : 0;
        w.u8(high << 4 | low);
    }
    return true;
}
} // namespace

quint8 ExtendetContactsArea::decode(ExtendetContactsArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    ExtendetContactsArea result;
    // A block holding only the version gives an empty area with count 0.
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // A count above 100 rejects the block; it is not truncated.
        if (stored > kCapacity)
            return CodecBadLength;
        for (int i = 0; i < stored; ++i) {
            if (!r.has(kEntryHeadBytes))
                return CodecBadLength;
            Entry &e = result.entries[i];
            e.name = r.fixedText(kNameBytes);
            const quint8 type = r.u8();
            const int length = r.u8();
            // Types 0..3 take lengths up to 44 as digits. Type 4 must have length 4 or 16, and any
            // other pair rejects the whole block.
            if (type <= kLastDigitType && length <= kMaxDigits) {
                // Checked before reading, so digitsFromNibbles always gets every packed byte.
                if (!r.has((length + 1) / 2))
                    return CodecBadLength;
                e.type = type;
                e.address = digitsFromNibbles(r, length);
            } else if (type == kWireTypeIp && length == kIp4Bytes) {
                if (!r.has(kIp4Bytes))
                    return CodecBadLength;
                const quint8 a = r.u8(), b = r.u8(), c = r.u8(), d = r.u8();
                e.type = kTypeIp4;
                e.address = QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
            } else if (type == kWireTypeIp && length == kIp6Bytes) {
                if (!r.has(kIp6Bytes))
                    return CodecBadLength;
                e.type = kTypeIp6;
                e.address = ip6Text(r);
            } else {
                return CodecBadLength;
            }
        }
        if (!r.ok())
            return CodecBadLength;
        // The count is set only once every entry has decoded; bytes after the last entry are not
        // checked.
        result.count = stored;
    }
    area = result;
    return CodecOk;
}

quint8 ExtendetContactsArea::encode(const ExtendetContactsArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    // A local buffer, so a failing entry returns without having added anything to out.
    QByteArray bytes;
    ByteWriter w(bytes);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.fixedText(e.name, kNameBytes, '\0');
        bool written = true;
        // Types 0..3 go on the wire as themselves and IP types as 4. A type above 5 fails the
        // encode.
        if (e.type <= kLastDigitType) {
            w.u8(e.type);
            written = writeDigits(w, e.address);
        } else if (e.type == kTypeIp4) {
            w.u8(kWireTypeIp);
            writeIp4(w, e.address);
        } else if (e.type == kTypeIp6) {
            w.u8(kWireTypeIp);
            written = writeIp6(w, e.address);
        } else {
            written = false;
        }
        if (!written)
            return CodecBadLength;
    }
    out.append(bytes);
    return CodecOk;
}
