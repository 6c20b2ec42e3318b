#pragma once

#include "editing/ListModelBase.h"
#include "editing/ModelFollower.h"

#include <QString>
#include <vector>

class _ContactsModel;
class _ReceivGroupsModel;

// One line of the member list: the contact's row in the address book and its name.
struct GroupMemberEntry {
    int contactRow = 0;
    QString name;
};

// The members of the group the receive-group panel shows, one line "N: name" each. It reads the
// members from the receive groups and the names from the address book, and adds and removes
// members through the receive groups with their checks.
class _ListReceivGroupsModel : public ListModelBase
{
    Q_OBJECT

public:
    _ListReceivGroupsModel(QWidget *owner, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void validateAll() override;

    void setModels(_ReceivGroupsModel *groups, _ContactsModel *contacts, int nameColumn);
    int shownGroup() const { return group; }
    void showGroup(int row);
    // Lists the shown group's members again when they differ from the lines.
    void refresh();
    void clear();
    void clearEntries() { entries.clear(); }
    const std::vector<GroupMemberEntry> &entryList() const { return entries; }

    // Adds contact `contactRow` to the shown group, or says why not.
    void addMember(int contactRow);
    // Removes the member on line `listRow` from the shown group.
    void removeMember(int listRow);

public slots:
    void destroy_model_receiv_groups();
    void destroy_model_contacts();
    void model_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QVector<int> &roles = QVector<int>());
    void reset_state_group();

private:
    bool ready() const { return groupsModel && contactsModel && group != -1; }
    void fill();

    std::vector<GroupMemberEntry> entries;
    FollowedModel<_ReceivGroupsModel> groupsModel;
    FollowedModel<QAbstractItemModel> contactsModel;
    int group = -1;
    int nameColumn = 0;
};
