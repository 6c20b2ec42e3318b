#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class _ClockMonitoring;
class _MonitoringParametr;
class QFont;
class QWidget;

// Page "Параметры": general settings, the station clock and the parameter monitor.
class _ParametrParametr : public QObject
{
    Q_OBJECT

public:
    _ParametrParametr(MyUi_MainWindow *ui, QWidget *contents, const QFont &smallFont, const QFont &pageFont);
    ~_ParametrParametr() override;

    _ClockMonitoring *clockMonitoring() const { return clock.data(); }
    _MonitoringParametr *monitoringParametr() const { return monitoring.data(); }

public slots:
    void on_spnPSh_valueChanged(int value);

private:
    QSharedPointer<_MonitoringParametr> monitoring;
    QSharedPointer<_ClockMonitoring> clock;
    MyUi_MainWindow *ui;
};
