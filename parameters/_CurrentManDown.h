#pragma once

#include "editing/SingleRecordPanel.h"
#include "parameters/ManDownRecord.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The man-down rows of page "Mandown": alert volume, alarm type, repeat period, blocking time
// and the group of the fall signal's settings, added to the page's layout.
class _CurrentManDown : public SingleRecordPanel<ManDownRecord>
{
    Q_OBJECT

public:
    _CurrentManDown(QWidget *ownerWindow, QWidget *container, QBoxLayout *layout);

    QCheckBox *bySoundLevelBox() const { return chkManDownAmplifire_Event; }
    QSpinBox *volumeSpin() const { return spnVolume; }
    QComboBox *alarmTypeCombo() const { return cmbAlarmType; }
    QSpinBox *repeatPeriodSpin() const { return spnRepeatPeriod; }
    QComboBox *blockingTimeCombo() const { return cmbBlockingTime; }
    QGroupBox *fallSignalBox() const { return groupFallSignal; }
    QComboBox *activationAngleCombo() const { return cmbActivationAngle; }
    QSpinBox *delayBeforeSignalSpin() const { return spnDelayBeforeSignal; }
    QSpinBox *signalDurationSpin() const { return spnSignalDuration; }
    QSpinBox *delayBeforeTransmitSpin() const { return spnDelayBeforeTransmit; }

public slots:
    void destroy_model_mandwon();
    void on_chkManDownAmplifire_Event_clicked(bool checked);

private:
    // label, spacer, then the editors; the widgets are children of parent
    QHBoxLayout *addRow(QBoxLayout *layout, QWidget *parent, const QString &text, std::initializer_list<QWidget *> editors);

    QCheckBox *chkManDownAmplifire_Event = nullptr;
    QSpinBox *spnVolume = nullptr;
    QComboBox *cmbAlarmType = nullptr;
    QSpinBox *spnRepeatPeriod = nullptr;
    QComboBox *cmbBlockingTime = nullptr;
    QGroupBox *groupFallSignal = nullptr;
    QVBoxLayout *fallSignalLayout = nullptr;
    QComboBox *cmbActivationAngle = nullptr;
    QSpinBox *spnDelayBeforeSignal = nullptr;
    QSpinBox *spnSignalDuration = nullptr;
    QSpinBox *spnDelayBeforeTransmit = nullptr;
};
