/*
 * Declares the sound-event panel. The constructor places the widgets on a grid, comboBoxes() hands
 * the whole combo array to whatever binds it to record columns, and label(column) indexes its
 * array without a range check, so column must lie in 0..kColumns-1.
 */
#pragma once

#include "editing/SingleRecordPanel.h"
#include "parameters/SoundEventRecord.h"

#include <array>

class QComboBox;
class QFont;
class QGridLayout;
class QLabel;
class QWidget;

// The four sound-event switches of page "Параметры", one combo box each.
class _CurrentSoundEvent : public SingleRecordPanel<SoundEventRecord>
{
    Q_OBJECT

public:
    _CurrentSoundEvent(QWidget *ownerWindow, QWidget *container, QGridLayout *layout, const QFont &labelFont,
                       const QFont &comboFont);

    const std::array<QComboBox *, SoundEventRecord::kColumns> &comboBoxes() const { return combos; }
    QLabel *label(int column) const { return labels[size_t(column)]; }

public slots:
    void destroy_model_sound_event();

private:
    std::array<QLabel *, SoundEventRecord::kColumns> labels{};
    std::array<QComboBox *, SoundEventRecord::kColumns> combos{};
};
