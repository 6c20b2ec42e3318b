/*
 * Builds the contacts tab and adds it to the given tab widget. A scroll area holds a grid with the
 * list's button row, the table and a contact form of at most 250 × 230 above a vertical spacer.
 * ListPageBase supplies the list behaviour with a limit of kLimit contacts, and each slot only
 * forwards to one of its commands.
 */
#include "ui/_ContactsParametr.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentContact.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableView>

_ContactsParametr::_ContactsParametr(MyUi_MainWindow *ui, QTabWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество контактов"),
                   rowEntries())
{
    // The tab is created without a parent; addTab at the end hands it to the tab widget.
    auto *tab = new QWidget;
    auto *tabGrid = new QGridLayout(tab);
    tabGrid->setSpacing(6);
    tabGrid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(tab);
    // Because the contents can be resized, they grow with the scroll area, and 600 × 235 is only
    // their starting geometry.
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 600, 235);
    grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    buildButtonRow(false);
    grid->addLayout(buttonRow(), 0, 0);

    view = new QTableView(contents);
    view->setMinimumSize(300, 0);
    view->setTextElideMode(Qt::ElideNone);
    // The table spans rows 1 and 2, so it can grow down past the form while the spacer in row 2
    // takes the spare height.
    grid->addWidget(view, 1, 0, 2, 1);

    panelBox = new QGroupBox(contents);
    panelBox->setMinimumWidth(250);
    panelBox->setMaximumSize(250, 230);
    panel.reset(new _CurrentContact(ownerWindow(), panelBox));
    grid->addWidget(panelBox, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    scroll->setWidget(contents);
    tabGrid->addWidget(scroll, 0, 0);
    host->addTab(tab, QStringLiteral("Контакты"));

    setupModel();
}

_ContactsParametr::~_ContactsParametr() = default;

void _ContactsParametr::setupModel()
{
    model.reset(new _ContactsModel(ownerWindow()));
    model->attachView(view);
    model->attachPanel(panel);
    // The fourth slot entry is null, as on the analog channel page.
    bindList(view, model.data(), listCommands(model.data(), panel.data()),
             {SLOT(Action_Add_Contact()), SLOT(Action_Create_Copy_Contact()), SLOT(Action_Del_Contact()), nullptr,
              SLOT(Action_Del_All_Contact()), SLOT(SelectionChangedContact()), SLOT(ShowMenuContacts(QPoint)),
              SLOT(contact_count_change(QModelIndex,int,int))});
}

void _ContactsParametr::Action_Add_Contact() { addCommand(); }
void _ContactsParametr::Action_Create_Copy_Contact() { copyCommand(); }
void _ContactsParametr::Action_Del_Contact() { deleteCommand(); }
void _ContactsParametr::Action_Del_All_Contact() { deleteAllCommand(); }
void _ContactsParametr::SelectionChangedContact() { selectionCommand(); }
void _ContactsParametr::ShowMenuContacts(QPoint pos) { menuCommand(sender(), pos); }
void _ContactsParametr::contact_count_change(const QModelIndex &, int, int) { countCommand(); }
