/*
 * Decodes and encodes the DMR contact table: a version, a count and entries of 20 bytes each.
 * decode drops entries past 100, reads unknown types as 0 and never sets keep. encode never writes
 * keep. Because operator== compares keep, an area whose keep flags were set differs from a freshly
 * decoded one.
 */
#include "core/areas/ContactsArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kNameBytes = 16;
constexpr int kHeadBytes = 3; // version, count
constexpr int kEntryBytes = 20;
constexpr quint16 kNewestVersion = 1;
// Version 0 carries group and individual contacts, version 1 also broadcast contacts.
constexpr quint8 kHighestType[] = {1, 2};
} // namespace

bool ContactsArea::Entry::operator==(const Entry &o) const
{
    // keep is compared even though it is never written to or read from a block.
    return name == o.name && type == o.type && dmrId == o.dmrId && keep == o.keep;
}

quint8 ContactsArea::decode(ContactsArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    ContactsArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // For example, 2 contacts need exactly 3 + 2 x 20 = 43 bytes.
        if (block.size() != stored * kEntryBytes + kHeadBytes)
            return CodecBadLength;
        result.count = qMin(stored, kCapacity);
        for (int i = 0; i < result.count; ++i) {
            Entry &e = result.entries[i];
            e.name = r.fixedText(kNameBytes);
            e.type = r.u8();
            // For example, type 2 in v0 and type 3 in v1 both read as 0.
            if (e.type > kHighestType[version])
                e.type = 0;
            e.dmrId = r.u24();
        }
        if (!r.ok())
            return CodecBadLength;
    }
    area = result;
    return CodecOk;
}

quint8 ContactsArea::encode(const ContactsArea &area, quint16 version, QByteArray &out)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.fixedText(e.name, kNameBytes, '\0');
        // Version 0 cannot carry a broadcast contact; version 1 takes the type as it is.
        w.u8(version == 0 && e.type > kHighestType[0] ? 0 : e.type);
        w.u24(e.dmrId);
    }
    return CodecOk;
}
