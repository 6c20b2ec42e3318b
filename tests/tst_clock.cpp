/*
 * Qt test suite that drives the station clock group against a simulated station, with TZ switched
 * per test through POSIX zone strings. It checks several things: the BCD helpers; decoding the
 * station's six UTC bytes into local time; polling through the check box and its five-second
 * timer; syncing the PC time to the station as UTC; failures reported in message boxes; and port
 * close or reopen during a poll. It also checks that reads started from timers inside a poll do
 * not nest, and how the analog face renders. Each test gets a fresh Station from init(), and
 * cleanup() destroys it and restores the TZ captured in initTestCase().
 */
#include "link/ConfigExchange.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/QAnalogClock.h"
#include "ui/_ClockMonitoring.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <ctime>
#include <memory>

// Needed so std::vector<quint8> can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<quint8>)

namespace {
// POSIX TZ strings invert the sign, so "-3" here means three hours ahead of UTC.
const char *const kMoscow = "MSK-3";                       // UTC+3, no daylight saving
// The rule fields mean: summer time starts on the last Sunday of March (M3.5.0) and ends on the
// last Sunday of October at 03:00 (M10.5.0/3).
const char *const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3"; // UTC+1, UTC+2 in summer

void setTimeZone(const char *tz)
{
    qputenv("TZ", tz);
    // tzset() makes the C runtime reread TZ, so local-time conversions made after this call use
    // the new zone.
    tzset();
}

std::vector<quint8> bytes(const char *hex)
{
    // Each hex pair becomes one byte, so "120000150624" yields six bytes 0x12 0x00 0x00 0x15 0x06
    // 0x24.
    const QByteArray b = QByteArray::fromHex(hex);
    return std::vector<quint8>(b.begin(), b.end());
}

// A local wall-clock reading, made after the test has set its zone (QDateTime keeps the
// offset of the zone it was made in).
QDateTime wallClock(const QString &iso)
{
    return QDateTime::fromString(iso, Qt::ISODate);
}

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    // Built explicitly as local time, so the result depends on the TZ set by the test at the
    // moment of the call.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}
} // namespace

// The station clock group against the simulated station: decoding, polling, syncing.
class ClockTest : public QObject
{
    Q_OBJECT

    struct Station : StationWindow {
        _ClockMonitoring *clock() const { return window->uiObject()->clockMonitoring(); }
        QCheckBox *pollBox() const { return clock()->pollBox(); }
        // Counts the simulator's logged requests with code 0x21; one poll of a silent station is
        // expected to leave three of them.
        int clockRequests() const { return sim.requestsWithCode(0x21).size(); }
    };

    std::unique_ptr<Station> station;
    // Holds the TZ from before any test ran; a null value means the variable was unset.
    QByteArray savedTz;

    // The analog clock moves the date-time field once a second; a test that compares the field
    // across a poll holds it still, so only a reading could change it.
    void holdTheClockStill()
    {
        // Stops every QTimer owned by the analog clock, which includes its once-a-second tick.
        for (QTimer *tick : station->clock()->analogClock()->findChildren<QTimer *>())
            tick->stop();
    }

    // Checks "Опрос устройства" and waits until the reading has ended one way or the other.
    void poll()
    {
        station->pollBox()->setChecked(true);
        // QTRY keeps the event loop running for up to 2000 ms until the poll stops waiting,
        // whether it succeeded or failed.
        QTRY_VERIFY_WITH_TIMEOUT(!station->clock()->isPollWaiting(), 2000);
    }

private slots:
    void initTestCase() { savedTz = qgetenv("TZ"); }
    void init()
    {
        // A new station per test means simulator settings, request logs and recorded boxes never
        // carry over between tests.
        station = std::make_unique<Station>();
        QVERIFY(station->window->protocolLink()->isUsable());
        QVERIFY(station->clock());
    }
    void cleanup()
    {
        station.reset();
        // isNull tells an unset TZ from an empty one, so a variable that was unset is unset again
        // rather than set to an empty string.
        if (savedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedTz);
        tzset();
    }

    void bcdConversions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bcd");
        QTest::newRow("59") << 59 << 0x59;
        QTest::newRow("99") << 99 << 0x99;
        QTest::newRow("0") << 0 << 0x00;
        // Values outside 0..99 cannot be encoded, and the test expects intToBcd to return 0x00 for
        // them.
        QTest::newRow("100 does not fit") << 100 << 0x00;
        QTest::newRow("negative does not fit") << -1 << 0x00;
    }
    void bcdConversions()
    {
        QFETCH(int, value);
        QFETCH(int, bcd);
        QCOMPARE(int(_ClockMonitoring::intToBcd(value)), bcd);
        // The round trip is checked only for values that fit, because 0x00 decodes to 0, not back
        // to 100 or -1.
        if (value >= 0 && value <= 99)
            QCOMPARE(_ClockMonitoring::bcdToInt(quint8(bcd)), value);
    }

    void nibbleAboveNineReadsAsZero()
    {
        // 0x1A has a low nibble above 9 and 0xA1 a high one; either way the whole byte decodes to
        // 0.
        QCOMPARE(_ClockMonitoring::bcdToInt(0x1A), 0);
        QCOMPARE(_ClockMonitoring::bcdToInt(0xA1), 0);
    }

    void stationUtcIsShownInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<std::vector<quint8>>("bcd");
        QTest::addColumn<QString>("shown");
        // Bytes are hour, minute, second, day, month, year-2000, all in UTC: 12:00:00 on
        // 15.06.2024 UTC plus three hours shows as 15:00.
        QTest::newRow("UTC+3") << QByteArray(kMoscow) << bytes("120000150624") << QStringLiteral("2024-06-15T15:00:00");
        // 23:59:58 UTC on 31.12.2099 plus three hours is 2100-01-01 02:59:58; the two-digit year
        // leaves only 00, which is shown as 2001.
        QTest::newRow("UTC+3, local year 2100 goes back a century")
            << QByteArray(kMoscow) << bytes("235958311299") << QStringLiteral("2001-01-01T02:59:58");
        QTest::newRow("CET winter") << QByteArray(kCentralEurope) << bytes("120000150124") << QStringLiteral("2024-01-15T13:00:00");
        QTest::newRow("CEST summer") << QByteArray(kCentralEurope) << bytes("120000150624")
                                     << QStringLiteral("2024-06-15T14:00:00");
        // 00:30 UTC on the change day is still winter time, so UTC+1 gives 01:30; the next row's
        // 01:30 UTC falls after the change, so UTC+2 gives 03:30.
        QTest::newRow("CET, last hour before the change")
            << QByteArray(kCentralEurope) << bytes("003000310324") << QStringLiteral("2024-03-31T01:30:00");
        QTest::newRow("CEST, first hour after the change")
            << QByteArray(kCentralEurope) << bytes("013000310324") << QStringLiteral("2024-03-31T03:30:00");
    }
    void stationUtcIsShownInLocalTime()
    {
        QFETCH(QByteArray, tz);
        QFETCH(std::vector<quint8>, bcd);
        QFETCH(QString, shown);
        // The zone is set before wallClock() builds the expected value, so both sides use the same
        // offset.
        setTimeZone(tz.constData());
        const QDateTime expected = wallClock(shown);
        station->sim.setClockBytes(QByteArray(reinterpret_cast<const char *>(bcd.data()), int(bcd.size())));
        poll();
        // A good reading raises no message box and leaves polling switched on.
        QCOMPARE(station->boxes.count(), 0);
        QVERIFY(station->pollBox()->isChecked());
        QCOMPARE(station->clock()->analogClock()->shownTime, expected);
        // The analog clock and the date-time field must both show the decoded local time.
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), expected);
        QVERIFY(station->clock()->dateTimeEdit()->isEnabled());
        QVERIFY(station->clock()->syncButton()->isEnabled());
    }

    void successfulPollRearmsTheFiveSecondTimer()
    {
        // Any reading that succeeds will do; the test is about the timer that follows it.
        station->sim.setClockMode(StationSimulator::PcClock);
        poll();
        QVERIFY(station->pollBox()->isChecked());
        QVERIFY(station->clock()->pollTimer().isActive());
        // Only a successful poll starts the timer, and it is rearmed at 5000 ms.
        QCOMPARE(station->clock()->pollTimer().interval(), 5000);
        QCOMPARE(station->clockRequests(), 1);
        // The tick itself, without waiting five seconds.
        station->clock()->GetTimeTimerEvent();
        QTRY_COMPARE_WITH_TIMEOUT(station->clockRequests(), 2, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(station->clock()->pollTimer().isActive(), 2000);
    }

    void clockRunsOnWithThePcClock()
    {
        const QDateTime start = local(2024, 6, 15, 12, 0, 0);
        QAnalogClock *clock = station->clock()->analogClock();
        clock->shownTime = start;
        // The reference is placed 1.5 s in the past, so one Inc_Time call is expected to add the
        // real elapsed time, not one fixed second; the 2500 ms upper bound allows for scheduling
        // delays.
        clock->referenceTime = QDateTime::currentDateTime().addMSecs(-1500);
        QSignalSpy ticks(clock, SIGNAL(Inc_TimeEvent()));
        clock->Inc_Time();
        QCOMPARE(ticks.count(), 1);
        const qint64 advanced = start.msecsTo(clock->shownTime);
        QVERIFY2(advanced >= 1500 && advanced < 2500, qPrintable(QString::number(advanced)));
        // The date-time field follows the analog clock on every tick.
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), clock->shownTime);
    }

    void syncSendsThePcTimeInUtc()
    {
        setTimeZone(kCentralEurope);
        // The sync button is used only after a poll has succeeded, which is when the test expects
        // it to be enabled.
        poll();
        station->clock()->syncButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(station->sim.clockSets().size(), 1, 2000);
        const QByteArray set = station->sim.clockSets().first();
        QCOMPARE(set.size(), 6);
        auto b = [&](int i) { return _ClockMonitoring::bcdToInt(quint8(set[i])); };
        // The six bytes are decoded back in the same order as a reading: b(0..2) are the time and
        // b(3..5) the date.
        const QDateTime sent(QDate(2000 + b(5), b(4), b(3)), QTime(b(0), b(1), b(2)), Qt::UTC);
        QVERIFY(sent.isValid());
        // Within two seconds of the current UTC, so the sent time is UTC and not the CET/CEST wall
        // clock.
        QVERIFY2(qAbs(sent.secsTo(QDateTime::currentDateTimeUtc())) <= 2, qPrintable(sent.toString(Qt::ISODate)));
        QCOMPARE(station->boxes.count(), 0);
    }

    void syncBytes_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("pc");
        QTest::addColumn<QByteArray>("sent");
        // 01:30 on 10.03 at UTC+3 is 22:30 UTC on the 9th, so the day byte is 0x09.
        QTest::newRow("UTC+3, day before in UTC") << QByteArray(kMoscow) << QStringLiteral("2024-03-10T01:30:00")
                                                  << QByteArray::fromHex("223000090324");
        QTest::newRow("CEST summer") << QByteArray(kCentralEurope) << QStringLiteral("2024-07-01T10:00:00")
                                     << QByteArray::fromHex("080000010724");
        // 12:00 at UTC+3 is 09:00 UTC, and the year 2100 is sent as 00.
        QTest::newRow("year past 2099") << QByteArray(kMoscow) << QStringLiteral("2100-06-01T12:00:00")
                                        << QByteArray::fromHex("090000010600");
    }
    void syncBytes()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, pc);
        QFETCH(QByteArray, sent);
        setTimeZone(tz.constData());
        // The bytes are compared as spaced hex so that a mismatch prints readably.
        QCOMPARE(_ClockMonitoring::encodeStationClock(wallClock(pc)).toHex(' '), sent.toHex(' '));
    }

    void syncWithThePortClosedSendsNothing()
    {
        const QDateTime before = station->clock()->analogClock()->shownTime;
        station->window->EnDisCOMPort(false);
        // The slot is called directly with the port closed; nothing is sent, the shown time stays
        // the same and no box appears.
        station->clock()->on_pushButton_synchr_and_write_clicked();
        QCOMPARE(station->clock()->analogClock()->shownTime, before);
        QCOMPARE(station->boxes.count(), 0);
    }

    void undecodableBytesAreAFailedReading_data()
    {
        QTest::addColumn<std::vector<quint8>>("bcd");
        QTest::newRow("nibble above 9") << bytes("121A00150624");
        QTest::newRow("month 0") << bytes("120000150024");
        QTest::newRow("day 32") << bytes("120000320624");
        // Every field is in range, but 30 February is not a date, so the whole set of bytes fails
        // to decode.
        QTest::newRow("30 February") << bytes("120000300224");
        QTest::newRow("hour 24") << bytes("240000150624");
        QTest::newRow("second 60") << bytes("120060150624");
    }
    void undecodableBytesAreAFailedReading()
    {
        QFETCH(std::vector<quint8>, bcd);
        QDateTime decoded;
        // The static decoder rejects the bytes first; the rest of the test checks how a live poll
        // handles the same bytes.
        QVERIFY(!_ClockMonitoring::decodeStationClock(bcd, decoded));

        // The clock is held still so the date-time field could change only through a reading.
        holdTheClockStill();
        const QDateTime before = station->clock()->dateTimeEdit()->dateTime();
        station->sim.setClockBytes(QByteArray(reinterpret_cast<const char *>(bcd.data()), int(bcd.size())));
        poll();
        // A failed reading unchecks the poll box and shows one error box, leaving both clock
        // widgets as they were.
        QVERIFY(!station->pollBox()->isChecked());
        QCOMPARE(station->boxes.count(), 1);
        QCOMPARE(station->boxes.boxes().first().title, QStringLiteral("Опрос времени"));
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Ошибка чтения даты и времени устройства"));
        QVERIFY(station->clock()->analogClock()->shownTime.isValid());
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), before);
    }

    void stationWithoutClockStopsPolling()
    {
        station->sim.setClockMode(StationSimulator::NoClock);
        holdTheClockStill();
        const QDateTime before = station->clock()->dateTimeEdit()->dateTime();
        poll();
        QVERIFY(!station->pollBox()->isChecked());
        QVERIFY(!station->clock()->pollTimer().isActive());
        // With no clock on the station, polling stops, the timer stays off and syncing is
        // disabled.
        QVERIFY(!station->clock()->syncButton()->isEnabled());
        QCOMPARE(station->boxes.count(), 1);
        const MessageBoxWatcher::Box box = station->boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Опрос времени"));
        QCOMPARE(box.text, QStringLiteral("Отсутствуют часы"));
        // Outside a read job, the warning is parented to the main window.
        QCOMPARE(box.parent, station->window.get());
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), before);
    }

    void stationWithoutClockDuringAReadShowsNothing()
    {
        station->sim.setClockMode(StationSimulator::NoClock);
        QProgressDialog dialog;
        // Inside a read job, a station without a clock does not end the job and shows no box.
        QVERIFY(station->clock()->readDeviceClock(&dialog));
        QCOMPARE(station->boxes.count(), 0);
    }

    void silentStationUnchecksThePollBox()
    {
        station->sim.setClockMode(StationSimulator::SilentClock);
        poll();
        QVERIFY(!station->pollBox()->isChecked());
        // One poll of a silent station is expected to send three clock requests before it gives
        // up.
        QCOMPARE(station->clockRequests(), 3);
        QCOMPARE(station->boxes.count(), 1);
        const MessageBoxWatcher::Box box = station->boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Опрос времени"));
        QCOMPARE(box.text, QStringLiteral("Ошибка чтения даты и времени устройства"));
        QCOMPARE(box.parent, station->window.get());
    }

    void silentStationDuringAReadWarnsOnItsDialog()
    {
        station->sim.setClockMode(StationSimulator::SilentClock);
        QProgressDialog dialog;
        // The job goes on, but the warning uses the read job's title and is parented to the job's
        // dialog.
        QVERIFY(station->clock()->readDeviceClock(&dialog));
        QCOMPARE(station->boxes.count(), 1);
        QCOMPARE(station->boxes.boxes().first().title, QStringLiteral("Чтение конфигурации"));
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Ошибка чтения даты и времени устройства"));
        QCOMPARE(station->boxes.boxes().first().parent, &dialog);
    }

    void readEndsTheJobWhenCancelledOrThePortIsGone()
    {
        QProgressDialog dialog;
        dialog.cancel();
        // A cancelled dialog ends the job, and so does a closed port; neither case shows a box.
        QVERIFY(!station->clock()->readDeviceClock(&dialog));
        QProgressDialog second;
        station->window->EnDisCOMPort(false);
        QVERIFY(!station->clock()->readDeviceClock(&second));
        QCOMPARE(station->boxes.count(), 0);
    }

    void closingThePortStopsPollingSilently()
    {
        // An 80 ms delay keeps the poll waiting long enough for the port to be closed under it.
        station->sim.setClockDelay(80);
        station->pollBox()->setChecked(true);
        QVERIFY(station->clock()->isPollWaiting());
        station->window->EnDisCOMPort(false);
        QVERIFY(!station->pollBox()->isChecked());
        QVERIFY(!station->clock()->isPollWaiting());
        // Waiting past the delay means a late answer, if one were handled, would have shown up as
        // a box.
        QTest::qWait(300);
        QCOMPARE(station->boxes.count(), 0);
    }

    // Opening the port again while a poll waits clears the slot, which is no reading: the
    // station on the reopened port is asked again and its time shown.
    void reopenWhileAPollWaitsAsksTheStationAgain()
    {
        station->sim.setClockBytes(QByteArray::fromHex("120000150624"));
        holdTheClockStill();
        station->pollBox()->setChecked(true);
        QVERIFY(station->sim.waitForRequests(0x21, 1, 1000));
        QVERIFY(station->clock()->isPollWaiting());
        // The log is cleared so that the count taken after reopening covers only the new request.
        station->sim.clearRequests();
        station->window->EnDisCOMPort(true);
        QTRY_VERIFY_WITH_TIMEOUT(station->clock()->pollTimer().isActive(), 2000);
        QVERIFY(station->pollBox()->isChecked());
        QCOMPARE(station->clockRequests(), 1);
        // The bytes mean 12:00 UTC, so the expected value is that instant converted to whatever
        // zone the test runs in.
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), QDateTime(QDate(2024, 6, 15), QTime(12, 0), Qt::UTC).toLocalTime());
        QCOMPARE(station->boxes.count(), 0);
    }

    // A poll whose request meets a pulled cable ends with the polling it stopped.
    void pollWhoseRequestClosesThePortEndsThere()
    {
        station->sim.closeMaster();
        station->pollBox()->setChecked(true);
        // The failed request leaves the port closed, polling off, no waiting slot and no timer,
        // with one COM-port error box.
        QVERIFY(!station->window->protocolLink()->isPortOpen());
        QVERIFY(!station->pollBox()->isChecked());
        QVERIFY(!station->clock()->isPollWaiting());
        QVERIFY(!station->clock()->pollTimer().isActive());
        QCOMPARE(station->boxes.count(), 1);
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Ошибка при работе COM порта"));
    }

    void blockReadStartedByATimerDuringAPollDoesNotNest()
    {
        station->sim.setClockBytes(QByteArray::fromHex("120000150624"));
        station->sim.setClockDelay(80);
        bool pollReturned = false;
        bool nested = true;
        bool read = false;
        std::vector<quint8> bcd;
        MainWindow *w = station->window.get();
        // The zero-delay timer fires only when an event loop runs; if setChecked spun one, the
        // lambda would run before pollReturned is set and nested would stay true.
        QTimer::singleShot(0, [&] {
            nested = !pollReturned;
            // A block read with no dialog, started while the poll's own request is still waiting
            // for its answer.
            read = w->configExchange().readStationClock(w->protocolLink(), nullptr, bcd);
        });
        station->pollBox()->setChecked(true);
        pollReturned = true;
        QVERIFY(station->clock()->isPollWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(read, 2000);
        QVERIFY(!nested);
        QCOMPARE(bcd, bytes("120000150624"));
        // The poll still completes after the block read and stays checked.
        QTRY_VERIFY_WITH_TIMEOUT(!station->clock()->isPollWaiting(), 2000);
        QVERIFY(station->pollBox()->isChecked());
        QCOMPARE(station->boxes.count(), 0);
    }

    void readJobDuringAPollShowsItsReading()
    {
        setTimeZone(kMoscow);
        station->sim.setClockBytes(QByteArray::fromHex("120000150624"));
        station->sim.setClockDelay(80);
        QProgressDialog dialog;
        bool pollReturned = false;
        bool nested = true;
        bool jobGoesOn = false;
        bool done = false;
        QTimer::singleShot(0, [&] {
            nested = !pollReturned;
            // The read job's reading must be the one shown: 12:00 UTC at UTC+3 is 15:00.
            jobGoesOn = station->clock()->readDeviceClock(&dialog);
            done = true;
        });
        station->pollBox()->setChecked(true);
        pollReturned = true;
        QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
        QVERIFY(!nested);
        QVERIFY(jobGoesOn);
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime(), local(2024, 6, 15, 15, 0, 0));
        QCOMPARE(station->clock()->analogClock()->shownTime, local(2024, 6, 15, 15, 0, 0));
        // The wait lets the poll's delayed answer arrive, which must add no box.
        QTest::qWait(300);
        QCOMPARE(station->boxes.count(), 0);
    }

    void stationReadStartedByATimerDuringAPollDoesNotNest()
    {
        setTimeZone(kMoscow);
        // The simulator is loaded with block data so the full read action has something to read.
        ConfigFixture::load(station->sim, ConfigFixture::stationBlocks(ConfigFixture::small()), 0);
        station->sim.setClockBytes(QByteArray::fromHex("120000150624"));
        station->sim.setClockDelay(80);
        bool pollReturned = false;
        bool nested = true;
        bool done = false;
        QTimer::singleShot(0, [&] {
            nested = !pollReturned;
            station->window->on_action_read_triggered();
            done = true;
        });
        station->pollBox()->setChecked(true);
        pollReturned = true;
        QVERIFY(station->clock()->isPollWaiting());
        // The full read takes longer than a single clock read, hence the 10-second timeout.
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(!nested);
        QVERIFY(!station->window->isBusy());
        // The job stopped polling before it read the clock with its dialog.
        QVERIFY(!station->pollBox()->isChecked());
        QVERIFY(!station->clock()->isPollWaiting());
        // The clocks have run on from the job's reading while the blocks were read.
        const qint64 since = local(2024, 6, 15, 15, 0, 0).secsTo(station->clock()->analogClock()->shownTime);
        // The clocks keep running after the job's 15:00 reading while the blocks are read, so up
        // to 15 s of drift is allowed.
        QVERIFY2(since >= 0 && since < 15, qPrintable(QString::number(since)));
        QCOMPARE(station->clock()->dateTimeEdit()->dateTime().date(), QDate(2024, 6, 15));
        QCOMPARE(station->boxes.count(), 1);
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Данные успешно считаны"));
        QTest::qWait(300);
        // Only the success box appears, and the abandoned poll adds none later.
        QCOMPARE(station->boxes.count(), 1);
    }

    void faceIsWholeAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("100") << QSize(100, 100);
        QTest::newRow("200") << QSize(200, 200);
        QTest::newRow("320") << QSize(320, 320);
        QTest::newRow("wide") << QSize(300, 150);
        QTest::newRow("tall") << QSize(150, 300);
    }
    void faceIsWholeAtEverySize()
    {
        QFETCH(QSize, size);
        QAnalogClock clock;
        clock.resize(size);
        clock.shownTime = local(2024, 6, 15, 0, 0, 0);
        QImage image(size, QImage::Format_ARGB32);
        const QColor background(0, 200, 0);
        image.fill(background);
        // Only children are drawn, with no window background, so pixels outside the face keep the
        // green fill.
        clock.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

        const int side = qMin(size.width(), size.height());
        const QPoint centre(size.width() / 2, size.height() / 2);
        auto at = [&](double ux, double uy) {
            // Maps a point on a 200-unit square centred in the widget; at 300x150, side is 150 and
            // at(-95, -95) gives (150-71, 75-71) = (79, 4).
            return QPoint(centre.x() + int(ux * side / 200.0), centre.y() + int(uy * side / 200.0));
        };
        // Outside the face: the widget's corners and the square's corners.
        for (const QPoint &p : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1), at(-95, -95), at(95, 95)})
            QCOMPARE(image.pixelColor(p), background);
        // Inside it, clear of hands and marks: white.
        for (const QPoint &p : {at(-80, 0), at(0, 80), at(60, 30)})
            QCOMPARE(image.pixelColor(p), QColor(Qt::white));
        // The outline stays inside the widget on the shorter side.
        bool outline = false;
        // Scans the centre row from the left edge to the centre for any pixel that is neither
        // background nor white, which is the face outline.
        for (int x = 0; x < centre.x(); ++x)
            outline |= image.pixelColor(x, centre.y()) != background && image.pixelColor(x, centre.y()) != Qt::white;
        QVERIFY(outline);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
