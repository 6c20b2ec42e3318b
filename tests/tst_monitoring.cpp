/*
 * Drives the monitoring group of the main window against a simulated station. Each test gets a
 * fresh Station, built in init and dropped in cleanup. Station preloads the simulator's answers
 * for the three request codes and shows the page that holds the monitor; its helpers read the
 * button, the log path, the shown fields and the chart. Tests click the button or call the page's
 * slots directly, then poll with QTRY macros. They poll for ticks, counted as simulator requests,
 * and for log lines, message boxes and field text. runFor and waitForAnswers let a run's last
 * answers land before the next step, so one run's replies never reach the checks of the next.
 */
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_MonitoringParametr.h"
#include "ui/_ParametrParametr.h"
#include "ui/_ParametrVariableMonitoring.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsLineItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {
// Button labels for idle and running; the tests read the button text as the monitor's state.
const QString kStart = QStringLiteral("Вкл. Мониторинг");
const QString kStop = QStringLiteral("Откл. Мониторинг");

// Returns the whole file, or an empty array when it cannot be opened, so a log that does not exist
// yet reads as empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts newline bytes, so a missing log counts as 0 lines and each logged entry, ending in \r\n,
// counts once.
int lineCount(const QString &path)
{
    return readAll(path).count('\n');
}
} // namespace

// The "Мониторинг:" group against the simulated station: ticks, chart, log and squelch.
class MonitoringTest : public QObject
{
    Q_OBJECT

    struct Station : StationWindow {
        // These answers make the five fields read 37, 200, 15, 8 and 96, the values the log and
        // field checks below expect; tests that need other values set them before clicking.
        Station()
        {
            sim.setMonitoring(0x05, QByteArray::fromHex("25C80F"));
            sim.setMonitoring(0x13, QByteArray::fromHex("08"));
            sim.setMonitoring(0x12, QByteArray::fromHex("60"));
            // Index 1 is the page holding the monitor; leaving it stops a run, as
            // leavingThePageStopsSilently checks.
            window->uiObject()->pages()->setCurrentIndex(1);
        }
        _ParametrParametr *page() const { return window->uiObject()->parametrParametr.data(); }
        _MonitoringParametr *monitor() const { return page()->monitoringParametr(); }
        QPushButton *button() const { return monitor()->monitorButton(); }
        QString log() const { return window->logFilePath(); }
        // One request with this code goes out on each asking tick, so this counts the ticks that
        // asked.
        int samples() const { return sim.requestsWithCode(0x05).size(); }
        QString field(int i) const { return monitor()->values()[size_t(i)]->valueEdit->text(); }
        // The chart draws value v at y = 255 - v, so the newest point for 255 is at 0 and for 96
        // at 159.
        qreal newestY(int i) const { return monitor()->values()[size_t(i)]->segments.back()->line().y2(); }
    };

    // Rebuilt in init and destroyed in cleanup, so no window, simulator or box outlives its test.
    std::unique_ptr<Station> station;

    // Starts a run and waits until it has logged `lines` more lines.
    void runFor(int lines)
    {
        // Counted before the click, so lines left by earlier runs or written earlier in the file
        // do not count toward this run.
        const int before = lineCount(station->log());
        station->button()->click();
        QCOMPARE(station->button()->text(), kStop);
        // At one tick a second, one new line needs about a second, well inside the three-second
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(station->log()), before + lines, 3000);
        station->button()->click();
        QCOMPARE(station->button()->text(), kStart);
        // Let the answers to the run's last request land, as they do long before a user
        // starts the next run.
        waitForAnswers();
    }

    // Until the answers to the last request have arrived.
    void waitForAnswers()
    {
        // All three codes must hold an answer at the same time; the macro retries the whole &&
        // chain for up to a second.
        const QSharedPointer<TV520K_COM_Protocol> link = station->window->protocolLink();
        QByteArray value;
        QTRY_VERIFY_WITH_TIMEOUT(link->readAnswer(0x05, value) && link->readAnswer(0x13, value) &&
                                     link->readAnswer(0x12, value),
                                 1000);
    }

    // Copies each segment's geometry, so the chart can be compared before and after a step that
    // must draw nothing.
    QList<QLineF> chartLine(int i) const
    {
        QList<QLineF> lines;
        for (const QGraphicsLineItem *segment : station->monitor()->values()[size_t(i)]->segments)
            lines << segment->line();
        return lines;
    }

private slots:
    void init()
    {
        station = std::make_unique<Station>();
        // A usable link and a present monitor are preconditions for every test below.
        QVERIFY(station->window->protocolLink()->isUsable());
        QVERIFY(station->monitor());
    }
    void cleanup() { station.reset(); }

    void samplesOncePerSecondAndShowsThem()
    {
        // 0xFF, 0x00 and 0x0F give 255, 0 and 15 in the first three fields.
        station->sim.setMonitoring(0x05, QByteArray::fromHex("FF000F"));
        station->button()->click();
        QCOMPARE(station->button()->text(), kStop);
        // The logging box is locked while a run is on.
        QVERIFY(!station->monitor()->logBox()->isEnabled());
        // The second tick shows the answers to the first.
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 2, 3000);
        QCOMPARE(station->field(0), QStringLiteral("255"));
        QCOMPARE(station->field(1), QStringLiteral("0"));
        QCOMPARE(station->field(2), QStringLiteral("15"));
        QCOMPARE(station->field(3), QStringLiteral("8"));
        QCOMPARE(station->field(4), QStringLiteral("96"));
        // Worked through y = 255 - v: 255 gives 0, 0 gives 255, 96 gives 159.
        QCOMPARE(station->newestY(0), 0.0);
        QCOMPARE(station->newestY(1), 255.0);
        QCOMPARE(station->newestY(4), 255.0 - 96);

        // Send times of every request whose payload is only the first code, in order.
        QList<qint64> stamps;
        for (const StationSimulator::Request &r : station->sim.requests())
            if (r.payload == QByteArray(1, char(0x05)))
                stamps.append(r.ms);
        for (int i = 1; i < stamps.size(); ++i) {
            const qint64 gap = stamps[i] - stamps[i - 1];
            // Consecutive ticks must be about a second apart; 800 to 1500 ms allows for timer and
            // event-loop delay.
            QVERIFY2(gap >= 800 && gap <= 1500, qPrintable(QString::number(gap)));
        }
        // Each tick asks all three codes, so the three request counts match.
        QCOMPARE(station->sim.requestsWithCode(0x13).size(), stamps.size());
        QCOMPARE(station->sim.requestsWithCode(0x12).size(), stamps.size());

        station->button()->click();
        QCOMPARE(station->button()->text(), kStart);
        // Stopping resets the shown value to 0 and unlocks the logging box.
        QCOMPARE(station->field(0), QStringLiteral("0"));
        QVERIFY(station->monitor()->logBox()->isEnabled());
        QVERIFY(!station->monitor()->tickTimer().isActive());
        // Unchecked "Запись логов:" writes nothing.
        QVERIFY(!QFile::exists(station->log()));
    }

    void silentStationIsReportedOnceAndStops()
    {
        // With all three codes silent, no tick ever finds an answer.
        for (quint8 code : {0x05, 0x13, 0x12})
            station->sim.setSilent(code, true);
        station->button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(station->boxes.count(), 1, 8000);
        const MessageBoxWatcher::Box box = station->boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ожидание ответа"));
        QCOMPARE(box.text, QStringLiteral("Устройство не отвечает"));
        // The warning is parented to the main window and the run is already stopped.
        QCOMPARE(box.parent, station->window.get());
        QCOMPARE(station->button()->text(), kStart);
        // One asking tick, then five that find nothing; the fifth reports instead of asking.
        QCOMPARE(station->samples(), 5);
        // Waiting longer than one tick period shows that the timer stopped with the report and
        // asks nothing more.
        QTest::qWait(1200);
        QCOMPARE(station->samples(), 5);
        QCOMPARE(station->boxes.count(), 1);
    }

    void leavingThePageStopsSilently()
    {
        station->button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 1, 1000);
        station->window->uiObject()->pages()->setCurrentIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(station->button()->text(), kStart, 2000);
        // Only the first tick's request went out before the page switch.
        QCOMPARE(station->samples(), 1);
        QCOMPARE(station->boxes.count(), 0);
        QVERIFY(station->monitor()->logBox()->isEnabled());
    }

    void closingThePortStopsSilently()
    {
        station->button()->click();
        QCOMPARE(station->button()->text(), kStop);
        // Closing the port stops the run at once, without a box, and disables the button.
        station->window->EnDisCOMPort(false);
        QCOMPARE(station->button()->text(), kStart);
        QVERIFY(!station->button()->isEnabled());
        QVERIFY(!station->monitor()->tickTimer().isActive());
        QCOMPARE(station->boxes.count(), 0);
    }

    // The port opened again under a running monitor: the ticks go on asking the station.
    void reopenedPortKeepsTheMonitorSampling()
    {
        station->button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 2, 3000);
        // Opening the port again while it is open keeps the run going with its stop label.
        station->window->EnDisCOMPort(true);
        QCOMPARE(station->button()->text(), kStop);
        // Cleared so that samples() counts only ticks after the reopen.
        station->sim.clearRequests();
        // 0x33 shows as 51, which proves the last field is updated from answers received after the
        // reopen.
        station->sim.setMonitoring(0x12, QByteArray::fromHex("33"));
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 2, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(station->field(4), QStringLiteral("51"), 2000);
        QCOMPARE(station->boxes.count(), 0);
    }

    // Opening the port again clears the answer slots, which is no answer: against a station that
    // answers every request, the log and the fields hold only what it sent.
    void reopenedPortShowsAndLogsOnlyWhatTheStationSent()
    {
        // Logging must be on before the start, since the box is locked during a run.
        station->monitor()->logBox()->setChecked(true);
        QStringList shown;
        QLineEdit *soundLevel = station->monitor()->values()[0]->valueEdit;
        // Watching ends with the test, whatever way it ends.
        QObject watching;
        // Records every text the first field takes; a blink to 0 or empty after the reopen would
        // add an entry.
        connect(soundLevel, &QLineEdit::textChanged, &watching, [&shown](const QString &t) { shown << t; });
        station->button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(station->log()), 1, 3000);
        waitForAnswers();
        station->window->EnDisCOMPort(true);
        QVERIFY(station->window->protocolLink()->isUsable());
        QCOMPARE(station->button()->text(), kStop);
        // Two more lines after the reopen, three in all.
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(station->log()), 3, 5000);
        // Disconnected before the stop, because stopping resets the field to 0, which must not be
        // recorded.
        disconnect(soundLevel, nullptr, &watching, nullptr);
        station->button()->click();

        const QList<QByteArray> lines = readAll(station->log()).split('\n');
        // Three lines, each ending in a newline, split into four parts, the last one empty.
        QCOMPARE(lines.size(), 4);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines[i].endsWith(" 37 200 15 8 96\r"), lines[i].constData());
        // The field changed once, from 0 to 37, and never showed a cleared slot.
        QCOMPARE(shown, QStringList({QStringLiteral("37")}));
        QCOMPARE(station->boxes.count(), 0);
    }

    // A station silent on the port opened again is reported after as many ticks as at a start.
    void stationSilentOnAReopenedPortIsReportedAsAfterAStart()
    {
        station->button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 2, 3000);
        waitForAnswers();
        for (quint8 code : {0x05, 0x13, 0x12})
            station->sim.setSilent(code, true);
        // Cleared so that the five-tick count starts at the reopen.
        station->sim.clearRequests();
        station->window->EnDisCOMPort(true);
        QTRY_COMPARE_WITH_TIMEOUT(station->boxes.count(), 1, 8000);
        QCOMPARE(station->boxes.boxes().first().title, QStringLiteral("Ожидание ответа"));
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Устройство не отвечает"));
        QCOMPARE(station->button()->text(), kStart);
        // One asking tick, then five that find nothing; the fifth reports instead of asking.
        QCOMPARE(station->samples(), 5);
    }

    // A tick whose request meets a pulled cable ends with the run it stopped: nothing is charted,
    // shown or logged after the stop, and the timer stays stopped.
    void tickWhoseRequestClosesThePortEndsThere()
    {
        station->monitor()->logBox()->setChecked(true);
        station->button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(station->log()), 1, 3000);
        waitForAnswers();
        const QList<QLineF> chart = chartLine(0);
        // After this, the tick's request meets a failed port, and the checks below find the port
        // closed.
        station->sim.closeMaster();
        // The tick is run directly, so its request is the one that meets the failure, with no
        // timer wait.
        station->monitor()->Monitoring_Timer_Event();
        QVERIFY(!station->window->protocolLink()->isPortOpen());
        QCOMPARE(station->button()->text(), kStart);
        QVERIFY(!station->monitor()->tickTimer().isActive());
        QVERIFY(station->monitor()->logBox()->isEnabled());
        // Nothing is logged, shown or charted after the stop: one line, the field reset to 0, the
        // chart unchanged.
        QCOMPARE(lineCount(station->log()), 1);
        QCOMPARE(station->field(0), QStringLiteral("0"));
        QCOMPARE(chartLine(0), chart);
        QCOMPARE(station->boxes.count(), 1);
        QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Ошибка при работе COM порта"));
    }

    void startWithThePortClosedDoesNothing()
    {
        station->window->EnDisCOMPort(false);
        // The slot is called directly because the button is disabled while the port is closed.
        station->monitor()->on_pushButton_clicked();
        QCOMPARE(station->button()->text(), kStart);
        QVERIFY(!station->monitor()->tickTimer().isActive());
        QCOMPARE(station->boxes.count(), 0);
    }

    void logLineFormat()
    {
        // The 4 milliseconds print as 004 in the stamp.
        const QDateTime at(QDate(2024, 3, 10), QTime(1, 2, 3, 4));
        const QByteArray line = _MonitoringParametr::logLine(at, {37, 200, 15, 8, 96});
        QCOMPARE(line, QByteArray("2024.03.10 01:02:03:004 37 200 15 8 96\r\n"));
        // 23 stamp characters, a space, "37 200 15 8 96" (14) and \r\n (2) make 40 bytes.
        QCOMPARE(line.size(), 40);
        // Zero prints as a bare 0 with no padding.
        QCOMPARE(_MonitoringParametr::logLine(at, {0, 255, 0, 0, 0}),
                 QByteArray("2024.03.10 01:02:03:004 0 255 0 0 0\r\n"));
    }

    void logIsAppendedAcrossRunsWithoutThePreviousRunsValues()
    {
        // Existing content that the runs must append after, not replace.
        QFile old(station->log());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier\r\n");
        old.close();
        station->monitor()->logBox()->setChecked(true);

        runFor(1);
        // The next run's first tick must not log what the slots kept from this one.
        station->sim.setMonitoring(0x05, QByteArray::fromHex("010203"));
        station->sim.setMonitoring(0x13, QByteArray::fromHex("04"));
        station->sim.setMonitoring(0x12, QByteArray::fromHex("05"));
        runFor(1);

        const QList<QByteArray> lines = readAll(station->log()).split('\n');
        // "earlier", one line from each run, and the empty part after the final newline.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArray("earlier\r"));
        const QRegularExpression stamp(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} "));
        QVERIFY(stamp.match(QString::fromLatin1(lines[1])).hasMatch());
        QVERIFY2(lines[1].endsWith(" 37 200 15 8 96\r"), lines[1].constData());
        // split drops the \n but keeps the \r, so the 40-byte line measures 39 here.
        QCOMPARE(lines[1].size() + 1, 40);
        QVERIFY(stamp.match(QString::fromLatin1(lines[2])).hasMatch());
        QVERIFY2(lines[2].endsWith(" 1 2 3 4 5\r"), lines[2].constData());
        QVERIFY(lines[3].isEmpty());
        QCOMPARE(station->boxes.count(), 0);
    }

    void failedLogAppendIsReportedOncePerRun()
    {
        // A directory at the log path makes each append fail while the run goes on.
        QVERIFY(QDir().mkdir(station->log()));
        station->monitor()->logBox()->setChecked(true);
        station->button()->click();
        // Three ticks means several failed appends, yet only one box and the run keeps going.
        QTRY_VERIFY_WITH_TIMEOUT(station->samples() >= 3, 4000);
        QCOMPARE(station->button()->text(), kStop);
        QCOMPARE(station->boxes.count(), 1);
        const MessageBoxWatcher::Box box = station->boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QCOMPARE(box.text, QStringLiteral("Ошибка записи файла"));
        QCOMPARE(box.parent, station->window.get());
        // The fields still show the answers despite the failed log.
        QCOMPARE(station->field(0), QStringLiteral("37"));
        station->button()->click();
    }

    void squelchChangesAreSentOnceDebounced()
    {
        _ParametrParametr *page = station->page();
        // Three changes in quick succession; only the last should reach the station.
        page->on_spnPSh_valueChanged(100);
        page->on_spnPSh_valueChanged(110);
        page->on_spnPSh_valueChanged(120);
        QTRY_COMPARE_WITH_TIMEOUT(station->sim.squelchValues().size(), 1, 1000);
        // A further wait shows that no later send follows the single one.
        QTest::qWait(150);
        QCOMPARE(station->sim.squelchValues(), QList<quint8>({120}));
        // The threshold line sits at y = 255 - 120 = 135 across the 400-wide chart.
        QCOMPARE(station->monitor()->thresholdLine()->line(), QLineF(0, 135, 400, 135));

        station->window->EnDisCOMPort(false);
        page->on_spnPSh_valueChanged(50);
        // With the port closed, the line still moves at once, to 255 - 50 = 205.
        QCOMPARE(station->monitor()->thresholdLine()->line(), QLineF(0, 205, 400, 205));
        QTest::qWait(150);
        station->window->EnDisCOMPort(true);
        QTest::qWait(150);
        // The value changed while the port was closed is not sent after the reopen.
        QCOMPARE(station->sim.squelchValues(), QList<quint8>({120}));
    }

    void checkBoxesShowAndHideTheirLines()
    {
        _MonitoringParametr *monitor = station->monitor();
        monitor->thresholdBox()->setChecked(false);
        QVERIFY(!monitor->thresholdLine()->isVisible());
        monitor->thresholdBox()->setChecked(true);
        QVERIFY(monitor->thresholdLine()->isVisible());

        // The third value: unticking hides its field and every segment of its line.
        const auto &value = monitor->values()[2];
        value->checkBox->click();
        QVERIFY(!value->checkBox->isChecked());
        QVERIFY(value->valueEdit->isHidden());
        for (QGraphicsLineItem *segment : value->segments)
            QVERIFY(!segment->isVisible());
        value->checkBox->click();
        QVERIFY(!value->valueEdit->isHidden());
        QVERIFY(value->segments.front()->isVisible());
        // The segments are hidden, not removed; all 95 remain.
        QCOMPARE(int(value->segments.size()), 95);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because Q_OBJECT is declared in this
// .cpp.
QTEST_MAIN(MonitoringTest)
#include "tst_monitoring.moc"
