#pragma once

#include <QObject>

class MyUi_MainWindow;
class QFont;
class QPushButton;
class QWidget;

// The "Мониторинг:" group: five station values sampled every second, charted and logged.
class _MonitoringParametr : public QObject
{
    Q_OBJECT

public:
    _MonitoringParametr(MyUi_MainWindow *ui, QWidget *contents, const QFont &pageFont);
    ~_MonitoringParametr() override;

    // "Вкл. Мониторинг" / "Откл. Мониторинг"; null until the group is built.
    QPushButton *monitorButton() const { return btnMonitoring; }

private:
    MyUi_MainWindow *ui;
    QPushButton *btnMonitoring = nullptr;
};
