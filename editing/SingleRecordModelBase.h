#pragma once

#include "editing/MyBaseAbstractModel.h"

class QWidget;

// What every single-record parameter model shares apart from its record type: one row of N
// columns with no children and no headers, a row count that never changes, and the hooks a
// set without further rules leaves alone. The record lives in SingleRecordModel<Record>.
class SingleRecordModelBase : public MyBaseAbstractModel
{
    Q_OBJECT

public:
    SingleRecordModelBase(QWidget *owner, int columns, QObject *parent = nullptr,
                          int defaultFlags = kEditableRowFlags);

    QWidget *ownerWindow() const { return owner; }
    int defaultItemFlags() const { return defaultFlags; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    bool useLineEditor(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void updateReferenceLists() override;

    // Valid, of row 0 and of one of the N columns.
    bool inRange(const QModelIndex &index) const;

protected:
    QWidget *owner;
    int defaultFlags;

private:
    int columns;
};
