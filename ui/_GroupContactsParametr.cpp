/*
 * Builds the contact-group page: a 120 px wide list of groups on the left and, beside it, a
 * members box nested in two scroll areas, all placed on a grid in the host widget. The constructor
 * lays out the widgets, creates the member panel inside the members box, then calls setupModel.
 * setupModel attaches a _ReceivGroupsModel to both the list and that panel and binds the list
 * commands to this object's slots. Each slot only forwards to the matching ListPageBase command,
 * so adding, copying, deleting, selection, menu and counting are handled there and in the model.
 */
#include "ui/_GroupContactsParametr.h"

#include "contacts/_CurrentReceivGroups.h"
#include "contacts/_ReceivGroupsModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollArea>

// kLimit (100) is passed to the base as the group limit, together with the message shown when it
// is reached. The five captions name the list commands, in the same order as the action slots
// bound in setupModel.
_GroupContactsParametr::_GroupContactsParametr(MyUi_MainWindow *ui, QWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество групп контактов"),
                   {QStringLiteral("Добавить группу"), QStringLiteral("Создать копию группы"),
                    QStringLiteral("Удалить выбранную группу"), QStringLiteral("Удалить пустые группы"),
                    QStringLiteral("Очистить список")})
{
    grid = new QGridLayout(host);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    buildButtonRow(true);
    buttonRow()->setContentsMargins(-1, 0, -1, -1);
    grid->addLayout(buttonRow(), 0, 0);

    auto *row = new QHBoxLayout();
    row->setSpacing(6);
    row->setContentsMargins(0, 0, -1, -1);

    boxGroups = new QGroupBox(QStringLiteral("Группы контактов"), host);
    boxGroups->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The list column stays 120 px wide at any page width, so all extra width goes to the members
    // side.
    boxGroups->setFixedWidth(120);
    auto *groupsLayout = new QHBoxLayout(boxGroups);
    groupsLayout->setSpacing(6);
    groupsLayout->setContentsMargins(11, 11, 11, 11);
    groupsLayout->setSizeConstraint(QLayout::SetMinimumSize);
    listGroups = new QListView(boxGroups);
    groupsLayout->addWidget(listGroups);
    row->addWidget(boxGroups);

    auto *outer = new QScrollArea(host);
    outer->setFrameShape(QFrame::NoFrame);
    outer->setWidgetResizable(true);
    auto *outerContents = new QWidget();
    outerContents->setGeometry(0, 0, 87, 87);
    auto *outerLayout = new QHBoxLayout(outerContents);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(11, 11, 11, 11);
    auto *inner = new QScrollArea(outerContents);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inner->setFrameShape(QFrame::NoFrame);
    inner->setWidgetResizable(true);
    auto *innerContents = new QWidget();
    innerContents->setGeometry(0, 0, 568, 218);
    auto *innerLayout = new QGridLayout(innerContents);
    innerLayout->setSpacing(6);
    innerLayout->setContentsMargins(11, 11, 11, 11);
    boxMembers = new QGroupBox(QStringLiteral("Контакты в группе"), innerContents);
    boxMembers->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The members box asks for at least 550×200; on a smaller page the inner scroll area scrolls
    // instead of squeezing it.
    boxMembers->setMinimumSize(550, 200);
    boxMembers->setFlat(false);
    boxMembers->setCheckable(false);
    innerLayout->addWidget(boxMembers, 0, 0);
    inner->setWidget(innerContents);
    outerLayout->addWidget(inner);
    outer->setWidget(outerContents);
    row->addWidget(outer);
    grid->addLayout(row, 1, 0);

    // The panel must exist before setupModel, which attaches it to the model and passes it into
    // the command set.
    currentReceivGroups.reset(new _CurrentReceivGroups(ownerWindow(), boxMembers));
    setupModel();
    // The panel lives inside boxMembers, so hiding the box hides the panel as well.
    boxMembers->hide();
}

_GroupContactsParametr::~_GroupContactsParametr() = default;

void _GroupContactsParametr::setupModel()
{
    receivGroupsModel.reset(new _ReceivGroupsModel(ownerWindow()));
    receivGroupsModel->attachView(listGroups);
    receivGroupsModel->attachPanel(currentReceivGroups);
    Commands commands = listCommands(receivGroupsModel.data(), currentReceivGroups.data());
    // Remove-empty is replaced by the model's own deleteEmptyGroups. The lambda holds a raw
    // pointer, which stays valid while receivGroupsModel, a member of this page, holds the model.
    commands.removeEmpty = [model = receivGroupsModel.data()] { return model->deleteEmptyGroups(); };
    // The first five slots follow the caption order given to the base constructor; the last three
    // take selection changes, the context menu and row-count changes.
    bindList(listGroups, receivGroupsModel.data(), commands,
             {SLOT(Action_Add_Group_Contacts()), SLOT(Action_Create_Copy_Group_Contacts()),
              SLOT(Action_Del_Group_Contacts()), SLOT(Action_Del_Empty_Group_Contacts()),
              SLOT(Action_Del_All_Group_Contacts()), SLOT(SelectionChangedGroupContacts()),
              SLOT(ShowMenuGroupContacts(QPoint)), SLOT(receiv_groups_count_change(QModelIndex,int,int))});
    // The members shown are always those of the highlighted group, however it was reached:
    // a press, the keyboard or a selection made by the program.
    connect(listGroups, SIGNAL(pressed(QModelIndex)), this, SLOT(SelectionChangedGroupContacts()));
    // The selection model is looked up only after attachView has run, so it is the one that serves
    // the model attached there.
    connect(listGroups->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(SelectionChangedGroupContacts()));
}

void _GroupContactsParametr::Action_Add_Group_Contacts() { addCommand(); }
void _GroupContactsParametr::Action_Create_Copy_Group_Contacts() { copyCommand(); }
void _GroupContactsParametr::Action_Del_Group_Contacts() { deleteCommand(); }
void _GroupContactsParametr::Action_Del_Empty_Group_Contacts() { deleteEmptyCommand(); }
void _GroupContactsParametr::Action_Del_All_Group_Contacts() { deleteAllCommand(); }
void _GroupContactsParametr::SelectionChangedGroupContacts() { selectionCommand(); }
// sender() passes on the object whose signal asked for the menu, together with pos exactly as that
// signal gave it.
void _GroupContactsParametr::ShowMenuGroupContacts(QPoint pos) { menuCommand(sender(), pos); }

// parent, first and last are ignored: every change notice leads to the same countCommand.
void _GroupContactsParametr::receiv_groups_count_change(const QModelIndex &, int, int)
{
    countCommand();
}
