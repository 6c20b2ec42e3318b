/*
 * Decodes and encodes the call-signal table: up to 16 signals, each a type byte, a tone count and
 * that many frequency/duration pairs. On decode, fixed types 0..3 become one tone whose frequency
 * follows the type and whose duration is the first stored tone's duration choice. Every other type
 * becomes a tone list with each frequency and duration clamped into range. encode writes each
 * entry as it is held, so a fixed signal goes out with its single tone. A failed decode leaves the
 * caller's area unchanged.
 */
#include "core/areas/AnalogSignalArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kSignalHeadBytes = 2; // type, tone count
constexpr int kToneBytes = 4;       // frequency, duration
constexpr quint8 kLastFixedType = 3;
constexpr quint16 kFixedFrequencies[] = {1000, 700, 2100, 1400};
constexpr quint8 kLastDurationChoice = 3;
constexpr quint8 kActualDurationChoice = 4;
constexpr quint16 kMaxFrequency = 3900;
constexpr quint16 kMinToneDuration = 100;
constexpr quint16 kMaxToneDuration = 20000;
constexpr quint16 kDurationStep = 10;

// Brings a list tone's duration into 100..20000 ms and rounds it down to a step of 10, but keeps
// kActualDuration. For example, 50 becomes 100, 1234 becomes 1230 and 30000 becomes 20000.
quint16 manualDuration(quint16 ms)
{
    if (ms == AnalogSignalArea::kActualDuration)
        return ms;
    if (ms < kMinToneDuration)
        return kMinToneDuration;
    if (ms > kMaxToneDuration)
        return kMaxToneDuration;
    return ms - ms % kDurationStep;
}
} // namespace

quint16 AnalogSignalArea::fixedFrequency(quint8 type)
{
    // Types above 3 give 0 instead of indexing past the four-entry table.
    return type <= kLastFixedType ? kFixedFrequencies[type] : 0;
}

quint8 AnalogSignalArea::decode(AnalogSignalArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    AnalogSignalArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // Unlike the fixed-width tables, a count above 16 fails instead of dropping the extra
        // entries.
        if (stored > kCapacity)
            return CodecBadLength;
        for (int i = 0; i < stored; ++i) {
            // Each entry's size is known only from its own head, so every part is checked before
            // it is read.
            if (!r.has(kSignalHeadBytes))
                return CodecBadLength;
            const quint8 type = r.u8();
            const int tones = r.u8();
            // A tone count above 16 or tones running past the block end fail the whole decode.
            if (tones > kTones || !r.has(tones * kToneBytes))
                return CodecBadLength;
            Entry &e = result.entries[i];
            if (type <= kLastFixedType) {
                // The frequency follows the type; the first tone's duration is the choice. A signal
                // without tones has no duration field: it lasts as long as the key is held.
                quint16 choice = kActualDuration;
                if (tones > 0) {
                    // The first tone's frequency is skipped because the type decides the
                    // frequency. For example, with 3 tones the code skips 2 bytes, reads the
                    // duration, then skips 8 bytes.
                    r.skip(2);
                    choice = r.u16();
                    r.skip((tones - 1) * kToneBytes);
                }
                e.type = type;
                e.count = 1;
                e.tones[0].frequency = kFixedFrequencies[type];
                // Choice 0..3 is kept as is. Choice 5, 0xFFFF or a signal without tones all give
                // duration choice 4 and tone duration kActualDuration.
                if (choice <= kLastDurationChoice) {
                    e.duration = quint8(choice);
                    e.tones[0].duration = choice;
                } else {
                    e.duration = kActualDurationChoice;
                    e.tones[0].duration = kActualDuration;
                }
                continue;
            }
            // Every type from 4 up is stored as kManualType, so encode writes it back as 0xFF.
            e.type = kManualType;
            e.count = tones;
            for (int t = 0; t < tones; ++t) {
                e.tones[t].frequency = qMin(r.u16(), kMaxFrequency);
                e.tones[t].duration = manualDuration(r.u16());
            }
        }
        if (!r.ok())
            return CodecBadLength;
        // The count is set only after every entry has been read.
        result.count = stored;
    }
    area = result;
    return CodecOk;
}

quint8 AnalogSignalArea::encode(const AnalogSignalArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    // Both the table count and each used entry's tone count are checked before anything is
    // appended to out.
    if (!countFits(area.count, kCapacity) || !entryCountsFit(area.entries, area.count, kTones))
        return CodecBadLength;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.u8(e.type);
        w.u8(e.count);
        for (int t = 0; t < e.count; ++t) {
            w.u16(e.tones[t].frequency);
            w.u16(e.tones[t].duration);
        }
    }
    return CodecOk;
}
