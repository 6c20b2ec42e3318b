/*
 * Declares the receive-group panel. Unlike the other detail panels it is a plain QObject, not a
 * ListPanel. It follows the groups model and the contacts model, and it owns the member list model
 * and the address book model through shared pointers. The accessors expose those models, the two
 * views and the two buttons to the surrounding code. Every handler first checks showing() before
 * it touches workingRecord or currentRow.
 */
#pragma once

#include "contacts/ReceivGroupRecord.h"
#include "editing/ModelFollower.h"

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

class QGroupBox;
class QHBoxLayout;
class QListView;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;
class _ContactsModel;
class _GroupContactsModel;
class _ListReceivGroupsModel;
class _ReceivGroupsModel;

// The panel of the receive-group page: the members of the selected group beside the address
// book of group contacts. "<< Добавить" and ">> Удалить" change the group at once; there is no
// Apply.
class _CurrentReceivGroups : public QObject
{
    Q_OBJECT

public:
    _CurrentReceivGroups(QWidget *owner, QGroupBox *box);
    ~_CurrentReceivGroups() override;

    void bindModel(_ReceivGroupsModel *groups);
    void setContactsModel(_ContactsModel *contacts);

    QGroupBox *container() const { return box; }
    int shownRow() const { return currentRow; }
    _ListReceivGroupsModel *memberList() const { return members.data(); }
    _GroupContactsModel *addressBook() const { return groupContacts.data(); }
    QListView *memberView() const { return listMembers; }
    QTableView *addressBookView() const { return tableContacts; }
    QPushButton *addButton() const { return btnAddContact; }
    QPushButton *removeButton() const { return btnDelContact; }

public slots:
    void selection_table_row(int row);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>());
    void destroy_model_receiv_groups();
    void destroy_model_group_contacts();
    void on_btnAddContact_clicked();
    void on_btnDelContact_clicked();
    void reset_state();

private slots:
    // The shown group follows groups inserted and removed above it; its own removal empties the panel.
    void groups_rows_inserted(const QModelIndex &parent, int start, int end);
    void groups_rows_removed(const QModelIndex &parent, int start, int end);

private:
    // All three conditions must hold: a followed groups model, a row other than -1, and a working
    // record. Any one missing counts as no group shown.
    bool showing() const { return groupsModel && currentRow != -1 && workingRecord; }
    void updateButtons();

    QWidget *owner;
    QGroupBox *box;
    // Only this model's signals drive the panel's row tracking. contactsModel is only followed so
    // that its destruction can be noticed.
    FollowedModel<_ReceivGroupsModel> groupsModel;
    FollowedModel<_ContactsModel> contactsModel;
    // The member list model is shared with the views. Its rows are the members of currentRow's
    // group.
    QSharedPointer<_ListReceivGroupsModel> members;
    QSharedPointer<_GroupContactsModel> groupContacts;

    QHBoxLayout *mainLayout = nullptr;
    QListView *listMembers = nullptr;
    QVBoxLayout *buttonLayout = nullptr;
    QPushButton *btnAddContact = nullptr;
    QPushButton *btnDelContact = nullptr;
    QGroupBox *boxAddressBook = nullptr;
    QHBoxLayout *addressBookLayout = nullptr;
    QTableView *tableContacts = nullptr;

    // A copy of the shown group's record. The row handlers refill its members from the model.
    QSharedPointer<ReceivGroupRecord> workingRecord;
    // -1 means no group is shown. It is moved by inserts and removals above it, and reset when its
    // own row goes.
    int currentRow = -1;
};
