/*
 * Reads and writes up to 16 prepared messages as a count followed by length-prefixed UTF-16 texts.
 * decode fills a fresh area and replaces the caller's only if every message fits the limits and
 * the block. encode checks every length before writing, so a refused area leaves out untouched.
 */
#include "core/areas/TextMessagesArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kLengthBytes = 2;
} // namespace

quint8 TextMessagesArea::decode(TextMessagesArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    TextMessagesArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        if (stored > kCapacity)
            return CodecBadLength;
        for (int i = 0; i < stored; ++i) {
            if (!r.has(kLengthBytes))
                return CodecBadLength;
            const int units = r.u16();
            // units counts UTF-16 code units of two bytes each; for example, "Hi" is stored as
            // length 2 followed by 4 text bytes.
            if (units > kMaxCharacters || !r.has(units * 2))
                return CodecBadLength;
            result.messages[i] = r.utf16(units);
        }
        result.count = stored;
    }
    area = result;
    return CodecOk;
}

quint8 TextMessagesArea::encode(const TextMessagesArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    for (int i = 0; i < area.count; ++i) {
        // QString::size() counts UTF-16 code units, the same unit as the stored length.
        if (area.messages[i].size() > kMaxCharacters)
            return CodecBadLength;
    }
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        w.u16(area.messages[i].size());
        w.utf16(area.messages[i]);
    }
    return CodecOk;
}
