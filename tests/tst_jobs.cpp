/*
 * Drives the main window's read, write and clone jobs against a simulated station and checks what
 * each job leaves behind: its message boxes, its progress values, the blocks it wrote and the
 * editor's state. init builds a fresh StationWindow for every test and installs watcher handlers
 * that record the progress dialog's values and, for each box, whether the job had already ended.
 * startWith must run before any job to load the fixture blocks and build the window. A triggered
 * job returns only when it has finished, so actions in the middle of a job are scheduled
 * beforehand with when, which runs from the event loop the job waits in.
 */
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "core/RadioConfig.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// The station read, write and clone jobs, end to end against the simulator.
class JobsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationWindow> station;
    // Both point into station and are rebound in init, since cleanup destroys the station after
    // each test.
    StationSimulator *sim = nullptr;
    MessageBoxWatcher *watcher = nullptr;
    MainWindow *window = nullptr;
    // Values of the latest job's progress dialog: its value when shown, then every change of its
    // bar.
    QList<int> progress;
    // One entry per message box, true when neither a job dialog nor a busy job existed as the box
    // appeared.
    QList<bool> dialogGoneAtBox;

    MyUi_MainWindow *ui() const { return window->uiObject(); }

    // band defaults to 0; the band-mismatch test passes 1 so the station disagrees with the
    // configuration.
    void startWith(const std::vector<QByteArray> &blocks, quint8 band = 0)
    {
        ConfigFixture::load(*sim, blocks, band);
        station->buildWindow();
        window = station->window.get();
        QVERIFY(window->protocolLink()->isUsable());
    }

    // Runs fn from the GUI thread's event loop once cond holds, while a job waits.
    static void when(std::function<bool()> cond, std::function<void()> fn)
    {
        // The timer has no parent; it polls every 2 ms and deletes itself once cond holds.
        auto *t = new QTimer;
        t->setInterval(2);
        QObject::connect(t, &QTimer::timeout, [t, cond, fn] {
            if (!cond())
                return;
            // Stopped before fn runs, so fn cannot fire a second time if it spins the event loop
            // itself.
            t->stop();
            t->deleteLater();
            fn();
        });
        t->start();
    }

    // The simulator's log of block writes since the last clearLog, in the order they arrived.
    QList<SimBlockStation::BlockWrite> writes() const { return sim->blocks().writes(); }

    // Returns the data of the first write to block, or an empty array when that block was never
    // written.
    static QByteArray writtenBlock(const QList<SimBlockStation::BlockWrite> &list, int block)
    {
        for (const SimBlockStation::BlockWrite &w : list)
            if (w.block == block)
                return w.data;
        return QByteArray();
    }

    const MessageBoxWatcher::Box &onlyBox()
    {
        // QCOMPARE returns from the function it is in, and a reference-returning function cannot
        // hold it, so it sits in a lambda.
        [&] { QCOMPARE(watcher->count(), 1); }();
        return watcher->boxes().first();
    }

private slots:
    void init()
    {
        station = std::make_unique<StationWindow>(false);
        sim = &station->sim;
        watcher = &station->boxes;
        window = nullptr;
        QVERIFY(sim->isOpen());
        progress.clear();
        dialogGoneAtBox.clear();
        // Called for each new progress dialog; clearing first keeps only that job's values.
        watcher->setProgressHandler([this](QProgressDialog *d) {
            progress.clear();
            progress << d->value();
            if (QProgressBar *bar = d->findChild<QProgressBar *>())
                connect(bar, &QProgressBar::valueChanged, this, [this](int v) { progress << v; });
        });
        watcher->setBoxHandler([this](const MessageBoxWatcher::Box &) {
            // True only when the job had fully ended before the box showed, not while its dialog
            // was still up.
            dialogGoneAtBox << (window && !window->jobDialog() && !window->isBusy());
        });
    }
    void cleanup()
    {
        station.reset();
    }

    // A full read then a write: the write must send back every block byte for byte as the station
    // first had it.
    void fullConfigurationReadsAndWritesBackUnchanged()
    {
        const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(ConfigFixture::full());
        startWith(blocks);

        window->on_action_read_triggered();
        QCOMPARE(onlyBox().text, QStringLiteral("Данные успешно считаны"));
        QCOMPARE(onlyBox().title, QStringLiteral("Чтение данных"));
        QCOMPARE(onlyBox().icon, QMessageBox::Information);
        QCOMPARE(onlyBox().parent, window);
        QCOMPARE(dialogGoneAtBox, QList<bool>{true});
        // The read's progress runs from 0 and ends at 94, not 100.
        QCOMPARE(progress.first(), 0);
        QCOMPARE(progress.last(), 94);
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("2:10:1"));

        // Logs are cleared so the checks below see only the write's boxes, requests and block
        // writes.
        watcher->clear();
        dialogGoneAtBox.clear();
        sim->clearRequests();
        sim->blocks().clearLog();
        window->on_action_write_triggered();
        QCOMPARE(onlyBox().text, QStringLiteral("Данные успешно записаны"));
        QCOMPARE(onlyBox().title, QStringLiteral("Запись данных"));
        QCOMPARE(onlyBox().parent, window);
        QCOMPARE(dialogGoneAtBox, QList<bool>{true});
        QCOMPARE(progress.mid(progress.size() - 2), (QList<int>{90, 100}));

        const QList<SimBlockStation::BlockWrite> written = writes();
        QList<int> numbers;
        for (const SimBlockStation::BlockWrite &w : written)
            numbers << w.block;
        // Blocks 1 to 14 and 16 are written, in that order; 15 is not among them.
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}));
        for (const SimBlockStation::BlockWrite &w : written)
            QVERIFY2(w.data == blocks[w.block], qPrintable(QStringLiteral("block %1 differs").arg(w.block)));
        // Exactly one flash save for the whole write.
        QCOMPARE(sim->blocks().flashSaves(), 1);
        // The confirmation goes out after the last packet.
        QVERIFY(sim->waitForRequests(0x04, 1, 2000));
        const QList<StationSimulator::Request> requests = sim->requests();
        // The last request is the confirmation, sent after every block.
        QCOMPARE(requests.last().payload.toHex(), QByteArray("04aa"));
        QCOMPARE(sim->confirmations(), 1);
    }

    // A clone sends dmrId 0 in block 1, while a plain write afterwards still sends the editor's
    // 1234.
    void cloneWritesDmrIdZeroAndTheEditorKeepsItsOwn()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        window->on_action_read_triggered();
        watcher->clear();
        window->Write_Clone_triggered();
        QCOMPARE(onlyBox().title, QStringLiteral("Клонирование данных"));
        QCOMPARE(onlyBox().text, QStringLiteral("Данные успешно записаны"));
        RadioConfig cloned;
        // decodeBlock returns 0 on success; the value is cast to int for the comparison.
        QCOMPARE(int(cloned.decodeBlock(1, writtenBlock(writes(), 1))), 0);
        QCOMPARE(cloned.generalParametr.dmrId, quint32(0));

        sim->blocks().clearLog();
        watcher->clear();
        window->on_action_write_triggered();
        RadioConfig written;
        QCOMPARE(int(written.decodeBlock(1, writtenBlock(writes(), 1))), 0);
        QCOMPARE(written.generalParametr.dmrId, quint32(1234));
    }

    void bandMismatchStopsAfterTheStructureRequest_data()
    {
        QTest::addColumn<bool>("clone");
        QTest::newRow("write") << false;
        QTest::newRow("clone") << true;
    }
    // Runs once as a write and once as a clone: a station on band 1 stops the job after the first
    // block request, with command 1, and writes nothing.
    void bandMismatchStopsAfterTheStructureRequest()
    {
        QFETCH(bool, clone);
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()), 1);
        sim->blocks().clearLog();
        clone ? window->Write_Clone_triggered() : window->on_action_write_triggered();
        QCOMPARE(onlyBox().text, QStringLiteral("Тип устройства не соответствует конфигурации"));
        QCOMPARE(onlyBox().title, clone ? QStringLiteral("Клонирование данных") : QStringLiteral("Запись данных"));
        QCOMPARE(onlyBox().icon, QMessageBox::Warning);
        // The warning is parented to the progress dialog, so it shows while the job is still up.
        QCOMPARE(onlyBox().parentClass, QStringLiteral("QProgressDialog"));
        const QList<QList<SimBlockStation::Record>> requests = sim->blocks().requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].first().command, quint16(1));
        QVERIFY(writes().isEmpty());
    }

    void failedStructureReadInAWriteIsReported()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        // The station answers the structure request in a format the write cannot use.
        sim->blocks().setStructureShape(SimBlockStation::UnknownFormat);
        window->on_action_write_triggered();
        QCOMPARE(onlyBox().title, QStringLiteral("Запись данных"));
        QCOMPARE(onlyBox().text, QStringLiteral("Ошибка чтения структуры конфигуратора"));
        QCOMPARE(onlyBox().parentClass, QStringLiteral("QProgressDialog"));
    }

    void pulledCableMidWriteIsReportedOnceAndNothingIsSaved()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        // After three block writes the simulator closes its end, as a pulled cable would.
        when([this] { return writes().size() >= 3; }, [this] { sim->closeMaster(); });
        window->on_action_write_triggered();
        QCOMPARE(onlyBox().title, QStringLiteral("Ошибка COM порта"));
        QCOMPARE(onlyBox().text, QStringLiteral("Ошибка при работе COM порта"));
        QCOMPARE(onlyBox().parent, window);
        // Nothing reached flash, the port is closed, reading is disabled and the window is idle
        // again.
        QCOMPARE(sim->blocks().flashSaves(), 0);
        QVERIFY(!window->protocolLink()->isPortOpen());
        QVERIFY(!ui()->actionRead->isEnabled());
        QVERIFY(!window->isBusy());
    }

    void cancelledReadShowsNothingAndChangesNothing()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        const quint16 before = window->versionTable().entry(6).deviceVersion;
        ui()->softwareVersionEdit()->setText(QStringLiteral("старая"));
        int readsSeen = 0;
        // Counts requests whose first record has command 3 or 7, afresh on every poll; the dialog
        // is cancelled once four are seen.
        when([&] {
            readsSeen = 0;
            for (const QList<SimBlockStation::Record> &r : sim->blocks().requests())
                readsSeen += r.first().command == 3 || r.first().command == 7;
            return readsSeen >= 4;
        }, [this] { window->jobDialog()->cancel(); });
        // Entry 6 on the station changes before the read, so the comparison with before shows
        // whether the cancelled read applied anything.
        sim->blocks().setBlockEntry(6, 0, SimBlockStation::CommonBlock);
        window->on_action_read_triggered();
        // A cancelled read shows no box at all.
        QCOMPARE(watcher->count(), 0);
        QCOMPARE(window->versionTable().entry(6).deviceVersion, before);
        // The station's version was shown before the blocks; it goes with the failed read.
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("старая"));
        QVERIFY(!window->isBusy());
        QVERIFY(!window->jobDialog());
    }

    void decodeFailureNamesTheBlockAndChangesNothing()
    {
        std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(ConfigFixture::small());
        // Dropping the last byte of block 6 makes its decode fail with code 4, which the box text
        // names.
        blocks[6].chop(1);
        startWith(blocks);
        ui()->softwareVersionEdit()->setText(QStringLiteral("старая"));
        window->on_action_read_triggered();
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("старая"));
        QCOMPARE(onlyBox().title, QStringLiteral("Ошибка декодирования"));
        QCOMPARE(onlyBox().text, QStringLiteral("Ошибка декодирования блока №6. Код ошибки №4."));
        QCOMPARE(onlyBox().parent, window);
        QCOMPARE(window->versionTable().entry(4).deviceVersion, quint16(2));

        // The editor still holds what it had: a write sends the defaults, not the failed read.
        watcher->clear();
        window->on_action_write_triggered();
        RadioConfig written;
        QCOMPARE(int(written.decodeBlock(1, writtenBlock(writes(), 1))), 0);
        // dmrId 1 is the editor's default, as the comment above says.
        QCOMPARE(written.generalParametr.dmrId, quint32(1));
    }

    void changedPowerCoefficientsAreMentioned()
    {
        // The extra fixture argument 9 yields a read whose success text gains a second line.
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small(), 9));
        window->on_action_read_triggered();
        QCOMPARE(onlyBox().text,
                 QStringLiteral("Данные успешно считаны.\r\nИспользуются измененные коэффициенты мощности."));
    }

    void missingClockAnswerIsReportedAndTheReadGoesOn()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        // The station stays silent on the clock request; the read reports it under the progress
        // dialog and carries on to success.
        sim->setClockMode(StationSimulator::SilentClock);
        window->on_action_read_triggered();
        QCOMPARE(watcher->count(), 2);
        QCOMPARE(watcher->boxes()[0].title, QStringLiteral("Чтение конфигурации"));
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Ошибка чтения даты и времени устройства"));
        QCOMPARE(watcher->boxes()[0].parentClass, QStringLiteral("QProgressDialog"));
        QCOMPARE(watcher->boxes()[1].text, QStringLiteral("Данные успешно считаны"));
    }

    void jobsNeedAUsablePort()
    {
        startWith(ConfigFixture::stationBlocks(ConfigFixture::small()));
        // With the port disabled none of the three jobs sends a request or shows a box.
        window->EnDisCOMPort(false);
        sim->clearRequests();
        window->on_action_read_triggered();
        window->on_action_write_triggered();
        window->Write_Clone_triggered();
        QCOMPARE(watcher->count(), 0);
        QVERIFY(sim->requests().isEmpty());
    }
};

QTEST_MAIN(JobsTest)
#include "tst_jobs.moc"
