#pragma once

#include "channels/ScanChannelRecord.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"

#include <QStringList>

class RowReference;
class _CurrentScanChannel;
struct ScanChannelArea;

// The scan groups (block 8): per group its kind and its members. Members follow the removal of
// rows from the channel table of the group's kind.
class _ScanChannelModel : public ListModel<ScanChannelRecord>
{
    Q_OBJECT

public:
    static constexpr int kGroups = 64;

    _ScanChannelModel(QWidget *owner, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    // The member rules: no channel twice, at most 32.
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;

    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;
    void loadFromConfig(const ScanChannelArea &area);
    void storeToConfig(ScanChannelArea &area) const;

    // Removes every run of adjacent groups without members in one removal; false when none.
    bool deleteEmptyGroups();

    void setDigitalChannelModel(MyBaseAbstractModel *model);
    void setAnalogChannelModel(MyBaseAbstractModel *model);

    // The view keeps its own column widths.
    void attachView(QTableView *view);
    void attachPanel(QSharedPointer<_CurrentScanChannel> &panel);

    const QStringList &kindList() const { return typeList; }

private:
    RowReference *followChannels(quint8 kind);

    QComboBoxItem typeDelegate;
    QStringList typeList;
    RowReference *digitalChannels = nullptr;
    RowReference *analogChannels = nullptr;
};
