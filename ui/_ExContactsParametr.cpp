/*
 * Builds the Tier III contact page as a new tab of the given tab widget. The tab holds a scroll
 * area whose contents contain a button row, a table spanning three grid rows, and a size-capped
 * group box with the current-contact panel beside the table. The base class gets the 100-row limit
 * and its limit message. setupModel then creates the model, attaches view and panel, and binds the
 * list commands to this class's slots, each of which forwards to the base-class command.
 */
#include "ui/_ExContactsParametr.h"

#include "contacts/_CurrentExtendetContact.h"
#include "contacts/_ExtendetContactsModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableView>

_ExContactsParametr::_ExContactsParametr(MyUi_MainWindow *ui, QTabWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество контактов"),
                   rowEntries())
{
    // The tab page is created without a parent; addTab below makes the tab widget its owner.
    auto *tab = new QWidget;
    auto *tabGrid = new QGridLayout(tab);
    tabGrid->setSpacing(6);
    tabGrid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(tab);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    // This is only a starting size: with setWidgetResizable the scroll area fits the contents to
    // its viewport, and it scrolls once the viewport is smaller than the layout's minimum.
    contents->setGeometry(0, 0, 550, 300);
    grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    buildButtonRow(false);
    grid->addLayout(buttonRow(), 0, 0);

    view = new QTableView(contents);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setMinimumSize(300, 0);
    view->setTextElideMode(Qt::ElideNone);
    // The table spans rows 1 to 3 of column 0, so it runs alongside both the panel box and the
    // spacer below it.
    grid->addWidget(view, 1, 0, 3, 1);

    panelBox = new QGroupBox(contents);
    panelBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panelBox->setMinimumWidth(200);
    panelBox->setMaximumSize(250, 230);
    panel.reset(new _CurrentExtendetContact(ownerWindow(), panelBox));
    grid->addWidget(panelBox, 1, 1, 2, 1);
    // The expanding spacer in row 3 takes the extra height, keeping the panel box, at most 230 px
    // tall, at the top of column 1.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    scroll->setWidget(contents);
    tabGrid->addWidget(scroll, 0, 0);
    host->addTab(tab, QStringLiteral("Контакты Tier3"));

    setupModel();
}

_ExContactsParametr::~_ExContactsParametr() = default;

void _ExContactsParametr::setupModel()
{
    model.reset(new _ExtendetContactsModel(ownerWindow()));
    model->attachView(view);
    model->attachPanel(panel);
    // Slot names are matched as strings at run time, so each must equal a declared slot exactly;
    // the fourth position is null, as on the other list pages.
    bindList(view, model.data(), listCommands(model.data(), panel.data()),
             {SLOT(Action_Add_Ext_Contact()), SLOT(Action_Create_Copy_Ext_Contact()), SLOT(Action_Del_Ext_Contact()),
              nullptr, SLOT(Action_Del_All_Ext_Contact()), SLOT(SelectionChangedExtContact()),
              SLOT(ShowMenuExtContacts(QPoint)), SLOT(extendet_contact_count_change(QModelIndex,int,int))});
}

void _ExContactsParametr::Action_Add_Ext_Contact() { addCommand(); }
void _ExContactsParametr::Action_Create_Copy_Ext_Contact() { copyCommand(); }
void _ExContactsParametr::Action_Del_Ext_Contact() { deleteCommand(); }
void _ExContactsParametr::Action_Del_All_Ext_Contact() { deleteAllCommand(); }
void _ExContactsParametr::SelectionChangedExtContact() { selectionCommand(); }
void _ExContactsParametr::ShowMenuExtContacts(QPoint pos) { menuCommand(sender(), pos); }
void _ExContactsParametr::extendet_contact_count_change(const QModelIndex &, int, int) { countCommand(); }
