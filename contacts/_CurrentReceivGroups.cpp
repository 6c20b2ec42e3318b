/*
 * Keeps the receive-group panel in step with the groups model. selection_table_row takes a working
 * copy of the group's record, shows the box and points the member list at that row. reset_state
 * clears the panel and hides it. When rows are inserted or removed in the groups model, currentRow
 * shifts with them. A data change that covers the shown row from column 0 reloads its members. The
 * add button reads the contact's number from the address book's vertical header and adds it as a
 * zero-based index. The delete button removes the selected member row. updateButtons enables the
 * buttons from showing() and from the member count.
 */
#include "contacts/_CurrentReceivGroups.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_GroupContactsModel.h"
#include "contacts/_ListReceivGroupsModel.h"
#include "contacts/_ReceivGroupsModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

_CurrentReceivGroups::_CurrentReceivGroups(QWidget *owner, QGroupBox *box)
    : owner(owner)
    , box(box)
    , groupsModel(this, {SLOT(destroy_model_receiv_groups()), SLOT(groups_rows_inserted(QModelIndex,int,int)),
                         SLOT(groups_rows_removed(QModelIndex,int,int)),
                         SLOT(data_change(QModelIndex,QModelIndex,QVector<int>)), SLOT(reset_state())})
    , contactsModel(this, {SLOT(destroy_model_group_contacts()), nullptr, nullptr, nullptr, nullptr})
{
    mainLayout = new QHBoxLayout(box);
    mainLayout->setSpacing(6);
    mainLayout->setContentsMargins(11, 11, 11, 11);

    listMembers = new QListView(box);
    listMembers->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    listMembers->setMinimumSize(0, 0);
    listMembers->setMaximumWidth(200);
    listMembers->setSelectionMode(QAbstractItemView::SingleSelection);
    mainLayout->addWidget(listMembers);

    buttonLayout = new QVBoxLayout();
    buttonLayout->setSpacing(6);
    buttonLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnAddContact = new QPushButton(QStringLiteral("<< Добавить"), box);
    btnDelContact = new QPushButton(QStringLiteral(">> Удалить"), box);
    for (QPushButton *b : {btnAddContact, btnDelContact}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setEnabled(false);
        buttonLayout->addWidget(b);
    }
    buttonLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mainLayout->addLayout(buttonLayout);

    boxAddressBook = new QGroupBox(QStringLiteral("Адресная книга"), box);
    boxAddressBook->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addressBookLayout = new QHBoxLayout(boxAddressBook);
    addressBookLayout->setSpacing(6);
    addressBookLayout->setContentsMargins(11, 11, 11, 11);
    tableContacts = new QTableView(boxAddressBook);
    tableContacts->setMinimumWidth(200);
    tableContacts->setContextMenuPolicy(Qt::CustomContextMenu);
    tableContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableContacts->setSelectionMode(QAbstractItemView::SingleSelection);
    addressBookLayout->addWidget(tableContacts);
    mainLayout->addWidget(boxAddressBook);

    // Both helper models are created with owner as their parent. They are held here through shared
    // pointers, and the table view and the list view are attached to them at once.
    groupContacts.reset(new _GroupContactsModel(owner));
    groupContacts->attachView(tableContacts);
    members.reset(new _ListReceivGroupsModel(owner));
    listMembers->setModel(members.data());

    connect(btnAddContact, SIGNAL(clicked(bool)), this, SLOT(on_btnAddContact_clicked()));
    connect(btnDelContact, SIGNAL(clicked(bool)), this, SLOT(on_btnDelContact_clicked()));
}

_CurrentReceivGroups::~_CurrentReceivGroups() = default;

void _CurrentReceivGroups::bindModel(_ReceivGroupsModel *groups)
{
    groupsModel.follow(groups);
    // The member list gets whichever contacts model is followed at that moment. setContactsModel
    // calls setModels again with both models, so either order of binding ends with both in place.
    members->setModels(groups, contactsModel.get(), 0);
}

void _CurrentReceivGroups::setContactsModel(_ContactsModel *contacts)
{
    contactsModel.follow(contacts);
    groupContacts->setContactsModel(contacts);
    members->setModels(groupsModel.get(), contacts, 0);
}

void _CurrentReceivGroups::updateButtons()
{
    const bool shown = showing();
    const int n = members->rowCount();
    // If the group already holds kMaxMembers members, the add button is disabled. With 0 members
    // the delete button is disabled. When no group is shown, both are disabled.
    btnAddContact->setEnabled(shown && n < ReceivGroupRecord::kMaxMembers);
    btnDelContact->setEnabled(shown && n > 0);
}

void _CurrentReceivGroups::reset_state()
{
    // The record and the row are cleared first, so showing() is already false when updateButtons
    // disables both buttons.
    workingRecord.reset();
    currentRow = -1;
    if (box)
        box->hide();
    members->showGroup(-1);
    updateButtons();
}

void _CurrentReceivGroups::selection_table_row(int row)
{
    if (!groupsModel)
        return;
    // A group that does not exist has nothing to add to.
    if (row < 0 || row >= groupsModel->rowCount()) {
        reset_state();
        return;
    }
    currentRow = row;
    // sourceRecord is dereferenced without a check, which is fine only because the row was
    // range-checked just above.
    workingRecord = groupsModel->workingCopy(*groupsModel->sourceRecord(row));
    if (box)
        box->show();
    // The member list is pointed at the row before refresh, so the refresh reads the new group.
    members->showGroup(currentRow);
    members->refresh();
    updateButtons();
}

void _CurrentReceivGroups::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QVector<int> &)
{
    if (!showing() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only changes whose rows include the shown row and that start at column 0 count. For example,
    // rows 2 to 4 from column 0, with currentRow 3, reload the members. The same change starting
    // at column 1 is ignored.
    if (topLeft.row() > currentRow || currentRow > bottomRight.row() || topLeft.column() != 0)
        return;
    workingRecord->members = groupsModel->members(currentRow);
    members->refresh();
    updateButtons();
}

void _CurrentReceivGroups::groups_rows_inserted(const QModelIndex &parent, int start, int end)
{
    // Rows inserted after the shown row leave it in place. Inserting at or above it pushes it
    // down. For example, with currentRow 3, inserting rows 1 to 2 moves it to 5.
    if (parent.isValid() || !showing() || start > currentRow || end < start)
        return;
    currentRow += end - start + 1;
    // The members are read again at the new row so the working copy matches what the model now
    // holds there.
    workingRecord->members = groupsModel->members(currentRow);
    members->showGroup(currentRow);
}

void _CurrentReceivGroups::groups_rows_removed(const QModelIndex &parent, int start, int end)
{
    if (parent.isValid() || !showing() || start > currentRow || end < start)
        return;
    // A removal that covers the shown row empties the panel. Otherwise the row moves up. For
    // example, with currentRow 5, removing rows 1 to 2 gives 3.
    if (currentRow <= end) {
        reset_state();
        return;
    }
    currentRow -= end - start + 1;
    workingRecord->members = groupsModel->members(currentRow);
    members->showGroup(currentRow);
}

void _CurrentReceivGroups::destroy_model_receiv_groups()
{
    groupsModel.forget();
}

void _CurrentReceivGroups::destroy_model_group_contacts()
{
    contactsModel.forget();
}

void _CurrentReceivGroups::on_btnAddContact_clicked()
{
    if (!showing())
        return;
    QItemSelectionModel *selection = tableContacts->selectionModel();
    // Without a selected contact there is only a warning, and the group is left as it was.
    if (!selection || selection->selection().isEmpty()) {
        QMessageBox::warning(owner, QStringLiteral("Добавление контакта"), QStringLiteral("Не выбран ни один контакт"),
                             QMessageBox::Ok);
        return;
    }
    // The address book numbers its lines with the contacts' own numbers.
    const QVariant number = groupContacts->headerData(selection->currentIndex().row(), Qt::Vertical, Qt::DisplayRole);
    if (number.isValid())
        members->addMember(number.toInt() - 1);
}

void _CurrentReceivGroups::on_btnDelContact_clicked()
{
    if (!showing())
        return;
    QItemSelectionModel *selection = listMembers->selectionModel();
    if (!selection || selection->selection().isEmpty()) {
        QMessageBox::information(owner, QStringLiteral("Удаление контакта"),
                                 QStringLiteral("Не выбран ни один контакт"), QMessageBox::Ok);
        return;
    }
    // Only the existence of a selection is checked. The current index's row gives the member to
    // remove.
    members->removeMember(selection->currentIndex().row());
}
