#pragma once

#include <QObject>

class MyUi_MainWindow;
class QCheckBox;
class QProgressDialog;
class QWidget;

// The "Регулировка времени" group: the station clock, read during a station read and polled.
class _ClockMonitoring : public QObject
{
    Q_OBJECT

public:
    _ClockMonitoring(MyUi_MainWindow *ui, QWidget *contents);
    ~_ClockMonitoring() override;

    // With a job's dialog: false only when the job must end (cancelled, or the link unusable).
    bool readDeviceClock(QProgressDialog *dialog);

    // "Опрос устройства"; null until the group is built.
    QCheckBox *pollBox() const { return chkOprosRadio; }

private:
    MyUi_MainWindow *ui;
    QCheckBox *chkOprosRadio = nullptr;
};
