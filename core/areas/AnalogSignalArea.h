#pragma once

#include <QByteArray>
#include <array>

// Block 10: the analog call signals, fixed tones or tone lists.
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
