#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QListView;
class _ReceivGroupsModel;
class _CurrentReceivGroups;

// The page "Группы контактов": the receive groups in a list, the members of the highlighted
// one beside the address book of group contacts, and the list commands.
class _GroupContactsParametr : public ListPageBase
{
    Q_OBJECT

public:
    static constexpr int kLimit = 100;

    _GroupContactsParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_GroupContactsParametr() override;

    _ReceivGroupsModel *model() const { return receivGroupsModel.data(); }
    _CurrentReceivGroups *panel() const { return currentReceivGroups.data(); }
    QListView *view() const { return listGroups; }

public slots:
    void Action_Add_Group_Contacts();
    void Action_Create_Copy_Group_Contacts();
    void Action_Del_Group_Contacts();
    void Action_Del_Empty_Group_Contacts();
    void Action_Del_All_Group_Contacts();
    void SelectionChangedGroupContacts();
    void ShowMenuGroupContacts(QPoint pos);
    void receiv_groups_count_change(const QModelIndex &parent, int first, int last);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QGroupBox *boxGroups = nullptr;
    QListView *listGroups = nullptr;
    QGroupBox *boxMembers = nullptr;
    QSharedPointer<_ReceivGroupsModel> receivGroupsModel;
    QSharedPointer<_CurrentReceivGroups> currentReceivGroups;
};
