#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTableView;
class _TextMessagesModel;
class _CurrentTextMessage;

// The page "Текстовые сообщения": the message table, its panel and the list commands.
class _TextMessagesParametr : public ListPageBase
{
    Q_OBJECT

public:
    static constexpr int kLimit = 16;

    _TextMessagesParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_TextMessagesParametr() override;

    _TextMessagesModel *model() const { return textMessagesModel.data(); }
    _CurrentTextMessage *panel() const { return currentTextMessage.data(); }
    QTableView *view() const { return tableMessages; }

public slots:
    void Action_Add_Message();
    void Action_Create_Copy_Message();
    void Action_Del_Message();
    void Action_Del_All_Message();
    void SelectionChangedMessage();
    void ShowMenuMessages(QPoint pos);
    void text_message_count_change(const QModelIndex &parent, int first, int last);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *tableMessages = nullptr;
    QGroupBox *boxMessage = nullptr;
    // The panel goes first when the page goes, then the model.
    QSharedPointer<_TextMessagesModel> textMessagesModel;
    QSharedPointer<_CurrentTextMessage> currentTextMessage;
};
