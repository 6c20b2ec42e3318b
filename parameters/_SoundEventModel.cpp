/*
 * Keeps block 2 as one record of kColumns switches, one for each sound event, each shown as a
 * combo with two choices. The load copies each event's value. The store first resets the whole
 * area with setDefaults(false), then writes each switch with marker 1. attachPanel makes one combo
 * binding for each panel combo, in order.
 */
#include "parameters/_SoundEventModel.h"

#include "core/RadioConfig.h"
#include "parameters/_CurrentSoundEvent.h"

_SoundEventModel::_SoundEventModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<SoundEventRecord>(owner, SoundEventRecord::kColumns, parent)
{
    // Index 0 is silent mode and index 1 is on.
    choices = QStringList{QStringLiteral("Тихий режим"), QStringLiteral("Вкл.")};
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

void _SoundEventModel::loadFromConfig(const SoundEventArea &area)
{
    // Only the value of the first kColumns events is read; their presence markers are not.
    for (int i = 0; i < SoundEventRecord::kColumns; ++i)
        currentRecord->switches[size_t(i)] = area.events[size_t(i)].value;
}

void _SoundEventModel::storeToConfig(SoundEventArea &area) const
{
    // Exactly the four events are marked present; every other pair goes out as absent.
    area.setDefaults(false);
    for (int i = 0; i < SoundEventRecord::kColumns; ++i)
        area.events[size_t(i)] = {currentRecord->switches[size_t(i)], 1};
}

void _SoundEventModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.soundEvent);
}

void _SoundEventModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.soundEvent);
}

void _SoundEventModel::attachPanel(const QSharedPointer<_CurrentSoundEvent> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this);
    std::vector<PanelBinding> table;
    // The binding index follows the order of comboBoxes(), so combo k edits column k.
    for (QComboBox *combo : panel->comboBoxes())
        table.push_back(ColumnBinding::comboBox(combo));
    panel->setBindings(std::move(table));
    for (int c = 0; c < SoundEventRecord::kColumns; ++c)
        defaultRecord->setupComboColumn(c, panel->comboBoxes()[size_t(c)]);
    panel->selection_table_row(0);
}
