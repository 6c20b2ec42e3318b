/*
 * Drives a form of bound widgets from a single-record model. The follower routes the model's
 * destruction to the concrete panel's slot, data changes to data_change and resets to reset_state.
 * Selecting a row takes a working copy through the subclass hooks and fills each bound widget from
 * it. Model changes to that row refresh the copy and the widgets column by column, and commitEdits
 * reads the widgets back into the copy and hands it to the model. The binding table is indexed by
 * column.
 */
#include "editing/SingleRecordPanelBase.h"

#include "editing/SingleRecordModelBase.h"

#include <QComboBox>
#include <QSpinBox>

SingleRecordPanelBase::SingleRecordPanelBase(QWidget *ownerWindow, QWidget *container, const char *destroySlot)
    : QObject(nullptr)
    , owner(ownerWindow)
    , container(container)
    , follower(this, [destroySlot] {
        // Only these three slots are set, and the destroy slot comes from the concrete panel.
        ModelFollower::Slots s;
        s.destroyed = destroySlot;
        s.dataChanged = SLOT(data_change(QModelIndex,QModelIndex,QVector<int>));
        s.modelReset = SLOT(reset_state());
        return s;
    }())
{
}

SingleRecordModelBase *SingleRecordPanelBase::boundModel() const
{
    return static_cast<SingleRecordModelBase *>(follower.model());
}

void SingleRecordPanelBase::bindBaseModel(SingleRecordModelBase *newModel)
{
    follower.follow(newModel);
}

void SingleRecordPanelBase::setBindings(std::vector<PanelBinding> table)
{
    bindings = std::move(table);
}

const PanelBinding *SingleRecordPanelBase::binding(int column) const
{
    // A negative column, or one beyond the table, has no binding.
    return column >= 0 && column < int(bindings.size()) ? &bindings[size_t(column)] : nullptr;
}

void SingleRecordPanelBase::prepareWidget(int column, const PanelBinding &b) const
{
    SingleRecordModelBase *model = boundModel();
    if (!model)
        return;
    if (b.refillList) {
        if (auto *combo = qobject_cast<QComboBox *>(b.widget)) {
            // Cleared first so that refilling does not add the list a second time.
            combo->clear();
            model->setupComboEditor(model->index(0, column), combo);
        }
    }
    if (b.rerangeSpin) {
        if (auto *spin = qobject_cast<QSpinBox *>(b.widget))
            model->setupSpinEditor(model->index(0, column), spin);
    }
}

void SingleRecordPanelBase::selection_table_row(int index)
{
    if (!boundModel())
        return;
    // A negative row shows the defaults in every bound widget and disables them all.
    if (index < 0) {
        selectedRow = -1;
        dropWorkingCopy();
        for (int c = 0; c < int(bindings.size()); ++c) {
            const PanelBinding &b = bindings[size_t(c)];
            if (!b.bound())
                continue;
            if (b.setter)
                b.setter(b.widget, defaultValue(c));
            b.setAuxEnabled(false);
            b.setWidgetEnabled(false);
        }
        return;
    }
    selectedRow = index;
    takeWorkingCopy(index);
    // The subclass chooses whether a widget is enabled before or after its value is set.
    const bool enableFirst = enableBeforeSetter();
    for (int c = 0; c < int(bindings.size()); ++c) {
        const PanelBinding &b = bindings[size_t(c)];
        if (!b.bound())
            continue;
        prepareWidget(c, b);
        const bool enabled = workingColumnFlags(c) & Qt::ItemIsEnabled;
        b.setAuxEnabled(enabled);
        if (enableFirst)
            b.setWidgetEnabled(enabled);
        if (b.setter)
            b.setter(b.widget, workingValue(c));
        if (!enableFirst)
            b.setWidgetEnabled(enabled);
    }
    rowShown();
}

void SingleRecordPanelBase::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &roles)
{
    Q_UNUSED(roles);
    SingleRecordModelBase *model = boundModel();
    if (!model || selectedRow < 0 || !hasWorkingCopy() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // Changes that do not cover the selected row are ignored.
    if (topLeft.row() > selectedRow || selectedRow > bottomRight.row())
        return;
    // Clamped to the model's columns. With 4 columns, a change to columns 2..5 refreshes columns 2
    // and 3, and a reversed range of 3..1 refreshes only column 3.
    const int last = qMin(qMax(topLeft.column(), bottomRight.column()), model->columnCount() - 1);
    for (int c = topLeft.column(); c <= last; ++c) {
        refreshWorkingColumn(c);
        const PanelBinding *b = binding(c);
        if (b && b->bound() && b->setter) {
            prepareWidget(c, *b);
            b->setter(b->widget, workingValue(c));
        }
        columnRefreshed(c);
    }
}

void SingleRecordPanelBase::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    data_change(topLeft, bottomRight, QVector<int>());
}

void SingleRecordPanelBase::reset_state()
{
    // A reset shows row 0 afresh from the model.
    selection_table_row(0);
}

void SingleRecordPanelBase::commitEdits()
{
    if (!boundModel() || selectedRow < 0 || !hasWorkingCopy())
        return;
    // Disabled and read-only editors are read like any other.
    for (int c = 0; c < int(bindings.size()); ++c) {
        const PanelBinding &b = bindings[size_t(c)];
        if (b.bound() && b.getter)
            storeWorkingColumn(c, b.getter(b.widget));
    }
    // The model then emits dataChanged for each column, which refreshes the copy through
    // data_change.
    commitWorkingCopy();
}
