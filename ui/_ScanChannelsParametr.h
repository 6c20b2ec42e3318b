/*
 * Declares the scan-group page. Its slots are named in SLOT strings inside setupModel, so a
 * renamed slot or a changed signature must be changed there too.
 */
#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QFont;
class QGridLayout;
class QGroupBox;
class QTableView;
class _CurrentScanChannel;
class _ScanChannelModel;

// Page "Сканирование": the scan groups, their row commands and the members of the selected group.
class _ScanChannelsParametr : public ListPageBase
{
    Q_OBJECT

public:
    // Allows up to 64 groups. The constructor passes this to ListPageBase along with the message
    // shown at the limit.
    static constexpr int kLimit = 64;

    _ScanChannelsParametr(MyUi_MainWindow *ui, QWidget *host, const QFont &boxFont);
    ~_ScanChannelsParametr() override;

    _ScanChannelModel *scanModel() const { return model.data(); }
    _CurrentScanChannel *scanPanel() const { return panel.data(); }
    QTableView *tableView() const { return view; }
    QGroupBox *membersBox() const { return panelBox; }

public slots:
    void Action_Add_Group_Chanels();
    void Action_Create_Copy_Group_Chanels();
    void Action_Del_Group_Chanels();
    void Action_Del_Empty_Group_Chanels();
    void Action_Del_All_Group_Chanels();
    void SelectionChangedGroupChanel();
    void ShowMenuScanGroups(QPoint pos);
    void group_channel_count_change(const QModelIndex &parent, int start, int end);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *view = nullptr;
    QGroupBox *panelBox = nullptr;
    // Declared before the panel, so the panel's reference is released first when the page is
    // destroyed.
    QSharedPointer<_ScanChannelModel> model;
    QSharedPointer<_CurrentScanChannel> panel;
};
