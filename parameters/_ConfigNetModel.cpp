/*
 * Converts block 16 between its stored bytes and the editable ConfigNetRecord, and wires that
 * record to the _CurrentConfigNet panel. Registration waits and attempts are stored as seconds or
 * counts but edited as positions in generated lists, so loading divides down to a position and
 * storing multiplies back up, capped at the field width. Start and end times travel as six bytes,
 * with all zeros meaning not set. Intervals travel as four byte parts that are normalized through
 * their total in seconds.
 */
#include "parameters/_ConfigNetModel.h"

#include "core/RadioConfig.h"
#include "parameters/_CurrentConfigNet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QSpinBox>

namespace {
// List entry k stands for first + step x k.
constexpr quint32 kFirstWaitBase = 10, kFirstWaitStep = 5, kFirstWaitEntries = 23;
// The attempts list runs 5, 10, ... 500, the reply-wait list 10, 20, ... 300 seconds and the
// first-wait list 10, 15, ... 120 seconds.
constexpr quint32 kAttemptsBase = 5, kAttemptsStep = 5, kAttemptsEntries = 100;
constexpr quint32 kReplyWaitBase = 10, kReplyWaitStep = 10, kReplyWaitEntries = 30;
// Widths of the fields in the block.
constexpr quint32 kByteMax = 0xFF;
constexpr quint32 kWordMax = 0xFFFF;
// Year byte 0 is 2000, so byte 255 is 2255, the latest year a time can carry.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = kFirstYear + 255;
constexpr quint64 kSecondsPerDay = 86400;

// Texts for positions 0..entries-1, each being the pattern filled with base + step x k.
QStringList numbered(quint32 base, quint32 step, quint32 entries, const QString &pattern)
{
    QStringList list;
    for (quint32 k = 0; k < entries; ++k)
        list << pattern.arg(base + step * k);
    return list;
}

template <typename T>
T indexOf(quint32 value, quint32 base, quint32 step)
{
    // Values at or below base give position 0 and the others round down: 27 s with base 10 and
    // step 5 is position 3 (25 s).
    return SingleRecordRow::saturate<T>(qint64(value <= base ? 0 : (value - base) / step));
}

quint32 valueOf(quint32 index, quint32 base, quint32 step, quint32 fieldMax)
{
    // Computed in 64 bits and capped at the field's maximum; e.g. attempts position 99 stores 500.
    return quint32(qMin<quint64>(base + quint64(step) * index, fieldMax));
}
} // namespace

_ConfigNetModel::_ConfigNetModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<ConfigNetRecord>(owner, ConfigNetRecord::kColumns, parent)
{
    gpsCriteria = QStringList{QStringLiteral("Выкл"), QStringLiteral("Расстояние"), QStringLiteral("Время"),
                              QStringLiteral("Расстояние и время"), QStringLiteral("Расстояние или время")};
    firstRegistrationWaits = numbered(kFirstWaitBase, kFirstWaitStep, kFirstWaitEntries, QStringLiteral("%1 сек."));
    registrationAttempts = numbered(kAttemptsBase, kAttemptsStep, kAttemptsEntries, QStringLiteral("%1"));
    replyWaits = numbered(kReplyWaitBase, kReplyWaitStep, kReplyWaitEntries, QStringLiteral("%1 сек."));
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

QDateTime _ConfigNetModel::timeFromBytes(const std::array<quint8, 6> &b)
{
    // Month 0 and day 0 (the zero bytes of a time not set) make no valid date; a bad time of
    // day must not pass as midnight either.
    const QDate date(kFirstYear + b[5], b[4], b[3]);
    const QTime time(b[0], b[1], b[2]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // Read as local time, the zone the edits and their range limits also use.
    return QDateTime(date, time, Qt::LocalTime);
}

std::array<quint8, 6> _ConfigNetModel::bytesFromTime(bool enabled, const QDateTime &time)
{
    // A disabled or invalid time stores the all-zero form that timeFromBytes reads as not set.
    if (!enabled || !time.isValid())
        return {};
    const QDate d = time.date();
    const QTime t = time.time();
    // Years outside 2000..2255 are clamped so that the year byte cannot wrap.
    return {quint8(t.hour()), quint8(t.minute()), quint8(t.second()), quint8(d.day()), quint8(d.month()),
            quint8(std::clamp(d.year(), kFirstYear, kLastYear) - kFirstYear)};
}

quint64 _ConfigNetModel::intervalSeconds(const DurationParts &parts)
{
    // Parts of the wrong length count as a zero interval.
    if (parts.size() != kDurationPartCount)
        return 0;
    return 3600 * quint64(parts[DurationHours]) + 60 * quint64(parts[DurationMinutes]) + parts[DurationSeconds]
        + kSecondsPerDay * parts[DurationDays];
}

DurationParts _ConfigNetModel::intervalFromBytes(const std::array<quint8, 4> &b)
{
    // Capped at kMaxInterval, then split again so that carries move up: bytes {25, 0, 0, 1} make
    // 176400 s, which become {1, 0, 0, 2}, one hour and two days.
    const quint64 total = qMin<quint64>(intervalSeconds({b[0], b[1], b[2], b[3]}), ConfigNetRecord::kMaxInterval);
    return {quint32(total % kSecondsPerDay / 3600), quint32(total % 3600 / 60), quint32(total % 60),
            quint32(total / kSecondsPerDay)};
}

std::array<quint8, 4> _ConfigNetModel::bytesFromInterval(const DurationParts &parts)
{
    std::array<quint8, 4> bytes{};
    // Each part is capped at 255 instead of wrapping; parts past the fourth are ignored.
    for (size_t i = 0; i < bytes.size() && i < parts.size(); ++i)
        bytes[i] = quint8(qMin<quint32>(parts[i], kByteMax));
    return bytes;
}

void _ConfigNetModel::loadFromConfig(const ConfigNetArea &area)
{
    ConfigNetRecord &r = *currentRecord;
    r.subnet = area.subnet;
    r.registrationId = area.registrationId;
    r.gpsPortId = area.gpsPortId;
    r.gpsCriterion = area.gpsCriterion;
    // Saturated to fit the record's 16-bit field.
    r.distance = SingleRecordRow::saturate<quint16>(qint64(area.distance));
    r.firstRegistrationWait = indexOf<quint8>(area.firstRegistrationWait, kFirstWaitBase, kFirstWaitStep);
    r.registrationAttempts = indexOf<quint16>(area.registrationAttempts, kAttemptsBase, kAttemptsStep);
    r.registrationReplyWait = indexOf<quint16>(area.registrationReplyWait, kReplyWaitBase, kReplyWaitStep);
    r.startTime = timeFromBytes(area.startTime);
    r.endTime = timeFromBytes(area.endTime);
    r.sendInterval = intervalFromBytes(area.sendInterval);
    r.maxSendInterval = intervalFromBytes(area.maxSendInterval);
    // The check boxes follow from the decoded times, so an all-zero or malformed time loads
    // unchecked.
    r.startEnabled = r.startTime.isValid();
    r.endEnabled = r.endTime.isValid();
}

void _ConfigNetModel::storeToConfig(ConfigNetArea &area) const
{
    const ConfigNetRecord &r = *currentRecord;
    area.subnet = r.subnet;
    // The registration ID is capped at kMaxRegistrationId when written.
    area.registrationId = qMin(r.registrationId, ConfigNetRecord::kMaxRegistrationId);
    area.gpsPortId = r.gpsPortId;
    area.gpsCriterion = r.gpsCriterion;
    area.distance = r.distance;
    area.firstRegistrationWait = valueOf(r.firstRegistrationWait, kFirstWaitBase, kFirstWaitStep, kByteMax);
    area.registrationAttempts = valueOf(r.registrationAttempts, kAttemptsBase, kAttemptsStep, kWordMax);
    area.registrationReplyWait = valueOf(r.registrationReplyWait, kReplyWaitBase, kReplyWaitStep, kWordMax);
    // An unchecked time is written as zeros, whatever its edit shows.
    area.startTime = bytesFromTime(r.startEnabled, r.startTime);
    area.endTime = bytesFromTime(r.endEnabled, r.endTime);
    area.sendInterval = bytesFromInterval(r.sendInterval);
    area.maxSendInterval = bytesFromInterval(r.maxSendInterval);
}

// Override of the base hook; it forwards only block 16 of the configuration.
void _ConfigNetModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.configNet);
}

void _ConfigNetModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.configNet);
}

namespace {
PanelBinding dateTimeBinding(QDateTimeEdit *edit)
{
    // Shows through showDateTime, so a time that is not set resets the edit; reads back the edit's
    // current date and time.
    return ColumnBinding::custom(
        edit, [edit](QWidget *, const QVariant &v) { _CurrentConfigNet::showDateTime(edit, v.toDateTime()); },
        [edit](QWidget *) { return QVariant(edit->dateTime()); });
}

// The interval editor is a layout, no widget: it stands in the auxiliary place. A zero
// interval from the station is shown as it is, so an untouched one goes back unchanged.
PanelBinding intervalBinding(QIntervalTime *interval)
{
    return PanelBinding(ColumnBinding::custom(
                            nullptr,
                            [interval](QWidget *, const QVariant &v) {
                                const DurationParts parts = v.value<DurationParts>();
                                const bool zero = _ConfigNetModel::intervalSeconds(parts) == 0;
                                // A zero interval gets a lower bound of 0 for this showing, and
                                // any other interval gets kMinInterval again, undoing the bound
                                // left by an earlier zero.
                                interval->setRange(zero ? 0 : ConfigNetRecord::kMinInterval,
                                                   ConfigNetRecord::kMaxInterval);
                                interval->setValue(parts);
                            },
                            [interval](QWidget *) { return QVariant::fromValue(interval->value()); }))
        .withAux(interval);
}
} // namespace

void _ConfigNetModel::attachPanel(const QSharedPointer<_CurrentConfigNet> &panel)
{
    // A null panel is ignored.
    if (!panel)
        return;
    panel->bindModel(this);
    // One binding per column; columns not assigned here keep a default-constructed binding.
    std::vector<PanelBinding> table(ConfigNetRecord::kColumns);
    table[ConfigNetRecord::ColSubnet] = ColumnBinding::spinBox(panel->spnConfigNetSubnet);
    table[ConfigNetRecord::ColRegistrationId] = ColumnBinding::spinBox(panel->spnConfigNetID_RRS_GPS);
    table[ConfigNetRecord::ColGpsPortId] = ColumnBinding::spinBox(panel->spnConfigNetGpsPort);
    table[ConfigNetRecord::ColFirstRegistrationWait] = ColumnBinding::comboBox(panel->comboFirstRegistration);
    table[ConfigNetRecord::ColRegistrationAttempts] = ColumnBinding::comboBox(panel->comboRegistrationAttempts);
    table[ConfigNetRecord::ColRegistrationReplyWait] = ColumnBinding::comboBox(panel->comboReplyWait);
    table[ConfigNetRecord::ColGpsCriterion] = ColumnBinding::comboBox(panel->comboConfigNetTriggerType);
    table[ConfigNetRecord::ColDistance] = ColumnBinding::spinBox(panel->spnConfigNetDistance);
    table[ConfigNetRecord::ColStartEnabled] = ColumnBinding::checkBox(panel->chkConfigNetIsStartTime);
    table[ConfigNetRecord::ColStartTime] = dateTimeBinding(panel->dteConfigNetStartTime);
    table[ConfigNetRecord::ColEndEnabled] = ColumnBinding::checkBox(panel->chkConfigNetIsEndTime);
    table[ConfigNetRecord::ColEndTime] = dateTimeBinding(panel->dteConfigNetEndTime);
    table[ConfigNetRecord::ColSendInterval] = intervalBinding(panel->intervalConfigNetSend);
    table[ConfigNetRecord::ColMaxSendInterval] = intervalBinding(panel->intervalConfigNetMaxSend);
    panel->setBindings(std::move(table));

    // Ranges and lists are taken from the default record, so they do not depend on the loaded
    // values.
    const ConfigNetRecord &d = *defaultRecord;
    d.setupSpinColumn(ConfigNetRecord::ColSubnet, panel->spnConfigNetSubnet);
    d.setupSpinColumn(ConfigNetRecord::ColRegistrationId, panel->spnConfigNetID_RRS_GPS);
    d.setupSpinColumn(ConfigNetRecord::ColGpsPortId, panel->spnConfigNetGpsPort);
    d.setupSpinColumn(ConfigNetRecord::ColDistance, panel->spnConfigNetDistance);
    d.setupComboColumn(ConfigNetRecord::ColFirstRegistrationWait, panel->comboFirstRegistration);
    d.setupComboColumn(ConfigNetRecord::ColRegistrationAttempts, panel->comboRegistrationAttempts);
    d.setupComboColumn(ConfigNetRecord::ColRegistrationReplyWait, panel->comboReplyWait);
    d.setupComboColumn(ConfigNetRecord::ColGpsCriterion, panel->comboConfigNetTriggerType);
    for (QDateTimeEdit *edit : {panel->dteConfigNetStartTime, panel->dteConfigNetEndTime}) {
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        // The block keeps year - 2000 in one byte.
        edit->setDateTimeRange(_CurrentConfigNet::minimumDateTime(), _CurrentConfigNet::maximumDateTime());
    }
    // Editors start at the normal range; intervalBinding lowers the minimum only while it shows a
    // zero.
    for (QIntervalTime *interval : {panel->intervalConfigNetSend, panel->intervalConfigNetMaxSend})
        interval->setRange(ConfigNetRecord::kMinInterval, ConfigNetRecord::kMaxInterval);
    // Row 0 is selected last, once every binding, range and list is in place.
    panel->selection_table_row(0);
}
