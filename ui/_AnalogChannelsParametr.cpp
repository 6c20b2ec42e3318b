/*
 * Lays out the analog channel page as a grid, with the list's button row above the table in column
 * 0 and the channel form in column 1. ListPageBase supplies the list behaviour. This class only
 * builds the widgets, creates the model and panel, binds them, and forwards each slot to the
 * matching base command.
 */
#include "ui/_AnalogChannelsParametr.h"

#include "channels/_AnalogChannelModel.h"
#include "channels/_CurrentAnalogChannel.h"
#include "editing/ScreenScale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>

namespace {
// A screen scale factor above 1 widens the form from 350 to 450 pixels.
int panelWidth() { return screenScaleFactor > 1.0 ? 450 : 350; }
} // namespace

_AnalogChannelsParametr::_AnalogChannelsParametr(MyUi_MainWindow *ui, QWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество каналов"),
                   rowEntries())
{
    gridLayout = new QGridLayout(host);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    buildButtonRow(false);
    buttonRow()->setContentsMargins(-1, 0, -1, -1);
    gridLayout->addLayout(buttonRow(), 0, 0);

    tableView = new QTableView(host);
    tableView->setMinimumSize(300, 0);
    gridLayout->addWidget(tableView, 1, 0);

    boxPanel = new QGroupBox(host);
    // The minimum and maximum are set to the same value, so the form's width is fixed.
    boxPanel->setMinimumWidth(panelWidth());
    boxPanel->setMaximumWidth(panelWidth());
    panel.reset(new _CurrentAnalogChannel(ownerWindow(), boxPanel));
    gridLayout->addWidget(boxPanel, 1, 1);
    // setupModel needs the table and the panel built above.
    setupModel();
}

_AnalogChannelsParametr::~_AnalogChannelsParametr() = default;

void _AnalogChannelsParametr::setupModel()
{
    model.reset(new _AnalogChannelModel(ownerWindow()));
    model->attachView(tableView);
    model->attachPanel(panel);
    // The slot list is positional, and its fourth entry is null, so this page gives no slot for
    // that command.
    bindList(tableView, model.data(), listCommands(model.data(), panel.data()),
             {SLOT(Action_Add_AnalogChanel()), SLOT(Action_Create_Copy_AnalogChanel()), SLOT(Action_Del_AnalogChanel()),
              nullptr, SLOT(Action_Del_All_AnalogChanel()), SLOT(SelectionChangedAnalogChanel()),
              SLOT(ShowMenuAnalogChanel(QPoint)), SLOT(channel_count_change(QModelIndex,int,int))});
}

void _AnalogChannelsParametr::Action_Add_AnalogChanel() { addCommand(); }
void _AnalogChannelsParametr::Action_Create_Copy_AnalogChanel() { copyCommand(); }
void _AnalogChannelsParametr::Action_Del_AnalogChanel() { deleteCommand(); }
void _AnalogChannelsParametr::Action_Del_All_AnalogChanel() { deleteAllCommand(); }
void _AnalogChannelsParametr::SelectionChangedAnalogChanel() { selectionCommand(); }
void _AnalogChannelsParametr::ShowMenuAnalogChanel(const QPoint &pos) { menuCommand(sender(), pos); }
void _AnalogChannelsParametr::channel_count_change(const QModelIndex &, int, int) { countCommand(); }
