/*
 * Reads and writes the 16-position selector block. decode checks the version and the length, fills
 * a fresh PositionArea from three-byte records and copies it to the caller only when the reader
 * stays in bounds. encode always writes 51 bytes with the entries flag set to 1. scanKind takes
 * part in equality but is neither read nor written, so after decode it keeps its default.
 */
#include "core/areas/PositionArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kHeadBytes = 3;  // version, entries flag
constexpr int kEntryBytes = 3; // position number, code, row
// 3 + 16 x 3 = 51 is the length encode writes and the least that decode accepts apart from a
// version-only block.
constexpr int kBlockBytes = kHeadBytes + PositionArea::kPositions * kEntryBytes; // 51
constexpr quint8 kLastPosition = 15;
} // namespace

bool PositionArea::Entry::operator==(const Entry &o) const
{
    return typePosition == o.typePosition && indexList == o.indexList && scanKind == o.scanKind;
}

quint8 PositionArea::decode(PositionArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    // A two-byte block means no entries at all. Blocks of 3 to 50 bytes are refused, so a cut-off
    // table never half-fills the area.
    if (block.size() != 2 && block.size() < kBlockBytes)
        return CodecBadLength;

    PositionArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        if (r.u8() != 0) {
            for (Entry &e : result.entries) {
                const quint8 number = r.u8();
                const quint8 code = r.u8();
                const quint8 row = r.u8();
                // The k-th record fills position k; a bad position number leaves it off.
                if (number <= kLastPosition) {
                    e.typePosition = code;
                    e.indexList = row;
                }
            }
        }
        if (!r.ok())
            return CodecBadLength;
    }
    area = result;
    return CodecOk;
}

quint8 PositionArea::encode(const PositionArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    ByteWriter w(out);
    w.u16(version);
    w.u8(1);
    for (int k = 0; k < kPositions; ++k) {
        // Writing k as the position number keeps every record within the 0..15 range that decode
        // accepts.
        w.u8(k);
        w.u8(area.entries[k].typePosition);
        w.u8(area.entries[k].indexList);
    }
    return CodecOk;
}
