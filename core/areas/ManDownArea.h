#pragma once

#include <QByteArray>
#include <array>

// Block 9: the man-down alarm. Only alarm type 0 (fall to the ground) and its set are used.
struct ManDownArea {
    static constexpr int kAlarmSets = 4;

    struct AlarmParameters {
        quint8 setting1 = 0; // lead byte of the fall-signal settings, no editor
        quint8 activationAngle = 0;   // 0, 1, 2 = 30°, 45°, 60°
        quint8 delayBeforeSignal = 0; // s
        quint8 signalDuration = 0;    // s
        quint8 delayBeforeTransmit = 0; // s
        bool operator==(const AlarmParameters &o) const;
        bool operator!=(const AlarmParameters &o) const { return !(*this == o); }
    };

    quint8 volume = 0;    // 0 = by the sound level, 1..32
    quint8 alarmType = 0; // 0 fall to the ground
    quint16 repeatPeriod = 60; // signal repeat period, 10..300 s
    std::array<AlarmParameters, kAlarmSets> alarmParameters{{{1, 0, 10, 3, 0}, {}, {}, {}}};
    quint8 blockingTime = 1; // index: k x 30 s, 0 off, 0..30

    bool operator==(const ManDownArea &o) const;
    bool operator!=(const ManDownArea &o) const { return !(*this == o); }

    static quint8 decode(ManDownArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ManDownArea &area, quint16 version, QByteArray &out);
};
