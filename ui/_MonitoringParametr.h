#pragma once

#include "ui/StationContext.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <vector>

class MyUi_MainWindow;
class _ParametrVariableMonitoring;
class QCheckBox;
class QFont;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The "Мониторинг:" group: five station values sampled every second, charted and logged.
class _MonitoringParametr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;
    static constexpr int kValues = 5;
    // Ticks that find all answers missing before the station counts as silent.
    static constexpr int kSilentTicks = 3;

    _MonitoringParametr(MyUi_MainWindow *ui, const StationContext &station, QWidget *contents, const QFont &pageFont);
    ~_MonitoringParametr() override;

    QGroupBox *groupBox() const { return box; }
    // The start/stop button (its caption shows the state); null until the group is built.
    QPushButton *monitorButton() const { return pushButton; }
    bool isRunning() const { return running; }
    QCheckBox *thresholdBox() const { return chkThreshold; }
    QCheckBox *logBox() const { return chkLog; }
    QGraphicsLineItem *thresholdLine() const { return lineThreshold; }
    const std::vector<QSharedPointer<_ParametrVariableMonitoring>> &values() const { return variables; }
    const QTimer &tickTimer() const { return timer; }

    // The log line of one sample taken at a local time, "\r\n" included.
    static QByteArray logLine(const QDateTime &time, const std::vector<quint8> &sample);

public slots:
    void on_pushButton_clicked();
    void Monitoring_Timer_Event();
    void on_checkBox_toggled(bool checked);

private:
    void setRunning(bool on);
    void buildChart();
    void stop();
    bool linkUsable() const;
    bool takeSample(std::vector<quint8> &sample);
    void chartSample(const std::vector<quint8> &sample);
    void appendLog(const std::vector<quint8> &sample);

    QGroupBox *box = nullptr;
    QVBoxLayout *boxLayout = nullptr;
    QHBoxLayout *rowLayout = nullptr;
    QGridLayout *chartGrid = nullptr;
    QHBoxLayout *xAxisLayout = nullptr;
    QVBoxLayout *yAxisLayout = nullptr;
    QGraphicsView *view = nullptr;
    QVBoxLayout *controlLayout = nullptr;
    std::vector<QSharedPointer<_ParametrVariableMonitoring>> variables;
    QCheckBox *chkThreshold = nullptr;
    QCheckBox *chkLog = nullptr;
    QPushButton *pushButton = nullptr;
    QGraphicsScene *scene = nullptr;
    QGraphicsLineItem *lineThreshold = nullptr;
    MyUi_MainWindow *ui;
    StationContext station;
    bool running = false;
    QTimer timer;
    qint32 noAnswerCount = 0;
    // The port session of the run's last request. The run's first tick, and the first after the
    // port was opened again, only ask: the slots hold the previous run's answers, or cleared zeros.
    quint32 askedSession = 0;
    // A failed log append is reported once per run.
    bool logFailureShown = false;
};
