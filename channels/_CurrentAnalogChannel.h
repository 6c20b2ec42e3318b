#pragma once

#include "channels/AnalogChannelRecord.h"
#include "editing/ListPanel.h"

class QComboBox;
class QDoubleSpinBoxTPL;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QLineEditDCS;
class QPushButton;
class QVBoxLayout;
class _AnalogChannelModel;

// The form beside the analog channel table: every field of the shown channel, the PL and DCS
// code lists beside the tone and code fields, and "Копировать" of the receive frequency into
// the transmit frequency. The tone and code fields are enabled by the criterion and subtone.
class _CurrentAnalogChannel : public ListPanel<AnalogChannelRecord>
{
    Q_OBJECT

public:
    _CurrentAnalogChannel(QWidget *owner, QGroupBox *box);

    // Binds the model and fills the binding table, the choice lists and the code lists.
    void attach(_AnalogChannelModel *model);
    _AnalogChannelModel *channelModel() const;

    QLineEdit *edtName = nullptr;
    QComboBox *comboReceiv = nullptr;
    QPushButton *btnCopyFrec = nullptr;
    QComboBox *comboTransmit = nullptr;
    QComboBox *comboPower = nullptr;
    QComboBox *comboSignal1 = nullptr;
    QComboBox *comboSignal2 = nullptr;
    QComboBox *comboFreqStep = nullptr;
    QComboBox *comboCorrVoice = nullptr;
    QComboBox *comboReceivCanon = nullptr;
    QDoubleSpinBoxTPL *spnReceivTpl = nullptr;
    QComboBox *comboReceivTplCode = nullptr;
    QLineEditDCS *edtReceivDcs = nullptr;
    QComboBox *comboReceivDcsCode = nullptr;
    QComboBox *comboReceivInvDcs = nullptr;
    QComboBox *comboTransmitSubton = nullptr;
    QDoubleSpinBoxTPL *spnTransmitTpl = nullptr;
    QComboBox *comboTransmitTplCode = nullptr;
    QLineEditDCS *edtTransmitDcs = nullptr;
    QComboBox *comboTransmitDcsCode = nullptr;
    QComboBox *comboTransmitInvDcs = nullptr;
    QPushButton *btnSetValuesACH = nullptr;

public slots:
    void change_column_in_channel(int column);
    void destroy_model_analog_channel();
    void on_comboAChReceiv_activated(int index);
    void on_comboAChTransmit_Subton_activated(int index);
    void on_btnCopyFrec_2_clicked();
    void on_btnSetValuesACH_clicked();

protected:
    void rowShown() override;
    void formReset() override;
    void columnRefreshed(int column) override;

private:
    QWidget *companion(int column) const;
    // Each bound widget and its code list enabled as the working record uses its column.
    void applyEnabling();
    void refillFrequencies();
    void pickTone(int column, int index);

    QVBoxLayout *outerLayout = nullptr;
    QGridLayout *grid = nullptr;
};
