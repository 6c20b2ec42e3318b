/*
 * Declares the digital channel list page, a ListPageBase subclass that owns the table, the panel
 * box and shared pointers to the channel model and panel, and exposes them through getters. Its
 * slots are the targets that setupModel hands to bindList by name.
 */
#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTableView;
class _CurrentDigitalChannel;
class _DigitalChannelModel;

// Page "Цифр. каналы": the digital channel table, its row commands and the channel panel.
class _DigitalChannelsParametr : public ListPageBase
{
    Q_OBJECT

public:
    // At most 100 channels; passed to the base class as its row limit.
    static constexpr int kLimit = 100;

    _DigitalChannelsParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_DigitalChannelsParametr() override;

    _DigitalChannelModel *channelModel() const { return model.data(); }
    _CurrentDigitalChannel *channelPanel() const { return panel.data(); }
    QTableView *tableView() const { return view; }
    QGroupBox *panelContainer() const { return panelBox; }

public slots:
    void Action_Add_DigitalChanel();
    void Action_Create_Copy_DigitalChanel();
    void Action_Del_DigitalChanel();
    void Action_Del_All_DigitalChanel();
    void SelectionChangedDigitChanel();
    void ShowMenuDigitalChanel(QPoint pos);
    void channel_count_change(const QModelIndex &parent, int start, int end);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *view = nullptr;
    QGroupBox *panelBox = nullptr;
    // Declared before the panel, the model is destroyed after it, because members are released in
    // reverse order.
    QSharedPointer<_DigitalChannelModel> model;
    QSharedPointer<_CurrentDigitalChannel> panel;
};
