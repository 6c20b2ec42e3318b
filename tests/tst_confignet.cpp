// The data network: conversions between block 16 and the record, ranges, the form's enabling
// by the GPS criterion, the derived addresses and the start/end check.

#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_ConfigNetModel.h"
#include "parameters/_CurrentConfigNet.h"
#include "support/MessageBoxWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>
#include <memory>

using Time = std::array<quint8, 6>;
using Interval = std::array<quint8, 4>;
// Registering both array types lets them be data-table columns through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Time)
Q_DECLARE_METATYPE(Interval)

namespace {
// The expected times are built in local time, matching how the model turns time bytes into a
// QDateTime.
QDateTime localTime(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Joins the parts with spaces, so {7, 11, 30, 1} becomes "7 11 30 1" and a failed comparison
// prints readable text.
QString partsText(const DurationParts &p)
{
    QStringList parts;
    for (quint32 v : p)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// Widens each byte into a quint32 part, so intervals from the block compare in the same text form
// as the model's parts.
QString bytesText(const Interval &b)
{
    return partsText(DurationParts(b.begin(), b.end()));
}
} // namespace

class ConfigNetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    // The model and the panel share owner as their parent widget. The panel is shared because
    // attachPanel takes a QSharedPointer.
    std::unique_ptr<_ConfigNetModel> model;
    QSharedPointer<_CurrentConfigNet> panel;

    // Loads through BlockModels as the program does, with only configNet set in an otherwise
    // default RadioConfig. Going this way also runs the range checks, which loadFromConfig alone
    // skips: 127 stays index 23 there but becomes 0 here.
    void load(const ConfigNetArea &area)
    {
        RadioConfig config;
        config.configNet = area;
        BlockModels models;
        models.set(Block::ConfigNet, model.get());
        models.load(config);
    }

    // Converts the model's current record back into the block's area form.
    ConfigNetArea stored() const
    {
        ConfigNetArea area;
        model->storeToConfig(area);
        return area;
    }

    // RawValueRole gives the stored value of row 0, such as a list index, where the display role
    // gives the list text.
    QVariant raw(int column) const { return model->data(model->index(0, column), RawValueRole); }

    // The user picks a criterion.
    void pickCriterion(int index)
    {
        // setCurrentIndex alone does not emit activated, so the test emits it to stand for a
        // user's choice.
        panel->comboConfigNetTriggerType->setCurrentIndex(index);
        emit panel->comboConfigNetTriggerType->activated(index);
    }

    struct Enabled {
        // The field order matches the data table's QList<bool> in theCriterionEnablesItsEditors.
        bool distance, startBox, startEdit, endBox, endEdit, send, maxSend;
    };
    // For each interval editor one spin box is checked: the days spin for send and the seconds
    // spin for the maximum.
    Enabled enabledEditors() const
    {
        return {panel->spnConfigNetDistance->isEnabled(),     panel->chkConfigNetIsStartTime->isEnabled(),
                panel->dteConfigNetStartTime->isEnabled(),    panel->chkConfigNetIsEndTime->isEnabled(),
                panel->dteConfigNetEndTime->isEnabled(),      panel->intervalConfigNetSend->daySpin()->isEnabled(),
                panel->intervalConfigNetMaxSend->secondSpin()->isEnabled()};
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        model = std::make_unique<_ConfigNetModel>(owner.get());
        // The panel gets the owner, a new child widget of the owner and a default font. The owner
        // later appears as the parent of the panel's warning box.
        panel = QSharedPointer<_CurrentConfigNet>::create(owner.get(), new QWidget(owner.get()), QFont());
        model->attachPanel(panel);
    }
    void cleanup()
    {
        // The panel is released before the model, and both before the owner that parents their
        // widgets.
        panel.reset();
        model.reset();
        owner.reset();
    }

    void listsHoldTheStationsSteps()
    {
        QCOMPARE(model->gpsCriterionList(),
                 (QStringList{"Выкл", "Расстояние", "Время", "Расстояние и время", "Расстояние или время"}));
        // List positions seen in the tests: first-registration index 0 stores 10, 2 stores 20 and
        // 5 stores 35. Attempts index 3 stores 20 and 99 stores 500. Reply-wait index 4 stores 50
        // and 9 stores 100.
        QCOMPARE(model->firstRegistrationList().size(), 23);
        QCOMPARE(model->firstRegistrationList().last(), QStringLiteral("120 сек."));
        QCOMPARE(model->registrationAttemptsList().size(), 100);
        QCOMPARE(model->registrationAttemptsList().first(), QStringLiteral("5"));
        QCOMPARE(model->registrationAttemptsList().last(), QStringLiteral("500"));
        QCOMPARE(model->replyWaitList().size(), 30);
        QCOMPARE(model->replyWaitList().last(), QStringLiteral("300 сек."));
    }

    void aFreshConfigurationShowsTheDefaults()
    {
        load(ConfigNetArea());
        QCOMPARE(panel->spnConfigNetSubnet->value(), 12);
        QCOMPARE(panel->spnConfigNetID_RRS_GPS->value(), 1);
        QCOMPARE(panel->spnConfigNetGpsPort->value(), 116);
        QCOMPARE(panel->comboFirstRegistration->currentText(), QStringLiteral("10 сек."));
        QCOMPARE(panel->comboRegistrationAttempts->currentText(), QStringLiteral("60"));
        QCOMPARE(panel->comboReplyWait->currentText(), QStringLiteral("30 сек."));
        QCOMPARE(panel->comboConfigNetTriggerType->currentText(), QStringLiteral("Выкл"));
        QCOMPARE(panel->spnConfigNetDistance->value(), 100);
        QVERIFY(!panel->chkConfigNetIsStartTime->isChecked());
        QCOMPARE(panel->lblConfigNetRadioIp->text(), QStringLiteral("12.0.0.1"));
        QCOMPARE(panel->lblConfigNetRegistrationIp->text(), QStringLiteral("12.0.0.1"));
        // Loading a default area and storing it gives back an identical area.
        QVERIFY(stored() == ConfigNetArea());
    }

    void registrationTimingLoadsAsListIndexes_data()
    {
        QTest::addColumn<quint32>("wait");
        QTest::addColumn<quint32>("attempts");
        QTest::addColumn<quint32>("reply");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<quint32>>("storedBack");
        // Traced per field: a wait of 12 gets index 0 and stores back as 10. Attempts of 3 get
        // index 0 and store back as 5. A reply of 305 gets index 29 and stores back as 300.
        QTest::newRow("between the steps") << 12u << 3u << 305u << QList<int>{0, 0, 29} << QList<quint32>{10, 5, 300};
        QTest::newRow("on the steps") << 35u << 500u << 100u << QList<int>{5, 99, 9} << QList<quint32>{35, 500, 100};
        // Values past the lists end at index 0, and so at each list's first value.
        QTest::newRow("past the lists") << 127u << 600u << 400u << QList<int>{0, 0, 0} << QList<quint32>{10, 5, 10};
    }
    void registrationTimingLoadsAsListIndexes()
    {
        QFETCH(quint32, wait);
        QFETCH(quint32, attempts);
        QFETCH(quint32, reply);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<quint32>, storedBack);
        ConfigNetArea area;
        area.firstRegistrationWait = wait;
        area.registrationAttempts = attempts;
        area.registrationReplyWait = reply;
        load(area);
        // Columns 3 to 5 hold list indexes, not the values themselves.
        QCOMPARE((QList<int>{raw(3).toInt(), raw(4).toInt(), raw(5).toInt()}), indexes);
        const ConfigNetArea out = stored();
        QCOMPARE((QList<quint32>{out.firstRegistrationWait, out.registrationAttempts, out.registrationReplyWait}),
                 storedBack);
    }

    void aWaitPastTheListIsIndex23BeforeTheCheck()
    {
        ConfigNetArea area;
        area.firstRegistrationWait = 127;
        model->loadFromConfig(area);
        // Without the check, 127 maps one past the 23-entry list. Index 23 has no list text until
        // validateAll sets it to 0.
        QCOMPARE(int(model->current()->firstRegistrationWait), 23);
        QCOMPARE(model->data(model->index(0, 3)).toString(), QString()); // beyond the list: no text
        model->validateAll();
        QCOMPARE(raw(3).toInt(), 0);
    }

    void valuesAreBroughtIntoRange_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<uint>("loaded");
        QTest::addColumn<uint>("checked");
        QTest::newRow("distance 99") << 7 << 99u << 100u;
        // Distances round down to a step of 10 and are held between 100 and 30000.
        QTest::newRow("distance 12345") << 7 << 12345u << 12340u;
        QTest::newRow("distance 40000") << 7 << 40000u << 30000u;
        // 70000 mod 65536 is 4464, so the value is clamped whole, not cut to 16 bits first.
        QTest::newRow("distance 70000 is no 4464") << 7 << 70000u << 30000u;
        QTest::newRow("subnet 0") << 0 << 0u << 1u;
        QTest::newRow("subnet 127") << 0 << 127u << 126u;
        QTest::newRow("identifier 0") << 1 << 0u << 1u;
        // The identifier is held between 1 and 0xFFFFFF, the largest 24-bit value.
        QTest::newRow("identifier past 24 bits") << 1 << 0x1000000u << 0xFFFFFFu;
        QTest::newRow("GPS port 94") << 2 << 94u << 95u;
        QTest::newRow("GPS port 200") << 2 << 200u << 127u;
        // An unknown criterion falls back to 0, which the combo shows as its first entry.
        QTest::newRow("criterion 7") << 6 << 7u << 0u;
    }
    void valuesAreBroughtIntoRange()
    {
        QFETCH(int, column);
        QFETCH(uint, loaded);
        QFETCH(uint, checked);
        ConfigNetArea area;
        switch (column) {
        case 0: area.subnet = quint8(loaded); break;
        case 1: area.registrationId = loaded; break;
        case 2: area.gpsPortId = quint8(loaded); break;
        case 6: area.gpsCriterion = quint8(loaded); break;
        // The default branch covers column 7, the distance.
        default: area.distance = loaded; break;
        }
        load(area);
        QCOMPARE(raw(column).toUInt(), checked);
        if (column == 6)
            QCOMPARE(panel->comboConfigNetTriggerType->currentText(), QStringLiteral("Выкл"));
    }

    void timeBytes_data()
    {
        QTest::addColumn<Time>("bytes");
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("six zero bytes: not set") << Time{} << QDateTime();
        // Byte order is hour, minute, second, day, month, then the year minus 2000, so 24 is 2024
        // and 255 is 2255.
        QTest::newRow("15.06.2024 10:20:30") << Time{10, 20, 30, 15, 6, 24} << localTime(2024, 6, 15, 10, 20, 30);
        QTest::newRow("the last the byte holds") << Time{23, 59, 59, 31, 12, 255} << localTime(2255, 12, 31, 23, 59, 59);
        // A date or hour that cannot exist reads as "not set", just like six zero bytes.
        QTest::newRow("no such day") << Time{10, 0, 0, 31, 2, 24} << QDateTime();
        QTest::newRow("no such hour") << Time{24, 0, 0, 1, 2, 24} << QDateTime();
    }
    void timeBytes()
    {
        QFETCH(Time, bytes);
        QFETCH(QDateTime, time);
        ConfigNetArea area;
        area.startTime = bytes;
        load(area);
        QCOMPARE(raw(ConfigNetRecord::ColStartTime).toDateTime(), time);
        QCOMPARE(raw(ConfigNetRecord::ColStartEnabled).toBool(), time.isValid());
        // A valid time stores back as its bytes. An invalid one stores as zeros.
        QVERIFY(stored().startTime == (time.isValid() ? bytes : Time{}));
    }

    void aTimeNotSetIsStoredAsZeros()
    {
        // A time set while its enabled column is off stays out of the block. Turning the column on
        // afterwards stores it.
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColStartTime), localTime(2024, 6, 15, 10, 20, 30)));
        QVERIFY(!raw(ConfigNetRecord::ColStartEnabled).toBool());
        QVERIFY(stored().startTime == Time{});
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColStartEnabled), true));
        QVERIFY((stored().startTime == Time{10, 20, 30, 15, 6, 24}));
    }

    void aYearPastTheByteIsStoredAsTheLastItHolds()
    {
        model->setData(model->index(0, ConfigNetRecord::ColEndEnabled), true);
        model->setData(model->index(0, ConfigNetRecord::ColEndTime), localTime(2300, 1, 2, 3, 4, 5));
        // A year past 2255 stores as 255, while the other five bytes keep their values.
        QVERIFY((stored().endTime == Time{3, 4, 5, 2, 1, 255}));
    }

    void anEndBeforeTheStartIsDropped()
    {
        ConfigNetArea area;
        area.startTime = {10, 0, 0, 15, 6, 24};
        // The end is one second before the start, so the end is dropped: its flag is off, its time
        // is invalid and it stores as zeros.
        area.endTime = {9, 59, 59, 15, 6, 24};
        load(area);
        QVERIFY(raw(ConfigNetRecord::ColStartEnabled).toBool());
        QVERIFY(!raw(ConfigNetRecord::ColEndEnabled).toBool());
        QVERIFY(!raw(ConfigNetRecord::ColEndTime).toDateTime().isValid());
        QVERIFY(stored().endTime == Time{});
        // Equal times are a valid window.
        area.endTime = area.startTime;
        load(area);
        QVERIFY(raw(ConfigNetRecord::ColEndEnabled).toBool());
    }

    void intervalsAreNormalisedAtLoad_data()
    {
        QTest::addColumn<Interval>("bytes");
        QTest::addColumn<QString>("parts");
        QTest::newRow("normal already") << Interval{1, 2, 3, 4} << "1 2 3 4";
        // Parts run hours, minutes, seconds, days. Worked carry: 90 s becomes 1 min 30 s, 71 min
        // becomes 1 h 11 min, and 31 h becomes 1 day 7 h.
        QTest::newRow("carries") << Interval{30, 70, 90, 0} << "7 11 30 1";
        QTest::newRow("zero") << Interval{0, 0, 0, 0} << "0 0 0 0";
        // Anything past 99 days is held at the largest interval, 99 days 23:59:59.
        QTest::newRow("past 99 days") << Interval{0, 0, 0, 200} << "23 59 59 99";
    }
    void intervalsAreNormalisedAtLoad()
    {
        QFETCH(Interval, bytes);
        QFETCH(QString, parts);
        ConfigNetArea area;
        area.sendInterval = bytes;
        area.maxSendInterval = bytes;
        load(area);
        QCOMPARE(partsText(raw(ConfigNetRecord::ColSendInterval).value<DurationParts>()), parts);
        // The editor shows the parts as they are, so an untouched interval goes back unchanged.
        QCOMPARE(partsText(panel->intervalConfigNetSend->value()), parts);
        // commitEdits writes the panel's current values back into the model.
        panel->commitEdits();
        QCOMPARE(partsText(raw(ConfigNetRecord::ColSendInterval).value<DurationParts>()), parts);
        QCOMPARE(bytesText(stored().sendInterval), parts);
        QCOMPARE(bytesText(stored().maxSendInterval), parts);
    }

    // The panel's interval editor takes and gives its parts through a QVariant.
    void anIntervalTravelsInAVariant()
    {
        // The raw value of the interval column is itself a DurationParts.
        QVERIFY(raw(ConfigNetRecord::ColSendInterval).canConvert<DurationParts>());
        const DurationParts parts{1, 2, 3, 4};
        const QVariant v = QVariant::fromValue(parts);
        QVERIFY(v.canConvert<DurationParts>());
        QCOMPARE(v.value<DurationParts>(), parts);
    }

    void anIntervalMustHaveFourParts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("three parts") << QVariant::fromValue(DurationParts{1, 2, 3});
        QTest::newRow("five parts") << QVariant::fromValue(DurationParts{1, 2, 3, 4, 5});
        QTest::newRow("no parts") << QVariant::fromValue(DurationParts{});
        QTest::newRow("a number") << QVariant(60);
    }
    void anIntervalMustHaveFourParts()
    {
        QFETCH(QVariant, value);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // A wrong part count or a plain number is refused without a dataChanged signal, and the
        // default of 1 second stays in place.
        QVERIFY(!model->setData(model->index(0, ConfigNetRecord::ColSendInterval), value));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(partsText(raw(ConfigNetRecord::ColSendInterval).value<DurationParts>()), QStringLiteral("0 0 1 0"));
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColSendInterval),
                               QVariant::fromValue(DurationParts{0, 1, 0, 0})));
        // Four parts are accepted and announce exactly one change.
        QCOMPARE(changed.count(), 1);
    }

    void everyNarrowingKeepsToItsField()
    {
        // setData accepts values outside the block's fields. The narrowing happens when the record
        // is stored, so each field is clamped to its own width.
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColRegistrationId), 0x2000000));
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColFirstRegistrationWait), 60));
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColRegistrationAttempts), 70000));
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColSubnet), 300));
        QVERIFY(model->setData(model->index(0, ConfigNetRecord::ColSendInterval),
                               QVariant::fromValue(DurationParts{300, 0, 5, 1000})));
        const ConfigNetArea out = stored();
        QCOMPARE(out.registrationId, 0xFFFFFFu);
        QCOMPARE(out.firstRegistrationWait, 255u); // a byte in the block, not 310
        QCOMPARE(out.registrationAttempts, 65535u);
        QCOMPARE(int(out.subnet), 255);
        // Each interval part is clamped to a byte on its own, without normalising the carries: 300
        // becomes 255 and 1000 becomes 255.
        QCOMPARE(bytesText(out.sendInterval), QStringLiteral("255 0 5 255"));
    }

    void theDateTimeEditsSpanWhatTheBlockHolds()
    {
        for (QDateTimeEdit *edit : {panel->dteConfigNetStartTime, panel->dteConfigNetEndTime}) {
            QCOMPARE(edit->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            QCOMPARE(edit->minimumDateTime(), localTime(2023, 1, 1, 0, 0, 0));
            // The largest time matches a year byte of 255.
            QCOMPARE(edit->maximumDateTime(), localTime(2255, 12, 31, 23, 59, 59));
        }
        QCOMPARE(panel->intervalConfigNetSend->minimumSeconds(), 1u);
        // 8639999 seconds is 99 days plus 23:59:59.
        QCOMPARE(panel->intervalConfigNetMaxSend->maximumSeconds(), 8639999u);
        QCOMPARE(panel->spnConfigNetDistance->singleStep(), 10);
        QCOMPARE(panel->spnConfigNetID_RRS_GPS->maximum(), 16777215);
    }

    void anEarlierTimeFromTheStationSurvivesUntouched()
    {
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        area.startTime = {8, 30, 0, 1, 3, 21}; // 01.03.2021, before the usual minimum
        load(area);
        // A start time before 2023 is still shown, with the editor's minimum lowered to fit, and a
        // commit stores the same bytes.
        QCOMPARE(panel->dteConfigNetStartTime->dateTime(), localTime(2021, 3, 1, 8, 30, 0));
        panel->commitEdits();
        QVERIFY((stored().startTime == Time{8, 30, 0, 1, 3, 21}));
        // A later fill puts the usual minimum back.
        area.startTime = {8, 30, 0, 1, 3, 24};
        load(area);
        // The next fill puts the minimum back to 2023-01-01.
        QCOMPARE(panel->dteConfigNetStartTime->minimumDateTime(), localTime(2023, 1, 1, 0, 0, 0));
    }

    void aTimeNotSetShowsNoEarlierValue()
    {
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        area.endTime = {12, 0, 0, 1, 7, 25};
        load(area);
        QCOMPARE(panel->dteConfigNetEndTime->dateTime(), localTime(2025, 7, 1, 12, 0, 0));
        area.endTime = {};
        load(area);
        QVERIFY(!panel->chkConfigNetIsEndTime->isChecked());
        // With no end set, the box is cleared and the editor shows its minimum instead of the
        // earlier end time.
        QCOMPARE(panel->dteConfigNetEndTime->dateTime(), localTime(2023, 1, 1, 0, 0, 0));
    }

    void theCriterionEnablesItsEditors_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("startSet");
        QTest::addColumn<QList<bool>>("enabled"); // distance, start box, start, end box, end, send, maximum
        // The end edit is disabled in every row because the end time is never set here. The start
        // edit follows whether a start time is set.
        QTest::newRow("off") << 0 << true << QList<bool>{false, false, false, false, false, false, false};
        QTest::newRow("distance") << 1 << true << QList<bool>{true, false, false, false, false, false, false};
        QTest::newRow("time") << 2 << true << QList<bool>{false, true, true, true, false, true, false};
        QTest::newRow("time, start not set") << 2 << false << QList<bool>{false, true, false, true, false, true, false};
        // The maximum-send interval is enabled only for the criterion that needs both distance and
        // time.
        QTest::newRow("both") << 3 << true << QList<bool>{true, true, true, true, false, true, true};
        QTest::newRow("either") << 4 << true << QList<bool>{true, true, true, true, false, true, false};
    }
    void theCriterionEnablesItsEditors()
    {
        QFETCH(int, criterion);
        QFETCH(bool, startSet);
        QFETCH(QList<bool>, enabled);
        ConfigNetArea area;
        area.gpsCriterion = quint8(criterion);
        if (startSet)
            area.startTime = {10, 0, 0, 15, 6, 24};
        auto check = [&](const char *when) {
            const Enabled e = enabledEditors();
            const QList<bool> shown = {e.distance, e.startBox, e.startEdit, e.endBox, e.endEdit, e.send, e.maxSend};
            // The message names which path, load or choice, gave the wrong states.
            QVERIFY2(shown == enabled, when);
        };
        load(area);
        check("after a load");
        // The same through the user's choice, from the distance criterion.
        area.gpsCriterion = ConfigNetRecord::CriterionDistance;
        // Loading with the distance criterion first makes the later pick a change of criterion, as
        // a user's choice would be.
        load(area);
        pickCriterion(criterion);
        check("after a choice");
    }

    void aClickedTimeBoxAgreesWithTheCriterionAfterwards()
    {
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        load(area);
        QVERIFY(!panel->dteConfigNetStartTime->isEnabled());
        // Ticking the box enables the start edit even though no start time was loaded.
        panel->chkConfigNetIsStartTime->click();
        QVERIFY(panel->dteConfigNetStartTime->isEnabled());
        pickCriterion(ConfigNetRecord::CriterionBoth);
        QVERIFY(panel->chkConfigNetIsStartTime->isChecked());
        QVERIFY(panel->dteConfigNetStartTime->isEnabled());
        panel->chkConfigNetIsStartTime->click();
        pickCriterion(ConfigNetRecord::CriterionEither);
        QVERIFY(!panel->dteConfigNetStartTime->isEnabled());
        // Once the box is cleared, the editor returns to its minimum.
        QCOMPARE(panel->dteConfigNetStartTime->dateTime(), localTime(2023, 1, 1, 0, 0, 0));
    }

    void settingATimeBoxKeepsTheWindowInOrder()
    {
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        area.endTime = {12, 0, 0, 1, 7, 25};
        load(area);
        // The start is moved past the loaded end before the box is ticked. Ticking it pulls the
        // start back to the end time, so both store the same bytes.
        panel->dteConfigNetStartTime->setDateTime(localTime(2026, 1, 1, 0, 0, 0));
        panel->chkConfigNetIsStartTime->click();
        QCOMPARE(panel->dteConfigNetStartTime->dateTime(), localTime(2025, 7, 1, 12, 0, 0));
        panel->commitEdits();
        QVERIFY((stored().startTime == Time{12, 0, 0, 1, 7, 25}));
        QVERIFY((stored().endTime == Time{12, 0, 0, 1, 7, 25}));
    }

    void aStartAfterTheEndIsRefused_data()
    {
        QTest::addColumn<bool>("finishStart");
        QTest::newRow("start edited") << true;
        QTest::newRow("end edited") << false;
    }
    void aStartAfterTheEndIsRefused()
    {
        QFETCH(bool, finishStart);
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        // The start is 1 June 2025 10:00 and the end 1 August 2025 10:00.
        area.startTime = {10, 0, 0, 1, 6, 25};
        area.endTime = {10, 0, 0, 1, 8, 25};
        load(area);
        MessageBoxWatcher watcher;
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        if (finishStart) {
            panel->dteConfigNetStartTime->setDateTime(localTime(2025, 9, 1, 0, 0, 0));
            emit panel->dteConfigNetStartTime->editingFinished();
        } else {
            panel->dteConfigNetEndTime->setDateTime(localTime(2025, 5, 1, 0, 0, 0));
            emit panel->dteConfigNetEndTime->editingFinished();
        }
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(watcher.boxes()[0].title, QStringLiteral("Ошибка"));
        QCOMPARE(watcher.boxes()[0].text, QStringLiteral("Время старта должно быть не больше времени окончания."));
        QCOMPARE(watcher.boxes()[0].parent, owner.get());
        // The edited side is set to the other side's time: a start moved past the end becomes the
        // end, and an end moved before the start becomes the start.
        const QDateTime kept = finishStart ? localTime(2025, 8, 1, 10, 0, 0) : localTime(2025, 6, 1, 10, 0, 0);
        QCOMPARE(panel->dteConfigNetStartTime->dateTime(), kept);
        QCOMPARE(panel->dteConfigNetEndTime->dateTime(), kept);
        // The refused edit reaches the model with no change signal.
        QCOMPARE(changed.count(), 0);
    }

    void theCheckWaitsForBothEdits()
    {
        ConfigNetArea area;
        area.gpsCriterion = ConfigNetRecord::CriterionTime;
        area.startTime = {10, 0, 0, 1, 6, 25};
        load(area);
        MessageBoxWatcher watcher;
        panel->dteConfigNetStartTime->setDateTime(localTime(2030, 1, 1, 0, 0, 0));
        // No end is set yet, so finishing the start edit does not trigger the order check.
        emit panel->dteConfigNetStartTime->editingFinished();
        // Equal times are accepted.
        panel->chkConfigNetIsEndTime->click();
        emit panel->dteConfigNetEndTime->editingFinished();
        QCOMPARE(watcher.count(), 0);
        // The newly ticked end takes the start's time, and the equal pair raises no warning.
        QCOMPARE(panel->dteConfigNetEndTime->dateTime(), localTime(2030, 1, 1, 0, 0, 0));
    }

    void theDerivedAddressesFollowTheValues()
    {
        QCOMPARE(panel->lblConfigNetRadioIp->text(), QStringLiteral("12.0.0.1"));
        panel->change_my_dmr_id(70000);
        // 70000 is 0x011170, so the radio address is the subnet followed by bytes 1, 17 and 112.
        QCOMPARE(panel->lblConfigNetRadioIp->text(), QStringLiteral("12.1.17.112"));
        panel->spnConfigNetSubnet->setValue(10);
        QCOMPARE(panel->lblConfigNetRadioIp->text(), QStringLiteral("10.1.17.112"));
        QCOMPARE(panel->lblConfigNetRegistrationIp->text(), QStringLiteral("10.0.0.1"));
        panel->spnConfigNetID_RRS_GPS->setValue(0xABCDEF);
        // 0xABCDEF gives 171.205.239 after the subnet, and the registration address follows the
        // identifier.
        QCOMPARE(panel->lblConfigNetRegistrationIp->text(), QStringLiteral("10.171.205.239"));
        // The DMR ID received survives a load.
        ConfigNetArea area;
        area.subnet = 44;
        load(area);
        QCOMPARE(panel->lblConfigNetRadioIp->text(), QStringLiteral("44.1.17.112"));
        QCOMPARE(panel->lblConfigNetRegistrationIp->text(), QStringLiteral("44.0.0.1"));
        // netIpText combines a subnet and an identifier the same way the labels do.
        QCOMPARE(_CurrentConfigNet::netIpText(12, 70000), QStringLiteral("12.1.17.112"));
    }

    void aCommitStoresTheWholeForm()
    {
        panel->spnConfigNetSubnet->setValue(20);
        panel->spnConfigNetID_RRS_GPS->setValue(4660);
        panel->spnConfigNetGpsPort->setValue(100);
        // Each list index is stored as its value: wait index 2 as 20, attempts index 3 as 20, and
        // reply index 4 as 50.
        panel->comboFirstRegistration->setCurrentIndex(2);
        panel->comboRegistrationAttempts->setCurrentIndex(3);
        panel->comboReplyWait->setCurrentIndex(4);
        pickCriterion(ConfigNetRecord::CriterionBoth);
        panel->spnConfigNetDistance->setValue(2500);
        // Both criterion allows editing the start time, but the box must be ticked before the set
        // time counts.
        panel->chkConfigNetIsStartTime->click();
        panel->dteConfigNetStartTime->setDateTime(localTime(2024, 6, 15, 10, 20, 30));
        panel->intervalConfigNetSend->setValue({0, 5, 0, 0});
        panel->intervalConfigNetMaxSend->setValue({2, 0, 0, 1});
        panel->commitEdits();
        const ConfigNetArea out = stored();
        QCOMPARE(int(out.subnet), 20);
        QCOMPARE(out.registrationId, 4660u);
        QCOMPARE(int(out.gpsPortId), 100);
        QCOMPARE(out.firstRegistrationWait, 20u);
        QCOMPARE(out.registrationAttempts, 20u);
        QCOMPARE(out.registrationReplyWait, 50u);
        QCOMPARE(int(out.gpsCriterion), 3);
        QCOMPARE(out.distance, 2500u);
        QVERIFY((out.startTime == Time{10, 20, 30, 15, 6, 24}));
        // The end box was never ticked, so the end stores as zeros.
        QVERIFY(out.endTime == Time{});
        QCOMPARE(bytesText(out.sendInterval), QStringLiteral("0 5 0 0"));
        QCOMPARE(bytesText(out.maxSendInterval), QStringLiteral("2 0 0 1"));
        // 4660 is 0x1234, which gives 0.18.52 after subnet 20.
        QCOMPARE(panel->lblConfigNetRegistrationIp->text(), QStringLiteral("20.0.18.52"));
    }
};

QTEST_MAIN(ConfigNetTest)
#include "tst_confignet.moc"
