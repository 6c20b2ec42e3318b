/*
 * Lists the members of one receive group, the one whose row is group, with -1 meaning none, as "N:
 * name" lines. The member rows come from the followed _ReceivGroupsModel, and the names come from
 * the address book's nameColumn. The list is rebuilt by a reset followed by fill whenever the
 * models, the group or its members change; a rename only rewrites the affected lines. Nothing is
 * listed until setModels and showGroup have both run, because ready() needs both models and a
 * group. Adding and removing go through the group model's checkEditValue and then setData.
 */
#include "contacts/_ListReceivGroupsModel.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"

#include <algorithm>

_ListReceivGroupsModel::_ListReceivGroupsModel(QWidget *owner, QObject *parent)
    : ListModelBase(owner, ReceivGroupRecord::kMaxMembers, parent, kReadOnlyRowFlags)
    , groupsModel(this, {SLOT(destroy_model_receiv_groups()), nullptr, nullptr, nullptr, SLOT(reset_state_group())})
    , contactsModel(this, {SLOT(destroy_model_contacts()), nullptr, nullptr,
                           SLOT(model_contact_change(QModelIndex,QModelIndex,QVector<int>)), nullptr})
{
    addColumn(QString(), 200, Qt::AlignLeft | Qt::AlignVCenter, QByteArray());
}

QModelIndex _ListReceivGroupsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

int _ListReceivGroupsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries.size());
}

QVariant _ListReceivGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!inTable(index))
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const GroupMemberEntry &e = entries[size_t(index.row())];
    // The number is one-based: contact row 4 named X shows "4: X"? No, it shows "5: X".
    return QStringLiteral("%1: %2").arg(e.contactRow + 1).arg(e.name);
}

bool _ListReceivGroupsModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QVariant _ListReceivGroupsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    // Headers exist only for sections inside the column or row count; those fall back to Qt's
    // default numbering.
    if (section >= (orientation == Qt::Horizontal ? columnCount() : rowCount()))
        return QVariant();
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool _ListReceivGroupsModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool _ListReceivGroupsModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

Qt::ItemFlags _ListReceivGroupsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemFlags(defaultFlags) : Qt::NoItemFlags;
}

bool _ListReceivGroupsModel::checkEditValue(const QModelIndex &, const QVariant &, int) const
{
    return false;
}

void _ListReceivGroupsModel::validateAll()
{
}

void _ListReceivGroupsModel::setModels(_ReceivGroupsModel *groups, _ContactsModel *contacts, int column)
{
    beginResetModel();
    entries.clear();
    groupsModel.follow(groups);
    contactsModel.follow(contacts);
    nameColumn = column;
    endResetModel();
    // fill runs after the reset has ended, so the rows it adds arrive as a separate insertion.
    fill();
}

void _ListReceivGroupsModel::showGroup(int row)
{
    // Showing the same group again keeps the current lines; showGroup(-1) empties the list and
    // makes ready() false.
    if (row == group)
        return;
    beginResetModel();
    entries.clear();
    group = row;
    endResetModel();
    fill();
}

void _ListReceivGroupsModel::refresh()
{
    if (!ready())
        return;
    const std::vector<uchar> members = groupsModel->members(group);
    // Members and lines are compared by contact row in order; names are not compared, because
    // model_contact_change keeps them current.
    const bool same = members.size() == entries.size()
        && std::equal(members.begin(), members.end(), entries.begin(),
                      [](uchar m, const GroupMemberEntry &e) { return int(m) == e.contactRow; });
    if (same)
        return;
    beginResetModel();
    entries.clear();
    endResetModel();
    fill();
}

void _ListReceivGroupsModel::clear()
{
    beginResetModel();
    entries.clear();
    endResetModel();
}

void _ListReceivGroupsModel::fill()
{
    if (!ready())
        return;
    std::vector<GroupMemberEntry> listed;
    for (uchar m : groupsModel->members(group)) {
        const QVariant name = contactsModel->data(contactsModel->index(m, nameColumn), Qt::DisplayRole);
        // A member whose contact is not there is left out.
        if (name.isValid())
            listed.push_back({int(m), name.toString()});
    }
    // Every caller has emptied entries before calling fill, so the new lines are inserted as rows
    // 0..n-1.
    if (listed.empty())
        return;
    beginInsertRows(QModelIndex(), 0, int(listed.size()) - 1);
    entries = std::move(listed);
    endInsertRows();
}

void _ListReceivGroupsModel::addMember(int contactRow)
{
    if (!ready())
        return;
    const QVariant name = contactsModel->data(contactsModel->index(contactRow, nameColumn), Qt::DisplayRole);
    // A contact without a name is refused with a warning before the group is asked.
    if (!name.isValid() || name.toString().isEmpty()) {
        warn(QStringLiteral("Отсутствует название добавляемого контакта"), QStringLiteral("Добавление контакта"));
        return;
    }
    const QModelIndex g = groupsModel->index(group, 0);
    // RawValueRole means add; the group's check warns about a repeat or a full group and refuses
    // it.
    if (groupsModel->checkEditValue(g, QVariant(contactRow), RawValueRole))
        groupsModel->setData(g, QVariant(contactRow), RawValueRole);
}

void _ListReceivGroupsModel::removeMember(int listRow)
{
    if (!ready() || listRow < 0 || listRow >= rowCount())
        return;
    const int m = entries[size_t(listRow)].contactRow;
    const QModelIndex g = groupsModel->index(group, 0);
    // ListTextRole means remove, and it is accepted only while the contact is still a member.
    if (groupsModel->checkEditValue(g, QVariant(m), ListTextRole))
        groupsModel->setData(g, QVariant(m), ListTextRole);
}

void _ListReceivGroupsModel::destroy_model_receiv_groups()
{
    groupsModel.forget();
}

void _ListReceivGroupsModel::destroy_model_contacts()
{
    contactsModel.forget();
}

void _ListReceivGroupsModel::model_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                  const QVector<int> &)
{
    // Only a change whose first column is nameColumn is handled; a range starting at any other
    // column is ignored.
    if (!contactsModel || !topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != nameColumn)
        return;
    for (int i = 0; i < rowCount(); ++i) {
        GroupMemberEntry &e = entries[size_t(i)];
        // Every line whose contact row lies in the changed range gets its name read again and is
        // repainted alone.
        if (e.contactRow < topLeft.row() || e.contactRow > bottomRight.row())
            continue;
        e.name = contactsModel->data(contactsModel->index(e.contactRow, nameColumn), Qt::DisplayRole).toString();
        emit dataChanged(index(i, 0), index(i, 0));
    }
}

void _ListReceivGroupsModel::reset_state_group()
{
    // A reset of the groups leaves no group shown, so the list empties.
    showGroup(-1);
}
