#pragma once

#include <QObject>

class MyUi_MainWindow;
class QFont;
class QPushButton;
class QWidget;

// Page "ГЛОНАСС+GPS": the receiver's fix, satellites, sky view and NMEA log.
class _GPSParametr : public QObject
{
    Q_OBJECT

public:
    _GPSParametr(MyUi_MainWindow *ui, QWidget *page, const QFont &smallFont, const QFont &pageFont);
    ~_GPSParametr() override;

    // "Вкл. Мониторинг" / "Откл. Мониторинг"; null until the page is built.
    QPushButton *monitorButton() const { return btnMonitoring; }

private:
    MyUi_MainWindow *ui;
    QPushButton *btnMonitoring = nullptr;
};
