/*
 * Reads and writes the receive-group block: a count, then one variable-length member list per
 * group. decode parses into a fresh area and replaces the caller's only when every group fits its
 * limits and lies inside the block. encode refuses an area whose counts do not fit, and does so
 * before writing anything. keep is never read or written.
 */
#include "core/areas/ReceivGroupsArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kGroupHeadBytes = 1; // member count
} // namespace

quint8 ReceivGroupsArea::decode(ReceivGroupsArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    ReceivGroupsArea result;
    // A version-only block decodes to no groups. For example, bytes 00 00 02 01 05 00 give group 0
    // with contact 5 and an empty group 1.
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        if (stored > kCapacity)
            return CodecBadLength;
        for (int i = 0; i < stored; ++i) {
            if (!r.has(kGroupHeadBytes))
                return CodecBadLength;
            const int members = r.u8();
            if (members > kMembers || !r.has(members))
                return CodecBadLength;
            Entry &e = result.entries[i];
            e.count = members;
            for (int m = 0; m < members; ++m)
                e.contacts[m] = r.u8();
        }
        result.count = stored;
    }
    area = result;
    return CodecOk;
}

quint8 ReceivGroupsArea::encode(const ReceivGroupsArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (!countFits(area.count, kCapacity) || !entryCountsFit(area.entries, area.count, kMembers))
        return CodecBadLength;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.u8(e.count);
        for (int m = 0; m < e.count; ++m)
            w.u8(e.contacts[m]);
    }
    return CodecOk;
}
