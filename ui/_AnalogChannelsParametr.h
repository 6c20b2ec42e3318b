/*
 * Declares the analog channel page, a ListPageBase that holds at most kLimit channels. It gives
 * access to its table, form box, model and panel, and declares the named slots that the table and
 * buttons are bound to.
 */
#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTableView;
class _AnalogChannelModel;
class _CurrentAnalogChannel;

// Page "Аналог. каналы": the analog channel table with its commands and the channel form.
class _AnalogChannelsParametr : public ListPageBase
{
    Q_OBJECT

public:
    // Passed to ListPageBase as the row limit, together with the message shown on reaching it.
    static constexpr int kLimit = 100;

    _AnalogChannelsParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_AnalogChannelsParametr() override;

    QTableView *table() const { return tableView; }
    QGroupBox *panelBox() const { return boxPanel; }
    _AnalogChannelModel *channelModel() const { return model.data(); }
    _CurrentAnalogChannel *channelPanel() const { return panel.data(); }

public slots:
    void Action_Add_AnalogChanel();
    void Action_Create_Copy_AnalogChanel();
    void Action_Del_AnalogChanel();
    void Action_Del_All_AnalogChanel();
    void SelectionChangedAnalogChanel();
    void ShowMenuAnalogChanel(const QPoint &pos);
    void channel_count_change(const QModelIndex &parent, int start, int end);

private:
    void setupModel();

    QGridLayout *gridLayout = nullptr;
    QTableView *tableView = nullptr;
    QGroupBox *boxPanel = nullptr;
    // model is declared before panel, so panel is destroyed first.
    QSharedPointer<_AnalogChannelModel> model;
    QSharedPointer<_CurrentAnalogChannel> panel;
};
