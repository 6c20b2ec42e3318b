#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QPointer>
#include <QString>
#include <vector>

class QListView;
class _ScanChannelModel;

// The members of the scan group the panel shows, as "row: name" of the channel table of the
// group's kind. A member that names no row of that table is not listed.
class _ListScanChannelModel : public MyBaseAbstractModel
{
    Q_OBJECT

public:
    struct ScanMemberItem {
        int channelRow = 0;
        QString name;
    };

    _ListScanChannelModel(QWidget *owner, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override;
    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;
    bool useLineEditor(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void validateAll() override;
    void updateReferenceLists() override;

    void attachView(QListView *view);
    void setScanChannelModel(_ScanChannelModel *model);
    // Lists group `groupRow` from the rows of channelModel (names in nameColumn).
    void showGroup(MyBaseAbstractModel *channelModel, int groupRow, int nameColumn);
    void clearItems();
    // Lists the shown group's members afresh.
    void fillItems();
    // Lists them afresh when they are no longer what the list shows.
    void refreshItems();
    // Adds a channel to the shown group, under the group's member rules.
    void addMember(int channelRow);
    void removeMember(int itemRow);

    int shownGroup() const { return groupRow; }
    MyBaseAbstractModel *shownChannels() const { return channelModel.data(); }
    const std::vector<ScanMemberItem> &memberItems() const { return items; }

public slots:
    void destroy_model_scan_channel();
    void destroy_model_channel();
    void model_channel_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QVector<int> &roles = QVector<int>());
    void reset_state_group();

private:
    bool ready() const;
    std::vector<uchar> members() const;
    // The listed members of the shown group; no signals.
    std::vector<ScanMemberItem> collectItems() const;
    QVariant channelName(int channelRow) const;

    QWidget *owner;
    std::vector<ScanMemberItem> items;
    QPointer<_ScanChannelModel> scanChannelModel;
    QPointer<MyBaseAbstractModel> channelModel;
    int groupRow = -1;
    int nameColumn = 0;
};
