/*
 * Builds the text-message page on ListPageBase. The grid holds the button row in row 0, the table
 * spanning rows 1 and 2 of column 0, and the message panel above a spacer in column 1. setupModel
 * binds one model to the table and the panel, then hands bindList the base's default commands with
 * no remove-empty command.
 */
#include "ui/_TextMessagesParametr.h"

#include "contacts/_CurrentTextMessage.h"
#include "contacts/_TextMessagesModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTableView>

// The empty fourth caption and the nullptr in the slot list below both leave out the remove-empty
// command. The limit is 16 messages.
_TextMessagesParametr::_TextMessagesParametr(MyUi_MainWindow *ui, QWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество сообщений"),
                   {QStringLiteral("Добавить сообщения"), QStringLiteral("Создать копию сообщения"),
                    QStringLiteral("Удалить выбранное сообщение"), QString(),
                    QStringLiteral("Очистить список сообщений")})
{
    grid = new QGridLayout(host);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    boxMessage = new QGroupBox(host);
    boxMessage->setMinimumWidth(200);
    boxMessage->setMaximumWidth(300);
    // Created before setupModel, which attaches it and builds the commands from it.
    currentTextMessage.reset(new _CurrentTextMessage(ownerWindow(), boxMessage));
    grid->addWidget(boxMessage, 1, 1);

    buildButtonRow(false);
    grid->addLayout(buttonRow(), 0, 0);
    // The spacer fills row 2 of column 1, so the panel stays at the top while the table spans both
    // rows.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    tableMessages = new QTableView(host);
    tableMessages->setMinimumSize(300, 0);
    grid->addWidget(tableMessages, 1, 0, 2, 1);

    setupModel();
}

_TextMessagesParametr::~_TextMessagesParametr() = default;

void _TextMessagesParametr::setupModel()
{
    textMessagesModel.reset(new _TextMessagesModel(ownerWindow()));
    textMessagesModel->attachView(tableMessages);
    textMessagesModel->attachPanel(currentTextMessage);
    // Unlike the scan page, the default commands from listCommands are used unchanged.
    bindList(tableMessages, textMessagesModel.data(), listCommands(textMessagesModel.data(), currentTextMessage.data()),
             {SLOT(Action_Add_Message()), SLOT(Action_Create_Copy_Message()), SLOT(Action_Del_Message()), nullptr,
              SLOT(Action_Del_All_Message()), SLOT(SelectionChangedMessage()), SLOT(ShowMenuMessages(QPoint)),
              SLOT(text_message_count_change(QModelIndex,int,int))});
}

void _TextMessagesParametr::Action_Add_Message() { addCommand(); }
void _TextMessagesParametr::Action_Create_Copy_Message() { copyCommand(); }
void _TextMessagesParametr::Action_Del_Message() { deleteCommand(); }
void _TextMessagesParametr::Action_Del_All_Message() { deleteAllCommand(); }
void _TextMessagesParametr::SelectionChangedMessage() { selectionCommand(); }
void _TextMessagesParametr::ShowMenuMessages(QPoint pos) { menuCommand(sender(), pos); }

// The changed range is ignored, and countCommand takes no arguments.
void _TextMessagesParametr::text_message_count_change(const QModelIndex &, int, int)
{
    countCommand();
}
