#pragma once

#include <QObject>

class MyUi_MainWindow;
class QFont;
class QPushButton;
class QWidget;

// The "Мониторинг акселерометра:" box of page "Mandown".
class _MonitoringAcselerometrParametr : public QObject
{
    Q_OBJECT

public:
    _MonitoringAcselerometrParametr(MyUi_MainWindow *ui, QWidget *box, const QFont &pageFont);
    ~_MonitoringAcselerometrParametr() override;

    // "Вкл. Мониторинг" / "Откл. Мониторинг"; null until the box is built.
    QPushButton *monitorButton() const { return btnMonitoring; }

private:
    MyUi_MainWindow *ui;
    QPushButton *btnMonitoring = nullptr;
};
