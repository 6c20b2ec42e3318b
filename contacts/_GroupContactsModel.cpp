/*
 * Shows, read-only, the group contacts (type 0) of the address book, each as a DMR ID, a name and
 * its row in the book. entries stays sorted by sourceRow, and entryIndexFrom finds positions by
 * that order. The slots follow insertions, removals, data changes and resets in the address book.
 * They adjust sourceRow and send row-level insert, remove and change signals instead of resetting
 * the whole view. Nothing is listed until setContactsModel gives a model to follow.
 */
#include "contacts/_GroupContactsModel.h"

#include "contacts/_ContactsModel.h"

#include <algorithm>

namespace {
// The first two constants are this model's columns; the last two are the name and DMR ID columns
// of the address book, which contact_change checks.
constexpr int kNameColumn = 0;
constexpr int kDmrIdColumn = 1;
constexpr int kContactsNameColumn = 0;
constexpr int kContactsDmrIdColumn = 2;
} // namespace

_GroupContactsModel::_GroupContactsModel(QWidget *owner, QObject *parent)
    : ListModelBase(owner, 0, parent, kReadOnlyRowFlags)
    , contacts(this, {SLOT(destroy_model_contact()), SLOT(contact_row_add(QModelIndex,int,int)),
                      SLOT(contact_row_del(QModelIndex,int,int)),
                      SLOT(contact_change(QModelIndex,QModelIndex,QVector<int>)), SLOT(reset_state())})
{
    addColumn(QStringLiteral("Название"), 130, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name");
    addColumn(QStringLiteral("Идентификатор\nDMR"), 120, Qt::AlignRight | Qt::AlignVCenter, "Column_DMRID");
}

QModelIndex _GroupContactsModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only top-level indexes inside the current entries are created; anything else is an invalid
    // index.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

int _GroupContactsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries.size());
}

QVariant _GroupContactsModel::data(const QModelIndex &index, int role) const
{
    if (!inTable(index))
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return columns[size_t(index.column())].alignment;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const GroupContactEntry &e = entries[size_t(index.row())];
    // Column 0 gives the name; any other column gives the DMR ID.
    return index.column() == kNameColumn ? QVariant(e.name) : QVariant(e.dmrId);
}

bool _GroupContactsModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QVariant _GroupContactsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return QVariant();
        // Each entry is numbered by its address-book row, one-based: an entry from row 4 shows
        // "5".
        return QString::number(entries[size_t(section)].sourceRow + 1);
    }
    return ListModelBase::headerData(section, orientation, role);
}

bool _GroupContactsModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool _GroupContactsModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

Qt::ItemFlags _GroupContactsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemFlags(defaultFlags) : Qt::NoItemFlags;
}

bool _GroupContactsModel::checkEditValue(const QModelIndex &, const QVariant &, int) const
{
    return false;
}

void _GroupContactsModel::validateAll()
{
}

void _GroupContactsModel::setContactsModel(_ContactsModel *contactsModel)
{
    beginResetModel();
    entries.clear();
    contacts.follow(contactsModel);
    // The reset empties the view first; the entries then arrive as one insertion. An empty book
    // gives last = -1, and nothing is inserted.
    endResetModel();
    if (contacts)
        insertGroupContacts(0, contacts->rowCount() - 1);
}

bool _GroupContactsModel::isGroupContact(int contactRow) const
{
    // Always false while no model is followed; otherwise the record's type decides, and 0 means a
    // group contact.
    return contacts && contacts->sourceRecord(contactRow)->type == 0;
}

GroupContactEntry _GroupContactsModel::entryFor(int contactRow) const
{
    const auto record = contacts->sourceRecord(contactRow);
    return {record->dmrId, record->name, contactRow};
}

void _GroupContactsModel::fill()
{
    if (!contacts)
        return;
    for (int r = 0; r < contacts->rowCount(); ++r)
        if (isGroupContact(r))
            entries.push_back(entryFor(r));
}

int _GroupContactsModel::entryIndexFrom(int contactRow) const
{
    // Because entries is sorted, this returns the insertion point. With sourceRows [1, 4, 7], row
    // 5 gives 2, and row 8 gives entries.size().
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [contactRow](const GroupContactEntry &e) { return e.sourceRow >= contactRow; });
    return int(it - entries.begin());
}

void _GroupContactsModel::insertGroupContacts(int first, int last)
{
    std::vector<GroupContactEntry> added;
    for (int r = first; r <= last; ++r)
        if (isGroupContact(r))
            added.push_back(entryFor(r));
    if (added.empty())
        return;
    // The new rows first..last are not yet listed, and every listed entry with a larger sourceRow
    // comes after this point, so the block keeps the sort order.
    const int at = entryIndexFrom(first);
    beginInsertRows(QModelIndex(), at, at + int(added.size()) - 1);
    entries.insert(entries.begin() + at, added.begin(), added.end());
    endInsertRows();
}

void _GroupContactsModel::destroy_model_contact()
{
    contacts.forget();
}

void _GroupContactsModel::contact_row_add(const QModelIndex &parent, int start, int end)
{
    if (parent.isValid() || end < start || !contacts)
        return;
    const int n = end - start + 1;
    // Later entries are moved down by n before the insert, so entryIndexFrom(start) sees their new
    // rows. Example: entries at rows [2, 5] and 2 rows added at 3 give [2, 7]; group contacts
    // among rows 3..4 then enter at index 1.
    const int firstMoved = entryIndexFrom(start);
    for (size_t i = size_t(firstMoved); i < entries.size(); ++i)
        entries[i].sourceRow += n;
    // The vertical header shows sourceRow, so every shifted entry's number must be repainted.
    if (firstMoved < rowCount())
        emit headerDataChanged(Qt::Vertical, firstMoved, rowCount() - 1);
    insertGroupContacts(start, end);
}

void _GroupContactsModel::contact_row_del(const QModelIndex &parent, int start, int end)
{
    if (parent.isValid() || end < start || !contacts)
        return;
    const int n = end - start + 1;
    // Example: entries at rows [2, 5, 9], rows 4..6 deleted, n = 3. first = 1 and past = 2, so the
    // entry for row 5 goes, and the entry for row 9 becomes row 6.
    const int first = entryIndexFrom(start);
    const int past = entryIndexFrom(end + 1);
    if (past > first) {
        beginRemoveRows(QModelIndex(), first, past - 1);
        entries.erase(entries.begin() + first, entries.begin() + past);
        endRemoveRows();
    }
    for (size_t i = size_t(first); i < entries.size(); ++i)
        entries[i].sourceRow -= n;
    if (first < rowCount())
        emit headerDataChanged(Qt::Vertical, first, rowCount() - 1);
}

void _GroupContactsModel::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &)
{
    if (!contacts || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    // Whether names and IDs are reread depends only on the first and last column of the changed
    // range.
    const auto textColumn = [](int c) { return c == kContactsNameColumn || c == kContactsDmrIdColumn; };
    const bool refreshText = textColumn(topLeft.column()) || textColumn(bottomRight.column());
    std::vector<int> removed;
    std::vector<int> changed;
    std::vector<int> added;
    // Each changed row is sorted into one case. A listed row that is no longer a group contact is
    // removed; a listed row with a touched text column is reread in place; an unlisted row that
    // became a group contact is added.
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const int i = entryIndexFrom(r);
        const bool listed = i < rowCount() && entries[size_t(i)].sourceRow == r;
        const bool group = isGroupContact(r);
        if (listed && !group) {
            removed.push_back(i);
        } else if (listed && refreshText) {
            entries[size_t(i)] = entryFor(r);
            changed.push_back(i);
        } else if (!listed && group) {
            added.push_back(r);
        }
    }
    for (int i : changed) {
        emit dataChanged(index(i, kNameColumn), index(i, kNameColumn));
        emit dataChanged(index(i, kDmrIdColumn), index(i, kDmrIdColumn));
    }
    // Runs of adjacent entries, from the last one down, so the earlier indexes stay right.
    for (size_t k = removed.size(); k > 0;) {
        size_t runStart = k - 1;
        // removed is ascending, so the loop scans back for a run of adjacent indexes. [1, 2, 5]
        // removes 5 first, then 1..2.
        while (runStart > 0 && removed[runStart - 1] == removed[runStart] - 1)
            --runStart;
        const int first = removed[runStart];
        const int last = removed[k - 1];
        beginRemoveRows(QModelIndex(), first, last);
        entries.erase(entries.begin() + first, entries.begin() + last + 1);
        endRemoveRows();
        k = runStart;
    }
    // added holds ascending address-book rows; each run of consecutive rows goes in as one
    // insertion. [3, 4, 8] becomes inserts of 3..4 and of 8..8.
    for (size_t k = 0; k < added.size();) {
        size_t runEnd = k;
        while (runEnd + 1 < added.size() && added[runEnd + 1] == added[runEnd] + 1)
            ++runEnd;
        insertGroupContacts(added[k], added[runEnd]);
        k = runEnd + 1;
    }
}

void _GroupContactsModel::reset_state()
{
    beginResetModel();
    entries.clear();
    // fill only appends, so entries is cleared inside the reset first.
    fill();
    endResetModel();
}
