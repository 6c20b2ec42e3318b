#pragma once

#include <QByteArray>
#include <array>

// Block 10: the analog call signals, fixed tones or tone lists.
// Version 0; numbers little-endian.
//  off    size  field
//    0       2  version
//    2       1  count, 0..16
//    3          count entries of 2 + 4 x m bytes, each inside the block; trailing bytes ignored:
//   +0       1  type: 0..3 fixed tone; 4 and up read as kManualType
//   +1       1  count (m, 0..16; a fixed signal reads as 1)
//   +2+4t    2  tones[t].frequency, Hz (fixed: from the type; list: capped at 3900)
//   +4+4t    2  tones[t].duration, ms (list: 100..20000 in steps of 10, 0xFFFF kept)
// Fixed signal: tone 0's duration is the duration choice 0..3; anything else (or no tone) reads
// as duration 4 and tone duration kActualDuration.
struct AnalogSignalArea {
    static constexpr int kCapacity = 16;
    static constexpr int kTones = 16;
    static constexpr quint8 kManualType = 0xFF;
    static constexpr quint16 kActualDuration = 0xFFFF;

    struct Tone {
        quint16 frequency = 0; // Hz
        quint16 duration = 0;  // ms, kActualDuration = as long as the key is held
        bool operator==(const Tone &o) const { return frequency == o.frequency && duration == o.duration; }
        bool operator!=(const Tone &o) const { return !(*this == o); }
    };

    struct Entry {
        quint8 type = 0;     // 0..3 fixed tone 1000, 700, 2100, 1400 Hz; kManualType a tone list
        quint8 duration = 0; // fixed signal: 0..3 = 1..4 s, 4 = actual duration
        qint32 count = 0;
        std::array<Tone, kTones> tones{};
        bool operator==(const Entry &o) const
        {
            return type == o.type && duration == o.duration && count == o.count && tones == o.tones;
        }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const AnalogSignalArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const AnalogSignalArea &o) const { return !(*this == o); }

    // Frequency of a fixed signal type 0..3.
    static quint16 fixedFrequency(quint8 type);

    static quint8 decode(AnalogSignalArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const AnalogSignalArea &area, quint16 version, QByteArray &out);
};
