/*
 * Declares the single-record model of block 2: its two-entry choice list, conversion to and from
 * SoundEventArea, and binding to the sound-event panel.
 */
#pragma once

#include "core/areas/SoundEventArea.h"
#include "editing/SingleRecordModel.h"
#include "parameters/SoundEventRecord.h"

#include <QStringList>

class _CurrentSoundEvent;

// Block 2: four sound notifications switched between sound and silent mode.
class _SoundEventModel : public SingleRecordModel<SoundEventRecord>
{
    Q_OBJECT

public:
    explicit _SoundEventModel(QWidget *owner, QObject *parent = nullptr);

    // The list is filled in the constructor; index 0 is silent mode.
    const QStringList &choiceList() const { return choices; }

    void loadFromConfig(const SoundEventArea &area);
    void storeToConfig(SoundEventArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(const QSharedPointer<_CurrentSoundEvent> &panel);

private:
    QStringList choices;
};
