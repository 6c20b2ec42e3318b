#pragma once

#include "editing/SingleRecordRow.h"

class _ManDownModel;

// Block 9 as one row of nine columns:
//   0 alert volume (0 = by the sound level, 1..32), 1 alarm type, 2 signal repeat period
//   (10..300 s), 3 blocking time (index, k x 30 s), 4 the lead byte of the fall-signal
//   settings (kept as it is), 5 activation angle, 6 delay before the signal (0..10 s),
//   7 signal duration (1..5 s), 8 delay before transmitting (0..10 s).
struct ManDownRecord : SingleRecordRow {
    enum Column {
        ColVolume,
        ColAlarmType,
        ColRepeatPeriod,
        ColBlockingTime,
        ColLeadByte,
        ColActivationAngle,
        ColDelayBeforeSignal,
        ColSignalDuration,
        ColDelayBeforeTransmit,
        kColumns
    };

    const _ManDownModel *owner = nullptr;
    quint8 volume = 0;
    quint8 alarmType = 0;
    quint16 repeatPeriod = 60;
    quint8 blockingTime = 1;
    quint8 leadByte = 1;
    quint8 activationAngle = 0;
    quint8 delayBeforeSignal = 10;
    quint8 signalDuration = 3;
    quint8 delayBeforeTransmit = 0;

    ManDownRecord(const _ManDownModel *owner, int flags);
    ManDownRecord(const ManDownRecord &source, int flags);

    QVariant columnData(int column, int role) const;
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const ManDownRecord &source, int column);
    void clampToRanges();
    void setupComboColumn(int column, QComboBox *combo) const;
    void setupSpinColumn(int column, QSpinBox *spin) const;
};
