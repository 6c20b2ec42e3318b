#pragma once

#include "channels/ScanChannelRecord.h"
#include "editing/ListPanel.h"

#include <QPointer>
#include <QSharedPointer>

class QHBoxLayout;
class QListView;
class QStackedWidget;
class QTableView;
class _ListScanChannelModel;
class _ScanChannelModel;

// The members of the selected scan group beside the channel table of the group's kind: "<<
// Добавить" adds the channel selected in that table, ">> Удалить" removes the selected member.
// Members are stored at once; the group box is hidden while no group is shown.
class _CurrentScanChannel : public ListPanel<ScanChannelRecord>
{
    Q_OBJECT

public:
    enum Page { AnalogPage = 0, DigitalPage = 1, EmptyPage = 2 };

    _CurrentScanChannel(QWidget *owner, QGroupBox *box);

    // Bound by _ScanChannelModel::attachPanel.
    void attachModel(_ScanChannelModel *model);
    // The two channel tables shown beside the members, each with its model's delegates and widths.
    void setChannelModels(ListModelBase *digital, ListModelBase *analog);
    // The channel pages' widths, once the settings have restored them.
    void applyChannelColumnWidths();

    _ListScanChannelModel *memberList() const { return listModel.data(); }
    QListView *memberView() const { return lstChannels; }
    QTableView *analogTable() const { return tblAnalog; }
    QTableView *digitalTable() const { return tblDigital; }
    QStackedWidget *kindPages() const { return stackedWidget; }
    QPushButton *addButton() const { return btnAddChanel; }
    QPushButton *removeButton() const { return btnDelChanel; }

public slots:
    void destroy_model_digital_channel();
    void destroy_model_analog_channel();
    void destroy_model_scan_channel();
    void on_btnAddChanel_clicked();
    void on_btnDelChanel_clicked();

protected:
    void rowShown() override;
    void formReset() override;
    void columnRefreshed(int column) override;

private slots:
    // The shown group moved with rows inserted or removed above it.
    void group_rows_moved();

private:
    void showKindTable(int kind);
    void updateButtons();
    QTableView *kindTable(int page) const;

    QPointer<ListModelBase> digitalChannels;
    QPointer<ListModelBase> analogChannels;
    QSharedPointer<_ListScanChannelModel> listModel;
    int shownKind = -1;

    QHBoxLayout *layout = nullptr;
    QListView *lstChannels = nullptr;
    QPushButton *btnAddChanel = nullptr;
    QPushButton *btnDelChanel = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QTableView *tblAnalog = nullptr;
    QTableView *tblDigital = nullptr;
};
