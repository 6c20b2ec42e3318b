/*
 * Converts block 14, the one-touch actions, between bytes and entries of four one-byte fields
 * each. decode requires the exact length for the stored count and keeps at most 16 entries,
 * filling a local copy it assigns only on success. encode writes the version, count and entries
 * straight into out.
 */
#include "core/areas/FastClickActionArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kHeadBytes = 3; // version, count
constexpr int kEntryBytes = 4;
} // namespace

quint8 FastClickActionArea::decode(FastClickActionArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    FastClickActionArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // E.g. a stored count of 20 needs exactly 83 bytes; entries 17..20 count toward the length
        // but are never read.
        if (block.size() != stored * kEntryBytes + kHeadBytes)
            return CodecBadLength;
        result.count = qMin(stored, kCapacity);
        for (int i = 0; i < result.count; ++i) {
            Entry &e = result.entries[i];
            e.type = r.u8();
            e.contactTable = r.u8();
            e.contactRow = r.u8();
            e.message = r.u8();
        }
        if (!r.ok())
            return CodecBadLength;
    }
    area = result;
    return CodecOk;
}

quint8 FastClickActionArea::encode(const FastClickActionArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    // The count is checked before any byte is written, so a failure leaves out as it was. The keep
    // field is not written.
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.u8(e.type);
        w.u8(e.contactTable);
        w.u8(e.contactRow);
        w.u8(e.message);
    }
    return CodecOk;
}
