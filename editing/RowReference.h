#pragma once

#include "editing/ModelFollower.h"
#include "editing/RowRenumber.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

// Rows start..end of a followed table that were inserted or removed, as a referring table
// applies them to what it stores.
struct RowShift
{
    enum Kind { Inserted, Removed };

    Kind kind = Inserted;
    int start = 0;
    int end = -1;

    // One stored row number, `base`-based, `none` never touched; true when it changed.
    template <typename T>
    bool apply(T &ref, T none, int base = 0) const
    {
        return kind == Inserted ? RowRenumber::inserted(ref, start, end, none, base)
                                : RowRenumber::removed(ref, start, end, none, base);
    }

    // A member list of 0-based rows: removed rows leave it, later ones move.
    bool applyMembers(std::vector<uchar> &members) const
    {
        return kind == Inserted ? RowRenumber::insertedMembers(members, start, end)
                                : RowRenumber::removedMembers(members, start, end);
    }
};

// A column (or member list) of one table that stores rows of another. It follows that table,
// renumbers the stored rows on every insertion and removal of top-level rows (child rows of a
// tree are not rows that can be referred to), signals only the owner's cells that changed, and
// gives the other table's choice texts (role 258) for combos and delegates.
//   contactRef = new RowReference(this, {ColContact}, [this](int row, const RowShift &s) {
//       return rows[row]->contact.renumber(ContactRef::Contacts, s); });
//   contactRef->follow(contactsModel);
class RowReference : public QObject
{
    Q_OBJECT

public:
    // Applies the shift to what the owner's row `row` stores; true when that row changed.
    using Renumber = std::function<bool(int row, const RowShift &shift)>;

    RowReference(QAbstractItemModel *owner, std::vector<int> columns, Renumber renumber);

    // Follows `table` (null: nothing); false when it is the one followed already.
    bool follow(QAbstractItemModel *table);
    QAbstractItemModel *table() const { return follower.model(); }

    // The followed table's top-level rows (0 without a table).
    int tableRows() const;
    // Role 258 of column 0 of each top-level row; empty without a table.
    QStringList choiceTexts() const;
    QString choiceText(int row) const;

    // Runs the renumbering as if the followed table had signalled it.
    void shift(const RowShift &shift);
    // The owner's rows the last shift changed, in row order; for owners that signal by mode.
    const std::vector<int> &changedRows() const { return changed; }

signals:
    // After the owner's rows were renumbered for a shift (whether or not any changed).
    void shifted(const RowShift &shift);
    // The followed table's top-level cells changed (a rename, a type change).
    void tableChanged(int firstRow, int lastRow);
    void tableReset();
    // The followed table is going away; the reference forgets it first.
    void tableDestroyed();

private slots:
    void table_destroyed();
    void table_rows_inserted(const QModelIndex &parent, int start, int end);
    void table_rows_removed(const QModelIndex &parent, int start, int end);
    void table_data_changed(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QVector<int> &roles);
    void table_reset();

private:
    QAbstractItemModel *owner;
    std::vector<int> columns;
    Renumber renumber;
    ModelFollower follower;
    std::vector<int> changed;
};
