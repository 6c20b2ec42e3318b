// The "ГЛОНАСС+GPS" page against a simulated station: GPS reports on and off, the fix, the
// satellite tables with their bars, the sky view, the NMEA log, and the ways the monitor stops.
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "link/GpsState.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_GPSParametr.h"
#include "parameters/_CurrentGeneralParametr.h"

#include <QCheckBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Caption of the monitor button while the monitor is stopped, so a click starts it; kRunning is
// the caption while it runs, and most tests read the state of the monitor from this text.
const QString kStopped = QStringLiteral("Вкл. Мониторинг");
const QString kRunning = QStringLiteral("Откл. Мониторинг");

// Lets a test write only the body of a sentence; StationSimulator::nmeaSentence adds whatever
// framing the station sends around it.
QString sentence(const char *body)
{
    return StationSimulator::nmeaSentence(QString::fromLatin1(body));
}

} // namespace

// Each test gets a fresh StationWindow from init and loses it in cleanup; sim, watcher and window
// are raw pointers into that object, are not owned here, and are valid only between the two.
class GpsPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationWindow> station;
    StationSimulator *sim = nullptr;
    MessageBoxWatcher *watcher = nullptr;
    MainWindow *window = nullptr;

    // These accessors go through window on every call, so none of them may be used once window is
    // null, as in leavingTheProgramTurnsGpsReportsOff.
    My_Ui::MainWindow *ui() const { return window->uiObject(); }
    _GPSParametr *page() const { return ui()->gpsParametr.data(); }
    QPushButton *button() const { return page()->monitorButton(); }
    QSharedPointer<TV520K_COM_Protocol> link() const { return window->protocolLink(); }

    // Looks a widget up by object name below pageGps; a missing or renamed widget stops the whole
    // run through qFatal instead of handing a null pointer to the check. The default type
    // QLineEdit is what text() reads.
    template <typename T = QLineEdit>
    T *widget(const QString &name) const
    {
        T *w = ui()->pageGps->findChild<T *>(name);
        if (!w)
            qFatal("no widget %s on the GPS page", qPrintable(name));
        return w;
    }
    QString text(const QString &field) const { return widget(field)->text(); }
    // Builds the object name from system and row, e.g. bar("gps", 3) looks up "gpsBar3" and
    // number("gps", 3) looks up "gpsNumber3".
    QProgressBar *bar(const char *system, int row) const
    {
        return widget<QProgressBar>(QStringLiteral("%1Bar%2").arg(QLatin1String(system)).arg(row));
    }
    QString number(const char *system, int row) const
    {
        return widget<QLabel>(QStringLiteral("%1Number%2").arg(QLatin1String(system)).arg(row))->text();
    }
    // Compares the images pixel by pixel, so it holds only when the label shows exactly the given
    // resource icon.
    bool validityIcon(const QString &resource) const
    {
        return widget<QLabel>(QStringLiteral("lblValidIcon"))->pixmap(Qt::ReturnByValue).toImage() ==
               QPixmap(resource).toImage();
    }

    // Waits until the receive thread has parsed what the station streams.
    bool waitForState(const std::function<bool(const GpsState &)> &ready)
    {
        // Polls for up to 5000 ms. The predicate runs inside withGpsState on the state the link
        // hands out, and only the flag leaves the lambda; QTest::qWait(20) keeps the event loop
        // running between checks.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            bool done = false;
            link()->withGpsState([&](GpsState &s) { done = ready(s); });
            if (done)
                return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool waitForSample()
    {
        return waitForState([](const GpsState &s) {
            return s.gpsInView().size() == 10 && s.glonassInView().size() == 6 && s.speed() > 0;
        });
    }

    // Streams answers, switches the monitor on and waits until they are parsed; then one tick.
    void showStream(const QStringList &answers, const std::function<bool(const GpsState &)> &ready)
    {
        // The stream is set before the click so that reports can flow as soon as the monitor
        // starts. The direct GPS_Timer_Event call redraws at once, so checks after showStream see
        // the parsed state without waiting for the page timer. A failing QCOMPARE or QVERIFY here
        // returns only from this helper; the test is already marked failed.
        sim->setNmea(answers, 50);
        button()->click();
        QCOMPARE(button()->text(), kRunning);
        QVERIFY(waitForState(ready));
        page()->GPS_Timer_Event();
    }

    // The values the page shows with no data. Speed reads "0.0 км/ч" here, while a stream and its
    // expiry give six decimals ("12.500000", "0.000000"), so the reset path and the stale path
    // format speed differently. Only row 0 of each table is checked.
    void resetDisplayShown() const
    {
        QCOMPARE(text("edtDateTime"), QStringLiteral("01.01.2000 00:00:00"));
        QCOMPARE(text("edtGpsCount"), QStringLiteral("0"));
        QCOMPARE(text("edtGlonassCount"), QStringLiteral("0"));
        QCOMPARE(text("edtSpeed"), QStringLiteral("0.0 км/ч"));
        QCOMPARE(text("edtLatitude"), QStringLiteral("0°0.0'"));
        QCOMPARE(text("edtLongitude"), QStringLiteral("0°0.0'"));
        QCOMPARE(text("edtAltitude"), QStringLiteral("0 м"));
        QCOMPARE(text("edtNorthSouth"), QStringLiteral("Северное"));
        QCOMPARE(text("edtWestEast"), QStringLiteral("Восточное"));
        QVERIFY(validityIcon(QStringLiteral(":cancel.ico")));
        QCOMPARE(number("gps", 0), QStringLiteral("00"));
        QCOMPARE(bar("gps", 0)->value(), 0);
        QCOMPARE(number("glonass", 0), QStringLiteral("00"));
        QCOMPARE(bar("glonass", 0)->value(), 0);
        QVERIFY(page()->satelliteCircles().isEmpty());
    }

private slots:
    // Every test starts on the page reached through tabButtons[13] and with a working link; if
    // either QVERIFY fails, the test body does not run.
    void init()
    {
        station = std::make_unique<StationWindow>();
        sim = &station->sim;
        watcher = &station->boxes;
        window = station->window.get();
        QVERIFY(sim->isOpen());
        QVERIFY(link()->isUsable());
        ui()->tabButtons[13]->click();
    }
    // Destroys the simulator, the watcher and the window together, so sim, watcher and window
    // dangle until the next init.
    void cleanup()
    {
        station.reset();
    }

    // Row 31 is used to check the bar range 0..99, so each table has at least 32 rows. The default
    // display period is 1 second.
    void newPageShowsTheResetDisplay()
    {
        QCOMPARE(button()->text(), kStopped);
        resetDisplayShown();
        QVERIFY(!widget<QGroupBox>(QStringLiteral("logGroup"))->isVisibleTo(ui()->pageGps));
        QCOMPARE(bar("gps", 31)->minimum(), 0);
        QCOMPARE(bar("gps", 31)->maximum(), 99);
        QCOMPARE(page()->pollSeconds(), 1);
    }

    // The spin box belongs to the general parameters object but sits on the GPS page. pollSeconds
    // follows its value whether the check box is unchecked (4) or checked (7).
    void displayPeriodIsTheGeneralPollTimeCheckedOrNot()
    {
        _CurrentGeneralParametr *general = ui()->currentGeneralParametr.data();
        QVERIFY(ui()->pageGps->isAncestorOf(general->gpsSpin()));
        QVERIFY(!general->gpsCheck()->isChecked());
        general->gpsSpin()->setValue(4);
        QCOMPARE(page()->pollSeconds(), 4);
        general->gpsCheck()->click();
        general->gpsSpin()->setValue(7);
        QCOMPARE(page()->pollSeconds(), 7);
    }

    // Code 0x14 carries the switch: 14 01 on start, 14 00 on stop. The count passed to
    // waitForRequests is cumulative, so the second wait asks for 2. Both the link's isGpsOn and
    // the simulator's gpsReportsOn must follow.
    void monitorButtonSwitchesGpsReportsOnAndOff()
    {
        button()->click();
        QCOMPARE(button()->text(), kRunning);
        QVERIFY(sim->waitForRequests(0x14, 1, 2000));
        QCOMPARE(sim->requestsWithCode(0x14), QList<QByteArray>{QByteArray::fromHex("1401")});
        QVERIFY(link()->isGpsOn());

        button()->click();
        QCOMPARE(button()->text(), kStopped);
        QVERIFY(sim->waitForRequests(0x14, 2, 2000));
        QCOMPARE(sim->requestsWithCode(0x14).last(), QByteArray::fromHex("1400"));
        QVERIFY(!link()->isGpsOn());
        QVERIFY(!sim->gpsReportsOn());
    }

    // The first check gets 5000 ms because it waits both for the stream to reach the link and for
    // a page tick; the counts then follow within 3000 ms each.
    void pageShowsTheStationsFixWithinSeconds()
    {
        sim->setNmea(StationSimulator::sampleNmea(), 200);
        button()->click();
        // The page redraws on its own timer, once a second.
        QTRY_COMPARE_WITH_TIMEOUT(text("edtSpeed"), QStringLiteral("12.500000 км/ч"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(text("edtGpsCount"), QStringLiteral("10"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(text("edtGlonassCount"), QStringLiteral("6"), 3000);
        QCOMPARE(text("edtDateTime"), QStringLiteral("15.06.2024 12:35:19"));
        QCOMPARE(text("edtLatitude"), QStringLiteral("55°45.1234"));
        QCOMPARE(text("edtLongitude"), QStringLiteral("037°36.5678"));
        QCOMPARE(text("edtAltitude"), QStringLiteral("156.3 м"));
        QCOMPARE(text("edtNorthSouth"), QStringLiteral("Северное"));
        QCOMPARE(text("edtWestEast"), QStringLiteral("Восточное"));
        QVERIFY(validityIcon(QStringLiteral(":ok.ico")));
    }

    // Rows fill in the order the satellites are reported. Every row from the tenth GPS row up to
    // kSatelliteRows shows "00" and 0. With six GLONASS satellites, row 5 is the last one filled
    // (81, 12 dB/Hz) and row 6 is empty.
    void satelliteRowsShowNumbersAndSignal()
    {
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) {
            return s.gpsInView().size() == 10 && s.glonassInView().size() == 6;
        });
        const QStringList gps = {"05", "12", "23", "02", "07", "09", "15", "18", "21", "26"};
        const QList<int> gpsSnr = {45, 38, 30, 20, 41, 35, 28, 44, 18, 33};
        for (int i = 0; i < gps.size(); ++i) {
            QCOMPARE(number("gps", i), gps[i]);
            QCOMPARE(bar("gps", i)->value(), gpsSnr[i]);
        }
        QCOMPARE(bar("gps", 0)->text(), QStringLiteral("45 Дб/Гц"));
        for (int i = gps.size(); i < _GPSParametr::kSatelliteRows; ++i) {
            QCOMPARE(number("gps", i), QStringLiteral("00"));
            QCOMPARE(bar("gps", i)->value(), 0);
        }
        QCOMPARE(number("glonass", 5), QStringLiteral("81"));
        QCOMPARE(bar("glonass", 5)->text(), QStringLiteral("12 Дб/Гц"));
        QCOMPARE(number("glonass", 6), QStringLiteral("00"));
    }

    // Values above 99 are clamped both in the bar value and in its text (120 shows 99, not 120);
    // 255 is the top of an unsigned byte.
    void signalBarShowsTheRatioWithinItsRange_data()
    {
        QTest::addColumn<int>("snr");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << 0 << "0 Дб/Гц";
        QTest::newRow("45") << 45 << 45 << "45 Дб/Гц";
        QTest::newRow("top") << 99 << 99 << "99 Дб/Гц";
        QTest::newRow("above the bar") << 120 << 99 << "99 Дб/Гц";
        QTest::newRow("u8 top") << 255 << 99 << "99 Дб/Гц";
    }
    void signalBarShowsTheRatioWithinItsRange()
    {
        QFETCH(int, snr);
        QFETCH(int, value);
        QFETCH(QString, text);
        // GSV fields per the NMEA standard: one message of one, one satellite in view, PRN 07,
        // elevation 30, azimuth 200, and the SNR from the data row.
        const QString gsv = QStringLiteral("GPGSV,1,1,01,07,30,200,%1").arg(snr);
        showStream({StationSimulator::nmeaSentence(gsv)},
                   [](const GpsState &s) { return s.gpsInView().size() == 1; });
        QCOMPARE(bar("gps", 0)->value(), value);
        QCOMPARE(bar("gps", 0)->text(), text);
    }

    // Numbers are padded to two digits but never cut: 5 shows "05", while 123 stays "123". The
    // sky-view label must carry the same text.
    void satelliteNumberHasAtLeastTwoDigits_data()
    {
        QTest::addColumn<int>("prn");
        QTest::addColumn<QString>("label");
        QTest::newRow("5") << 5 << "05";
        QTest::newRow("12") << 12 << "12";
        QTest::newRow("123") << 123 << "123";
    }
    void satelliteNumberHasAtLeastTwoDigits()
    {
        QFETCH(int, prn);
        QFETCH(QString, label);
        const QString gsv = QStringLiteral("GPGSV,1,1,01,%1,30,200,40").arg(prn);
        showStream({StationSimulator::nmeaSentence(gsv)},
                   [](const GpsState &s) { return s.gpsInView().size() == 1; });
        QCOMPARE(number("gps", 0), label);
        QCOMPARE(page()->satelliteLabels().size(), 1);
        QCOMPARE(page()->satelliteLabels()[0]->toPlainText(), label);
    }

    void skyViewPlacesSatellitesByElevationAndAzimuth()
    {
        // Waiting also for isSatelliteUsed(80) makes sure the used flags are parsed before the
        // tick draws, since the pen colour depends on them.
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) {
            return s.gpsInView().size() == 10 && s.glonassInView().size() == 6 && s.isSatelliteUsed(80);
        });
        const QList<QGraphicsEllipseItem *> circles = page()->satelliteCircles();
        const QList<QGraphicsTextItem *> labels = page()->satelliteLabels();
        QCOMPARE(circles.size(), 16);
        QCOMPARE(labels.size(), 16);

        // corner is the top-left of the 20×20 circle, and the label is placed at the same point.
        // Worked from the rule below: "12" at (210,125) is 125+85 to the right, so elevation 0 and
        // azimuth 90; "23" at (125,40) is 125−85 upward, so azimuth 0.
        struct Expected {
            QString label;
            QPointF corner;
            bool used;
        };
        // Elevation 90 at the centre; azimuth 0 straight up and 90 to the right, 85 px out at 0.
        const QList<Expected> expected = {{"05", {125, 125}, true}, {"12", {210, 125}, true},
                                          {"23", {125, 40}, true}, {"02", {}, false}};
        // Each circle is found through the label at the same index, so this relies on
        // satelliteCircles and satelliteLabels listing satellites in the same order.
        for (const Expected &e : expected) {
            int i = 0;
            while (i < labels.size() && labels[i]->toPlainText() != e.label)
                ++i;
            QVERIFY2(i < labels.size(), qPrintable(e.label));
            const QRectF rect = circles[i]->rect();
            // A default QPointF is null, which skips the position checks (used here for "02").
            // Positions are compared after scaling by 1000 and rounding, which tolerates
            // differences under about 0.0005 px.
            if (!e.corner.isNull()) {
                QCOMPARE(qRound(rect.x() * 1000), qRound(e.corner.x() * 1000));
                QCOMPARE(qRound(rect.y() * 1000), qRound(e.corner.y() * 1000));
                QCOMPARE(labels[i]->pos().toPoint(), e.corner.toPoint());
            }
            QCOMPARE(rect.size(), QSizeF(20, 20));
            QCOMPARE(circles[i]->pen().color(), e.used ? QColor(Qt::green) : QColor(Qt::blue));
            QCOMPARE(circles[i]->pen().width(), 2);
        }

        // The next tick replaces the satellites, it does not add to them.
        QGraphicsScene *scene = page()->satelliteCircles()[0]->scene();
        // An unchanged item count after another tick shows that the old circles and labels were
        // removed from the scene, not left behind.
        const int items = scene->items().size();
        page()->GPS_Timer_Event();
        QCOMPARE(page()->satelliteCircles().size(), 16);
        QCOMPARE(scene->items().size(), items);
    }

    // The last row shows that an empty E/W field is displayed as the western hemisphere.
    void hemispheresFollowTheFix_data()
    {
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("ew");
        QTest::addColumn<QString>("northSouth");
        QTest::addColumn<QString>("westEast");
        QTest::newRow("N E") << "N" << "E" << "Северное" << "Восточное";
        QTest::newRow("S E") << "S" << "E" << "Южное" << "Восточное";
        QTest::newRow("S W") << "S" << "W" << "Южное" << "Западное";
        QTest::newRow("no east-west") << "N" << "" << "Северное" << "Западное";
    }
    void hemispheresFollowTheFix()
    {
        QFETCH(QString, ns);
        QFETCH(QString, ew);
        QFETCH(QString, northSouth);
        QFETCH(QString, westEast);
        // The time 101010.000 and the date 010125 must appear as "01.01.2025 10:10:10". The
        // predicate waits for valid(), which this sentence, with status A, is expected to set.
        const QString rmc = QStringLiteral("GPRMC,101010.000,A,5545.1234,%1,03736.5678,%2,0.0,0.0,010125,,,A")
                                .arg(ns, ew);
        showStream({StationSimulator::nmeaSentence(rmc)}, [](const GpsState &s) { return s.valid(); });
        QCOMPARE(text("edtNorthSouth"), northSouth);
        QCOMPARE(text("edtWestEast"), westEast);
        QCOMPARE(text("edtDateTime"), QStringLiteral("01.01.2025 10:10:10"));
    }

    // The link keeps its NMEA log whether or not the group is shown; only the page's edit depends
    // on the check box.
    void logIsShownAndFilledOnRequest()
    {
        auto *show = widget<QCheckBox>(QStringLiteral("chkShowLog"));
        auto *group = widget<QGroupBox>(QStringLiteral("logGroup"));
        auto *log = widget<QPlainTextEdit>(QStringLiteral("logEdit"));
        const char *body = "GPVTG,84.4,T,,M,6.75,N,12.5,K,A";
        showStream({sentence(body)}, [](const GpsState &s) { return !s.nmeaLog().isEmpty(); });
        // The state log already holds the sentence here, yet the hidden log edit stays empty.
        QVERIFY(log->toPlainText().isEmpty()); // not shown, not filled

        show->click();
        QVERIFY(group->isVisibleTo(ui()->pageGps));
        page()->GPS_Timer_Event();
        QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(!lines.isEmpty());
        // The edit holds at most kLogCapacity lines, and the newest sentence is the last line,
        // shown as its bare body without framing.
        QVERIFY(lines.size() <= GpsState::kLogCapacity);
        QCOMPARE(lines.last(), QString::fromLatin1(body));

        widget<QPushButton>(QStringLiteral("btnClearLog"))->click();
        QVERIFY(log->toPlainText().isEmpty());

        show->click();
        QVERIFY(!group->isVisibleTo(ui()->pageGps));
        // Once hidden again, a tick does not refill the edit, even though the state log still
        // holds entries.
        page()->GPS_Timer_Event();
        QVERIFY(log->toPlainText().isEmpty());
    }

    void valuesWithoutFreshSentencesClearAfterThreeTicks()
    {
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) { return s.speed() > 0; });
        // An empty stream stops new sentences; the 150 ms wait lets reports already sent be parsed
        // before the ticks are counted.
        sim->setNmea({}, 50);
        QTest::qWait(150); // the last reports in flight
        // Three ticks with nothing fresh are enough for speed (now "0.000000 км/ч"), the counts,
        // the icon and the sky view to clear.
        for (int tick = 0; tick < 3; ++tick)
            page()->GPS_Timer_Event();
        QCOMPARE(text("edtSpeed"), QStringLiteral("0.000000 км/ч"));
        QCOMPARE(text("edtGpsCount"), QStringLiteral("0"));
        QVERIFY(validityIcon(QStringLiteral(":cancel.ico")));
        QVERIFY(page()->satelliteCircles().isEmpty());
    }

    void stoppingResetsTheDisplay()
    {
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) { return s.gpsInView().size() == 10; });
        QCOMPARE(text("edtGpsCount"), QStringLiteral("10"));
        button()->click();
        QCOMPARE(button()->text(), kStopped);
        resetDisplayShown();
        // GPS reports off clears the receiver state; only the log survives.
        link()->withGpsState([](GpsState &s) {
            QVERIFY(s.gpsInView().isEmpty());
            QCOMPARE(s.speed(), 0.0);
            QVERIFY(!s.valid());
            QVERIFY(!s.nmeaLog().isEmpty());
        });
    }

    void startWithThePortClosedDoesNothing()
    {
        // With the port closed, the slot is called directly rather than through a click. Start
        // must then leave the caption, the flag and the station untouched: no 0x14 request arrives
        // within 50 ms.
        window->EnDisCOMPort(false);
        sim->clearRequests();
        page()->on_btnGPSMonitoring_clicked();
        QCOMPARE(button()->text(), kStopped);
        QVERIFY(!link()->isGpsOn());
        QTest::qWait(50);
        QVERIFY(sim->requestsWithCode(0x14).isEmpty());
    }

    // Opening the port again (the COM port dialog accepted) must not leave a running monitor
    // deaf: the station is asked for reports again and the page shows what it now sends.
    void reopenedPortKeepsTheMonitorRunning()
    {
        // Reopening while the monitor runs keeps the caption at kRunning and sends exactly one 14
        // 01 again. The new speed 3.0 must reach both the state and the page, and no message box
        // may appear.
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) { return s.speed() > 0; });
        QCOMPARE(text("edtSpeed"), QStringLiteral("12.500000 км/ч"));
        sim->clearRequests();
        window->EnDisCOMPort(true);
        QVERIFY(link()->isUsable());
        QCOMPARE(button()->text(), kRunning);
        QVERIFY(sim->waitForRequests(0x14, 1, 2000));
        QCOMPARE(sim->requestsWithCode(0x14), QList<QByteArray>{QByteArray::fromHex("1401")});
        QVERIFY(link()->isGpsOn());

        sim->setNmea({sentence("GPVTG,84.4,T,,M,1.62,N,3.0,K,A")}, 50);
        QVERIFY(waitForState([](const GpsState &s) { return qFuzzyCompare(s.speed(), 3.0); }));
        QTRY_COMPARE_WITH_TIMEOUT(text("edtSpeed"), QStringLiteral("3.000000 км/ч"), 3000);
        QCOMPARE(watcher->count(), 0);
    }

    void pulledCableReturnsTheButton()
    {
        showStream(StationSimulator::sampleNmea(), [](const GpsState &s) { return s.gpsInView().size() == 10; });
        // closeMaster cuts the simulated line. Within 3 s the page must return to the stopped and
        // reset state and raise exactly one COM port error box.
        sim->closeMaster();
        QTRY_COMPARE_WITH_TIMEOUT(button()->text(), kStopped, 3000);
        resetDisplayShown();
        QVERIFY(!link()->isGpsOn());
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Ошибка при работе COM порта"));
    }

    // A start whose request meets a pulled cable ends with the monitor it stopped: no timer runs.
    void startWhoseRequestClosesThePortLeavesTheMonitorStopped()
    {
        // The line is cut before the click, so the start request itself fails and closes the port.
        // The poll timer must then be inactive and exactly one error box shown.
        sim->closeMaster();
        button()->click();
        QVERIFY(!link()->isPortOpen());
        QCOMPARE(button()->text(), kStopped);
        QVERIFY(!page()->pollTimer().isActive());
        QVERIFY(!link()->isGpsOn());
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Ошибка при работе COM порта"));
    }

    void leavingTheProgramTurnsGpsReportsOff()
    {
        button()->click();
        QVERIFY(sim->waitForRequests(0x14, 1, 2000));
        sim->clearRequests();
        // Destroying the window while the monitor runs must send 14 00. window is nulled because
        // every accessor goes through it; cleanup then releases the rest of station.
        station->window.reset();
        window = nullptr;
        QVERIFY(sim->waitForRequests(0x14, 1, 2000));
        QCOMPARE(sim->requestsWithCode(0x14), QList<QByteArray>{QByteArray::fromHex("1400")});
        QVERIFY(!sim->gpsReportsOn());
    }
};

QTEST_MAIN(GpsPageTest)
#include "tst_gpspage.moc"
