/*
 * Maps the single configuration record onto 14 table columns. columnData and setColumnData convert
 * between fields and QVariant, copyColumn moves one field between records, and clampToRanges
 * brings every field back into range. columnFlags enables editors according to the GPS criterion.
 * The four choice columns store indexes into lists owned by the model, so the owner must outlive
 * the record.
 */
#include "parameters/ConfigNetRecord.h"

#include "parameters/_ConfigNetModel.h"

#include <QComboBox>
#include <QSpinBox>

ConfigNetRecord::ConfigNetRecord(const _ConfigNetModel *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
}

ConfigNetRecord::ConfigNetRecord(const ConfigNetRecord &source, int flags)
    : ConfigNetRecord(source)
{
    this->flags = flags;
}

namespace {
// The list of a choice column, null for the others.
const QStringList *listOf(const _ConfigNetModel *owner, int column)
{
    switch (column) {
    case ConfigNetRecord::ColFirstRegistrationWait: return &owner->firstRegistrationList();
    case ConfigNetRecord::ColRegistrationAttempts: return &owner->registrationAttemptsList();
    case ConfigNetRecord::ColRegistrationReplyWait: return &owner->replyWaitList();
    case ConfigNetRecord::ColGpsCriterion: return &owner->gpsCriterionList();
    default: return nullptr;
    }
}

bool isInterval(const QVariant &value)
{
    // A value must hold exactly kDurationPartCount parts; any other count is rejected rather than
    // stored.
    return value.canConvert<DurationParts>() && value.value<DurationParts>().size() == kDurationPartCount;
}
} // namespace

QVariant ConfigNetRecord::columnData(int column, int role) const
{
    if (role != RawValueRole && !isValueRole(role))
        return QVariant();
    if (const QStringList *list = listOf(owner, column)) {
        int index = 0;
        switch (column) {
        case ColFirstRegistrationWait: index = firstRegistrationWait; break;
        case ColRegistrationAttempts: index = registrationAttempts; break;
        case ColRegistrationReplyWait: index = registrationReplyWait; break;
        // Only ColGpsCriterion reaches this branch, since listOf returns a list for just the four
        // choice columns.
        default: index = gpsCriterion; break;
        }
        // The index comes from unsigned fields and is never negative, so only the upper bound is
        // checked. An index outside the list reads as raw 0 and as an empty text.
        const bool inList = index < list->size();
        if (role == RawValueRole)
            return inList ? index : 0;
        return inList ? list->at(index) : QString();
    }
    switch (column) {
    case ColSubnet: return uint(subnet);
    case ColRegistrationId: return uint(registrationId);
    case ColGpsPortId: return uint(gpsPortId);
    case ColDistance: return uint(distance);
    case ColStartEnabled: return startEnabled;
    case ColStartTime: return startTime;
    case ColEndEnabled: return endEnabled;
    case ColEndTime: return endTime;
    case ColSendInterval: return QVariant::fromValue(sendInterval);
    case ColMaxSendInterval: return QVariant::fromValue(maxSendInterval);
    default: return QVariant();
    }
}

bool ConfigNetRecord::setColumnData(int column, const QVariant &value, int role)
{
    // Writes take only value roles, not RawValueRole. Choice columns store the index itself,
    // converted by saturate, and it is checked against the list only in clampToRanges.
    if (!isValueRole(role))
        return false;
    switch (column) {
    case ColSubnet: subnet = saturate<quint8>(value); break;
    case ColRegistrationId: registrationId = saturate<quint32>(value); break;
    case ColGpsPortId: gpsPortId = saturate<quint8>(value); break;
    case ColFirstRegistrationWait: firstRegistrationWait = saturate<quint8>(value); break;
    case ColRegistrationAttempts: registrationAttempts = saturate<quint16>(value); break;
    case ColRegistrationReplyWait: registrationReplyWait = saturate<quint16>(value); break;
    case ColGpsCriterion: gpsCriterion = saturate<quint8>(value); break;
    case ColDistance: distance = saturate<quint16>(value); break;
    case ColStartEnabled: startEnabled = value.toBool(); break;
    case ColStartTime: startTime = value.toDateTime(); break;
    case ColEndEnabled: endEnabled = value.toBool(); break;
    case ColEndTime: endTime = value.toDateTime(); break;
    case ColSendInterval:
    case ColMaxSendInterval:
        // Both interval columns share this path. A value that passes the check is stored into
        // whichever interval the column names.
        if (!isInterval(value))
            return false;
        (column == ColSendInterval ? sendInterval : maxSendInterval) = value.value<DurationParts>();
        break;
    default: return false;
    }
    return true;
}

void ConfigNetRecord::copyColumn(const ConfigNetRecord &source, int column)
{
    switch (column) {
    case ColSubnet: subnet = source.subnet; break;
    case ColRegistrationId: registrationId = source.registrationId; break;
    case ColGpsPortId: gpsPortId = source.gpsPortId; break;
    case ColFirstRegistrationWait: firstRegistrationWait = source.firstRegistrationWait; break;
    case ColRegistrationAttempts: registrationAttempts = source.registrationAttempts; break;
    case ColRegistrationReplyWait: registrationReplyWait = source.registrationReplyWait; break;
    case ColGpsCriterion: gpsCriterion = source.gpsCriterion; break;
    case ColDistance: distance = source.distance; break;
    case ColStartEnabled: startEnabled = source.startEnabled; break;
    case ColStartTime: startTime = source.startTime; break;
    case ColEndEnabled: endEnabled = source.endEnabled; break;
    case ColEndTime: endTime = source.endTime; break;
    case ColSendInterval: sendInterval = source.sendInterval; break;
    case ColMaxSendInterval: maxSendInterval = source.maxSendInterval; break;
    default: break;
    }
}

void ConfigNetRecord::clampToRanges()
{
    subnet = qBound(kMinSubnet, subnet, kMaxSubnet);
    registrationId = qBound(kMinRegistrationId, registrationId, kMaxRegistrationId);
    gpsPortId = qBound(kMinGpsPort, gpsPortId, kMaxGpsPort);
    // Criteria past the enum are switched off. The list-size check below also switches off a
    // criterion that the model's list lacks.
    if (gpsCriterion >= kCriteria)
        gpsCriterion = CriterionOff;
    // Distance is kept within 100..30000 and rounded down to a multiple of 10: 30005 becomes
    // 30000, 95 becomes 100, and 1234 becomes 1230.
    distance = distance > kMaxDistance ? kMaxDistance
        : distance < kMinDistance      ? kMinDistance
                                       : quint16(distance - distance % kDistanceStep);
    // A disabled bound loses its time, so columnData reports an invalid date-time for it.
    if (!startEnabled)
        startTime = QDateTime();
    if (!endEnabled)
        endTime = QDateTime();
    // An end before the start turns the end bound off rather than moving either time. Both bounds
    // must be enabled and valid for this check to run.
    if (startEnabled && endEnabled && startTime.isValid() && endTime.isValid() && endTime < startTime) {
        endEnabled = false;
        endTime = QDateTime();
    }
    // Needs a non-null owner. Each index must lie inside the model's matching list; otherwise it
    // falls back to the first item.
    if (firstRegistrationWait >= owner->firstRegistrationList().size())
        firstRegistrationWait = 0;
    if (registrationAttempts >= owner->registrationAttemptsList().size())
        registrationAttempts = 0;
    if (registrationReplyWait >= owner->replyWaitList().size())
        registrationReplyWait = 0;
    if (gpsCriterion >= owner->gpsCriterionList().size())
        gpsCriterion = CriterionOff;
}

// CriterionBoth and CriterionEither count for both distance and time, so both groups of editors
// are enabled for them.
bool ConfigNetRecord::byDistance() const
{
    return gpsCriterion == CriterionDistance || gpsCriterion == CriterionBoth || gpsCriterion == CriterionEither;
}

bool ConfigNetRecord::byTime() const
{
    return gpsCriterion == CriterionTime || gpsCriterion == CriterionBoth || gpsCriterion == CriterionEither;
}

int ConfigNetRecord::columnFlags(int column) const
{
    bool enabled = true;
    switch (column) {
    case ColDistance: enabled = byDistance(); break;
    case ColStartEnabled:
    case ColEndEnabled:
    case ColSendInterval: enabled = byTime(); break;
    case ColStartTime: enabled = byTime() && startEnabled; break;
    case ColEndTime: enabled = byTime() && endEnabled; break;
    // Only CriterionBoth enables the maximum interval; CriterionEither enables the send interval
    // but not this one.
    case ColMaxSendInterval: enabled = gpsCriterion == CriterionBoth; break;
    default: break;
    }
    // Other flags pass through unchanged; only Qt::ItemIsEnabled is set or cleared.
    return enabled ? flags | Qt::ItemIsEnabled : flags & ~int(Qt::ItemIsEnabled);
}

void ConfigNetRecord::setupComboColumn(int column, QComboBox *combo) const
{
    // Items are appended after whatever the combo already holds, so the combo must start empty for
    // positions to match the stored indexes.
    if (const QStringList *list = listOf(owner, column); list && combo)
        combo->insertItems(combo->count(), *list);
}

void ConfigNetRecord::setupSpinColumn(int column, QSpinBox *spin) const
{
    if (!spin)
        return;
    switch (column) {
    case ColSubnet: spin->setRange(kMinSubnet, kMaxSubnet); break;
    case ColRegistrationId: spin->setRange(int(kMinRegistrationId), int(kMaxRegistrationId)); break;
    case ColGpsPortId: spin->setRange(kMinGpsPort, kMaxGpsPort); break;
    case ColDistance:
        spin->setRange(kMinDistance, kMaxDistance);
        // The step matches the rounding in clampToRanges, so stepping from a clamped value stays
        // on multiples of 10.
        spin->setSingleStep(kDistanceStep);
        break;
    default: break;
    }
}
