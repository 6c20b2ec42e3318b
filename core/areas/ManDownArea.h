#pragma once

#include <QByteArray>
#include <array>

// Block 9: the man-down alarm. Only alarm type 0 (fall to the ground) and its set are used.
// Version 0, written as 15 bytes; numbers little-endian.
//  off   size  field
//    0      2  version
//    2      1  groups (written 1; 0 or a version-only block gives the defaults)
//    3      1  volume
//    4      1  alarmType of the group (read as 0)
//    5      2  repeatPeriod (read clamped to 10..300)
//    7      1  blockingTime (read capped at 30)
//    8      1  records (written 1)
//    9+6r   1  alarm type of record r (written 0; only type 0 records are read, the last wins)
//   10+6r   5  alarmParameters[0]: setting1, activationAngle, delayBeforeSignal, signalDuration,
//              delayBeforeTransmit
// Further groups (a 6-byte head like 3..8 and their records) must fit and are skipped.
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
