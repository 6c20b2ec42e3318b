#pragma once

#include "editing/SingleRecordModel.h"
#include "editing/SingleRecordPanelBase.h"

// A detail panel over a SingleRecordModel<Record>: the typed working copy. A concrete panel
// builds its form in its constructor and declares its destroy_model_<set>() slot, which calls
// forgetModel(); its model's attachPanel binds it and fills the binding table:
//   panel->bindModel(this);
//   panel->setBindings({PanelBinding(ColumnBinding::comboBox(panel->comboBattery)), ...});
//   defaultRecord->setupComboColumn(0, panel->comboBattery); ...
//   panel->selection_table_row(0);
template <class Record>
class SingleRecordPanel : public SingleRecordPanelBase
{
public:
    using Model = SingleRecordModel<Record>;
    using SingleRecordPanelBase::SingleRecordPanelBase;

    void bindModel(Model *newModel) { bindBaseModel(newModel); }
    Model *model() const { return static_cast<Model *>(boundModel()); }
    const QSharedPointer<Record> &workingCopy() const { return working; }

protected:
    bool hasWorkingCopy() const override { return !working.isNull(); }

    void takeWorkingCopy(int row) override { working = model()->copyOf(*model()->sourceFor(row)); }

    void dropWorkingCopy() override { working.reset(); }

    QVariant workingValue(int column) const override
    {
        return working ? working->columnData(column, RawValueRole) : QVariant();
    }

    int workingColumnFlags(int column) const override { return working ? working->columnFlags(column) : 0; }

    QVariant defaultValue(int column) const override
    {
        return model()->defaults()->columnData(column, RawValueRole);
    }

    void refreshWorkingColumn(int column) override
    {
        // Held for the call: a slot further down may not drop the source under us.
        const QSharedPointer<Record> source = model()->sourceFor(selectedRow);
        if (working && source)
            working->copyColumn(*source, column);
    }

    void storeWorkingColumn(int column, const QVariant &value) override
    {
        if (working)
            working->setColumnData(column, value, Qt::EditRole);
    }

    void commitWorkingCopy() override
    {
        // setRecord's dataChanged comes back through data_change; keep the copy alive meanwhile.
        const QSharedPointer<Record> copy = working;
        model()->setRecord(selectedRow, copy);
    }

    QSharedPointer<Record> working;
};
