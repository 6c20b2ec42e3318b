/*
 * Declares the page object. It owns the clock, the monitor, the sound-event model and the sound
 * panel through shared pointers, while its layouts and group boxes are Qt children or layout items
 * of the page's contents. The accessors hand out raw pointers that stay valid while the page's own
 * reference keeps each object alive.
 */
#pragma once

#include "ui/StationContext.h"

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class _ClockMonitoring;
class _MonitoringParametr;
class _CurrentSoundEvent;
class _SoundEventModel;
class QFont;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// Page "Параметры": general settings, the station clock and the parameter monitor.
class _ParametrParametr : public QObject
{
    Q_OBJECT

public:
    _ParametrParametr(MyUi_MainWindow *ui, const StationContext &station, QWidget *contents, const QFont &smallFont, const QFont &pageFont);
    ~_ParametrParametr() override;

    _ClockMonitoring *clockMonitoring() const { return clock.data(); }
    _MonitoringParametr *monitoringParametr() const { return monitoring.data(); }
    QGroupBox *generalBox() const { return groupGeneral; }
    QGroupBox *soundEventBox() const { return groupSoundEvents; }
    _SoundEventModel *soundEventModel() const { return soundModel.data(); }
    _CurrentSoundEvent *soundEventPanel() const { return soundPanel.data(); }

public slots:
    // Connected in setupModel to the general settings' spnPSh_valueChanged(int), so its signature
    // must keep matching that SLOT string.
    void on_spnPSh_valueChanged(int value);

private:
    void setupModel();

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGroupBox *groupGeneral = nullptr;
    QGroupBox *groupSoundEvents = nullptr;
    QGridLayout *soundEventLayout = nullptr;
    QSharedPointer<_MonitoringParametr> monitoring;
    QSpacerItem *horizontalSpacer = nullptr;
    QSharedPointer<_ClockMonitoring> clock;
    QSpacerItem *verticalSpacer = nullptr;
    MyUi_MainWindow *ui;
    StationContext station;
    // Members are destroyed in reverse declaration order: soundPanel's reference goes first, then
    // soundModel's, then clock's, and monitoring's last.
    QSharedPointer<_SoundEventModel> soundModel;
    QSharedPointer<_CurrentSoundEvent> soundPanel;
};
