#pragma once

#include "ui/StationContext.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <vector>

class MyUi_MainWindow;
class QAnalogClock;
class QCheckBox;
class QDateTimeEdit;
class QGridLayout;
class QGroupBox;
class QProgressDialog;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The "Регулировка времени" group: the station clock, read during a station read and polled.
// The station keeps UTC in six packed-BCD bytes hh mm ss DD MM YY; the group shows local time.
class _ClockMonitoring : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 5000;
    // One poll try: the request's pause and the clock's answer time.
    static constexpr int kPollAnswerMs = 150;
    static constexpr int kPollTries = 3;

    _ClockMonitoring(MyUi_MainWindow *ui, const StationContext &station, QWidget *contents);
    ~_ClockMonitoring() override;

    static int bcdToInt(quint8 byte);
    static quint8 intToBcd(int value);
    static bool isNoClockMarker(const std::vector<quint8> &bcd);
    // Local time of the six station bytes; false when they do not make a real date and time.
    static bool decodeStationClock(const std::vector<quint8> &bcd, QDateTime &local);
    // The six bytes of a local time, in UTC.
    static QByteArray encodeStationClock(const QDateTime &local);

    // With a job's dialog: false only when the job must end (cancelled, or the link unusable).
    // Without one (a poll) the reading goes on asynchronously and the result is true.
    bool readDeviceClock(QProgressDialog *dialog);
    void stopClockPolling();

    QGroupBox *groupBox() const { return box; }
    // "Опрос устройства"; null until the group is built.
    QCheckBox *pollBox() const { return chkOprosRadio; }
    QAnalogClock *analogClock() const { return clock; }
    QDateTimeEdit *dateTimeEdit() const { return dateTime; }
    QPushButton *syncButton() const { return pushButton_synchr_and_write; }
    const QTimer &pollTimer() const { return timerOpros; }
    // A poll reading is waiting for the station's answer.
    bool isPollWaiting() const { return answerTimer.isActive(); }

public slots:
    void GetTimeTimerEvent();
    void on_chkOprosRadio_toggled(bool checked);
    void Update_Clock();
    void on_pushButton_synchr_and_write_clicked();

private slots:
    void checkPollAnswer();

private:
    bool linkUsable() const;
    void sendPollRequest();
    void takeReading(bool read, const std::vector<quint8> &bcd, QProgressDialog *dialog);
    void showTime(const QDateTime &local);

    QGroupBox *box = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *columnLayout = nullptr;
    QCheckBox *chkOprosRadio = nullptr;
    QAnalogClock *clock = nullptr;
    QDateTimeEdit *dateTime = nullptr;
    QPushButton *pushButton_synchr_and_write = nullptr;
    MyUi_MainWindow *ui;
    StationContext station;
    QTimer timerOpros;
    // The poll's answer check: single-shot, so no wait nests a job inside the poll.
    QTimer answerTimer;
    int pollTries = 0;
    // The port session of the poll's request: once the port is opened again, the slot holds
    // cleared zeros instead of an answer to it.
    quint32 askedSession = 0;
};
