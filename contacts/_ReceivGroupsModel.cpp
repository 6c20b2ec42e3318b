/*
 * Keeps the receive groups, each a list of address-book row numbers stored as uchar. The one
 * column shows "N - [member count]". Members are added with RawValueRole and removed with
 * ListTextRole, after checkEditValue has accepted the value. A RowReference on the address book
 * renumbers members when contact rows move, and contact_rows_changed drops members whose contact
 * stopped being a group contact. Loading clamps the group and member counts; storing cuts each
 * group at kMembers.
 */
#include "contacts/_ReceivGroupsModel.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentReceivGroups.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"

#include <QListView>
#include <algorithm>

namespace {
constexpr int kContactTypeColumn = 1;
constexpr int kGroupContactType = 0;
} // namespace

_ReceivGroupsModel::_ReceivGroupsModel(QWidget *owner, QObject *parent)
    : ListModel<ReceivGroupRecord>(owner, ReceivGroupsArea::kCapacity, parent, kReadOnlyRowFlags)
{
    addColumn(QString(), 10, Qt::AlignLeft | Qt::AlignVCenter, QByteArray());
    defaultRow = RowPointer::create(this, defaultFlags);
    // When the address book shifts, each group's member numbers are renumbered through
    // applyMembers.
    contacts = new RowReference(this, {0}, [this](int row, const RowShift &shift) {
        return shift.applyMembers(rows[size_t(row)]->members);
    });
    connect(contacts, SIGNAL(tableChanged(int,int)), this, SLOT(contact_rows_changed(int,int)));
    connect(contacts, SIGNAL(tableDestroyed()), this, SLOT(destroy_model_contact()));
    // A line's text contains its own row number, so after groups are inserted or removed, every
    // later line must be repainted.
    connect(this, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(renumber_lines(QModelIndex,int,int)));
    connect(this, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(renumber_lines(QModelIndex,int,int)));
}

QVariant _ReceivGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!inTable(index))
        return QVariant();
    const ReceivGroupRecord &group = *rows[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QStringLiteral("%1 - [%2]").arg(index.row() + 1).arg(group.members.size());
    return group.columnData(index.column(), role);
}

QVariant _ReceivGroupsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Only horizontal section 0 and vertical sections inside the row count get a header.
    if (orientation == Qt::Horizontal ? section == 0 : section >= 0 && section < rowCount())
        return QAbstractItemModel::headerData(section, orientation, role);
    return QVariant();
}

Qt::ItemFlags _ReceivGroupsModel::flags(const QModelIndex &index) const
{
    // Rows are never edited in place; members change only through setData with the add and remove
    // roles.
    return ListModel<ReceivGroupRecord>::flags(index) & ~Qt::ItemIsEditable;
}

bool _ReceivGroupsModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    if (!inTable(index))
        return false;
    const ReceivGroupRecord &group = *rows[size_t(index.row())];
    const uchar member = uchar(value.toInt());
    if (role == RawValueRole) {
        // The repeat is named even in a full group.
        if (group.hasMember(member)) {
            warn(QStringLiteral("Контакт уже добавлен в группу"), QStringLiteral("Добавление контакта"));
            return false;
        }
        // A group that already holds kMaxMembers members refuses any new contact.
        if (int(group.members.size()) >= ReceivGroupRecord::kMaxMembers) {
            warn(QStringLiteral("Достигнуто максимальное количество контактов"));
            return false;
        }
        return true;
    }
    // A removal is accepted only for a contact that is in the group.
    if (role == ListTextRole)
        return group.hasMember(member);
    return false;
}

std::vector<uchar> _ReceivGroupsModel::members(int row) const
{
    return sourceRecord(row)->members;
}

bool _ReceivGroupsModel::deleteEmptyGroups()
{
    const auto isEmpty = [](const RowPointer &g) { return g->members.empty(); };
    // False when there are no groups or none is empty, so the caller learns whether anything was
    // removed.
    if (rowCount() <= 0 || std::none_of(rows.begin(), rows.end(), isEmpty))
        return false;
    int s = 0;
    int k = 0;
    const auto removeRun = [&] {
        beginRemoveRows(QModelIndex(), s, s + k - 1);
        rows.erase(rows.begin() + s, rows.begin() + s + k);
        endRemoveRows();
        k = 0;
    };
    // s marks where a run of empty groups starts and k counts its length; each run goes in one
    // removal. Flags [empty, full, empty, empty, full] remove row 0, then the two rows that are
    // then at 1..2.
    while (s + k < rowCount()) {
        if (rows[size_t(s + k)]->members.empty())
            ++k;
        else if (k == 0)
            ++s;
        else
            removeRun();
    }
    if (k > 0)
        removeRun();
    return true;
}

void _ReceivGroupsModel::attachView(QListView *view)
{
    if (view)
        view->setModel(this);
}

void _ReceivGroupsModel::attachPanel(QSharedPointer<_CurrentReceivGroups> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this);
    panel->reset_state();
}

void _ReceivGroupsModel::setContactsModel(_ContactsModel *contactsModel)
{
    contacts->follow(contactsModel);
}

QAbstractItemModel *_ReceivGroupsModel::contactsTable() const
{
    return contacts->table();
}

void _ReceivGroupsModel::loadFromConfig(const ReceivGroupsArea &area)
{
    loadRows(qBound(0, int(area.count), ReceivGroupsArea::kCapacity), [&](int i) {
        const ReceivGroupsArea::Entry &e = area.entries[size_t(i)];
        auto group = RowPointer::create(this, defaultFlags);
        // A stored count beyond kMembers is cut, so the copy never reads past the entry's
        // contacts.
        const int n = qBound(0, int(e.count), ReceivGroupsArea::kMembers);
        group->members.assign(e.contacts.begin(), e.contacts.begin() + n);
        group->validate(); // a repeated member from the block counts once
        return group;
    });
}

void _ReceivGroupsModel::storeToConfig(ReceivGroupsArea &area) const
{
    area.count = storeRows([&](int i, const ReceivGroupRecord &g) {
        ReceivGroupsArea::Entry &e = area.entries[size_t(i)];
        // Groups larger than the block's kMembers slots are cut to fit; the slots after count are
        // left as they were.
        e.count = qMin(int(g.members.size()), ReceivGroupsArea::kMembers);
        std::copy(g.members.begin(), g.members.begin() + e.count, e.contacts.begin());
    });
}

void _ReceivGroupsModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.receivGroups);
}

void _ReceivGroupsModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.receivGroups);
}

void _ReceivGroupsModel::contact_row_del(const QModelIndex &parent, int start, int end)
{
    // Only top-level removals renumber the members, through the reference's Removed shift.
    if (!parent.isValid())
        contacts->shift({RowShift::Removed, start, end});
}

void _ReceivGroupsModel::destroy_model_contact()
{
    // The reference has forgotten the table already; nothing else is kept of it.
}

void _ReceivGroupsModel::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &)
{
    if (topLeft.isValid() && bottomRight.isValid())
        contact_rows_changed(topLeft.row(), bottomRight.row());
}

void _ReceivGroupsModel::contact_rows_changed(int first, int last)
{
    QAbstractItemModel *table = contacts->table();
    if (!table || rows.empty())
        return;
    // A contact that is no longer a group contact leaves every group; a rename changes nothing.
    for (int row = 0; row < rowCount(); ++row) {
        std::vector<uchar> &list = rows[size_t(row)]->members;
        const auto leaves = [&](uchar m) {
            if (m < first || m > last)
                return false;
            // The type is read raw from column 1. A missing value keeps the member. Example:
            // members [3, 7], rows 5..8 changed, and contact 7 now has type 1: the group becomes
            // [3] and shows a count of 1.
            const QVariant type = table->data(table->index(m, kContactTypeColumn), RawValueRole);
            return type.isValid() && type.toInt() != kGroupContactType;
        };
        const auto kept = std::remove_if(list.begin(), list.end(), leaves);
        // A group that keeps every member is not repainted.
        if (kept == list.end())
            continue;
        list.erase(kept, list.end());
        emit dataChanged(index(row, 0), index(row, 0));
    }
}

void _ReceivGroupsModel::renumber_lines(const QModelIndex &parent, int first, int)
{
    // A removal at the end leaves no later lines to renumber.
    if (parent.isValid() || first >= rowCount())
        return;
    emit dataChanged(index(first, 0), index(rowCount() - 1, 0));
}
