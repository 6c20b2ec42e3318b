/*
 * Builds the scan-group page on ListPageBase, which receives the group limit, the limit message
 * and the five command captions. The layout puts the button row above a table and a scroll area
 * that holds the group-members box. setupModel binds one model to the table and the panel, takes
 * the base's default commands and replaces the remove-empty command with the model's own. It then
 * hands bindList the eight slots below, and each slot only forwards to a base command.
 */
#include "ui/_ScanChannelsParametr.h"

#include "channels/_CurrentScanChannel.h"
#include "channels/_ScanChannelModel.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTableView>

_ScanChannelsParametr::_ScanChannelsParametr(MyUi_MainWindow *ui, QWidget *host, const QFont &boxFont)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество групп сканирования"),
                   {QStringLiteral("Добавить группу"), QStringLiteral("Создать копию группы"),
                    QStringLiteral("Удалить выбранную группу"), QStringLiteral("Удалить пустые группы"),
                    QStringLiteral("Очистить список")})
{
    grid = new QGridLayout(host);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    // This page passes true, while the message page passes false and leaves its fourth caption
    // empty.
    buildButtonRow(true);
    buttonRow()->setContentsMargins(-1, 0, -1, -1);
    grid->addLayout(buttonRow(), 0, 0, 1, 1);

    auto *row = new QHBoxLayout();
    row->setSpacing(6);
    row->setContentsMargins(0, 0, -1, -1);
    view = new QTableView(host);
    view->setMinimumWidth(300);
    view->setMaximumWidth(330);
    row->addWidget(view);
    auto *scroll = new QScrollArea(host);
    scroll->setFrameShape(QFrame::Box);
    scroll->setLineWidth(0);
    scroll->setWidgetResizable(true);
    // Created with no parent: setWidget makes the scroll area its owner, and widgetResizable lets
    // the area resize it from this starting geometry.
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 765, 635);
    auto *contentsLayout = new QHBoxLayout(contents);
    contentsLayout->setSpacing(6);
    contentsLayout->setContentsMargins(11, 11, 11, 11);
    panelBox = new QGroupBox(QStringLiteral("Каналы в группе:"), contents);
    panelBox->setMinimumSize(0, 200);
    panelBox->setFont(boxFont);
    contentsLayout->addWidget(panelBox);
    scroll->setWidget(contents);
    row->addWidget(scroll);
    grid->addLayout(row, 1, 0, 1, 1);

    // The panel must exist before setupModel, which attaches it and builds the commands from it.
    panel.reset(new _CurrentScanChannel(ownerWindow(), panelBox));
    setupModel();
    panelBox->hide();
}

_ScanChannelsParametr::~_ScanChannelsParametr() = default;

void _ScanChannelsParametr::setupModel()
{
    model.reset(new _ScanChannelModel(ownerWindow()));
    model->attachView(view);
    model->attachPanel(panel);
    Commands commands = listCommands(model.data(), panel.data());
    _ScanChannelModel *groups = model.data();
    // The lambda keeps a raw pointer, which stays valid only while model holds the object.
    commands.removeEmpty = [groups] { return groups->deleteEmptyGroups(); };
    // The slot list follows the caption order (add, copy, delete, remove empty, clear), then gives
    // selection, context menu and count change. Each SLOT string must match its declared
    // signature.
    bindList(view, model.data(), commands,
             {SLOT(Action_Add_Group_Chanels()), SLOT(Action_Create_Copy_Group_Chanels()),
              SLOT(Action_Del_Group_Chanels()), SLOT(Action_Del_Empty_Group_Chanels()),
              SLOT(Action_Del_All_Group_Chanels()), SLOT(SelectionChangedGroupChanel()),
              SLOT(ShowMenuScanGroups(QPoint)), SLOT(group_channel_count_change(QModelIndex,int,int))});
}

void _ScanChannelsParametr::Action_Add_Group_Chanels() { addCommand(); }
void _ScanChannelsParametr::Action_Create_Copy_Group_Chanels() { copyCommand(); }
void _ScanChannelsParametr::Action_Del_Group_Chanels() { deleteCommand(); }
void _ScanChannelsParametr::Action_Del_Empty_Group_Chanels() { deleteEmptyCommand(); }
void _ScanChannelsParametr::Action_Del_All_Group_Chanels() { deleteAllCommand(); }
void _ScanChannelsParametr::SelectionChangedGroupChanel() { selectionCommand(); }
// The sender is passed on so the base can place the menu for the view that asked.
void _ScanChannelsParametr::ShowMenuScanGroups(QPoint pos) { menuCommand(sender(), pos); }
// The changed range is ignored, and countCommand takes no arguments.
void _ScanChannelsParametr::group_channel_count_change(const QModelIndex &, int, int) { countCommand(); }
