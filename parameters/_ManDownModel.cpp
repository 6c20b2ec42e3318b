/*
 * Holds block 9, the man-down alarm, as one record, converting between ManDownArea and
 * ManDownRecord and binding the record's columns to the man-down page. The constructor builds the
 * fixed texts for the alarm-type, blocking-time and activation-angle combos. Only entry 0 of the
 * area's alarmParameters, the fall signal, is read and written. The store changes nothing else in
 * the area. attachPanel binds the model, installs the binding table, with volume bound through a
 * custom pair of functions over a spin box and a check box, then sets widget ranges from the
 * default record and selects row 0.
 */
#include "parameters/_ManDownModel.h"

#include "core/RadioConfig.h"
#include "parameters/_CurrentManDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {
// The loop adds 28 entries for n = 1..14; with "Откл." and "30 сек." before them and "15 мин."
// after them, the list has 31 entries, and index 30 is 15 minutes.
constexpr int kBlockingMinutes = 14; // then "15 мин." ends the list
} // namespace

_ManDownModel::_ManDownModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<ManDownRecord>(owner, ManDownRecord::kColumns, parent)
{
    // A single alarm type, so its combo has only index 0.
    alarmTypes = QStringList{QStringLiteral("Падение на землю")};
    // Index k stands for k x 30 seconds.
    blockingTimes = QStringList{QStringLiteral("Откл."), QStringLiteral("30 сек.")};
    // Example: n = 1 adds index 2, "1 мин." (2 x 30 s), and index 3, "1,5 мин." (3 x 30 s).
    for (int n = 1; n <= kBlockingMinutes; ++n)
        blockingTimes << QStringLiteral("%1 мин.").arg(n) << QStringLiteral("%1,5 мин.").arg(n);
    blockingTimes << QStringLiteral("15 мин.");
    // Three angles at indexes 0..2.
    activationAngles = QStringList{QStringLiteral("30°"), QStringLiteral("45°"), QStringLiteral("60°")};
    // Both records share the same defaultFlags.
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

// The area by byte position: 0 volume, 1 alarm type, 2..3 repeat period, 4..8 the fall
// signal's set, 24 blocking time.
void _ManDownModel::loadFromConfig(const ManDownArea &area)
{
    // Only the current record is filled; the default record, used for widget setup, stays as it
    // was.
    ManDownRecord &r = *currentRecord;
    // Entries of alarmParameters after 0 are neither read here nor written by storeToConfig.
    const ManDownArea::AlarmParameters &fall = area.alarmParameters[0];
    r.volume = area.volume;
    r.alarmType = area.alarmType;
    r.repeatPeriod = area.repeatPeriod;
    r.blockingTime = area.blockingTime;
    // setting1 is kept in the record as leadByte so that a store writes it back unchanged.
    r.leadByte = fall.setting1;
    r.activationAngle = fall.activationAngle;
    r.delayBeforeSignal = fall.delayBeforeSignal;
    r.signalDuration = fall.signalDuration;
    r.delayBeforeTransmit = fall.delayBeforeTransmit;
}

void _ManDownModel::storeToConfig(ManDownArea &area) const
{
    const ManDownRecord &r = *currentRecord;
    // Only entry 0 is written; every other field of the area keeps what the caller passed in.
    ManDownArea::AlarmParameters &fall = area.alarmParameters[0];
    area.volume = r.volume;
    area.alarmType = r.alarmType;
    area.repeatPeriod = r.repeatPeriod;
    area.blockingTime = r.blockingTime;
    fall.setting1 = r.leadByte;
    fall.activationAngle = r.activationAngle;
    fall.delayBeforeSignal = r.delayBeforeSignal;
    fall.signalDuration = r.signalDuration;
    fall.delayBeforeTransmit = r.delayBeforeTransmit;
}

void _ManDownModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.manDown);
}

void _ManDownModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.manDown);
}

void _ManDownModel::attachPanel(const QSharedPointer<_CurrentManDown> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this);
    // Both lambdas below capture these two widget pointers by value.
    QSpinBox *volume = panel->volumeSpin();
    QCheckBox *bySoundLevel = panel->bySoundLevelBox();
    std::vector<PanelBinding> table(ManDownRecord::kColumns);
    // The check box stands for volume 0; the spin box shows only a chosen volume.
    table[ManDownRecord::ColVolume] = PanelBinding(ColumnBinding::custom(
                                                       volume,
                                                       [volume, bySoundLevel](QWidget *, const QVariant &v) {
                                                           // Example: value 0 hides the spin box and checks the
                                                           // box; value 5 shows the spin box, clears the box
                                                           // and sets the spin box to 5.
                                                           const int value = v.toInt();
                                                           volume->setVisible(value != 0);
                                                           bySoundLevel->setChecked(value == 0);
                                                           volume->setValue(value);
                                                       },
                                                       [volume, bySoundLevel](QWidget *) {
                                                           // A checked box reads back as 0 whatever the spin
                                                           // box holds; otherwise the spin box value is
                                                           // returned.
                                                           return QVariant(bySoundLevel->isChecked() ? 0 : volume->value());
                                                       }))
                                          .withAux(bySoundLevel);
    table[ManDownRecord::ColAlarmType] = ColumnBinding::comboBox(panel->alarmTypeCombo());
    table[ManDownRecord::ColRepeatPeriod] = ColumnBinding::spinBox(panel->repeatPeriodSpin());
    table[ManDownRecord::ColBlockingTime] = ColumnBinding::comboBox(panel->blockingTimeCombo());
    table[ManDownRecord::ColActivationAngle] = ColumnBinding::comboBox(panel->activationAngleCombo());
    table[ManDownRecord::ColDelayBeforeSignal] = ColumnBinding::spinBox(panel->delayBeforeSignalSpin());
    table[ManDownRecord::ColSignalDuration] = ColumnBinding::spinBox(panel->signalDurationSpin());
    table[ManDownRecord::ColDelayBeforeTransmit] = ColumnBinding::spinBox(panel->delayBeforeTransmitSpin());
    panel->setBindings(std::move(table));

    const ManDownRecord &d = *defaultRecord;
    // The volume range is set on the spin box only; the check box gets no setup from the default
    // record.
    d.setupSpinColumn(ManDownRecord::ColVolume, volume);
    d.setupComboColumn(ManDownRecord::ColAlarmType, panel->alarmTypeCombo());
    d.setupSpinColumn(ManDownRecord::ColRepeatPeriod, panel->repeatPeriodSpin());
    d.setupComboColumn(ManDownRecord::ColBlockingTime, panel->blockingTimeCombo());
    d.setupComboColumn(ManDownRecord::ColActivationAngle, panel->activationAngleCombo());
    d.setupSpinColumn(ManDownRecord::ColDelayBeforeSignal, panel->delayBeforeSignalSpin());
    d.setupSpinColumn(ManDownRecord::ColSignalDuration, panel->signalDurationSpin());
    d.setupSpinColumn(ManDownRecord::ColDelayBeforeTransmit, panel->delayBeforeTransmitSpin());
    // Row 0 is the only row of the model.
    panel->selection_table_row(0);
}
