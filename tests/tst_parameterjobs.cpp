// The parameter pages between a station read and a write, against the simulated station.

#include "core/RadioConfig.h"
#include "parameters/_ClientCoefficientPowerModel.h"
#include "parameters/_ConfigNetModel.h"
#include "parameters/_CurrentConfigNet.h"
#include "parameters/_CurrentHardwareInfo.h"
#include "parameters/_CurrentManDown.h"
#include "parameters/_CurrentSoundEvent.h"
#include "parameters/_ManDownModel.h"
#include "support/ConfigFixture.h"
#include "support/StationWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_AcselerometrParametr.h"
#include "ui/_ParametrParametr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>
#include <memory>

class ParameterJobsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationWindow> station;
    // Points into station->window, so it is only valid between readFrom and cleanup. ui() and
    // every test use it after a read.
    MainWindow *window = nullptr;

    MyUi_MainWindow *ui() const { return window->uiObject(); }
    MessageBoxWatcher &boxes() { return station->boxes; }

    // The station holds the small configuration with its own man-down and network settings.
    static RadioConfig stationConfig()
    {
        // Each man-down value here differs from the model's construction defaults, so a page that
        // kept its defaults after the read would fail the comparisons.
        RadioConfig c = ConfigFixture::small();
        c.manDown.volume = 5;
        c.manDown.repeatPeriod = 90;
        c.manDown.blockingTime = 6;
        // The five values go, in order, to setting1, activationAngle, delayBeforeSignal,
        // signalDuration and delayBeforeTransmit, as the decode at the end of the write test reads
        // them back. Angle 1 shows as 45°.
        c.manDown.alarmParameters[0] = {7, 1, 4, 2, 3};
        c.configNet.subnet = 33;
        // With subnet 33 the page shows this id after the subnet byte, as 33.1.2.3.
        c.configNet.registrationId = 0x010203;
        c.configNet.gpsCriterion = 1;
        c.configNet.distance = 750;
        // No widget in the write test changes this interval, so the write must send back {0, 2, 0,
        // 0}.
        c.configNet.sendInterval = {0, 2, 0, 0};
        return c;
    }

    // Replaces any earlier station and loads the blocks of stationConfig into the simulation
    // before the window exists. It then runs the read that the menu action runs. With a first
    // client coefficient of 10 the read reports the plain message; with 9 it adds the coefficient
    // line.
    void readFrom(quint8 clientCoefficient0)
    {
        station = std::make_unique<StationWindow>(false);
        ConfigFixture::load(station->sim, ConfigFixture::stationBlocks(stationConfig(), clientCoefficient0), 0);
        station->buildWindow();
        window = station->window.get();
        window->on_action_read_triggered();
    }

    // Returns the data of the first logged write of the block, or an empty array when the block
    // was not written. Calling clearLog before a write keeps earlier entries out.
    QByteArray written(int block) const
    {
        for (const SimBlockStation::BlockWrite &w : station->sim.blocks().writes())
            if (w.block == block)
                return w.data;
        return QByteArray();
    }

    // Block numbers in log order; a block written twice appears twice.
    QList<int> writtenBlocks() const
    {
        QList<int> numbers;
        for (const SimBlockStation::BlockWrite &w : station->sim.blocks().writes())
            numbers << w.block;
        return numbers;
    }

private slots:
    // Destroying the station also destroys the window, so window must not be used until the next
    // readFrom sets it again.
    void cleanup() { station.reset(); }

    void changedPowerCoefficientsAreToldAfterTheRead()
    {
        readFrom(9);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().boxes()[0].text,
                 QStringLiteral("Данные успешно считаны.\r\nИспользуются измененные коэффициенты мощности."));
        const _ClientCoefficientPowerModel *coefficients = ui()->clientCoefficientPowerModel.data();
        // The model shows the first coefficient the station sent, 9, and 128 in the second column.
        QCOMPARE(coefficients->data(coefficients->index(0, 0), RawValueRole).toInt(), 9);
        QCOMPARE(coefficients->data(coefficients->index(0, 1), RawValueRole).toInt(), 128);
    }

    void theReadShowsTheStationOnItsPages()
    {
        readFrom(10);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().boxes()[0].text, QStringLiteral("Данные успешно считаны")); // factory coefficients
        _CurrentHardwareInfo *hardware = ui()->currentHardwareInfo.data();
        // The main window's accessor and the hardware panel return the same widget.
        QCOMPARE(ui()->softwareVersionEdit(), hardware->softwareVersionEdit());
        QCOMPARE(hardware->softwareVersionEdit()->text(), QStringLiteral("2:10:1"));
        QCOMPARE(hardware->serialEdit()->text(), QStringLiteral("TV0123456789"));
        QCOMPARE(hardware->monthCombo()->currentText(), QStringLiteral("Июль"));
        QCOMPARE(hardware->yearSpin()->value(), 2024);

        _CurrentManDown *manDown = ui()->acselerometrParametr->manDownPanel();
        QVERIFY(!manDown->bySoundLevelBox()->isChecked());
        QCOMPARE(manDown->volumeSpin()->value(), 5);
        // Blocking time 6 counts 30-second steps: 6 × 30 s = 180 s, listed as 3 min.
        QCOMPARE(manDown->blockingTimeCombo()->currentText(), QStringLiteral("3 мин."));
        QCOMPARE(manDown->activationAngleCombo()->currentText(), QStringLiteral("45°"));

        _CurrentConfigNet *net = ui()->currentConfigNet.data();
        QCOMPARE(net->spnConfigNetSubnet->value(), 33);
        QCOMPARE(net->lblConfigNetRegistrationIp->text(), QStringLiteral("33.1.2.3"));
        QCOMPARE(net->comboConfigNetTriggerType->currentText(), QStringLiteral("Расстояние"));
        // Criterion 1, the distance, enables the distance field and leaves the start-time check
        // box disabled.
        QVERIFY(net->spnConfigNetDistance->isEnabled());
        QVERIFY(!net->chkConfigNetIsStartTime->isEnabled());
    }

    void editedManDownAndNetworkReachTheStation()
    {
        readFrom(9);
        // Only the write's message and the blocks it writes are checked, so the read's message box
        // and log entries are dropped first.
        boxes().clear();
        station->sim.blocks().clearLog();

        _CurrentManDown *manDown = ui()->acselerometrParametr->manDownPanel();
        manDown->bySoundLevelBox()->click(); // back to "by the sound level"
        manDown->repeatPeriodSpin()->setValue(120);
        // Index 30 is the last blocking-time entry, 15 min, and is stored as the raw value 30.
        manDown->blockingTimeCombo()->setCurrentIndex(30);
        manDown->activationAngleCombo()->setCurrentIndex(2);
        manDown->signalDurationSpin()->setValue(5);

        _CurrentConfigNet *net = ui()->currentConfigNet.data();
        net->spnConfigNetSubnet->setValue(44);
        net->comboConfigNetTriggerType->setCurrentIndex(ConfigNetRecord::CriterionBoth);
        // A combo box sends activated only for a user's choice, and setCurrentIndex does not send
        // it, so the signal is sent by hand. It must enable the start-time check box before the
        // click below, because clicking a disabled button does nothing.
        emit net->comboConfigNetTriggerType->activated(ConfigNetRecord::CriterionBoth);
        net->spnConfigNetDistance->setValue(1200);
        net->chkConfigNetIsStartTime->click();
        // Stored as hour, minute, second, day, month and two-digit year: {10, 20, 30, 15, 6, 24}.
        net->dteConfigNetStartTime->setDateTime(QDateTime(QDate(2024, 6, 15), QTime(10, 20, 30), Qt::LocalTime));
        net->intervalConfigNetMaxSend->setValue({1, 30, 0, 0});

        window->on_action_write_triggered();
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().boxes()[0].text, QStringLiteral("Данные успешно записаны"));
        const QList<int> blocks = writtenBlocks();
        QVERIFY(!blocks.contains(0)); // the factory's block stays on the station
        QVERIFY(!blocks.contains(15));
        // Block 2 holds the sound events, which are written even though no sound widget was
        // touched.
        QVERIFY(blocks.contains(2));

        // A fresh RadioConfig means each compared field comes from the written bytes alone.
        // decodeBlock must return 0 for each block.
        RadioConfig back;
        QCOMPARE(int(back.decodeBlock(Block::ManDown, written(Block::ManDown))), 0);
        // The checked by-sound box stands for volume 0.
        QCOMPARE(int(back.manDown.volume), 0);
        QCOMPARE(int(back.manDown.repeatPeriod), 120);
        QCOMPARE(int(back.manDown.blockingTime), 30);
        // setting1 7 and both delays, 4 and 3, come back as the station sent them. Of the alarm
        // set, only the angle and the duration were edited.
        QCOMPARE(int(back.manDown.alarmParameters[0].setting1), 7);
        QCOMPARE(int(back.manDown.alarmParameters[0].activationAngle), 2);
        QCOMPARE(int(back.manDown.alarmParameters[0].delayBeforeSignal), 4);
        QCOMPARE(int(back.manDown.alarmParameters[0].signalDuration), 5);
        QCOMPARE(int(back.manDown.alarmParameters[0].delayBeforeTransmit), 3);

        QCOMPARE(int(back.decodeBlock(Block::ConfigNet, written(Block::ConfigNet))), 0);
        const ConfigNetArea &n = back.configNet;
        QCOMPARE(int(n.subnet), 44);
        QCOMPARE(n.registrationId, 0x010203u);
        // CriterionBoth is stored as 3.
        QCOMPARE(int(n.gpsCriterion), 3);
        QCOMPARE(n.distance, 1200u);
        QVERIFY((n.startTime == std::array<quint8, 6>{10, 20, 30, 15, 6, 24}));
        // No end time was set, so all six bytes stay zero.
        QVERIFY(n.endTime == (std::array<quint8, 6>{}));
        QVERIFY((n.sendInterval == std::array<quint8, 4>{0, 2, 0, 0}));
        QVERIFY((n.maxSendInterval == std::array<quint8, 4>{1, 30, 0, 0}));

        // Whatever was not edited goes back as the station sent it.
        const std::vector<QByteArray> sent = ConfigFixture::stationBlocks(stationConfig(), 9);
        // Compared as hex strings so that a mismatch prints readable bytes.
        QCOMPARE(written(Block::SoundEvent).toHex(), sent[Block::SoundEvent].toHex());
    }
};

QTEST_MAIN(ParameterJobsTest)
#include "tst_parameterjobs.moc"
