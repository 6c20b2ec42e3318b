/*
 * Places one label and one choice combo box per SoundEventRecord column on a two-column grid, with
 * grid row i holding column i. The labels and combo boxes are kept in arrays indexed by that
 * column, so bindings can reach them by column number.
 */
#include "parameters/_CurrentSoundEvent.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>

_CurrentSoundEvent::_CurrentSoundEvent(QWidget *ownerWindow, QWidget *container, QGridLayout *layout,
                                       const QFont &labelFont, const QFont &comboFont)
    : SingleRecordPanel<SoundEventRecord>(ownerWindow, container, SLOT(destroy_model_sound_event()))
{
    static const char *const kLabels[SoundEventRecord::kColumns] = {
        "Батарея разряжена:", "Тангента нажата:", "Переключение канала:", "Синхронизация GPS:"};
    for (int row = 0; row < SoundEventRecord::kColumns; ++row) {
        auto *label = new QLabel(QString::fromUtf8(kLabels[row]), container);
        label->setFont(labelFont);
        auto *combo = new QChoiceComboBox(container);
        // The minimum width is 100 and the minimum height is 0, so the height is left to the font.
        combo->setMinimumSize(100, 0);
        combo->setFont(comboFont);
        if (layout) {
            layout->addWidget(label, row, 0, 1, 1);
            layout->addWidget(combo, row, 1, 1, 1);
        }
        // The widgets are stored even when layout is null, so comboBoxes() and label() return them
        // whether or not they were placed.
        labels[size_t(row)] = label;
        combos[size_t(row)] = combo;
    }
}

void _CurrentSoundEvent::destroy_model_sound_event()
{
    // The panel drops its model when the model is destroyed.
    forgetModel();
}
