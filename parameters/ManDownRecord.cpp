/*
 * Presents man-down block 9 as one row of a single-record table. Alarm type, blocking time and
 * activation angle are indexes into lists the owning model holds, shown as list texts and edited
 * through combos; the other columns are plain numbers in spin boxes. setColumnData only saturates
 * each value to its field's width. clampToRanges applies the limits kept in the constants below
 * and resets indexes past their lists, and setupSpinColumn gives the editors the same limits.
 */
#include "parameters/ManDownRecord.h"

#include "parameters/_ManDownModel.h"

#include <QComboBox>
#include <QSpinBox>

namespace {
// Bounds shared by clampToRanges and setupSpinColumn, in seconds except for the volume.
constexpr quint8 kMaxVolume = 32;
constexpr quint16 kMinRepeatPeriod = 10;
constexpr quint16 kMaxRepeatPeriod = 300;
constexpr quint8 kMaxDelay = 10;
constexpr quint8 kMinDuration = 1;
constexpr quint8 kMaxDuration = 5;
} // namespace

ManDownRecord::ManDownRecord(const _ManDownModel *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
}

// Copies every member through the implicit copy, owner included, then replaces the flags.
ManDownRecord::ManDownRecord(const ManDownRecord &source, int flags)
    : ManDownRecord(source)
{
    this->flags = flags;
}

namespace {
// The stored index, or 0 when it lies past the list.
int listIndex(quint8 value, const QStringList &list)
{
    // Index 4 against a three-entry list reads as 0.
    return value < list.size() ? int(value) : 0;
}
} // namespace

QVariant ManDownRecord::columnData(int column, int role) const
{
    if (role != RawValueRole && !isValueRole(role))
        return QVariant();
    const QStringList *list = nullptr;
    quint8 index = 0;
    // The three list columns break out with their list and index; every other column returns here.
    switch (column) {
    case ColAlarmType: list = &owner->alarmTypeList(); index = alarmType; break;
    case ColBlockingTime: list = &owner->blockingTimeList(); index = blockingTime; break;
    case ColActivationAngle: list = &owner->activationAngleList(); index = activationAngle; break;
    case ColVolume: return int(volume);
    case ColRepeatPeriod: return uint(repeatPeriod);
    case ColLeadByte: return int(leadByte);
    case ColDelayBeforeSignal: return int(delayBeforeSignal);
    case ColSignalDuration: return int(signalDuration);
    case ColDelayBeforeTransmit: return int(delayBeforeTransmit);
    default: return QVariant();
    }
    const int shown = listIndex(index, *list);
    // Raw gives the combo position, the other roles the text at it; an empty list yields an empty
    // string.
    return role == RawValueRole ? QVariant(shown) : QVariant(list->value(shown));
}

bool ManDownRecord::setColumnData(int column, const QVariant &value, int role)
{
    if (!isValueRole(role))
        return false;
    // Values are only saturated to the field's type; unknown columns are refused.
    switch (column) {
    case ColVolume: volume = saturate<quint8>(value); break;
    case ColAlarmType: alarmType = saturate<quint8>(value); break;
    case ColRepeatPeriod: repeatPeriod = saturate<quint16>(value); break;
    case ColBlockingTime: blockingTime = saturate<quint8>(value); break;
    case ColLeadByte: leadByte = saturate<quint8>(value); break;
    case ColActivationAngle: activationAngle = saturate<quint8>(value); break;
    case ColDelayBeforeSignal: delayBeforeSignal = saturate<quint8>(value); break;
    case ColSignalDuration: signalDuration = saturate<quint8>(value); break;
    case ColDelayBeforeTransmit: delayBeforeTransmit = saturate<quint8>(value); break;
    default: return false;
    }
    return true;
}

// Copies one field; other columns are ignored.
void ManDownRecord::copyColumn(const ManDownRecord &source, int column)
{
    switch (column) {
    case ColVolume: volume = source.volume; break;
    case ColAlarmType: alarmType = source.alarmType; break;
    case ColRepeatPeriod: repeatPeriod = source.repeatPeriod; break;
    case ColBlockingTime: blockingTime = source.blockingTime; break;
    case ColLeadByte: leadByte = source.leadByte; break;
    case ColActivationAngle: activationAngle = source.activationAngle; break;
    case ColDelayBeforeSignal: delayBeforeSignal = source.delayBeforeSignal; break;
    case ColSignalDuration: signalDuration = source.signalDuration; break;
    case ColDelayBeforeTransmit: delayBeforeTransmit = source.delayBeforeTransmit; break;
    default: break;
    }
}

void ManDownRecord::clampToRanges()
{
    // Volume is capped at 32 with 0 kept. The repeat period is bounded to 10..300 s (5 becomes 10,
    // 400 becomes 300), the delays are capped at 10 s, and the duration is bounded to 1..5 s (0
    // becomes 1).
    volume = qMin(volume, kMaxVolume);
    repeatPeriod = qBound(kMinRepeatPeriod, repeatPeriod, kMaxRepeatPeriod);
    delayBeforeSignal = qMin(delayBeforeSignal, kMaxDelay);
    signalDuration = qBound(kMinDuration, signalDuration, kMaxDuration);
    delayBeforeTransmit = qMin(delayBeforeTransmit, kMaxDelay);
    // An index equal to or past its list's length resets to 0, so an empty list forces 0.
    if (alarmType >= owner->alarmTypeList().size())
        alarmType = 0;
    if (blockingTime >= owner->blockingTimeList().size())
        blockingTime = 0;
    if (activationAngle >= owner->activationAngleList().size())
        activationAngle = 0;
    // The lead byte is kept as the station sent it.
}

void ManDownRecord::setupComboColumn(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    // Items are appended after any the combo already has; other columns add none.
    if (column == ColAlarmType)
        combo->insertItems(combo->count(), owner->alarmTypeList());
    else if (column == ColBlockingTime)
        combo->insertItems(combo->count(), owner->blockingTimeList());
    else if (column == ColActivationAngle)
        combo->insertItems(combo->count(), owner->activationAngleList());
}

void ManDownRecord::setupSpinColumn(int column, QSpinBox *spin) const
{
    if (!spin)
        return;
    switch (column) {
    // The volume spin starts at 1.
    case ColVolume: spin->setRange(1, kMaxVolume); break;
    case ColRepeatPeriod: spin->setRange(kMinRepeatPeriod, kMaxRepeatPeriod); break;
    case ColDelayBeforeSignal:
    case ColDelayBeforeTransmit: spin->setRange(0, kMaxDelay); break;
    case ColSignalDuration: spin->setRange(kMinDuration, kMaxDuration); break;
    // A column not listed returns before the suffix, so it gets neither a range nor a suffix.
    default: return;
    }
    spin->setSuffix(QStringLiteral(" сек."));
}
