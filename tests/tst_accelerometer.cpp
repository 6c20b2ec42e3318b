// The "Мониторинг акселерометра:" box of page "Mandown" against a simulated station: the three
// values in g, the box drawing, stopping, and the warning when the station stays silent.
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_MonitoringAcselerometrParametr.h"

#include <QGraphicsLineItem>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

const QString kStopped = QStringLiteral("Вкл. Мониторинг");
const QString kRunning = QStringLiteral("Откл. Мониторинг");
using Monitor = _MonitoringAcselerometrParametr;

// Line ends rounded to 1/1000 px, for exact comparison.
QLine ends(const QGraphicsLineItem *item)
{
    const QLineF l = item->line();
    return QLine(qRound(l.x1() * 1000), qRound(l.y1() * 1000), qRound(l.x2() * 1000), qRound(l.y2() * 1000));
}

QLine ends(double x1, double y1, double x2, double y2)
{
    return QLine(qRound(x1 * 1000), qRound(y1 * 1000), qRound(x2 * 1000), qRound(y2 * 1000));
}

} // namespace

class AccelerometerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationWindow> station;
    StationSimulator *sim = nullptr;
    MessageBoxWatcher *watcher = nullptr;
    MainWindow *window = nullptr;

    My_Ui::MainWindow *ui() const { return window->uiObject(); }
    Monitor *monitor() const { return ui()->monitoringAcselerometrParametr.data(); }
    QPushButton *button() const { return monitor()->monitorButton(); }
    QString field(Monitor::Axis axis) const { return monitor()->valueField(axis)->text(); }

    // Starts the monitor and waits for the answer to its first request; the next tick shows it.
    void startAndShowAnswer()
    {
        button()->click();
        QCOMPARE(button()->text(), kRunning);
        QByteArray value;
        QTRY_VERIFY_WITH_TIMEOUT(window->protocolLink()->readAnswer(0x18, value), 2000);
        monitor()->Acs_Timer_Event();
    }

private slots:
    void init()
    {
        station = std::make_unique<StationWindow>();
        sim = &station->sim;
        watcher = &station->boxes;
        window = station->window.get();
        QVERIFY(sim->isOpen());
        QVERIFY(window->protocolLink()->isUsable());
        ui()->tabButtons[12]->click();
    }
    void cleanup()
    {
        station.reset();
    }

    void newMonitorShowsZeros()
    {
        QCOMPARE(button()->text(), kStopped);
        for (Monitor::Axis axis : {Monitor::AxisZ, Monitor::AxisX, Monitor::AxisY})
            QCOMPARE(field(axis), QStringLiteral("0*g"));
    }

    void fieldsShowTheAxesInG_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("zText");
        QTest::addColumn<QString>("xText");
        QTest::addColumn<QString>("yText");
        // The station's axes point the other way: the page shows the opposite sign.
        QTest::newRow("at rest") << 0 << 0 << 0 << "0*g" << "0*g" << "0*g";
        QTest::newRow("1 g, 0.5 g, -1.23 g") << -16384 << -8192 << 20152 << "1*g" << "0.5*g" << "-1.23*g";
        QTest::newRow("beyond 2 g") << -32767 << 32767 << -32768 << "> 2*g" << "< -2*g" << "< -2*g";
        QTest::newRow("just inside") << 32766 << 16384 << -1 << "-2*g" << "-1*g" << "6.1e-05*g";
    }
    void fieldsShowTheAxesInG()
    {
        QFETCH(int, z);
        QFETCH(int, x);
        QFETCH(int, y);
        sim->setAccelerometer(qint16(z), qint16(x), qint16(y));
        startAndShowAnswer();
        QTEST(field(Monitor::AxisZ), "zText");
        QTEST(field(Monitor::AxisX), "xText");
        QTEST(field(Monitor::AxisY), "yText");
    }

    void boxFollowsTheAxes_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QLine>("resultant");
        QTest::addColumn<QLine>("alongX");
        QTest::addColumn<QLine>("alongZ");
        QTest::addColumn<QLine>("alongY");
        const double cos30 = 0.8660254037844387;
        const double sin30 = 0.49999999999999994;
        const QLine centre = ends(150, 150, 150, 150);
        QTest::newRow("at rest") << 0 << 0 << 0 << centre << centre << centre << centre;
        // 1 g is 75 px on the 300 px view.
        QTest::newRow("1 g up") << -16384 << 0 << 0 << ends(150, 150, 150, 75) << centre << ends(150, 150, 150, 75)
                                << centre;
        QTest::newRow("1 g right") << 0 << -16384 << 0 << ends(150, 150, 225, 150) << ends(150, 150, 225, 150)
                                   << centre << centre;
        QTest::newRow("1 g deep") << 0 << 0 << -16384 << ends(150, 150, 150 - 75 * cos30, 150 + 75 * sin30) << centre
                                  << centre << ends(150, 150, 150 - 75 * cos30, 150 + 75 * sin30);
    }
    void boxFollowsTheAxes()
    {
        QFETCH(int, z);
        QFETCH(int, x);
        QFETCH(int, y);
        sim->setAccelerometer(qint16(z), qint16(x), qint16(y));
        startAndShowAnswer();
        QTEST(ends(monitor()->boxLine(0)), "resultant");
        QTEST(ends(monitor()->boxLine(10)), "alongX");
        QTEST(ends(monitor()->boxLine(11)), "alongZ");
        QTEST(ends(monitor()->boxLine(12)), "alongY");
        QCOMPARE(monitor()->boxLine(0)->pen().color(), QColor(128, 0, 0));
        QCOMPARE(monitor()->boxLine(0)->pen().width(), 2);
        QCOMPARE(monitor()->boxLine(1)->pen().style(), Qt::DotLine);
    }

    void stoppingKeepsTheBoxAndZeroesTheFields()
    {
        sim->setAccelerometer(-16384, 0, 0);
        startAndShowAnswer();
        QCOMPARE(field(Monitor::AxisZ), QStringLiteral("1*g"));
        button()->click();
        QCOMPARE(button()->text(), kStopped);
        QCOMPARE(field(Monitor::AxisZ), QStringLiteral("0*g"));
        QCOMPARE(ends(monitor()->boxLine(0)), ends(150, 150, 150, 75));
    }

    void anotherPageStopsTheMonitorSilently()
    {
        startAndShowAnswer();
        QVERIFY(sim->waitForRequests(0x18, 2, 2000));
        ui()->tabButtons[0]->click();
        monitor()->Acs_Timer_Event();
        QCOMPARE(button()->text(), kStopped);
        QCOMPARE(watcher->count(), 0);
        QTest::qWait(50);
        QCOMPARE(sim->requestsWithCode(0x18).size(), 2);
    }

    // The port opened again under a running monitor: the ticks go on asking the station.
    void reopenedPortKeepsTheMonitorAsking()
    {
        startAndShowAnswer();
        window->EnDisCOMPort(true);
        QCOMPARE(button()->text(), kRunning);
        sim->clearRequests();
        sim->setAccelerometer(-16384, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(sim->requestsWithCode(0x18).size() >= 2, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(field(Monitor::AxisZ), QStringLiteral("1*g"), 2000);
        QCOMPARE(button()->text(), kRunning);
        QCOMPARE(watcher->count(), 0);
    }

    // Opening the port again clears the answer slot, which is no answer: against a station that
    // answers every request, the fields hold only what it sent.
    void reopenedPortShowsOnlyWhatTheStationSent()
    {
        sim->setAccelerometer(-16384, 0, 0);
        QStringList shown;
        QLineEdit *z = monitor()->valueField(Monitor::AxisZ);
        // Watching ends with the test, whatever way it ends.
        QObject watching;
        connect(z, &QLineEdit::textChanged, &watching, [&shown](const QString &t) { shown << t; });
        button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(field(Monitor::AxisZ), QStringLiteral("1*g"), 3000);
        QByteArray value;
        QTRY_VERIFY_WITH_TIMEOUT(window->protocolLink()->readAnswer(0x18, value), 1000);
        sim->clearRequests();
        window->EnDisCOMPort(true);
        QCOMPARE(button()->text(), kRunning);
        // The second request on the reopened port comes with the tick that shows the first answer.
        QTRY_VERIFY_WITH_TIMEOUT(sim->requestsWithCode(0x18).size() >= 2, 3000);
        disconnect(z, nullptr, &watching, nullptr);
        QCOMPARE(shown, QStringList({QStringLiteral("1*g")}));
        QCOMPARE(ends(monitor()->boxLine(11)), ends(150, 150, 150, 75));
        QCOMPARE(watcher->count(), 0);
    }

    // A station silent on the port opened again is reported after as many ticks as at a start.
    void stationSilentOnAReopenedPortIsReportedAsAfterAStart()
    {
        button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(sim->requestsWithCode(0x18).size() >= 2, 3000);
        QByteArray value;
        QTRY_VERIFY_WITH_TIMEOUT(window->protocolLink()->readAnswer(0x18, value), 1000);
        sim->setSilent(0x18, true);
        sim->clearRequests();
        window->EnDisCOMPort(true);
        QTRY_COMPARE_WITH_TIMEOUT(watcher->count(), 1, 10000);
        QCOMPARE(watcher->boxes()[0].title, QStringLiteral("Ожидание ответа"));
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Устройство не отвечает"));
        QCOMPARE(button()->text(), kStopped);
        // As after a start: the first request and four unanswered ones.
        QCOMPARE(sim->requestsWithCode(0x18).size(), 5);
    }

    // A tick whose request meets a pulled cable ends with the monitor it stopped: the fields keep
    // their zeros, the box its drawing, and the timer stays stopped.
    void tickWhoseRequestClosesThePortEndsThere()
    {
        sim->setAccelerometer(-16384, 0, 0);
        startAndShowAnswer();
        QCOMPARE(field(Monitor::AxisZ), QStringLiteral("1*g"));
        QByteArray value;
        QTRY_VERIFY_WITH_TIMEOUT(window->protocolLink()->readAnswer(0x18, value), 1000);
        sim->closeMaster();
        monitor()->Acs_Timer_Event();
        QVERIFY(!window->protocolLink()->isPortOpen());
        QCOMPARE(button()->text(), kStopped);
        QVERIFY(!monitor()->tickTimer().isActive());
        for (Monitor::Axis axis : {Monitor::AxisZ, Monitor::AxisX, Monitor::AxisY})
            QCOMPARE(field(axis), QStringLiteral("0*g"));
        QCOMPARE(ends(monitor()->boxLine(0)), ends(150, 150, 150, 75));
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Ошибка при работе COM порта"));
    }

    void startWithThePortClosedDoesNothing()
    {
        window->EnDisCOMPort(false);
        sim->clearRequests();
        monitor()->on_pushButton_2_clicked();
        QCOMPARE(button()->text(), kStopped);
        QTest::qWait(50);
        QVERIFY(sim->requestsWithCode(0x18).isEmpty());
    }

    // Runs on the monitor's own one-second timer: about five seconds.
    void silentStationIsReportedOnTheFifthMissedTick()
    {
        sim->setSilent(0x18, true);
        button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(watcher->count(), 1, 10000);
        const MessageBoxWatcher::Box box = watcher->boxes()[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ожидание ответа"));
        QCOMPARE(box.text, QStringLiteral("Устройство не отвечает"));
        QCOMPARE(box.parent, static_cast<QObject *>(window));
        QCOMPARE(button()->text(), kStopped);
        // One request per tick before the warning: the first and four unanswered ones.
        QCOMPARE(sim->requestsWithCode(0x18).size(), 5);
        QTest::qWait(1200);
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(sim->requestsWithCode(0x18).size(), 5);
    }
};

QTEST_MAIN(AccelerometerTest)
#include "tst_accelerometer.moc"
