#pragma once

#include "editing/DetailPanelBase.h"
#include "editing/ListModel.h"

// A detail panel over the rows of a ListModel<Row>: the typed working record.
// A concrete panel builds its form, calls setApplyButton with its Apply slot and, in that
// slot, applyEdits(); its model's attachPanel binds it and fills the binding table.
template <class Row>
class ListPanel : public DetailPanelBase
{
public:
    using Model = ListModel<Row>;
    using DetailPanelBase::DetailPanelBase;

    void bindModel(Model *newModel, const char *destroySlot = nullptr) { bindBaseModel(newModel, destroySlot); }
    Model *listModel() const { return static_cast<Model *>(model.data()); }
    const QSharedPointer<Row> &workingRecord() const { return working; }

protected:
    bool hasWorkingRecord() const override { return !working.isNull(); }

    void takeWorkingRecord(int row) override
    {
        working = listModel()->workingCopy(*listModel()->sourceRecord(row));
    }

    void dropWorkingRecord() override { working.reset(); }

    QVariant workingValue(int column) const override
    {
        return working ? working->columnData(column, RawValueRole) : QVariant();
    }

    int workingFlags() const override { return working ? working->flags : 0; }

    void refreshWorkingColumn(int column) override
    {
        if (working)
            working->copyColumn(*listModel()->sourceRecord(currentRow), column);
    }

    void storeWorkingColumn(int column, const QVariant &value) override
    {
        if (working)
            working->setColumn(column, value, Qt::EditRole);
    }

    void commitWorkingRecord() override { listModel()->applyRecord(currentRow, working); }

    QVariant defaultValue(int column) const override
    {
        const QSharedPointer<Row> &d = listModel()->defaultRecord();
        return d ? d->columnData(column, RawValueRole) : QVariant();
    }

    QSharedPointer<Row> working;
};
