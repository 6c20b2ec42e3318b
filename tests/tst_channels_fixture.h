/*
 * Provides a small two-column list model of named rows for tests of tables that point at channel
 * rows. NamedRow answers the column reads, writes and copies that the ListModel base asks of each
 * row. ChannelTable sets up the two columns and a default row, then builds every row from a list
 * of names, replacing all existing rows inside one model reset.
 */
#pragma once

// A channel table for the tables that name channel rows: one name column, names as text and as
// role 257, as the channel tables give them.

#include "editing/ListModel.h"

#include <QStringList>

struct NamedRow {
    QString name;
    int flags = kEditableRowFlags;

    // The pointer argument is ignored, so a row built this way starts with an empty name and only
    // the given flags.
    NamedRow(void *, int flags) : flags(flags) {}
    NamedRow(const NamedRow &source, int flags) : name(source.name), flags(flags) {}
    // Column 0 gives the name for the display, edit and raw roles. Column 1 reads as 0 for display
    // and edit. Anything else is an invalid QVariant.
    QVariant columnData(int column, int role) const
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole || role == RawValueRole))
            return name;
        if (column == 1 && (role == Qt::DisplayRole || role == Qt::EditRole))
            return 0;
        return QVariant();
    }
    // Only display and edit writes are accepted. Column 1 reports success but stores nothing, so a
    // model write to the mode column is never rejected and never changes a row.
    bool setColumn(int column, const QVariant &value, int role)
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return false;
        if (column == 0)
            name = value.toString();
        return column == 0 || column == 1;
    }
    void copyColumn(const NamedRow &other, int column)
    {
        if (column == 0)
            name = other.name;
    }
    void validate() {}
};

class ChannelTable : public ListModel<NamedRow>
{
public:
    explicit ChannelTable(const QStringList &names = {}) : ListModel<NamedRow>(nullptr, 100)
    {
        addColumn(QStringLiteral("Название канала"), 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name");
        addColumn(QStringLiteral("Режим"), 100, Qt::AlignCenter, "Column_Regim");
        // The default row is built like any loaded row: empty name and the model's default flags.
        defaultRow = RowPointer::create(nullptr, defaultFlags);
        setNames(names);
    }

    void setNames(const QStringList &names)
    {
        beginResetModel();
        // loadRows calls the factory once per index, so setNames({"А","Б"}) yields two rows named
        // "А" and "Б", and an empty list leaves the table with no rows.
        loadRows(names.size(), [&](int i) {
            RowPointer row = RowPointer::create(nullptr, defaultFlags);
            row->name = names[i];
            return row;
        });
        endResetModel();
    }

    // "К1" .. "Kn"
    static QStringList numbered(int n, const QString &prefix = QStringLiteral("К"))
    {
        // n of zero or less returns an empty list. numbered(3) gives "К1", "К2", "К3", numbered
        // from one.
        QStringList names;
        for (int i = 1; i <= n; ++i)
            names << prefix + QString::number(i);
        return names;
    }
};
