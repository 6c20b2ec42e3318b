/*
 * Keeps a PL tone spin box and a companion combo of PL codes in step. The combo holds each code
 * with its frequency as item data. A change on either side moves the other under a signal blocker,
 * so the update does not bounce back.
 */
#include "editing/QDoubleSpinBoxTPL.h"

#include "editing/ToneCodeTables.h"

#include <QComboBox>
#include <QSignalBlocker>

QDoubleSpinBoxTPL::QDoubleSpinBoxTPL(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

void QDoubleSpinBoxTPL::setComboBox(QComboBox *newCombo)
{
    // Old connections go first, so setting a combo again does not connect the slots twice.
    if (combo) {
        disconnect(this, SIGNAL(valueChanged(double)), this, SLOT(on_spintpl_valueChanged(double)));
        disconnect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(on_combotpl_currentIndexChanged(int)));
    }
    combo = newCombo;
    if (!combo)
        return;
    combo->clear();
    for (const ToneCodeTables::PlEntry &entry : ToneCodeTables::plEntries())
        combo->addItem(entry.code, entry.hz);
    connect(this, SIGNAL(valueChanged(double)), this, SLOT(on_spintpl_valueChanged(double)));
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(on_combotpl_currentIndexChanged(int)));
}

void QDoubleSpinBoxTPL::on_spintpl_valueChanged(double value)
{
    if (!combo)
        return;
    // Compare stored codes, not doubles: 0.1 Hz steps are not exact in binary.
    const int code = ToneCodeTables::plCodeFromHz(value);
    // Entry 0 is left out of the search and is what a frequency with no matching later entry
    // selects; choosing entry 0 in the combo leaves the spin box alone.
    int found = 0;
    for (int i = 1; i < combo->count(); ++i) {
        if (ToneCodeTables::plCodeFromHz(combo->itemData(i, Qt::UserRole).toDouble()) == code) {
            found = i;
            break;
        }
    }
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(found);
}

void QDoubleSpinBoxTPL::on_combotpl_currentIndexChanged(int index)
{
    if (!combo || index <= 0)
        return;
    const QSignalBlocker blocker(this);
    setValue(combo->itemData(index, Qt::UserRole).toDouble());
}
