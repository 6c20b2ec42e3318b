#pragma once

#include "editing/ModelFollower.h"
#include "editing/PanelBinding.h"

#include <QModelIndex>
#include <QObject>
#include <QVector>
#include <vector>

class QWidget;
class SingleRecordModelBase;

// What every single-record detail panel (_Current<Set>) shares: it shows a working copy of the
// model's row in a form it builds into a container, follows the model (cells changed, reset,
// destroyed) and hands the copy back on commitEdits, just before a store. Filling the form
// does not block the editors' signals, so a fill that changes a value is seen like an edit.
// The typed working copy lives in SingleRecordPanel<Record>.
class SingleRecordPanelBase : public QObject
{
    Q_OBJECT

public:
    // destroySlot: the panel's own destroy_model_<set>() slot as a SLOT() text.
    SingleRecordPanelBase(QWidget *ownerWindow, QWidget *container, const char *destroySlot);

    QWidget *ownerWindow() const { return owner; }
    QWidget *containerWidget() const { return container; }
    SingleRecordModelBase *boundModel() const;
    int selectedRowIndex() const { return selectedRow; }

    void setBindings(std::vector<PanelBinding> table);
    const std::vector<PanelBinding> &bindingTable() const { return bindings; }

    // The widgets' values into the working copy, the copy into the model's row.
    void commitEdits();

public slots:
    void selection_table_row(int index);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void reset_state();

protected:
    void bindBaseModel(SingleRecordModelBase *newModel);
    // The body of every destroy_model_<set>() slot.
    void forgetModel() { follower.forget(); }

    // Typed parts, given by SingleRecordPanel<Record>.
    virtual bool hasWorkingCopy() const = 0;
    virtual void takeWorkingCopy(int row) = 0;
    virtual void dropWorkingCopy() = 0;
    virtual QVariant workingValue(int column) const = 0;
    virtual int workingColumnFlags(int column) const = 0;
    virtual QVariant defaultValue(int column) const = 0;
    virtual void refreshWorkingColumn(int column) = 0;
    virtual void storeWorkingColumn(int column, const QVariant &value) = 0;
    virtual void commitWorkingCopy() = 0;

    // Per-panel departures: enabling before (instead of after) the setter, and what follows
    // the fill of a row or the refresh of one column.
    virtual bool enableBeforeSetter() const { return false; }
    virtual void rowShown() {}
    virtual void columnRefreshed(int column) { Q_UNUSED(column); }

    const PanelBinding *binding(int column) const;
    // Clears and refills a refilled combo box, re-ranges a re-ranged spin box.
    void prepareWidget(int column, const PanelBinding &b) const;

    QWidget *owner;
    QWidget *container;
    std::vector<PanelBinding> bindings;
    int selectedRow = -1;

private:
    ModelFollower follower;
};
