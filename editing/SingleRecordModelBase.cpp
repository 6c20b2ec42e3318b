/*
 * A table of one top-level row and a fixed column count. Indexes exist only for row 0, nothing has
 * children or headers, and row insertion and removal are refused. The editor hooks either do
 * nothing or require only an in-range index.
 */
#include "editing/SingleRecordModelBase.h"

SingleRecordModelBase::SingleRecordModelBase(QWidget *owner, int columns, QObject *parent, int defaultFlags)
    : MyBaseAbstractModel(parent)
    , owner(owner)
    , defaultFlags(defaultFlags)
    , columns(columns)
{
}

bool SingleRecordModelBase::inRange(const QModelIndex &index) const
{
    // Comparing the model rejects a row 0 index taken from another model.
    return index.isValid() && index.model() == this && index.row() == 0 && index.column() >= 0
        && index.column() < columns;
}

QModelIndex SingleRecordModelBase::index(int row, int column, const QModelIndex &parent) const
{
    // rowCount() is 1, so only row 0 passes, and any parent gives no index.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SingleRecordModelBase::parent(const QModelIndex &child) const
{
    Q_UNUSED(child);
    return QModelIndex();
}

int SingleRecordModelBase::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

int SingleRecordModelBase::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return columns;
}

QVariant SingleRecordModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section);
    Q_UNUSED(orientation);
    Q_UNUSED(role);
    return QVariant();
}

// The row count stays 1, because rows can be neither added nor removed.
bool SingleRecordModelBase::insertRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(row);
    Q_UNUSED(count);
    Q_UNUSED(parent);
    return false;
}

bool SingleRecordModelBase::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(row);
    Q_UNUSED(count);
    Q_UNUSED(parent);
    return false;
}

void SingleRecordModelBase::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    Q_UNUSED(index);
    Q_UNUSED(editor);
}

// Every index, valid or not, is reported as using a line editor.
bool SingleRecordModelBase::useLineEditor(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return true;
}

bool SingleRecordModelBase::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    // Any value passes for an in-range index, and out-of-range indexes are refused.
    return inRange(index);
}

void SingleRecordModelBase::updateReferenceLists()
{
}
