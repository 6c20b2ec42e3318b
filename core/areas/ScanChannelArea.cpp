/*
 * Reads and writes the scan-group block: a count, then for each group a type byte, a member count
 * and the channel rows. decode builds a fresh area and hands it over only when all groups pass
 * their limits and fit in the block. encode checks the counts first and writes nothing when they
 * do not fit.
 */
#include "core/areas/ScanChannelArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kGroupHeadBytes = 2; // type, member count
constexpr quint8 kHighestType = 1;
} // namespace

quint8 ScanChannelArea::decode(ScanChannelArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    ScanChannelArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        if (stored > kCapacity)
            return CodecBadLength;
        for (int i = 0; i < stored; ++i) {
            if (!r.has(kGroupHeadBytes))
                return CodecBadLength;
            const quint8 type = r.u8();
            const int members = r.u8();
            if (members > kMembers || !r.has(members))
                return CodecBadLength;
            Entry &e = result.entries[i];
            // A group of an unknown kind keeps its place but stays empty.
            if (type > kHighestType) {
                // has() has already checked the member bytes, so skipping them keeps the reader
                // aligned on the next group. For example, type 2 with 3 members consumes 5 bytes
                // and leaves entry i as type 0, count 0, while it still counts toward stored.
                r.skip(members);
                continue;
            }
            e.type = type;
            e.count = members;
            for (int m = 0; m < members; ++m)
                e.channels[m] = r.u8();
        }
        result.count = stored;
    }
    area = result;
    return CodecOk;
}

quint8 ScanChannelArea::encode(const ScanChannelArea &area, quint16 version, QByteArray &out)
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
        w.u8(e.type);
        w.u8(e.count);
        for (int m = 0; m < e.count; ++m)
            w.u8(e.channels[m]);
    }
    return CodecOk;
}
