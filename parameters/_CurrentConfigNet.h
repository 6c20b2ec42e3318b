#pragma once

#include "editing/QIntervalTime.h"
#include "editing/SingleRecordPanel.h"
#include "parameters/ConfigNetRecord.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

// The "Сеть" form: addresses, registration and the GPS sending criteria, with the station's
// own address and the service's address derived from the values shown.
class _CurrentConfigNet : public SingleRecordPanel<ConfigNetRecord>
{
    Q_OBJECT

public:
    _CurrentConfigNet(QWidget *ownerWindow, QWidget *container, const QFont &font);

    // "%1.%2.%3.%4": the subnet, then the three bytes of a 24-bit identifier, high first.
    static QString netIpText(int subnet, quint32 id);
    static QDateTime minimumDateTime(); // 01.01.2023 00:00:00
    static QDateTime maximumDateTime(); // 31.12.2255 23:59:59, the last the block can hold
    // Shows a time; one that is not set shows the minimum, an earlier one widens the range.
    static void showDateTime(QDateTimeEdit *edit, const QDateTime &time);

    int myDmrId = 1;

    QGridLayout *mainLayout = nullptr;
    QGroupBox *groupIpService = nullptr;
    QLabel *lblConfigNetRadioIp = nullptr;
    QSpinBox *spnConfigNetSubnet = nullptr;
    QSpinBox *spnConfigNetID_RRS_GPS = nullptr;
    QSpinBox *spnConfigNetGpsPort = nullptr;
    QLabel *lblConfigNetRegistrationIp = nullptr;
    QGroupBox *groupRegistration = nullptr;
    QComboBox *comboFirstRegistration = nullptr;
    QComboBox *comboRegistrationAttempts = nullptr;
    QComboBox *comboReplyWait = nullptr;
    QGroupBox *groupGpsCriteria = nullptr;
    QComboBox *comboConfigNetTriggerType = nullptr;
    QSpinBox *spnConfigNetDistance = nullptr;
    QCheckBox *chkConfigNetIsStartTime = nullptr;
    QDateTimeEdit *dteConfigNetStartTime = nullptr;
    QCheckBox *chkConfigNetIsEndTime = nullptr;
    QDateTimeEdit *dteConfigNetEndTime = nullptr;
    QIntervalTime *intervalConfigNetSend = nullptr;
    QIntervalTime *intervalConfigNetMaxSend = nullptr;

public slots:
    void change_my_dmr_id(int value);
    void destroy_model_config_net();
    void on_spnConfigNetSubnet_valueChanged(int value);
    void on_spnConfigNetID_RRS_GPS_valueChanged(int value);
    void on_comboConfigNetTriggerType_activated(int index);
    void on_chkConfigNetIsStartTime_clicked(bool checked);
    void on_chkConfigNetIsEndTime_clicked(bool checked);
    void on_dteConfigNetStartTime_finished();
    void on_dteConfigNetEndTime_finished();
    void change_rrs_gps_ip();

protected:
    bool enableBeforeSetter() const override { return true; }
    void rowShown() override;
    void columnRefreshed(int column) override;

private:
    void refreshEnabledStates();
    // A box clicked by the user: the working copy follows, so the criterion's enabling agrees.
    void timeBoxClicked(int column, bool checked, QDateTimeEdit *own, QDateTimeEdit *other, bool ownIsStart);
    void timeEditFinished(QDateTimeEdit *own, bool ownIsStart);
};
