/*
 * Runs the station clock group. A read during a station job goes through ConfigExchange and waits
 * for the result. Polling instead sends a clock request and checks for the answer on a single-shot
 * timer, retrying up to kPollTries times. Both paths end in takeReading, which shows the decoded
 * time and arms the next poll, or else stops polling and warns. Between readings the analog clock
 * runs on its own, and each tick copies its time into the editor.
 */
#include "ui/_ClockMonitoring.h"

#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/ProgressJob.h"
#include "ui/QAnalogClock.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum ClockByte { Hour, Minute, Second, Day, Month, Year, kClockBytes };

const QString kReadFailed = QStringLiteral("Ошибка чтения даты и времени устройства");
const QString kPollTitle = QStringLiteral("Опрос времени");

bool isBcd(quint8 byte)
{
    // Each nibble must be a decimal digit: 0x59 passes, 0x5A fails.
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}
} // namespace

_ClockMonitoring::_ClockMonitoring(MyUi_MainWindow *owner, const StationContext &station, QWidget *contents)
    : QObject(nullptr), ui(owner), station(station)
{
    box = new QGroupBox(contents);
    box->setTitle(QStringLiteral("Регулировка времени"));
    box->setMinimumSize(0, 150);
    gridLayout = new QGridLayout(box);
    gridLayout->setSpacing(6);
    columnLayout = new QVBoxLayout;
    columnLayout->setSpacing(6);

    chkOprosRadio = new QCheckBox(QStringLiteral("Опрос устройства"), box);
    columnLayout->addWidget(chkOprosRadio);

    clock = new QAnalogClock(box);
    clock->setMinimumSize(100, 100);

    dateTime = new QDateTimeEdit(box);
    dateTime->setEnabled(false);
    dateTime->setCalendarPopup(true);
    dateTime->setDisplayFormat(QStringLiteral("dd.MM.yyyy H:mm:ss"));
    dateTime->setDateTime(clock->shownTime);
    columnLayout->addWidget(dateTime);

    pushButton_synchr_and_write = new QPushButton(QStringLiteral("Синхронизировать с ПК"), box);
    pushButton_synchr_and_write->setEnabled(false);
    columnLayout->addWidget(pushButton_synchr_and_write);

    gridLayout->addWidget(clock, 0, 0);
    gridLayout->addLayout(columnLayout, 0, 1);

    answerTimer.setSingleShot(true);

    connect(pushButton_synchr_and_write, SIGNAL(clicked()), this, SLOT(on_pushButton_synchr_and_write_clicked()));
    connect(clock, SIGNAL(Inc_TimeEvent()), this, SLOT(Update_Clock()));
    connect(chkOprosRadio, SIGNAL(toggled(bool)), this, SLOT(on_chkOprosRadio_toggled(bool)));
    connect(&timerOpros, SIGNAL(timeout()), this, SLOT(GetTimeTimerEvent()));
    connect(&answerTimer, &QTimer::timeout, this, &_ClockMonitoring::checkPollAnswer);
}

_ClockMonitoring::~_ClockMonitoring() = default;

int _ClockMonitoring::bcdToInt(quint8 byte)
{
    // 0x47 gives 10 × 4 + 7 = 47, and a byte that is not BCD gives 0.
    return isBcd(byte) ? 10 * (byte >> 4) + (byte & 0x0F) : 0;
}

quint8 _ClockMonitoring::intToBcd(int value)
{
    // 47 gives 4 × 16 + 7 = 0x47, and values outside 0..99 give 0.
    return value >= 0 && value <= 99 ? quint8((value / 10) * 16 + value % 10) : 0;
}

bool _ClockMonitoring::isNoClockMarker(const std::vector<quint8> &bcd)
{
    // Only this exact sequence counts as the station having no clock. It is checked before
    // decoding, because its month 0 would otherwise make it a failed reading.
    return bcd == std::vector<quint8>{0x00, 0x00, 0x00, 0x02, 0x00, 0x00};
}

bool _ClockMonitoring::decodeStationClock(const std::vector<quint8> &bcd, QDateTime &local)
{
    if (bcd.size() != kClockBytes)
        return false;
    for (quint8 byte : bcd)
        if (!isBcd(byte))
            return false;
    // Only two year digits are stored, so the byte 0x35 gives the year 2035.
    const int year = 2000 + bcdToInt(bcd[Year]);
    const int month = bcdToInt(bcd[Month]);
    const int day = bcdToInt(bcd[Day]);
    const QTime time(bcdToInt(bcd[Hour]), bcdToInt(bcd[Minute]), bcdToInt(bcd[Second]));
    const QDate date(year, month, day);
    // QDate and QTime reject values such as day 31 of month 4 or hour 24, so such bytes make the
    // reading fail.
    if (!date.isValid() || !time.isValid())
        return false;
    local = QDateTime(date, time, Qt::UTC).toLocalTime();
    // The station's two-digit year rolls over: keep the shown year within 2000..2099.
    if (local.date().year() > 2099) {
        // The date is rebuilt from the month and day bytes with the local year less 100, then
        // converted again. A day that does not exist in that year, such as 29 February, makes the
        // reading fail.
        const QDate earlier(local.date().year() - 100, month, day);
        if (!earlier.isValid())
            return false;
        local = QDateTime(earlier, time, Qt::UTC).toLocalTime();
    }
    return local.isValid();
}

QByteArray _ClockMonitoring::encodeStationClock(const QDateTime &local)
{
    const QDateTime utc = local.toUTC();
    QByteArray bytes(kClockBytes, '\0');
    bytes[Hour] = char(intToBcd(utc.time().hour()));
    bytes[Minute] = char(intToBcd(utc.time().minute()));
    bytes[Second] = char(intToBcd(utc.time().second()));
    bytes[Day] = char(intToBcd(utc.date().day()));
    bytes[Month] = char(intToBcd(utc.date().month()));
    // Only the last two year digits are kept, so 2035 is stored as 0x35. A year such as 1999 or
    // 2100 gives a value outside 0..99 and is stored as 0.
    bytes[Year] = char(intToBcd((utc.date().year() - 2000) % 256));
    return bytes;
}

bool _ClockMonitoring::linkUsable() const
{
    // The local copy of the shared pointer keeps the link alive while isUsable runs.
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    return link && link->isUsable();
}

bool _ClockMonitoring::readDeviceClock(QProgressDialog *dialog)
{
    if (!dialog) {
        // A poll must not wait with events processed: a job started meanwhile would run
        // nested inside it and share the block layer's timer and the answer slots.
        answerTimer.stop();
        // Each poll starts its try count again, so every poll gets up to kPollTries requests.
        pollTries = 0;
        sendPollRequest();
        return true;
    }
    // The job's reading replaces a poll reading still waiting; it re-arms polling on success.
    answerTimer.stop();
    std::vector<quint8> bcd;
    ProgressJob job(dialog);
    // The exchange reads while the dialog is shown, and through the ProgressJob it reports
    // progress and sees cancellation.
    const bool read = station.exchange->readStationClock(station.link, &job, bcd);
    takeReading(read, bcd, dialog);
    return !dialog->wasCanceled() && linkUsable();
}

void _ClockMonitoring::sendPollRequest()
{
    // The request is counted before it is sent, so the check against kPollTries includes it.
    ++pollTries;
    station.link->requestClock();
    // A write that failed seriously has closed the port, and the closing has stopped polling.
    if (!chkOprosRadio->isChecked() || !linkUsable()) {
        stopClockPolling();
        return;
    }
    // Recorded so that checkPollAnswer can tell whether the port was reopened while it waited.
    askedSession = station.link->portSession();
    answerTimer.start(kPollAnswerMs);
}

void _ClockMonitoring::checkPollAnswer()
{
    // Unchecking the box has already stopped polling, so a late timeout does nothing.
    if (!chkOprosRadio->isChecked())
        return;
    if (!linkUsable()) {
        stopClockPolling();
        return;
    }
    // The request went out on the port before it was opened again: ask the station there.
    if (askedSession != station.link->portSession()) {
        pollTries = 0;
        sendPollRequest();
        return;
    }
    QByteArray answer;
    if (station.link->readAnswer(TV520K_COM_Protocol::AnswerClock, answer) &&
        answer.size() == kClockBytes) {
        takeReading(true, std::vector<quint8>(answer.begin(), answer.end()), nullptr);
        return;
    }
    // With kPollTries at 3, a missing answer after tries 1 and 2 sends another request, and after
    // the third the reading fails.
    if (pollTries < kPollTries) {
        sendPollRequest();
        return;
    }
    takeReading(false, {}, nullptr);
}

void _ClockMonitoring::takeReading(bool read, const std::vector<quint8> &bcd, QProgressDialog *dialog)
{
    QDateTime local;
    if (read && isNoClockMarker(bcd)) {
        if (chkOprosRadio->isChecked()) {
            stopClockPolling();
            // With a job's dialog, nothing is shown here.
            if (!dialog)
                QMessageBox::warning(station.window, kPollTitle, QStringLiteral("Отсутствуют часы"), QMessageBox::Ok);
        }
        return;
    }
    // Bytes that make no real time are a failed reading, not an invalid time on the display.
    if (read && decodeStationClock(bcd, local)) {
        showTime(local);
        if (chkOprosRadio->isChecked()) {
            pushButton_synchr_and_write->setEnabled(true);
            dateTime->setEnabled(true);
            // The next poll comes after kPollMs. GetTimeTimerEvent stops this timer before
            // reading, so polls never overlap.
            timerOpros.start(kPollMs);
        }
        return;
    }
    if (!linkUsable())
        return;
    // A cancelled job shows no read warning.
    if (dialog && !dialog->wasCanceled())
        QMessageBox::warning(dialog, QStringLiteral("Чтение конфигурации"), kReadFailed, QMessageBox::Ok);
    if (chkOprosRadio->isChecked()) {
        stopClockPolling();
        if (!dialog)
            QMessageBox::warning(station.window, kPollTitle, kReadFailed, QMessageBox::Ok);
    }
}

void _ClockMonitoring::showTime(const QDateTime &local)
{
    clock->shownTime = local;
    // Resetting referenceTime makes the analog clock run on from this time, rather than also
    // adding the time that passed before it.
    clock->referenceTime = QDateTime::currentDateTime();
    dateTime->setDateTime(local);
    clock->update();
}

void _ClockMonitoring::stopClockPolling()
{
    timerOpros.stop();
    answerTimer.stop();
    pushButton_synchr_and_write->setEnabled(false);
    dateTime->setEnabled(false);
    // While the box is checked, this emits toggled(false), which calls stopClockPolling again.
    // That second call changes nothing and emits nothing more.
    chkOprosRadio->setChecked(false);
}

void _ClockMonitoring::GetTimeTimerEvent()
{
    // Stopped first so that the repeating timer cannot fire again during the read; a successful
    // reading restarts it.
    timerOpros.stop();
    if (linkUsable())
        readDeviceClock(nullptr);
    else
        stopClockPolling();
}

void _ClockMonitoring::on_chkOprosRadio_toggled(bool checked)
{
    // Checking the box polls at once instead of waiting the first kPollMs.
    if (checked)
        GetTimeTimerEvent();
    else
        stopClockPolling();
}

void _ClockMonitoring::Update_Clock()
{
    // Called on each clock tick, so the editor follows the running clock.
    dateTime->setDateTime(clock->shownTime);
}

void _ClockMonitoring::on_pushButton_synchr_and_write_clicked()
{
    // No answer is awaited, so nothing is waited for: a wait with events processed would let
    // a job run nested inside this slot.
    if (!linkUsable())
        return;
    // The PC time is shown first and then encoded from the clock's shownTime, so the display and
    // the station get the same value.
    showTime(QDateTime::currentDateTime());
    station.link->setStationClock(encodeStationClock(clock->shownTime));
}
