#pragma once

#include "ui/StationContext.h"

#include <QObject>
#include <QTimer>
#include <array>

class MyUi_MainWindow;
class QFont;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPen;
class QPushButton;
class QScrollArea;
class QString;
class QWidget;

// The "Мониторинг акселерометра:" box of page "Mandown": the three axes once a second, as
// values in g and as a box in an oblique three-axis view.
class _MonitoringAcselerometrParametr : public QObject
{
    Q_OBJECT

public:
    // Axes in the order the station sends them.
    enum Axis { AxisZ, AxisX, AxisY, AxisCount };
    static constexpr int kLineItems = 13;

    _MonitoringAcselerometrParametr(MyUi_MainWindow *ui, const StationContext &station, QWidget *box, const QFont &pageFont);
    ~_MonitoringAcselerometrParametr() override;

    // The start/stop button; its caption shows the state.
    QPushButton *monitorButton() const { return pushButton_2; }
    bool isRunning() const { return running; }
    QLineEdit *valueField(Axis axis) const { return fields[size_t(axis)]; }
    // 0 the resultant, 1..9 the dotted box edges, 10..12 the components along X, Z and Y.
    QGraphicsLineItem *boxLine(int index) const { return lines[size_t(index)]; }
    QGraphicsView *view() const { return graphicsView; }
    const QTimer &tickTimer() const { return timer; }

    // A sign-corrected axis value (32767 = 2 g) as the field shows it.
    static QString valueText(qint16 value);

    void addArrowLine(double x1, double y1, double x2, double y2, double halfWidth, double length,
                      bool arrowAtStart, bool arrowAtEnd, const QPen &pen);

public slots:
    void on_pushButton_2_clicked();
    void Acs_Timer_Event();

private:
    void setRunning(bool on);
    void buildScene();
    void stopMonitor();
    void showZeros();
    // The fields and the box for sign-corrected axis values, in answer order.
    void showSample(const std::array<qint16, AxisCount> &values);
    QHBoxLayout *addValueRow(const QString &label, Axis axis, const QFont &pageFont);

    QHBoxLayout *outerLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;
    QPushButton *pushButton_2 = nullptr;
    std::array<QLabel *, AxisCount> labels{};
    std::array<QLineEdit *, AxisCount> fields{};
    QGraphicsView *graphicsView = nullptr;
    MyUi_MainWindow *ui;
    StationContext station;
    bool running = false;
    QGraphicsScene *scene = nullptr;
    int sceneWidth = 0;
    int sceneHeight = 0;
    double extentZ = 0;
    double extentX = 0;
    double extentY = 0;
    std::array<QGraphicsLineItem *, kLineItems> lines{};
    QTimer timer;
    int noAnswerCount = 0;
    // The port session of the last request: a tick in another one (the first ever, or the first
    // after the port was opened again) only asks, since the slot then holds cleared zeros.
    quint32 askedSession = 0;
};
