/*
 * Implements the behaviour shared by detail panels. selection_table_row copies the chosen row into
 * a working record held by the subclass and pushes each column through its binding's setter into
 * the form. Model signals wired by bindBaseModel keep the shown row number and the widgets in step
 * with the model. applyEdits reads the widgets back through the getters and commits. currentRow is
 * -1 whenever no row is shown, and subclasses supply the typed record operations and hooks called
 * at fixed points.
 */
#include "editing/DetailPanelBase.h"

#include "editing/ListModelBase.h"
#include "core/TrimName.h"

#include <QGroupBox>
#include <QPushButton>

DetailPanelBase::DetailPanelBase(QWidget *owner, QGroupBox *box, const QString &titlePrefix, int nameColumn)
    : owner(owner)
    , box(box)
    , titlePrefix(titlePrefix)
    , nameColumn(nameColumn)
{
}

const ColumnBinding *DetailPanelBase::binding(int column) const
{
    // Columns outside the table answer null, so applyEdits with nameColumn -1 simply finds no name
    // binding.
    return column >= 0 && column < int(bindings.size()) ? &bindings[size_t(column)] : nullptr;
}

void DetailPanelBase::showTitle()
{
    // Rows are numbered from one in the title: row 4 shows as the prefix followed by 5.
    if (box)
        box->setTitle(currentRow < 0 ? QString() : titlePrefix + QString::number(currentRow + 1));
}

void DetailPanelBase::setApplyButton(QPushButton *button, const char *slot)
{
    btnApply = button;
    if (btnApply && slot)
        connect(btnApply, SIGNAL(clicked()), this, slot);
}

// The same signal and slot table serves both directions, so destroySlot must still hold its old
// value when unlinking; bindBaseModel ensures this by unlinking before it overwrites the slot.
void DetailPanelBase::linkModel(bool connectPairs)
{
    const struct {
        const char *signal;
        const char *slot;
    } pairs[] = {
        {SIGNAL(destroyed()), destroySlot ? destroySlot : SLOT(destroy_model())},
        {SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), SLOT(data_change(QModelIndex,QModelIndex,QVector<int>))},
        {SIGNAL(modelReset()), SLOT(reset_state())},
        {SIGNAL(rowsInserted(QModelIndex,int,int)), SLOT(model_rows_inserted(QModelIndex,int,int))},
        {SIGNAL(rowsRemoved(QModelIndex,int,int)), SLOT(model_rows_removed(QModelIndex,int,int))},
    };
    for (const auto &pair : pairs) {
        if (connectPairs)
            connect(model.data(), pair.signal, this, pair.slot);
        else
            disconnect(model.data(), pair.signal, this, pair.slot);
    }
}

void DetailPanelBase::bindBaseModel(ListModelBase *newModel, const char *newDestroySlot)
{
    if (model)
        linkModel(false);
    model = newModel;
    destroySlot = newDestroySlot;
    if (model)
        linkModel(true);
}

void DetailPanelBase::destroy_model()
{
    model.clear();
}

void DetailPanelBase::selection_table_row(int row)
{
    if (!model)
        return;
    // A row that does not exist has nothing to apply to: the form empties.
    if (row < 0 || row >= model->rowCount()) {
        reset_state();
        return;
    }
    currentRow = row;
    takeWorkingRecord(row);
    // Every bound widget is enabled or disabled from the working record's flags, so a row without
    // Qt::ItemIsEnabled is shown read-only, while Apply is still enabled.
    const bool enabled = workingFlags() & Qt::ItemIsEnabled;
    for (int c = 0; c < int(bindings.size()); ++c) {
        const ColumnBinding &b = bindings[size_t(c)];
        if (!b.bound())
            continue;
        if (b.setter)
            b.setter(b.widget, workingValue(c));
        b.widget->setEnabled(enabled);
    }
    // rowShown runs after every widget is filled, so a subclass can adjust widgets from the values
    // just set.
    rowShown();
    showTitle();
    if (btnApply)
        btnApply->setEnabled(true);
}

void DetailPanelBase::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    Q_UNUSED(roles);
    if (!model || currentRow < 0 || !hasWorkingRecord() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only a change covering the shown row matters: rows 2..5 changing while row 7 is shown are
    // ignored.
    if (topLeft.row() > currentRow || currentRow > bottomRight.row())
        return;
    // The column range is clipped to the model: with columns 1 to 9 reported and 4 columns,
    // columns 1 to 3 are refreshed. Each column is reread into the working record before its
    // widget is set; widgets of columns outside the range keep their contents.
    const int last = qMin(qMax(topLeft.column(), bottomRight.column()), model->columnCount() - 1);
    for (int c = topLeft.column(); c <= last; ++c) {
        refreshWorkingColumn(c);
        const ColumnBinding *b = binding(c);
        if (b && b->bound() && b->setter)
            b->setter(b->widget, workingValue(c));
        columnRefreshed(c);
    }
}

void DetailPanelBase::reset_state()
{
    // The record is dropped before currentRow becomes -1; widgets get defaultValue only while a
    // model is bound, and otherwise keep their contents but are disabled.
    dropWorkingRecord();
    currentRow = -1;
    for (int c = 0; c < int(bindings.size()); ++c) {
        const ColumnBinding &b = bindings[size_t(c)];
        if (!b.bound())
            continue;
        if (model && b.setter)
            b.setter(b.widget, defaultValue(c));
        b.widget->setEnabled(false);
    }
    if (btnApply)
        btnApply->setEnabled(false);
    formReset();
    showTitle();
}

void DetailPanelBase::model_rows_inserted(const QModelIndex &parent, int start, int end)
{
    // Insertions at or above the shown row push it down by their count: showing row 3 and
    // inserting rows 1..2 moves it to row 5.
    if (parent.isValid() || currentRow < 0 || start > currentRow || end < start)
        return;
    currentRow += end - start + 1;
    showTitle();
}

void DetailPanelBase::model_rows_removed(const QModelIndex &parent, int start, int end)
{
    if (parent.isValid() || currentRow < 0 || start > currentRow || end < start)
        return;
    // A removed range covering the shown row empties the form; one wholly above shifts it up, so
    // showing row 6 with rows 2..4 removed leaves row 3.
    if (currentRow <= end) {
        reset_state();
        return;
    }
    currentRow -= end - start + 1;
    showTitle();
}

void DetailPanelBase::applyEdits()
{
    if (!model || currentRow < 0 || !hasWorkingRecord())
        return;
    // A shown row past the model's end is not written; the form empties instead.
    if (currentRow >= model->rowCount()) {
        reset_state();
        return;
    }
    QString name;
    const ColumnBinding *nameBinding = binding(nameColumn);
    const bool hasName = nameBinding && nameBinding->bound() && nameBinding->getter;
    // The name is trimmed and checked by the model before acceptApply runs, so a refused name
    // stops Apply with nothing stored. The trimmed text, not the widget's raw text, is what gets
    // stored.
    if (hasName) {
        name = nameBinding->getter(nameBinding->widget).toString();
        trimName(name);
        if (!model->checkEditValue(model->index(currentRow, nameColumn), QVariant(name), Qt::EditRole))
            return;
    }
    if (!acceptApply())
        return;
    for (int c = 0; c < int(bindings.size()); ++c) {
        const ColumnBinding &b = bindings[size_t(c)];
        if (!b.bound() || !b.getter)
            continue;
        storeWorkingColumn(c, hasName && c == nameColumn ? QVariant(name) : b.getter(b.widget));
    }
    commitWorkingRecord();
}
