/*
 * Builds the digital channel page inside the host widget: a button row above a table on the left,
 * and a fixed-width group box holding the current-channel panel on the right, all in one grid. The
 * base class receives the 100-row limit and the message for reaching it. setupModel then creates
 * the model, ties it to the table and the panel, and hands bindList the list commands with this
 * class's slot names. Each slot only forwards to the matching base-class command.
 */
#include "ui/_DigitalChannelsParametr.h"

#include "channels/_CurrentDigitalChannel.h"
#include "channels/_DigitalChannelModel.h"
#include "editing/ScreenScale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>

_DigitalChannelsParametr::_DigitalChannelsParametr(MyUi_MainWindow *ui, QWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество каналов"),
                   rowEntries())
{
    grid = new QGridLayout(host);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    buildButtonRow(false);
    buttonRow()->setContentsMargins(-1, 0, -1, -1);
    grid->addLayout(buttonRow(), 0, 0, 1, 1);
    view = new QTableView(host);
    view->setMinimumSize(300, 0);
    view->setTextElideMode(Qt::ElideNone);
    grid->addWidget(view, 1, 0, 1, 1);
    panelBox = new QGroupBox(host);
    // The panel is wider when the screen scale factor exceeds 1.0: a factor of 1.25 gives 450 px,
    // a factor of exactly 1.0 gives 350 px. Minimum and maximum are both set, so the width is
    // fixed.
    const int width = screenScaleFactor > 1.0 ? 450 : 350;
    panelBox->setMinimumWidth(width);
    panelBox->setMaximumWidth(width);
    panelBox->setMaximumHeight(QWIDGETSIZE_MAX);
    // The panel is built inside panelBox before any model exists; setupModel needs both view and
    // panel, so it runs last.
    panel.reset(new _CurrentDigitalChannel(ownerWindow(), panelBox));
    grid->addWidget(panelBox, 1, 1, 1, 1);
    setupModel();
}

_DigitalChannelsParametr::~_DigitalChannelsParametr() = default;

void _DigitalChannelsParametr::setupModel()
{
    // The model is created only after view and panel exist, because it is attached to both
    // straight away.
    model.reset(new _DigitalChannelModel(ownerWindow()));
    model->attachView(view);
    model->attachPanel(panel);
    // The slot strings are resolved by name at run time, so each must match a slot declared in the
    // header exactly, including the parameter list of channel_count_change; a mismatch fails at
    // run time, not at compile time.
    bindList(view, model.data(), listCommands(model.data(), panel.data()),
             {SLOT(Action_Add_DigitalChanel()), SLOT(Action_Create_Copy_DigitalChanel()),
              SLOT(Action_Del_DigitalChanel()), nullptr, SLOT(Action_Del_All_DigitalChanel()),
              SLOT(SelectionChangedDigitChanel()), SLOT(ShowMenuDigitalChanel(QPoint)),
              SLOT(channel_count_change(QModelIndex,int,int))});
}

// Each slot forwards to the base-class command of the same role; the count slot drops the index
// and range it receives.
void _DigitalChannelsParametr::Action_Add_DigitalChanel() { addCommand(); }
void _DigitalChannelsParametr::Action_Create_Copy_DigitalChanel() { copyCommand(); }
void _DigitalChannelsParametr::Action_Del_DigitalChanel() { deleteCommand(); }
void _DigitalChannelsParametr::Action_Del_All_DigitalChanel() { deleteAllCommand(); }
void _DigitalChannelsParametr::SelectionChangedDigitChanel() { selectionCommand(); }
void _DigitalChannelsParametr::ShowMenuDigitalChanel(QPoint pos) { menuCommand(sender(), pos); }
void _DigitalChannelsParametr::channel_count_change(const QModelIndex &, int, int) { countCommand(); }
