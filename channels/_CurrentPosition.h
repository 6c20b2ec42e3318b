#pragma once

#include "channels/PositionRecord.h"
#include "editing/ListPanel.h"

class QComboBox;
class QGridLayout;
class QLabel;
class _PositionModel;

// The form beside the selector-position table: the mode and the channel or scan group of the
// selected position, edited in a copy and written back on "Применить".
class _CurrentPosition : public ListPanel<PositionRecord>
{
    Q_OBJECT

public:
    _CurrentPosition(QWidget *owner, QGroupBox *box);

    // Bound by _PositionModel::attachPanel.
    void attachModel(_PositionModel *model);

    QComboBox *modeCombo() const { return comboTypePosition; }
    QComboBox *channelCombo() const { return comboIndexList; }

public slots:
    void destroy_model_position();
    void on_comboTypePosition_currentIndexChanged(int index);
    void on_btnSetValuesPositions_clicked();

protected:
    void columnRefreshed(int column) override;

private:
    _PositionModel *positionModel() const;
    void showColumn(int column);

    QGridLayout *grid = nullptr;
    QLabel *lblTypePosition = nullptr;
    QComboBox *comboTypePosition = nullptr;
    QLabel *lblIndexList = nullptr;
    QComboBox *comboIndexList = nullptr;
};
