#pragma once

#include "channels/DigitalChannelRecord.h"
#include "editing/ListPanel.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;
class _DigitalChannelModel;

// The form beside the digital channel table: the selected channel under its mode's rules
// (widgets enable as the mode, the frequencies and the send-info choice change), written back
// on "Применить".
class _CurrentDigitalChannel : public ListPanel<DigitalChannelRecord>
{
    Q_OBJECT

public:
    _CurrentDigitalChannel(QWidget *owner, QGroupBox *box);

    // Bound by _DigitalChannelModel::attachPanel.
    void attachModel(_DigitalChannelModel *model);

    QWidget *widgetOf(int column) const;
    QPushButton *copyButton() const { return btnCopyFrec; }

public slots:
    void change_column_in_channel(int column);
    void destroy_model_digit_channel();
    void on_comboDChRegim_activated(int index);
    void on_btnCopyFrec_clicked();
    void on_btnSetValuesDCH_clicked();
    void on_comboDChChannelReceiv_activated(int index);
    void on_comboDChChannelTransmit_activated(int index);
    void on_comboDChSendInfo_activated(int index);

protected:
    void rowShown() override;
    void formReset() override;
    void columnRefreshed(int column) override;
    void commitWorkingRecord() override;

private:
    _DigitalChannelModel *channelModel() const;
    // The record whose lists and rules the form shows: the working record, else the new-row values.
    const DigitalChannelRecord *shownRecord() const;
    void showColumn(int column);
    void enableColumn(int column);
    // Every widget the mode or the frequencies can change shows the working record again.
    void fullRefresh();

    QVBoxLayout *layout = nullptr;
    QLineEdit *edtName = nullptr;
    QComboBox *comboDChRegim = nullptr;
    QComboBox *comboDChSlot = nullptr;
    QSpinBox *spnDChColour = nullptr;
    QComboBox *comboDChChannelReceiv = nullptr;
    QPushButton *btnCopyFrec = nullptr;
    QComboBox *comboDChChannelTransmit = nullptr;
    QComboBox *comboDChPower = nullptr;
    QSpinBox *spnDChRSSI = nullptr;
    QComboBox *comboDChGPS = nullptr;
    QComboBox *comboDChAcs = nullptr;
    QComboBox *comboDChCallAbonnent = nullptr;
    QComboBox *comboDChReceivGroup = nullptr;
    QComboBox *comboDChSendInfo = nullptr;
    QSpinBox *spnDChTimeSendInfo = nullptr;
};
