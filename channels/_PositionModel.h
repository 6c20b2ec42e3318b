#pragma once

#include "channels/PositionRecord.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"

#include <QStringList>
#include <array>

class RowReference;
class _CurrentPosition;
struct PositionArea;
struct RowShift;

// The 16 positions of the station's channel selector (block 3). Each is off or names a row of
// the analog channels, the digital channels or the scan groups; the three tables are followed
// so the named rows and the choice lists stay in step.
class _PositionModel : public ListModel<PositionRecord>
{
    Q_OBJECT

public:
    static constexpr int kPositions = 16;

    _PositionModel(QWidget *owner, QObject *parent = nullptr);

    // A position is a fixed row: none is added or removed.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void updateReferenceLists() override;

    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;
    void loadFromConfig(const PositionArea &area);
    void storeToConfig(PositionArea &area) const;

    // The tables the positions name; each null until linked. Rows of the digital (mode 2) and
    // analog (mode 1) tables are listed by their names, scan groups (mode 3) by number.
    void setDigitalChannelModel(MyBaseAbstractModel *model);
    void setAnalogChannelModel(MyBaseAbstractModel *model);
    void setScanChannelModel(MyBaseAbstractModel *model);

    void attachPanel(QSharedPointer<_CurrentPosition> &panel);

    const QStringList &modeList() const { return modes; }
    // "Откл." followed by the rows of the mode's table; mode 0's list for a mode out of range.
    const QStringList &choiceList(quint8 mode) const;

private:
    // Rebuilds a mode's list from its table; true when the texts changed.
    bool rebuildList(quint8 mode);
    void signalMode(quint8 mode);
    void tableShifted(quint8 mode, const RowShift &shift);
    void tableChanged(quint8 mode);
    void follow(quint8 mode, QAbstractItemModel *model);

    QComboBoxItem modeDelegate;
    QComboBoxItem indexDelegate;
    QStringList modes;
    std::array<QStringList, PositionModeCount> lists;
    // Indexed by mode; [0] unused.
    std::array<RowReference *, PositionModeCount> references{};
};
