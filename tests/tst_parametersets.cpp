// Sound events, hardware information, man-down alarm and client power coefficients: what the
// models make of their areas and what their panels show.

#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_ClientCoefficientPowerModel.h"
#include "parameters/_CurrentHardwareInfo.h"
#include "parameters/_CurrentManDown.h"
#include "parameters/_CurrentSoundEvent.h"
#include "parameters/_HardwareInfoModel.h"
#include "parameters/_ManDownModel.h"
#include "parameters/_SoundEventModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {

// The loader's pass over one model: reset, load, lists, checks.
template <class Model>
void loadThroughTheLoader(Model &model, const RadioConfig &config, int block)
{
    // A BlockModels that holds only this model for the block, so the load runs reset, load, lists
    // and checks on it alone.
    BlockModels models;
    models.set(block, &model);
    models.load(config);
}

// The RawValueRole value of the column in row 0.
QVariant raw(const QAbstractItemModel &model, int column)
{
    return model.data(model.index(0, column), RawValueRole);
}

// The display text of the column in row 0.
QString text(const QAbstractItemModel &model, int column)
{
    return model.data(model.index(0, column), Qt::DisplayRole).toString();
}

// Names the first field in which two man-down areas differ.
QString manDownDifference(const ManDownArea &a, const ManDownArea &b)
{
    // Only the first alarm set is compared field by field; any other difference shows as "further
    // sets". The first differing name in list order is returned, and an empty string means the
    // areas agree.
    const ManDownArea::AlarmParameters &p = a.alarmParameters[0];
    const ManDownArea::AlarmParameters &q = b.alarmParameters[0];
    const std::pair<const char *, bool> fields[] = {
        {"volume", a.volume == b.volume},
        {"alarmType", a.alarmType == b.alarmType},
        {"repeatPeriod", a.repeatPeriod == b.repeatPeriod},
        {"blockingTime", a.blockingTime == b.blockingTime},
        {"setting1", p.setting1 == q.setting1},
        {"activationAngle", p.activationAngle == q.activationAngle},
        {"delayBeforeSignal", p.delayBeforeSignal == q.delayBeforeSignal},
        {"signalDuration", p.signalDuration == q.signalDuration},
        {"delayBeforeTransmit", p.delayBeforeTransmit == q.delayBeforeTransmit},
        {"further sets", a.alarmParameters == b.alarmParameters},
    };
    for (const auto &f : fields)
        if (!f.second)
            return QString::fromLatin1(f.first);
    return QString();
}

// Compares fields in the order listed. A differing softwareVersion is reported under the label
// "modelName".
QString hardwareDifference(const HardwareInfoArea &a, const HardwareInfoArea &b)
{
    const std::pair<const char *, bool> fields[] = {
        {"modelCode", a.modelCode == b.modelCode},
        {"month", a.month == b.month},
        {"year", a.year == b.year},
        {"serialNumber", a.serialNumber == b.serialNumber},
        {"modelName", a.softwareVersion == b.softwareVersion},
        {"powerCoefficients", a.powerCoefficients == b.powerCoefficients},
        {"factoryByte", a.factoryByte == b.factoryByte},
        {"band", a.band == b.band},
        {"signedValue1", a.signedValue1 == b.signedValue1},
        {"signedValue2", a.signedValue2 == b.signedValue2},
        {"calibration1", a.calibration1 == b.calibration1},
        {"calibration2", a.calibration2 == b.calibration2},
    };
    for (const auto &f : fields)
        if (!f.second)
            return QString::fromLatin1(f.first);
    return QString();
}

// A hardware area with edge values. calibration1[0] = -8388608 and calibration2[0] = 8388607 are
// the ends of the signed 24-bit range, the software version is padded to 32 characters, and
// signedValue1 is negative.
HardwareInfoArea sampleHardware()
{
    HardwareInfoArea a;
    a.modelCode = {0x1234, 0xFFFF, 7};
    a.month = 11;
    a.year = 24;
    a.serialNumber = QStringLiteral("TV0123456789");
    a.softwareVersion = QStringLiteral("TORVA Р-520К").leftJustified(32, QLatin1Char(' '));
    a.powerCoefficients = {12, 130, 250};
    a.factoryByte = 0x5A;
    a.band = 1;
    a.signedValue1 = -5;
    a.signedValue2 = 31;
    for (int k = 0; k < HardwareInfoArea::kCalibrationValues; ++k) {
        // k = 10 gives -8378608 and 8387837, still inside 24 bits.
        a.calibration1[size_t(k)] = -8388608 + 1000 * k;
        a.calibration2[size_t(k)] = 8388607 - 77 * k;
    }
    return a;
}

} // namespace

// Each test builds its own models and panels under owner, which cleanup destroys. Stack models go
// out of scope first.
class ParameterSetsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;

    // Owned by owner, so the test never deletes it.
    QWidget *newContainer() { return new QWidget(owner.get()); }

private slots:
    void init() { owner = std::make_unique<QWidget>(); }
    void cleanup() { owner.reset(); }

    // ---- sound events ----

    void soundEventsStartAsTheStationDoes()
    {
        _SoundEventModel model(owner.get());
        QWidget *box = newContainer();
        auto panel = QSharedPointer<_CurrentSoundEvent>::create(owner.get(), box, new QGridLayout(box), QFont(), QFont());
        model.attachPanel(panel);
        QStringList shown;
        for (QComboBox *combo : panel->comboBoxes())
            shown << combo->currentText();
        // The combos start at on, silent, on, silent.
        QCOMPARE(shown, (QStringList{"Вкл.", "Тихий режим", "Вкл.", "Тихий режим"}));
        QCOMPARE(panel->label(2)->text(), QStringLiteral("Переключение канала:"));

        // A read without block 2 leaves the record's own defaults.
        loadThroughTheLoader(model, RadioConfig(), Block::SoundEvent);
        QCOMPARE(text(model, 0), QStringLiteral("Вкл."));
        QCOMPARE(text(model, 3), QStringLiteral("Тихий режим"));
    }

    void soundEventsRoundTrip_data()
    {
        QTest::addColumn<QList<int>>("loaded");
        QTest::addColumn<QList<int>>("stored");
        // Only 1 keeps its meaning. Every other byte is stored back as 0, as the rows with 5 and
        // 255 show.
        QTest::newRow("all on") << QList<int>{1, 1, 1, 1} << QList<int>{1, 1, 1, 1};
        QTest::newRow("all silent") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
        QTest::newRow("unknown value 5 is silent") << QList<int>{1, 5, 1, 0} << QList<int>{1, 0, 1, 0};
        QTest::newRow("255 is silent") << QList<int>{255, 0, 1, 1} << QList<int>{0, 0, 1, 1};
    }
    void soundEventsRoundTrip()
    {
        QFETCH(QList<int>, loaded);
        QFETCH(QList<int>, stored);
        RadioConfig config;
        for (int i = 0; i < 4; ++i)
            config.soundEvent.events[size_t(i)].value = quint8(loaded[i]);
        // Pairs beyond the four are dropped on the way back.
        config.soundEvent.events[7] = {1, 1};
        config.soundEvent.events[31] = {1, 1};
        _SoundEventModel model(owner.get());
        loadThroughTheLoader(model, config, Block::SoundEvent);
        SoundEventArea out;
        // Prefilled with {9, 9} so that any pair the store left alone would show.
        out.events.fill({9, 9});
        model.storeToConfig(out);
        for (int i = 0; i < SoundEventArea::kPairs; ++i) {
            // The first four pairs come back as {stored value, 1}. Every later pair, including
            // pairs 7 and 31 loaded as {1, 1}, comes back default-constructed.
            const SoundEventArea::Pair expected = i < 4 ? SoundEventArea::Pair{quint8(stored[i]), 1} : SoundEventArea::Pair{};
            QVERIFY2(out.events[size_t(i)] == expected, qPrintable(QStringLiteral("pair %1").arg(i)));
        }
    }

    void soundEventValuesKeepToAByte()
    {
        _SoundEventModel model(owner.get());
        QVERIFY(model.setData(model.index(0, 1), 300));
        QCOMPARE(int(model.current()->switches[1]), 255); // not 300 & 0xFF = 44
        // The raw role reads any switch other than 1 as 0, so the stored 255 shows as 0.
        QCOMPARE(raw(model, 1).toInt(), 0);
        QVERIFY(model.setData(model.index(0, 1), -4));
        // A value below zero is clamped to 0.
        QCOMPARE(int(model.current()->switches[1]), 0);
    }

    // ---- hardware information ----

    void hardwareInformationStartsBlankAndReadOnly()
    {
        // A fresh model shows January, year 2000, and texts of 12 and 32 spaces. Month and year
        // are disabled, the texts are read-only, and the serial field stays enabled.
        _HardwareInfoModel model(owner.get());
        auto panel = QSharedPointer<_CurrentHardwareInfo>::create(owner.get(), newContainer(), QFont());
        model.attachPanel(panel);
        QCOMPARE(panel->monthCombo()->currentText(), QStringLiteral("Январь"));
        QCOMPARE(panel->monthCombo()->count(), 12);
        QCOMPARE(panel->yearSpin()->value(), 2000);
        QCOMPARE(panel->serialEdit()->text(), QString(12, QLatin1Char(' ')));
        QCOMPARE(panel->modelEdit()->text(), QString(32, QLatin1Char(' ')));
        QVERIFY(!panel->monthCombo()->isEnabled());
        QVERIFY(!panel->yearSpin()->isEnabled());
        QVERIFY(panel->serialEdit()->isEnabled());
        QVERIFY(panel->serialEdit()->isReadOnly());
        QVERIFY(panel->modelEdit()->isReadOnly());
        QCOMPARE(panel->serialEdit()->maxLength(), 12);
        QCOMPARE(panel->modelEdit()->maxLength(), 32);
        QCOMPARE(panel->yearSpin()->maximum(), 2099);
        QVERIFY(panel->softwareVersionEdit()->isReadOnly());
    }

    // Qt item flag values: 0xA3 is selectable, editable and enabled with no children. 0x81 is
    // selectable with no children but disabled. 0xA1 is enabled but not editable.
    void hardwareColumnFlags_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("flags");
        QTest::newRow("code") << 0 << 0xA3;
        QTest::newRow("month") << 3 << 0x81;
        QTest::newRow("year") << 4 << 0x81;
        QTest::newRow("serial") << 5 << 0xA1;
        QTest::newRow("model name") << 6 << 0xA1;
        QTest::newRow("calibration") << 35 << 0xA3;
    }
    void hardwareColumnFlags()
    {
        QFETCH(int, column);
        QFETCH(int, flags);
        _HardwareInfoModel model(owner.get());
        QCOMPARE(int(model.flags(model.index(0, column))), flags);
    }

    void hardwareInformationRoundTrip()
    {
        RadioConfig config;
        config.hardwareInfo = sampleHardware();
        _HardwareInfoModel model(owner.get());
        loadThroughTheLoader(model, config, Block::HardwareInfo);
        HardwareInfoArea out;
        model.storeToConfig(out);
        // Every field survives the load and the store unchanged.
        QCOMPARE(hardwareDifference(out, config.hardwareInfo), QString());
        QCOMPARE(text(model, 3), QStringLiteral("Ноябрь"));
        // The year byte 24 reads back as 2024, and month 11 shows as November.
        QCOMPARE(raw(model, 4).toUInt(), 2024u);
        QCOMPARE(raw(model, 12).toInt(), 251); // -5 as its byte
    }

    void hardwareDateIsBroughtIntoRange_data()
    {
        QTest::addColumn<int>("monthByte");
        QTest::addColumn<int>("yearByte");
        QTest::addColumn<QString>("month");
        QTest::addColumn<uint>("year");
        QTest::addColumn<int>("storedYear");
        // Months outside 1..12 show as January; the year byte counts from 2000.
        QTest::newRow("month 0") << 0 << 24 << "Январь" << 2024u << 24;
        QTest::newRow("month 13") << 13 << 24 << "Январь" << 2024u << 24;
        QTest::newRow("December") << 12 << 99 << "Декабрь" << 2099u << 99;
        // Two digits in the block: the last year is 2099.
        QTest::newRow("year byte 150") << 5 << 150 << "Май" << 2099u << 99;
    }
    void hardwareDateIsBroughtIntoRange()
    {
        QFETCH(int, monthByte);
        QFETCH(int, yearByte);
        QFETCH(QString, month);
        QFETCH(uint, year);
        QFETCH(int, storedYear);
        RadioConfig config;
        config.hardwareInfo.month = quint8(monthByte);
        config.hardwareInfo.year = quint8(yearByte);
        _HardwareInfoModel model(owner.get());
        loadThroughTheLoader(model, config, Block::HardwareInfo);
        QCOMPARE(text(model, 3), month);
        QCOMPARE(raw(model, 4).toUInt(), year);
        HardwareInfoArea out;
        model.storeToConfig(out);
        // The year byte 150 reads as 2099 and goes back as 99.
        QCOMPARE(int(out.year), storedYear);
    }

    void hardwareMonthBeforeTheCheckShowsNoEntry()
    {
        _HardwareInfoModel model(owner.get());
        HardwareInfoArea area;
        area.month = 0;
        // Calls loadFromConfig alone, without the loader's checks.
        model.loadFromConfig(area);
        // The raw month is the combo index, month - 1, so month 0 gives -1 while the text still
        // reads January.
        QCOMPARE(raw(model, 3).toInt(), -1);
        QCOMPARE(text(model, 3), QStringLiteral("Январь"));
    }

    // The loader's check cuts the software version to 32 characters and the serial to 12.
    void hardwareTextsAreCutByTheCheck()
    {
        RadioConfig config;
        config.hardwareInfo.softwareVersion = QString(40, QLatin1Char('M'));
        config.hardwareInfo.serialNumber = QString(15, QLatin1Char('7'));
        _HardwareInfoModel model(owner.get());
        loadThroughTheLoader(model, config, Block::HardwareInfo);
        QCOMPARE(text(model, 6), QString(32, QLatin1Char('M')));
        QCOMPARE(text(model, 5), QString(12, QLatin1Char('7')));
    }

    void hardwareSetDataKeepsEveryFieldInItsRange_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("shown");
        // setData clamps each field: the month index to 0..11, the code in column 1 to 16 bits,
        // the coefficient in column 8 to a byte. Text is stored uncut, because only the check cuts
        // it.
        QTest::newRow("combo index 4 is May") << 3 << QVariant(4) << QVariant(4);
        QTest::newRow("no combo index is January") << 3 << QVariant(-1) << QVariant(0);
        QTest::newRow("index 200 is December") << 3 << QVariant(200) << QVariant(11);
        QTest::newRow("code above 16 bits") << 1 << QVariant(70000) << QVariant(65535);
        QTest::newRow("coefficient above a byte") << 8 << QVariant(300) << QVariant(255);
        QTest::newRow("coefficient below zero") << 8 << QVariant(-1) << QVariant(0);
        QTest::newRow("text not cut") << 5 << QVariant(QString(14, QLatin1Char('1'))) << QVariant(QString(14, QLatin1Char('1')));
    }
    void hardwareSetDataKeepsEveryFieldInItsRange()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, shown);
        _HardwareInfoModel model(owner.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, column), value));
        // Each accepted setData sends one dataChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(raw(model, column), shown);
    }

    void hardwareStoreKeepsEachByteInItsField()
    {
        _HardwareInfoModel model(owner.get());
        // Values no check has seen yet, as a commit may leave them.
        QVERIFY(model.setData(model.index(0, 4), 2150));
        QVERIFY(model.setData(model.index(0, 12), 200));
        QVERIFY(model.setData(model.index(0, 13), 20));
        QVERIFY(model.setData(model.index(0, 14), 10000000));
        QVERIFY(model.setData(model.index(0, 25), -10000000));
        HardwareInfoArea out;
        // The store clamps as it packs. Raw year 2150 becomes the byte 99, and columns 14 and 25
        // land in calibration1[0] and calibration2[0], clamped to 8388607 and -8388608.
        model.storeToConfig(out);
        QCOMPARE(int(out.year), 99);
        QCOMPARE(int(out.signedValue1), -31); // the byte 200 is -56: past what sign and five bits hold
        QCOMPARE(int(out.signedValue2), 20);
        QCOMPARE(out.calibration1[0], 8388607);
        QCOMPARE(out.calibration2[0], -8388608);
    }

    void hardwareCommitStoresWhatThePanelShows()
    {
        RadioConfig config;
        config.hardwareInfo = sampleHardware();
        _HardwareInfoModel model(owner.get());
        auto panel = QSharedPointer<_CurrentHardwareInfo>::create(owner.get(), newContainer(), QFont());
        // Attached before the load so that the load reaches the panel.
        model.attachPanel(panel);
        loadThroughTheLoader(model, config, Block::HardwareInfo);
        QCOMPARE(panel->monthCombo()->currentText(), QStringLiteral("Ноябрь"));
        QCOMPARE(panel->yearSpin()->value(), 2024);
        QCOMPARE(panel->serialEdit()->text(), QStringLiteral("TV0123456789"));
        panel->softwareVersionEdit()->setText(QStringLiteral("2:10:1"));
        panel->commitEdits();
        HardwareInfoArea out;
        model.storeToConfig(out);
        // The commit writes the loaded values back, so the store still matches the sample.
        QCOMPARE(hardwareDifference(out, config.hardwareInfo), QString());
        QCOMPARE(panel->softwareVersionEdit()->text(), QStringLiteral("2:10:1")); // in no column
    }

    // ---- man-down alarm ----

    void manDownStartsWithTheFallSignalDefaults()
    {
        // The defaults are volume 0 with the box checked, a 60 s repeat, blocking index 1, angle
        // 30°, delays of 10 s and 0 s, and a 3 s signal.
        _ManDownModel model(owner.get());
        QWidget *box = newContainer();
        auto panel = QSharedPointer<_CurrentManDown>::create(owner.get(), box, new QVBoxLayout(box));
        model.attachPanel(panel);
        QVERIFY(panel->bySoundLevelBox()->isChecked());
        QVERIFY(panel->volumeSpin()->isHidden());
        QCOMPARE(panel->alarmTypeCombo()->currentText(), QStringLiteral("Падение на землю"));
        QCOMPARE(panel->repeatPeriodSpin()->text(), QStringLiteral("60 сек."));
        QCOMPARE(panel->blockingTimeCombo()->currentText(), QStringLiteral("30 сек."));
        QCOMPARE(panel->activationAngleCombo()->currentText(), QStringLiteral("30°"));
        QCOMPARE(panel->delayBeforeSignalSpin()->text(), QStringLiteral("10 сек."));
        QCOMPARE(panel->delayBeforeTransmitSpin()->text(), QStringLiteral("0 сек."));
        QCOMPARE(panel->signalDurationSpin()->text(), QStringLiteral("3 сек."));
        QCOMPARE(panel->fallSignalBox()->title(), QStringLiteral("Настройки сигнала \"Падение на землю\":"));
        // The volume spin runs 1..32 and the duration 1..5; the range check below keeps the same
        // limits.
        QCOMPARE(panel->volumeSpin()->minimum(), 1);
        QCOMPARE(panel->volumeSpin()->maximum(), 32);
        QCOMPARE(panel->signalDurationSpin()->minimum(), 1);
        QCOMPARE(panel->signalDurationSpin()->maximum(), 5);
    }

    void manDownBlockingTimesRunFromOffToFifteenMinutes()
    {
        _ManDownModel model(owner.get());
        const QStringList &times = model.blockingTimeList();
        // Past the off entry, index n stands for n × 30 s: 3 gives 90 s, shown as 1,5 min, and 30
        // gives 15 min.
        QCOMPARE(times.size(), 31);
        QCOMPARE(times.first(), QStringLiteral("Откл."));
        QCOMPARE(times[1], QStringLiteral("30 сек."));
        QCOMPARE(times[2], QStringLiteral("1 мин."));
        QCOMPARE(times[3], QStringLiteral("1,5 мин."));
        QCOMPARE(times[28], QStringLiteral("14 мин."));
        QCOMPARE(times[29], QStringLiteral("14,5 мин."));
        QCOMPARE(times.last(), QStringLiteral("15 мин."));
        QCOMPARE(model.activationAngleList(), (QStringList{"30°", "45°", "60°"}));
    }

    void manDownColumnsGoByBytePosition()
    {
        RadioConfig config;
        ManDownArea &a = config.manDown;
        a.volume = 17;               // byte 0
        a.alarmType = 0;             // byte 1
        a.repeatPeriod = 250;        // bytes 2..3
        a.alarmParameters[0] = {7, 2, 4, 5, 9}; // bytes 4..8
        a.blockingTime = 30;         // byte 24
        _ManDownModel model(owner.get());
        loadThroughTheLoader(model, config, Block::ManDown);
        // The column order is volume, alarmType, repeatPeriod, blockingTime, then the five alarm
        // parameters, so byte 24 sits in column 3.
        const QList<int> expected = {17, 0, 250, 30, 7, 2, 4, 5, 9};
        for (int c = 0; c < ManDownRecord::kColumns; ++c)
            QVERIFY2(raw(model, c).toInt() == expected[c], qPrintable(QStringLiteral("column %1").arg(c)));
        QCOMPARE(text(model, ManDownRecord::ColBlockingTime), QStringLiteral("15 мин."));
        // Angle index 2 is 60°.
        QCOMPARE(text(model, ManDownRecord::ColActivationAngle), QStringLiteral("60°"));

        ManDownArea out;
        model.storeToConfig(out);
        QCOMPARE(manDownDifference(out, a), QString());
    }

    void manDownIsBroughtIntoRange_data()
    {
        // Values outside a range go to its nearest end. The exceptions are alarm type, blocking
        // time and angle, which fall to 0, and setting1, which is kept.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("checked");
        QTest::newRow("volume 40") << 0 << 40 << 32;
        QTest::newRow("volume 0 stays by sound level") << 0 << 0 << 0;
        QTest::newRow("alarm type 1") << 1 << 1 << 0;
        QTest::newRow("repeat period 5") << 2 << 5 << 10;
        QTest::newRow("repeat period 400") << 2 << 400 << 300;
        QTest::newRow("blocking time 31") << 3 << 31 << 0;
        QTest::newRow("lead byte 7 is kept") << 4 << 7 << 7;
        QTest::newRow("angle 3") << 5 << 3 << 0;
        QTest::newRow("delay before signal 11") << 6 << 11 << 10;
        QTest::newRow("duration 0") << 7 << 0 << 1;
        QTest::newRow("duration 9") << 7 << 9 << 5;
        QTest::newRow("delay before transmitting 200") << 8 << 200 << 10;
    }
    void manDownIsBroughtIntoRange()
    {
        QFETCH(int, column);
        QFETCH(int, loaded);
        QFETCH(int, checked);
        _ManDownModel model(owner.get());
        // setData stores without a check, as a load does; the loader's check follows.
        QVERIFY(model.setData(model.index(0, column), loaded));
        // For alarm type, blocking time and angle, the raw role already reads an out-of-list value
        // as 0. The other columns show the stored value until validateAll.
        QCOMPARE(raw(model, column).toInt(), column == 1 || column == 3 || column == 5 ? 0 : loaded);
        model.validateAll();
        QCOMPARE(raw(model, column).toInt(), checked);
    }

    void manDownLeadByteGoesBackUnchanged()
    {
        RadioConfig config;
        config.manDown.alarmParameters[0].setting1 = 7;
        _ManDownModel model(owner.get());
        QWidget *box = newContainer();
        auto panel = QSharedPointer<_CurrentManDown>::create(owner.get(), box, new QVBoxLayout(box));
        model.attachPanel(panel);
        loadThroughTheLoader(model, config, Block::ManDown);
        // The panel commit does not overwrite setting1, which comes back as 7.
        panel->commitEdits();
        ManDownArea out;
        model.storeToConfig(out);
        QCOMPARE(int(out.alarmParameters[0].setting1), 7);
    }

    void manDownRepeatPeriodKeepsToSixteenBits()
    {
        _ManDownModel model(owner.get());
        // setData keeps the repeat period to 16 bits and the volume to a byte before any range
        // check: 70000 gives 65535, and 256 gives 255.
        QVERIFY(model.setData(model.index(0, ManDownRecord::ColRepeatPeriod), 70000));
        QCOMPARE(raw(model, ManDownRecord::ColRepeatPeriod).toUInt(), 65535u);
        QVERIFY(model.setData(model.index(0, ManDownRecord::ColVolume), 256));
        QCOMPARE(raw(model, ManDownRecord::ColVolume).toInt(), 255);
    }

    // ---- client power coefficients ----

    void clientCoefficientsAreReadOnly()
    {
        _ClientCoefficientPowerModel model(owner.get());
        // The construction values are 10, 128 and 255.
        QCOMPARE(raw(model, 0).toInt(), 10);
        QCOMPARE(text(model, 1), QStringLiteral("128"));
        QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toInt(), 255);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(RawValueRole)})
            QVERIFY(!model.setData(model.index(0, 1), 5, role));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(raw(model, 1).toInt(), 128);
        // 0xA3 is selectable, editable and enabled, with no children.
        QCOMPARE(int(model.flags(model.index(0, 2))), 0xA3);
    }

    void clientCoefficientsLoadWhatTheStationHas()
    {
        RadioConfig config;
        config.clientCoefficientPower.flag = 3;
        config.clientCoefficientPower.coefficients = {9, 200, 1};
        _ClientCoefficientPowerModel model(owner.get());
        loadThroughTheLoader(model, config, Block::ClientCoefficientPower);
        // The three coefficients show as loaded. None of the columns read here shows the flag byte
        // 3.
        QCOMPARE(raw(model, 0).toInt(), 9);
        QCOMPARE(raw(model, 1).toInt(), 200);
        QCOMPARE(raw(model, 2).toInt(), 1);
        // Never stored: the area keeps what it had.
        RadioConfig out;
        // Stores into a fresh RadioConfig, so the comparison is against a default area.
        model.storeToRecord(out);
        QVERIFY(out.clientCoefficientPower == ClientCoefficientPowerArea());
    }
};

QTEST_MAIN(ParameterSetsTest)
#include "tst_parametersets.moc"
