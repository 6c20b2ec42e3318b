/*
 * Builds the contact detail form in the given group box: a name edit, a type combo, a DMR ID spin
 * box and an apply button. Reading and writing the selected row is left to ListPanel. Both slots
 * only forward, one to destroy_model and one to applyEdits.
 */
#include "contacts/_CurrentContact.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

// The fourth base argument names ContactRecord::ColumnName as the name column. Every widget below
// is parented to box, and the layout is installed on it.
_CurrentContact::_CurrentContact(QWidget *owner, QGroupBox *box)
    : ListPanel<ContactRecord>(owner, box, QStringLiteral("Контакт № "), ContactRecord::ColumnName)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(new QLabel(QStringLiteral("Название:"), box));
    nameEdit = new QLineEdit(box);
    layout->addWidget(nameEdit);
    layout->addWidget(new QLabel(QStringLiteral("Тип:"), box));
    typeCombo = new QChoiceComboBox(box);
    layout->addWidget(typeCombo);
    layout->addWidget(new QLabel(QStringLiteral("Идентификатор DMR:"), box));
    dmrIdSpin = new QSpinBox(box);
    layout->addWidget(dmrIdSpin);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(6);
    // A margin of -1 keeps the style's own margin on the left, right and bottom, while the top
    // margin is 0.
    buttonRow->setContentsMargins(-1, 0, -1, -1);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *apply = new QPushButton(QStringLiteral("Применить"), box);
    buttonRow->addWidget(apply);
    layout->addLayout(buttonRow);
    // The button goes to the base together with the slot that commits the form, so the base makes
    // the connection.
    setApplyButton(apply, SLOT(on_btnSetValuesContact_clicked()));
}

void _CurrentContact::destroy_model_contact()
{
    destroy_model();
}

void _CurrentContact::on_btnSetValuesContact_clicked()
{
    applyEdits();
}
