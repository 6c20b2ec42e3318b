/*
 * Binds an owner model's reference columns to a followed table. The follower routes the table's
 * destroy, row, data and reset signals here, and each top-level row insertion or removal becomes a
 * shift that renumbers every owner row through the callback. Only the cells of rows the callback
 * reports as changed are signalled, and those rows are kept until the next shift.
 */
#include "editing/RowReference.h"

#include "editing/MyBaseAbstractModel.h"

// Parented to the owner, so it is destroyed along with the owner.
RowReference::RowReference(QAbstractItemModel *owner, std::vector<int> columns, Renumber renumber)
    : QObject(owner)
    , owner(owner)
    , columns(std::move(columns))
    , renumber(std::move(renumber))
    , follower(this, {SLOT(table_destroyed()), SLOT(table_rows_inserted(QModelIndex,int,int)),
                      SLOT(table_rows_removed(QModelIndex,int,int)),
                      SLOT(table_data_changed(QModelIndex,QModelIndex,QVector<int>)),
                      SLOT(table_reset())})
{
}

bool RowReference::follow(QAbstractItemModel *table)
{
    return follower.follow(table);
}

int RowReference::tableRows() const
{
    return table() ? table()->rowCount() : 0;
}

QString RowReference::choiceText(int row) const
{
    QAbstractItemModel *t = table();
    // A missing table or an out-of-range row gives an empty text.
    if (!t || row < 0 || row >= t->rowCount())
        return QString();
    return t->data(t->index(row, 0), ListTextRole).toString();
}

QStringList RowReference::choiceTexts() const
{
    QStringList texts;
    for (int r = 0; r < tableRows(); ++r)
        texts << choiceText(r);
    return texts;
}

void RowReference::shift(const RowShift &s)
{
    if (s.end < s.start)
        return;
    // A range with end before start returns above, so the previous shift's list is kept.
    changed.clear();
    for (int row = 0; row < owner->rowCount(); ++row) {
        if (!renumber(row, s))
            continue;
        changed.push_back(row);
        for (int column : columns) {
            const QModelIndex cell = owner->index(row, column);
            emit owner->dataChanged(cell, cell);
        }
    }
    emit shifted(s);
}

void RowReference::table_destroyed()
{
    follower.forget();
    emit tableDestroyed();
}

void RowReference::table_rows_inserted(const QModelIndex &parent, int start, int end)
{
    // Rows under a tree parent are ignored.
    if (!parent.isValid())
        shift({RowShift::Inserted, start, end});
}

void RowReference::table_rows_removed(const QModelIndex &parent, int start, int end)
{
    if (!parent.isValid())
        shift({RowShift::Removed, start, end});
}

void RowReference::table_data_changed(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QVector<int> &)
{
    if (!topLeft.parent().isValid())
        emit tableChanged(topLeft.row(), bottomRight.row());
}

void RowReference::table_reset()
{
    emit tableReset();
}
