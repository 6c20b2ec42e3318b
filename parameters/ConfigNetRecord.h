#pragma once

#include "editing/DurationParts.h"
#include "editing/SingleRecordRow.h"

#include <QDateTime>

class _ConfigNetModel;

// Block 16 as one row of 14 columns: addressing, registration timing and the GPS sending
// criteria. The registration columns hold indexes into the model's lists; the two times are
// local date-times, invalid when not set; the intervals are {hours, minutes, seconds, days}.
struct ConfigNetRecord : SingleRecordRow {
    enum Column {
        ColSubnet,
        ColRegistrationId,
        ColGpsPortId,
        ColFirstRegistrationWait,
        ColRegistrationAttempts,
        ColRegistrationReplyWait,
        ColGpsCriterion,
        ColDistance,
        ColStartEnabled,
        ColStartTime,
        ColEndEnabled,
        ColEndTime,
        ColSendInterval,
        ColMaxSendInterval,
        kColumns
    };
    enum Criterion { CriterionOff, CriterionDistance, CriterionTime, CriterionBoth, CriterionEither, kCriteria };

    static constexpr quint8 kMinSubnet = 1;
    static constexpr quint8 kMaxSubnet = 126;
    static constexpr quint32 kMinRegistrationId = 1;
    static constexpr quint32 kMaxRegistrationId = 0xFFFFFF;
    static constexpr quint8 kMinGpsPort = 95;
    static constexpr quint8 kMaxGpsPort = 127;
    static constexpr quint16 kMinDistance = 100;
    static constexpr quint16 kMaxDistance = 30000;
    static constexpr quint16 kDistanceStep = 10;
    static constexpr quint32 kMinInterval = 1;       // s
    static constexpr quint32 kMaxInterval = 8639999; // 99 days 23:59:59

    const _ConfigNetModel *owner = nullptr;
    quint8 subnet = 12;
    quint32 registrationId = 1;
    quint8 gpsPortId = 116;
    quint8 firstRegistrationWait = 0; // 10 s
    quint16 registrationAttempts = 11; // 60
    quint16 registrationReplyWait = 2; // 30 s
    quint8 gpsCriterion = CriterionOff;
    quint16 distance = 100;
    bool startEnabled = false;
    QDateTime startTime;
    bool endEnabled = false;
    QDateTime endTime;
    DurationParts sendInterval{0, 0, 1, 0};
    DurationParts maxSendInterval{0, 0, 1, 0};

    ConfigNetRecord(const _ConfigNetModel *owner, int flags);
    ConfigNetRecord(const ConfigNetRecord &source, int flags);

    QVariant columnData(int column, int role) const;
    // An interval that is not four parts is refused.
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const ConfigNetRecord &source, int column);
    void clampToRanges();
    // Editors follow the criterion: distance, time window, intervals.
    int columnFlags(int column) const;
    void setupComboColumn(int column, QComboBox *combo) const;
    void setupSpinColumn(int column, QSpinBox *spin) const;

    bool byDistance() const;
    bool byTime() const;
};
