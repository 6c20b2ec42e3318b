/*
 * Holds the 32 sound-event pairs and converts them to and from the block, writing only the pairs
 * marked present as index/value couples. decode rejects any block whose length is not exactly 3 +
 * 2 x n. It gives the caller a new area only on success.
 */
#include "core/areas/SoundEventArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kHeadBytes = 3; // version, count
constexpr int kEntryBytes = 2; // index, value
constexpr int kUsedPairs = 4;
} // namespace

void SoundEventArea::setDefaults(bool on)
{
    // fill() first clears present on pairs 4..31, so only the four used pairs are present after a
    // reset.
    events.fill(Pair{});
    const quint8 value = on ? 1 : 0;
    events[0] = {value, 1};
    events[1] = {0, 1};
    events[2] = {value, 1};
    events[3] = {0, 1};
}

quint8 SoundEventArea::decode(SoundEventArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() <= 2)
        return CodecBadLength;
    ByteReader r(block, 2);
    const int stored = r.u8();
    // For example, n = 4 needs exactly 11 bytes; extra bytes and missing bytes are both refused.
    if (block.size() != stored * kEntryBytes + kHeadBytes)
        return CodecBadLength;

    SoundEventArea result;
    result.events.fill(Pair{});
    for (int i = 0; i < kUsedPairs; ++i)
        result.events[i] = {0, 1};
    for (int i = 0; i < stored; ++i) {
        const quint8 index = r.u8();
        const quint8 value = r.u8();
        // An index past 31 is read and dropped, and a repeated index keeps the last value read.
        if (index < kPairs)
            result.events[index] = {value, 1};
    }
    if (!r.ok())
        return CodecBadLength;
    area = result;
    return CodecOk;
}

quint8 SoundEventArea::encode(const SoundEventArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    int present = 0;
    for (const Pair &p : area.events)
        present += p.present != 0;
    ByteWriter w(out);
    w.u16(version);
    w.u8(present);
    for (int i = 0; i < kPairs; ++i) {
        if (area.events[i].present != 0) {
            w.u8(i);
            w.u8(area.events[i].value);
        }
    }
    return CodecOk;
}
