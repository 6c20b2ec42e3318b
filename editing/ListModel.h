#pragma once

#include "editing/ListModelBase.h"

#include <QSharedPointer>
#include <QVector>
#include <algorithm>
#include <vector>

// The row machinery of a list model over its plain row record. A Row provides:
//   Row(const Row &source, int flags)  copy of the values (address books leave the name empty)
//   int flags
//   QVariant columnData(int column, int role) const
//   bool setColumn(int column, const QVariant &value, int role)   roles 0 and 2 only
//   void copyColumn(const Row &other, int column)
//   void validate()                                                clamps into legal ranges
// The concrete model is its columns, rules and load/store:
//   class _ContactsModel : public ListModel<ContactRecord> {
//       Q_OBJECT
//   public:
//       _ContactsModel(QWidget *owner, QObject *parent)
//           : ListModel<ContactRecord>(owner, 100, parent) {
//           addColumn("Название", 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name", &nameDelegate);
//           ...
//           defaultRow = RowPointer::create(this, defaultFlags);
//       }
//       bool checkEditValue(...) const override { return checkName(index, value.toString(), ...); }
//       void loadFromConfig(const ContactsArea &a) { loadRows(a.count, [&](int i) { ... }); }
//       void storeToConfig(ContactsArea &a) const { a.count = storeRows([&](int i, const ContactRecord &r) { ... }); }
//       EditNameItemDelegate nameDelegate; ...
//   };
// The capacity is the number of entries the table's area holds.
template <class Row>
class ListModel : public ListModelBase
{
public:
    using RowPointer = QSharedPointer<Row>;

    using ListModelBase::ListModelBase;

    // Qt model operations
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return QModelIndex();
        return createIndex(row, column);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!inTable(index))
            return QVariant();
        if (role == Qt::TextAlignmentRole)
            return columns[size_t(index.column())].alignment;
        return rows[size_t(index.row())]->columnData(index.column(), role);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (!inTable(index) || !rows[size_t(index.row())]->setColumn(index.column(), value, role))
            return false;
        emit dataChanged(index, index);
        return true;
    }

    // The root is no item (item views and QAbstractItemModelTester rely on it); any other
    // index outside the table answers the default flags.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemFlags(inTable(index) ? rows[size_t(index.row())]->flags : defaultFlags);
    }

    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid())
            return false;
        if (count <= 0)
            return true;
        // Never more rows than the area holds, never a row outside 0..rowCount().
        if (row < 0 || row > rowCount() || count > rowCapacity - rowCount())
            return false;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        std::vector<RowPointer> added;
        for (int i = 0; i < count; ++i)
            added.push_back(newRowFrom(*defaultRow));
        rows.insert(rows.begin() + row, added.begin(), added.end());
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid())
            return false;
        if (row < 0 || row >= rowCount() || count <= 0)
            return true;
        count = std::min(count, rowCount() - row);
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        rows.erase(rows.begin() + row, rows.begin() + row + count);
        endRemoveRows();
        return true;
    }

    void validateAll() override
    {
        for (const RowPointer &r : rows)
            r->validate();
    }

    // List operations the pages call after their limit check
    bool appendRow() { return insertRows(rowCount(), 1); }

    bool appendCopy(int row)
    {
        if (row < 0 || row >= rowCount() || rowCount() >= rowCapacity)
            return false;
        const int n = rowCount();
        beginInsertRows(QModelIndex(), n, n);
        rows.push_back(newRowFrom(*rows[size_t(row)]));
        endInsertRows();
        return true;
    }

    bool deleteRow(int row) { return removeRows(row, 1); }
    bool deleteAllRows() { return removeRows(0, rowCount()); }

    // A panel's working record written back into its row, one dataChanged per column.
    void applyRecord(int row, const RowPointer &record)
    {
        if (row < 0 || row >= rowCount() || !record)
            return;
        Row &target = *rows[size_t(row)];
        for (int c = 0; c < columnCount(); ++c)
            target.copyColumn(*record, c);
        for (int c = 0; c < columnCount(); ++c)
            emit dataChanged(index(row, c), index(row, c));
    }

    // Rows for panels: the row itself, or the default row past the end.
    const RowPointer &defaultRecord() const { return defaultRow; }
    RowPointer rowAt(int row) const
    {
        return row >= 0 && row < rowCount() ? rows[size_t(row)] : RowPointer();
    }
    RowPointer sourceRecord(int row) const
    {
        RowPointer r = rowAt(row);
        return r ? r : defaultRow;
    }
    // A copy of `source` with the model's default flags and every column, name included.
    RowPointer workingCopy(const Row &source) const
    {
        RowPointer copy = RowPointer::create(source, defaultFlags);
        for (int c = 0; c < columnCount(); ++c)
            copy->copyColumn(source, c);
        return copy;
    }

protected:
    RowPointer newRowFrom(const Row &source) const { return RowPointer::create(source, defaultFlags); }

    // Loading inside the loader's reset: `count` rows from an area, never more than it holds.
    template <typename MakeRow>
    void loadRows(int count, MakeRow makeRow)
    {
        rows.clear();
        const int n = std::min(count, rowCapacity);
        for (int i = 0; i < n; ++i)
            rows.push_back(makeRow(i));
    }

    // Storing: storeRow(i, row) for each row, answering how many were stored.
    template <typename StoreRow>
    int storeRows(StoreRow storeRow) const
    {
        const int n = std::min(rowCount(), rowCapacity);
        for (int i = 0; i < n; ++i)
            storeRow(i, static_cast<const Row &>(*rows[size_t(i)]));
        return n;
    }

    // The name rules of the name columns: "Откл." (exact), empty, another row's name.
    bool checkName(const QModelIndex &index, const QString &name, const QString &emptyText,
                   const QString &duplicateText, int nameColumn = 0) const
    {
        if (!inTable(index))
            return false;
        if (index.column() != nameColumn)
            return true;
        if (name == QStringLiteral("Откл.")) {
            warn(QStringLiteral("Название \"Откл.\" недопустимо."));
            return false;
        }
        if (name.isEmpty()) {
            warn(emptyText);
            return false;
        }
        for (int r = 0; r < rowCount(); ++r) {
            if (r != index.row() && rows[size_t(r)]->columnData(nameColumn, Qt::EditRole).toString() == name) {
                warn(duplicateText);
                return false;
            }
        }
        return true;
    }

    RowPointer defaultRow;
    std::vector<RowPointer> rows;
};
