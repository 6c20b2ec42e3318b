/*
 * Builds the selector-position form in a grid inside the given group box: a mode combo and a
 * channel combo above an apply button. attachModel binds the model through the ListPanel base and
 * gives both combos column bindings. The channel combo's list is refilled from the model's choice
 * list for the mode of the working record. A mode the user picks goes through changeMode on the
 * working copy, and both combos are shown again; applyEdits writes the copy back.
 */
#include "channels/_CurrentPosition.h"

#include "channels/_PositionModel.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

_CurrentPosition::_CurrentPosition(QWidget *owner, QGroupBox *box)
    : ListPanel<PositionRecord>(owner, box, QStringLiteral("Канал № "), -1)
{
    grid = new QGridLayout(box);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    lblTypePosition = new QLabel(QStringLiteral("Режим:"), box);
    grid->addWidget(lblTypePosition, 1, 0, 1, 1);
    comboTypePosition = new QChoiceComboBox(box);
    grid->addWidget(comboTypePosition, 2, 0, 1, 1);
    lblIndexList = new QLabel(QStringLiteral("Канал:"), box);
    grid->addWidget(lblIndexList, 4, 0, 1, 1);
    comboIndexList = new QChoiceComboBox(box);
    comboIndexList->setMinimumSize(0, 0);
    comboIndexList->setEditable(false);
    grid->addWidget(comboIndexList, 5, 0, 1, 1);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(-1, 0, -1, -1);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *apply = new QPushButton(QStringLiteral("Применить"), box);
    buttons->addWidget(apply);
    grid->addLayout(buttons, 6, 0, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0, 1, 1);

    // The user's choice only: a programmatic index change is no new mode.
    connect(comboTypePosition, SIGNAL(activated(int)), this, SLOT(on_comboTypePosition_currentIndexChanged(int)));
    setApplyButton(apply, SLOT(on_btnSetValuesPositions_clicked()));
}

_PositionModel *_CurrentPosition::positionModel() const
{
    return static_cast<_PositionModel *>(listModel());
}

void _CurrentPosition::attachModel(_PositionModel *newModel)
{
    bindModel(newModel, SLOT(destroy_model_position()));
    // The channel list is that of the mode being edited.
    setBindings({ColumnBinding::comboBox(comboTypePosition),
                 ColumnBinding::refilledComboBox(comboIndexList, [this] {
                     _PositionModel *m = positionModel();
                     if (!m)
                         return QStringList();
                     // Without a working record, as before any row is shown, the default record's
                     // mode chooses the list.
                     const QSharedPointer<PositionRecord> &shown = working ? working : m->defaultRecord();
                     return m->choiceList(shown->typePosition);
                 })});
    // Starting items: every mode, and the channel list of PositionOff until a row is shown.
    comboTypePosition->addItems(newModel->modeList());
    comboIndexList->addItems(newModel->choiceList(PositionOff));
    reset_state();
}

void _CurrentPosition::showColumn(int column)
{
    const ColumnBinding *b = binding(column);
    // Only bound columns that have a setter are shown, and the value comes from the working copy,
    // not from the table.
    if (b && b->bound() && b->setter)
        b->setter(b->widget, workingValue(column));
}

void _CurrentPosition::columnRefreshed(int column)
{
    // A new mode in the table brings its index along.
    if (column == PositionRecord::ColTypePosition) {
        // The index is read again from the table row into the working copy, because it may have
        // changed together with the mode.
        refreshWorkingColumn(PositionRecord::ColIndexList);
        showColumn(PositionRecord::ColIndexList);
    }
}

void _CurrentPosition::destroy_model_position()
{
    destroy_model();
}

void _CurrentPosition::on_comboTypePosition_currentIndexChanged(int index)
{
    // Does nothing without a model, a shown row and its working copy.
    if (!model || currentRow < 0 || !working)
        return;
    // A false result from changeMode leaves both combos as they are.
    if (!working->changeMode(quint8(index)))
        return;
    // Both combos show the copy again, since the index may have changed together with the mode.
    showColumn(PositionRecord::ColTypePosition);
    showColumn(PositionRecord::ColIndexList);
}

void _CurrentPosition::on_btnSetValuesPositions_clicked()
{
    applyEdits();
}
