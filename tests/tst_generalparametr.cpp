// The general parameters: the one-row model of block 1 with its button lists following the
// call signals and the contacts, and the panel whose sections sit on four pages.

#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "channels/_AnalogSignalModel.h"
#include "contacts/_ContactsModel.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_CurrentGeneralParametr.h"
#include "parameters/_GeneralParametrModel.h"
#include "parameters/_CurrentConfigNet.h"
#include "ui/MyUi_MainWindow.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using R = GeneralParametrRecord;

namespace {

const QString kOff = QStringLiteral("Откл.");
const QString kSquelch = QStringLiteral("Вкл/Откл подавитель шума");

QString contactText(const QString &name) { return QStringLiteral("Выбор на 15 с. абонента АК:") + name; }

// The model with its panel built on four containers, and the two tables it follows.
struct Bench {
    QWidget owner;
    // These containers only receive the widgets made by the four build calls. The parameters
    // section also places editors in the two group boxes that follow.
    QWidget parameters;
    QGroupBox underMicrophone;
    QGroupBox clock;
    QWidget buttons;
    QWidget gps;
    QWidget accelerometer;
    // The button lists follow these two tables. They start empty, so every list begins with only
    // its fixed entries.
    _AnalogSignalModel signalTable{&owner};
    _ContactsModel contacts{&owner};
    // Held in a QSharedPointer because attachPanel takes the panel in that form.
    QSharedPointer<_CurrentGeneralParametr> panel;
    QSharedPointer<_GeneralParametrModel> model;
    // blocks gathers the block models for load and store, plus the panel commit that store needs
    // first.
    BlockModels blocks;

    // With attach false, the sections are built but nothing is bound. Tests use this to connect
    // spies before wire() or to use an unbound panel.
    explicit Bench(bool attach = true)
    {
        panel.reset(new _CurrentGeneralParametr(&owner));
        QFont font;
        panel->buildParametersSection(&parameters, font, &underMicrophone, &clock);
        panel->buildButtonsSection(&buttons, font, font);
        panel->buildGpsSection(&gps, font);
        panel->buildAccelerometerSection(&accelerometer, font);
        model.reset(new _GeneralParametrModel(&owner, &owner));
        if (attach)
            wire();
    }

    // Binds the panel before the tables are set. Binding alone makes the panel emit the squelch
    // and DMR ID values once, as loadsForwardTheSquelchAndDmrIdOnceWhenTheyChange counts. The
    // model is registered under one block, and each table under its own block, so a load fills all
    // three.
    void wire()
    {
        model->attachPanel(panel);
        model->setAnalogSignalModel(&signalTable);
        model->setContactsModel(&contacts);
        model->setFastClickActionModel(nullptr);
        blocks.set(Block::GeneralParametr, model.data());
        blocks.set(Block::AnalogSignal, &signalTable);
        blocks.set(Block::Contacts, &contacts);
        // Without this hook, stored() would write only the model row. Values typed into the
        // panel's widgets reach the model only when commitEdits runs.
        blocks.addPanelCommit([this] { panel->commitEdits(); });
    }

    // A read or a file load of this configuration.
    void load(const RadioConfig &config) { blocks.load(config); }

    // Commits the panel before storing, so whatever the widgets show ends up in the returned
    // config. That includes a combo entry that was never written to the model.
    RadioConfig stored()
    {
        RadioConfig config;
        blocks.commitPanels();
        blocks.store(config);
        return config;
    }

    // A failing QVERIFY here returns only from this helper, and the calling test goes on. Each
    // name costs an append followed by a name edit, and both reach the model through the contacts
    // table.
    void addContacts(const QStringList &names)
    {
        for (const QString &name : names) {
            QVERIFY(contacts.appendRow());
            QVERIFY(contacts.setData(contacts.index(contacts.rowCount() - 1, 0), name));
        }
    }

    // Takes a model column from 3 to 30, not an index into buttonCodes. Column c is buttonCodes[c
    // - 3], so column 4 is buttonCodes[1].
    quint16 code(int column) const { return model->current()->buttonCode(column); }
    // Reads the single row 0. DisplayRole gives the shown text, and RawValueRole gives the
    // editor's value.
    QVariant cell(int column, int role = Qt::DisplayRole) const { return model->data(model->index(0, column), role); }
    QComboBox *combo(int column) const { return panel->buttonCombo(column); }
};

// Starts from a default RadioConfig and zeroes both microphone gains before the edit runs. Tests
// that leave the gains alone therefore load 0 for them.
RadioConfig configWith(std::function<void(GeneralParametrArea &)> edit)
{
    RadioConfig config;
    config.generalParametr.micGain = 0;
    config.generalParametr.headsetMicGain = 0;
    edit(config.generalParametr);
    return config;
}

} // namespace

// QtTest runs the private slots in order. Each *_data slot fills the rows that its same-named test
// fetches.
class TestGeneralParametr : public QObject
{
    Q_OBJECT

private slots:
    void isAOneRowModelOf39Columns();
    void freshModelShowsButton1AsSquelch();
    void aMissingBlockGivesTheAreaDefaults();
    void loadBringsValuesIntoRange_data();
    void loadBringsValuesIntoRange();
    void agcDisablesTheGainsAndTheAttenuator();
    void setsConvertAndKeepToTheirRanges_data();
    void setsConvertAndKeepToTheirRanges();
    void longPressShowsAPointInEveryLocale();
    void roundTripsTheArea();
    void buttonCodesFollowTheCallSignals();
    void buttonCodesFollowTheContacts();
    void aRenameRefreshesTheListsAndATypeChangeDoesNot();
    void announcesEachColumnBeforeItChanges();
    void forgetsDestroyedTables();

    void panelShowsTheRowAndCommitsIt();
    void agcChoiceEnablesTheEditorsAtOnce();
    void pollTimeBoxesStandForOff();
    void loadsForwardTheSquelchAndDmrIdOnceWhenTheyChange();
    void anUncommittedChoiceKeepsItsContact();
    void anEditIsLostOnAReadAndKeptOnASave();
    void unboundPanelStillForwardsTheSquelch();
    void aButtonBoxShowsItsWholeChoice();

    void anEditedButtonReachesTheStationAndACloneWritesDmrIdZero();
};

// QAbstractItemModelTester watches the model for its whole life and reports any broken model rule
// as a test failure.
void TestGeneralParametr::isAOneRowModelOf39Columns()
{
    Bench b;
    QAbstractItemModelTester tester(b.model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    _GeneralParametrModel &m = *b.model;
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.columnCount(), 39);
    QCOMPARE(m.rowCount(m.index(0, 0)), 0);
    QVERIFY(!m.index(1, 0).isValid());
    QVERIFY(!m.index(0, 39).isValid());
    // An invalid index gets no flags at all, not even ItemIsSelectable.
    QCOMPARE(int(m.flags(QModelIndex())), 0);
    QVERIFY(!m.headerData(0, Qt::Horizontal).isValid());
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    // Writes through RawValueRole, row insertions and row removals are all refused, and none of
    // them emits dataChanged. A plain DisplayRole write to column 34 is accepted and emits exactly
    // one dataChanged.
    QVERIFY(!m.setData(m.index(0, 34), 7, RawValueRole));
    QVERIFY(!m.insertRows(0, 1));
    QVERIFY(!m.removeRows(0, 1));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m.setData(m.index(0, 34), 7));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(b.cell(34).toInt(), 7);
}

// A fresh record holds code 0 in column 4, yet both the cell and the combo show kSquelch there.
// Committing the panel stores that entry's code 4 in buttonCodes[1].
void TestGeneralParametr::freshModelShowsButton1AsSquelch()
{
    Bench b;
    QCOMPARE(b.code(4), quint16(0));
    QCOMPARE(b.cell(4, RawValueRole).toInt(), 0);
    QCOMPARE(b.cell(4).toString(), kSquelch);
    QCOMPARE(b.combo(4)->currentText(), kSquelch);
    // The commit before a write stores that entry's code.
    QCOMPARE(b.stored().generalParametr.buttonCodes[1], quint16(4));
}

// The config comes from configWith with no edit, so the gains are the zeros it set. Every other
// field shows what a load yields from default area values.
void TestGeneralParametr::aMissingBlockGivesTheAreaDefaults()
{
    Bench b;
    b.load(configWith([](GeneralParametrArea &) {}));
    const R &r = *b.model->current();
    QCOMPARE(r.dmrId, 1u);
    QCOMPARE(int(r.gpsPollTime), 0);
    QCOMPARE(int(r.accelPollTime), 0);
    for (int c = R::ColFirstButton; c <= R::ColLastButton; ++c)
        QCOMPARE(r.buttonCode(c), quint16(c == 4 ? 4 : 0));
    QCOMPARE(int(r.longPressTime), 255);
    QCOMPARE(int(r.micGain), 0);
    QCOMPARE(int(r.headsetMicGain), 0);
    QCOMPARE(int(r.squelchThreshold), 160);
    QCOMPARE(int(r.recorder), 0);
    QCOMPARE(int(r.dmrAttenuator), 0);
    QCOMPARE(int(r.agc), 1);
    // A long press of 255 stays 255 in the record, while the panel's spin shows 2.5 seconds.
    QCOMPARE(b.panel->longPressSpin()->value(), 2.5);
}

// Each row gives a column, the raw value loaded into the area, and the value storeToConfig gives
// back after the load checked its range.
void TestGeneralParametr::loadBringsValuesIntoRange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("kept");

    // The DMR ID is held in 1..0xFFFFFF. A 0 becomes 1, and 0x1000000 is clamped to 0xFFFFFF.
    QTest::newRow("DMR ID 0") << 0 << 0 << 1;
    QTest::newRow("DMR ID past 24 bits") << 0 << 0x1000000 << 0xFFFFFF;
    QTest::newRow("DMR ID at 24 bits") << 0 << 0xFFFFFF << 0xFFFFFF;
    QTest::newRow("GPS poll 11 s") << 1 << 11 << 10;
    QTest::newRow("accelerometer poll off") << 2 << 0 << 0;
    QTest::newRow("accelerometer poll 255 s") << 2 << 255 << 255;
    // 99 is raised to 100, while 255 is kept as it is, as the long-press row of the defaults test
    // also shows.
    QTest::newRow("long press 99") << 31 << 99 << 100;
    QTest::newRow("long press 100") << 31 << 100 << 100;
    QTest::newRow("long press 255 is left") << 31 << 255 << 255;
    QTest::newRow("microphone gain 25 dB") << 32 << 25 << 20;
    QTest::newRow("headset gain 21 dB") << 33 << 21 << 20;
    // Out-of-range AGC and recorder values fall to 0, whereas gains above 20 are cut to 20.
    QTest::newRow("AGC 2") << 38 << 2 << 0;
    QTest::newRow("recorder 5") << 36 << 5 << 0;
    // The Bench has no signal rows, so code 0x0105 points past the list and is stored as 0. A
    // contact code (0x04xx) in column 5 is refused the same way.
    QTest::newRow("a call signal that is not there") << 9 << 0x0105 << 0;
    QTest::newRow("a contact in an analog column") << 5 << 0x0402 << 0;
}

// Goes around the panel and calls storeToConfig directly, so only the model's own range checks are
// tested.
void TestGeneralParametr::loadBringsValuesIntoRange()
{
    QFETCH(int, column);
    QFETCH(int, loaded);
    QFETCH(int, kept);
    Bench b;
    b.load(configWith([&](GeneralParametrArea &a) {
        switch (column) {
        case 0: a.dmrId = quint32(loaded); break;
        case 1: a.gpsPollTime = quint8(loaded); break;
        case 2: a.accelPollTime = quint8(loaded); break;
        case 31: a.longPressTime = quint8(loaded); break;
        case 32: a.micGain = quint8(loaded); break;
        case 33: a.headsetMicGain = quint8(loaded); break;
        case 36: a.recorder = quint8(loaded); break;
        case 38: a.agc = quint8(loaded); break;
        // Button columns start at 3, so column c lands in buttonCodes[c - 3], matching how code()
        // reads them.
        default: a.buttonCodes[size_t(column - 3)] = quint16(loaded); break;
        }
    }));
    GeneralParametrArea stored;
    b.model->storeToConfig(stored);
    const QMap<int, qint64> values{{0, stored.dmrId}, {1, stored.gpsPollTime}, {2, stored.accelPollTime},
                                   {31, stored.longPressTime}, {32, stored.micGain}, {33, stored.headsetMicGain},
                                   {36, stored.recorder}, {38, stored.agc}};
    // For columns missing from the map, the default reads the button code. Any column that is
    // neither in the map nor in 3..30 would compare as -1.
    QCOMPARE(values.value(column, column >= 3 && column <= 30 ? stored.buttonCodes[size_t(column - 3)] : -1), qint64(kept));
}

// The flag values are Qt::ItemFlags. 0xA3 is Selectable|Editable|Enabled|NeverHasChildren, and
// 0x83 is the same without Enabled. With AGC on, only columns 32, 33 and 37 lose Enabled.
void TestGeneralParametr::agcDisablesTheGainsAndTheAttenuator()
{
    Bench b;
    b.load(configWith([](GeneralParametrArea &a) { a.agc = 1; }));
    for (int c = 0; c < 39; ++c) {
        const bool setByAgc = c == 32 || c == 33 || c == 37;
        QCOMPARE(int(b.model->flags(b.model->index(0, c))), setByAgc ? 0x83 : 0xA3);
    }
    QVERIFY(!b.panel->micGainSpin()->isEnabled());
    QVERIFY(!b.panel->headsetMicGainSpin()->isEnabled());
    QVERIFY(!b.panel->attenuatorCombo()->isEnabled());
    // The squelch spin stays enabled whatever the AGC setting.
    QVERIFY(b.panel->squelchSpin()->isEnabled());
    // Reloading with AGC off restores ItemIsEnabled and re-enables the panel spin in the same
    // load.
    b.load(configWith([](GeneralParametrArea &a) { a.agc = 0; }));
    QCOMPARE(int(b.model->flags(b.model->index(0, 32))), 0xA3);
    QVERIFY(b.panel->micGainSpin()->isEnabled());
}

// Each row writes a value to one column through setData and gives the value the record then holds.
void TestGeneralParametr::setsConvertAndKeepToTheirRanges_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("stored");

    // Seconds are stored as hundredths, clamped to 1.0..2.5 s. So 1.25 gives 125, 3.0 gives 250,
    // and 0.5 or a negative gives 100.
    QTest::newRow("1.25 s") << 31 << QVariant(1.25) << 125;
    // In doubles, 1.15 * 100 is just below 115, so truncating would store 114. The expected 115
    // shows the model rounds.
    QTest::newRow("1.15 s rounds, not truncates") << 31 << QVariant(1.15) << 115;
    QTest::newRow("3 s keeps to 2.5 s") << 31 << QVariant(3.0) << 250;
    QTest::newRow("0.5 s keeps to 1.0 s") << 31 << QVariant(0.5) << 100;
    QTest::newRow("a negative time keeps to 1.0 s") << 31 << QVariant(-1.0) << 100;
    // Both gains are clamped to 0..20 dB.
    QTest::newRow("gain 300 dB keeps to 20") << 32 << QVariant(300) << 20;
    QTest::newRow("gain 25 dB keeps to 20") << 33 << QVariant(25) << 20;
    QTest::newRow("a negative gain keeps to 0") << 32 << QVariant(-3) << 0;
    QTest::newRow("gain 12 dB") << 33 << QVariant(12) << 12;
    // In button columns, the value is a position in that column's list, not a code. Position 1 of
    // column 17 stores code 2, while a position past the list, or the -1 of an empty combo, stores
    // 0.
    QTest::newRow("position 1 of column 17 is Mandown") << 17 << QVariant(1) << 2;
    QTest::newRow("a position past the list stores off") << 17 << QVariant(9) << 0;
    QTest::newRow("an empty combo's -1 stores off") << 4 << QVariant(-1) << 0;
}

void TestGeneralParametr::setsConvertAndKeepToTheirRanges()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    Bench b;
    QVERIFY(b.model->setData(b.model->index(0, column), value));
    const R &r = *b.model->current();
    // Picks the record field that matches the row's column. Any column other than 31..33 is read
    // as a button code.
    const int stored = column == 31 ? r.longPressTime : column == 32 ? r.micGain : column == 33 ? r.headsetMicGain
                                                                                                 : r.buttonCode(column);
    QTEST(stored, "stored");
}

// The Russian locale uses a comma as its decimal separator. Both the cell text and the spin text
// are still expected to show a point.
void TestGeneralParametr::longPressShowsAPointInEveryLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    {
        // Kept in a scope so the Bench is destroyed before the default locale is restored.
        Bench b;
        // A fresh record holds 100, shown as 1.0. RawValueRole gives the seconds as a double, not
        // the stored hundredths.
        QCOMPARE(b.cell(31).toString(), QStringLiteral("1.0 сек."));
        QCOMPARE(b.panel->longPressSpin()->text(), QStringLiteral("1.0 сек."));
        b.load(configWith([](GeneralParametrArea &a) { a.longPressTime = 250; }));
        QCOMPARE(b.cell(31).toString(), QStringLiteral("2.5 сек."));
        QCOMPARE(b.cell(31, RawValueRole).toDouble(), 2.5);
        QCOMPARE(b.panel->longPressSpin()->text(), QStringLiteral("2.5 сек."));
    }
    QLocale::setDefault(before);
}

void TestGeneralParametr::roundTripsTheArea()
{
    Bench b;
    b.addContacts({"Петров"});
    QVERIFY(b.signalTable.appendRow());
    const RadioConfig in = configWith([](GeneralParametrArea &a) {
        a.dmrId = 123456;
        a.gpsPollTime = 5;
        a.accelPollTime = 200;
        for (int i = 0; i < GeneralParametrArea::kButtonCodes; ++i)
            a.buttonCodes[size_t(i)] = i < 14 ? 4 : 2;
        a.buttonCodes[0] = 0x0200;
        a.buttonCodes[14] = 0x0400;
        a.buttonCodes[15] = 0x0100;
        a.longPressTime = 150;
        a.micGain = 7;
        a.headsetMicGain = 9;
        a.squelchThreshold = 77;
        a.uneditedByte = 6;
        a.recorder = 1;
        a.dmrAttenuator = 1;
        a.agc = 0;
    });
    // The area alone would leave 0x0400 and 0x0200 without a target. So the loaded copy also
    // brings one contact and one signal row, and those codes survive the round trip.
    RadioConfig loaded = in;
    loaded.contacts.count = 1;
    loaded.contacts.entries[0].name = QStringLiteral("Петров");
    loaded.analogSignal.count = 1;
    b.load(loaded);
    // Code 0x0200 in column 3 is shown as the first signal's "А" entry, and 0x0400 in column 17 as
    // the first contact.
    QCOMPARE(b.cell(3).toString(), QStringLiteral("Сигнал вызова \"А\" - № 1"));
    QCOMPARE(b.cell(17).toString(), contactText("Петров"));
    const GeneralParametrArea out = b.stored().generalParametr;
    QCOMPARE(out.dmrId, in.generalParametr.dmrId);
    QCOMPARE(out.gpsPollTime, in.generalParametr.gpsPollTime);
    QCOMPARE(out.accelPollTime, in.generalParametr.accelPollTime);
    for (int i = 0; i < GeneralParametrArea::kButtonCodes; ++i)
        QCOMPARE(out.buttonCodes[size_t(i)], in.generalParametr.buttonCodes[size_t(i)]);
    QCOMPARE(out.longPressTime, in.generalParametr.longPressTime);
    QCOMPARE(out.micGain, in.generalParametr.micGain);
    QCOMPARE(out.headsetMicGain, in.generalParametr.headsetMicGain);
    QCOMPARE(out.squelchThreshold, in.generalParametr.squelchThreshold);
    // No widget edits uneditedByte, yet the store still gives back the loaded value.
    QCOMPARE(out.uneditedByte, in.generalParametr.uneditedByte);
    QCOMPARE(out.recorder, in.generalParametr.recorder);
    QCOMPARE(out.dmrAttenuator, in.generalParametr.dmrAttenuator);
    QCOMPARE(out.agc, in.generalParametr.agc);
}

// The numbers pair each entry with a code. "А" entries are 0x02 and plain signal entries 0x01 in
// the high byte, and the low byte is the zero-based signal row. Signal № 2 is therefore 0x0201.
void TestGeneralParametr::buttonCodesFollowTheCallSignals()
{
    Bench b;
    for (int i = 0; i < 3; ++i)
        QVERIFY(b.signalTable.appendRow());
    QVERIFY(b.model->setData(b.model->index(0, 3), b.combo(3)->findText("Сигнал вызова \"А\" - № 2")));
    QVERIFY(b.model->setData(b.model->index(0, 5), b.combo(5)->findText("Сигнал вызова \"А\" - № 3")));
    QVERIFY(b.model->setData(b.model->index(0, 17), b.combo(17)->findText("Сигнал вызова № 3")));
    QCOMPARE(b.code(3), quint16(0x0201));
    QCOMPARE(b.code(5), quint16(0x0202));

    // A tone of a manual signal is a child row: nothing to renumber.
    QSignalSpy announced(b.model.data(), SIGNAL(pre_changed_column_in_function_buttons(int)));
    // Editing signal 0's column 1 and adding or deleting a tone change no signal row numbers, so
    // no column is announced.
    QVERIFY(b.signalTable.setData(b.signalTable.signalItem(0, 1), 4));
    QVERIFY(b.signalTable.addTone(b.signalTable.signalItem(0)));
    QVERIFY(b.signalTable.deleteTone(b.signalTable.toneItem(0, 0)));
    QCOMPARE(announced.count(), 0);

    // Deleting row 1 clears the column that pointed at it (column 3 becomes 0). Codes above it
    // move down one, so 0x0202 becomes 0x0201 and column 17 becomes 0x0101. Each of the 28 button
    // columns, 3 to 30, is announced.
    QVERIFY(b.signalTable.deleteSignal(b.signalTable.signalItem(1)));
    QCOMPARE(b.code(3), quint16(0));
    QCOMPARE(b.code(5), quint16(0x0201));
    QCOMPARE(b.code(17), quint16(0x0101));
    QCOMPARE(b.cell(5).toString(), QStringLiteral("Сигнал вызова \"А\" - № 2"));
    QCOMPARE(b.combo(5)->currentText(), QStringLiteral("Сигнал вызова \"А\" - № 2"));
    QCOMPARE(b.combo(3)->currentText(), kOff);
    QCOMPARE(announced.count(), 28);

    // An appended signal changes no code; the lists gain its entries.
    QVERIFY(b.signalTable.appendRow());
    QCOMPARE(b.code(5), quint16(0x0201));
    // After one deletion and one append there are three signals. Each adds three entries to column
    // 9's list on top of its two fixed entries.
    QCOMPARE(b.combo(9)->count(), 2 + 3 * 3);
}

// Contact entries are coded 0x04 plus the contact's zero-based row, so к5 is 0x0405. Contact
// entries appear only in columns 17 to 30.
void TestGeneralParametr::buttonCodesFollowTheContacts()
{
    Bench b;
    b.addContacts({"к0", "к1", "к2", "к3", "к4", "к5"});
    QVERIFY(b.signalTable.appendRow());
    QVERIFY(b.model->setData(b.model->index(0, 17), b.combo(17)->findText(contactText("к5"))));
    QVERIFY(b.model->setData(b.model->index(0, 18), b.combo(18)->findText("Сигнал вызова № 1")));
    QVERIFY(b.model->setData(b.model->index(0, 19), b.combo(19)->findText("Блокировка Mandown")));
    QVERIFY(b.model->setData(b.model->index(0, 20), b.combo(20)->findText(contactText("к4"))));
    QCOMPARE(b.code(17), quint16(0x0405));
    QCOMPARE(b.code(20), quint16(0x0404));

    // Deleting к3 shifts the later contacts down one. к5 becomes 0x0404 and к4 becomes 0x0403,
    // while the signal code in column 18 is untouched.
    QVERIFY(b.contacts.deleteRow(3));
    QCOMPARE(b.code(17), quint16(0x0404));
    QCOMPARE(b.code(20), quint16(0x0403));
    QCOMPARE(b.code(18), quint16(0x0100));
    // Row 4 now holds к5, so column 17 falls to 0 and its combo shows kOff. Fixed entries such as
    // code 2 in column 19 are never renumbered.
    QVERIFY(b.contacts.deleteRow(4));
    QCOMPARE(b.code(17), quint16(0));
    QCOMPARE(b.code(18), quint16(0x0100));
    QCOMPARE(b.code(19), quint16(2));
    QCOMPARE(b.combo(17)->currentText(), kOff);
    QCOMPARE(b.combo(20)->currentText(), contactText("к4"));

    // With no contacts, column 21's list holds six entries. Deleting the only signal then leaves
    // five, and column 18's signal code falls to 0.
    QVERIFY(b.contacts.deleteAllRows());
    QCOMPARE(b.code(20), quint16(0));
    QCOMPARE(b.code(18), quint16(0x0100));
    QCOMPARE(b.combo(21)->count(), 6);
    // Without call signals either, the lists fall back to build order.
    QVERIFY(b.signalTable.deleteSignal(b.signalTable.signalItem(0)));
    QCOMPARE(b.code(18), quint16(0));
    QCOMPARE(b.combo(21)->count(), 5);
    QCOMPARE(b.combo(21)->itemText(2), QStringLiteral("Остановка локомотива"));
}

// Renaming a contact announces the 14 contact columns, 17 to 30, but keeps every code. The chosen
// entry's text follows the new name, and the old name leaves every list.
void TestGeneralParametr::aRenameRefreshesTheListsAndATypeChangeDoesNot()
{
    Bench b;
    b.addContacts({"Петров", "Иванов"});
    QVERIFY(b.model->setData(b.model->index(0, 23), b.combo(23)->findText(contactText("Петров"))));
    QSignalSpy announced(b.model.data(), SIGNAL(pre_changed_column_in_function_buttons(int)));

    // Column 1 of the contacts table is not a name, so changing it rebuilds nothing.
    QVERIFY(b.contacts.setData(b.contacts.index(0, 1), 1));
    QCOMPARE(announced.count(), 0);

    QVERIFY(b.contacts.setData(b.contacts.index(0, 0), QStringLiteral("Сидоров")));
    QCOMPARE(announced.count(), 14);
    QCOMPARE(b.code(23), quint16(0x0400));
    QCOMPARE(b.cell(23).toString(), contactText("Сидоров"));
    QCOMPARE(b.combo(23)->currentText(), contactText("Сидоров"));
    QCOMPARE(b.combo(27)->findText(contactText("Петров")), -1);
}

void TestGeneralParametr::announcesEachColumnBeforeItChanges()
{
    Bench b;
    b.addContacts({"Петров"});
    // order holds announced columns as positive numbers and dataChanged columns as negative ones.
    // Only button columns from 17 up appear here, so no zero is ambiguous.
    QList<int> order;
    QList<int> announcedWith;
    connect(b.model.data(), &_GeneralParametrModel::pre_changed_column_in_function_buttons, this, [&](int c) {
        order << c;
        // Records how many contact names the choices held when the announcement arrived. A value
        // of 1 shows that the lists had not yet been rebuilt for the appended contact.
        announcedWith << b.model->buttonChoices().contactNames().size();
    });
    connect(b.model.data(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &tl, const QModelIndex &) { order << -tl.column(); });
    b.addContacts({"Иванов"});
    // Each announcement is answered by the panel storing that column (the panel was connected
    // first, so its store is seen first); then every column is shown again. The name edit of
    // the new row follows with a rename round.
    QList<int> expected;
    for (int c = 17; c <= 30; ++c)
        expected << -c << c;
    for (int c = 17; c <= 30; ++c)
        expected << -c;
    // The first 42 entries are 14 store-and-announce pairs followed by 14 redisplays. The rename
    // round that follows is not checked.
    QCOMPARE(order.mid(0, 42), expected);
    QCOMPARE(announcedWith.first(), 1);
}

// The new table replaces the Bench's own contacts model. Once it is deleted, rebuilding the lists
// must not read it and must leave no contact names.
void TestGeneralParametr::forgetsDestroyedTables()
{
    Bench b;
    auto *contacts = new _ContactsModel(&b.owner);
    b.model->setContactsModel(contacts);
    contacts->appendRow();
    QCOMPARE(b.model->buttonChoices().contactNames().size(), 1);
    delete contacts;
    b.model->updateReferenceLists();
    QVERIFY(b.model->buttonChoices().contactNames().isEmpty());
}

// Loads a row, then checks that the panel shows it. Labels and ranges come from the panel: the DMR
// ID spin tops out at 0xFFFFFF, and the gain shows with its sign and unit.
void TestGeneralParametr::panelShowsTheRowAndCommitsIt()
{
    Bench b;
    b.load(configWith([](GeneralParametrArea &a) {
        a.dmrId = 4321;
        a.squelchThreshold = 90;
        a.uneditedByte = 7;
        a.agc = 0;
    }));
    _CurrentGeneralParametr &p = *b.panel;
    QCOMPARE(p.dmrIdSpin()->value(), 4321);
    QCOMPARE(p.squelchSpin()->value(), 90);
    QCOMPARE(p.dmrIdSpin()->maximum(), 0xFFFFFF);
    QCOMPARE(p.micGainSpin()->text(), QStringLiteral("+ 0 дБ"));
    QCOMPARE(p.agcCombo()->currentText(), kOff);
    QCOMPARE(p.recorderCombo()->itemText(1), QStringLiteral("Включен"));
    QCOMPARE(p.attenuatorCombo()->itemText(1), QStringLiteral("20 дБ"));

    // These widget edits stay in the panel until stored() commits them. Then 1.7 s becomes 170,
    // and position 1 of column 20 becomes code 2 in buttonCodes[17].
    p.dmrIdSpin()->setValue(777);
    p.squelchSpin()->setValue(200);
    p.longPressSpin()->setValue(1.7);
    p.micGainSpin()->setValue(15);
    p.buttonCombo(20)->setCurrentIndex(1);
    QCOMPARE(b.model->current()->dmrId, 4321u); // nothing before the commit
    const GeneralParametrArea out = b.stored().generalParametr;
    QCOMPARE(out.dmrId, 777u);
    QCOMPARE(int(out.squelchThreshold), 200);
    QCOMPARE(int(out.longPressTime), 170);
    QCOMPARE(int(out.micGain), 15);
    QCOMPARE(out.buttonCodes[17], quint16(2));
    QCOMPARE(int(out.uneditedByte), 7); // no widget: left as it was
}

// setCurrentIndex does not emit activated in Qt, so the test emits it by hand, as a user's choice
// would. The editors switch state right away, keep their values, and the model's AGC changes only
// at the commit.
void TestGeneralParametr::agcChoiceEnablesTheEditorsAtOnce()
{
    Bench b;
    b.load(configWith([](GeneralParametrArea &a) {
        a.agc = 0;
        a.micGain = 5;
    }));
    _CurrentGeneralParametr &p = *b.panel;
    QVERIFY(p.micGainSpin()->isEnabled());
    p.agcCombo()->setCurrentIndex(1);
    emit p.agcCombo()->activated(1);
    QVERIFY(!p.micGainSpin()->isEnabled());
    QVERIFY(!p.headsetMicGainSpin()->isEnabled());
    QVERIFY(!p.attenuatorCombo()->isEnabled());
    QCOMPARE(p.micGainSpin()->value(), 5);
    QCOMPARE(int(b.model->current()->agc), 0); // the model changes at the commit
    p.agcCombo()->setCurrentIndex(0);
    emit p.agcCombo()->activated(0);
    QVERIFY(p.micGainSpin()->isEnabled());
    QVERIFY(p.headsetMicGainSpin()->isEnabled());
    QVERIFY(p.attenuatorCombo()->isEnabled());
}

// A poll time of 0 is shown as an unchecked box, with its spin disabled at 1. An unchecked box
// stores 0 whatever its spin holds; the spin keeps 30 after unchecking, yet 0 is stored.
void TestGeneralParametr::pollTimeBoxesStandForOff()
{
    Bench b;
    b.load(configWith([](GeneralParametrArea &a) {
        a.gpsPollTime = 0;
        a.accelPollTime = 30;
    }));
    _CurrentGeneralParametr &p = *b.panel;
    QVERIFY(!p.gpsCheck()->isChecked());
    QVERIFY(!p.gpsSpin()->isEnabled());
    QCOMPARE(p.gpsSpin()->value(), 1);
    QCOMPARE(p.gpsSpin()->suffix(), QStringLiteral(" сек."));
    QVERIFY(p.accelerometerCheck()->isChecked());
    QVERIFY(p.accelerometerSpin()->isEnabled());
    QCOMPARE(p.accelerometerSpin()->value(), 30);
    QCOMPARE(int(b.stored().generalParametr.gpsPollTime), 0);

    // click() toggles the box and emits its signals, as a real click does. Plain setChecked would
    // skip the click signals.
    p.gpsCheck()->click();
    QVERIFY(p.gpsSpin()->isEnabled());
    p.gpsSpin()->setValue(4);
    p.accelerometerCheck()->click();
    QVERIFY(!p.accelerometerSpin()->isEnabled());
    QCOMPARE(p.accelerometerSpin()->value(), 30);
    const GeneralParametrArea out = b.stored().generalParametr;
    QCOMPARE(int(out.gpsPollTime), 4);
    QCOMPARE(int(out.accelPollTime), 0);
}

// The spies are connected before wire(), so the values the panel emits at binding are counted too.
void TestGeneralParametr::loadsForwardTheSquelchAndDmrIdOnceWhenTheyChange()
{
    Bench b(false);
    QSignalSpy squelch(b.panel.data(), SIGNAL(spnPSh_valueChanged(int)));
    QSignalSpy dmrId(b.panel.data(), SIGNAL(spnDMR_ID_valueChanged(int)));
    b.wire();
    // Binding shows the defaults: squelch 160, DMR ID 1.
    QCOMPARE(squelch.count(), 1);
    QCOMPARE(squelch.takeFirst().at(0).toInt(), 160);
    QCOMPARE(dmrId.count(), 1);
    QCOMPARE(dmrId.takeFirst().at(0).toInt(), 1);

    const RadioConfig other = configWith([](GeneralParametrArea &a) {
        a.squelchThreshold = 90;
        a.dmrId = 5555;
    });
    b.load(other);
    QCOMPARE(squelch.count(), 1);
    QCOMPARE(squelch.takeFirst().at(0).toInt(), 90);
    QCOMPARE(dmrId.count(), 1);
    QCOMPARE(dmrId.takeFirst().at(0).toInt(), 5555);

    // Loading the same values again and committing them emits neither signal, so the panel
    // forwards a value only when it changes.
    b.load(other);
    b.stored();
    QCOMPARE(squelch.count(), 0);
    QCOMPARE(dmrId.count(), 0);
}

// The combo is moved without a commit, so the model holds no code for column 19 yet.
void TestGeneralParametr::anUncommittedChoiceKeepsItsContact()
{
    Bench b;
    b.addContacts({"Петров", "Иванов"});
    QComboBox *combo = b.combo(19);
    combo->setCurrentIndex(combo->findText(contactText("Петров")));

    // Insertion before it in the address book.
    QVERIFY(b.contacts.insertRows(0, 1));
    QVERIFY(b.contacts.setData(b.contacts.index(0, 0), QStringLiteral("Сидоров")));
    QCOMPARE(combo->currentText(), contactText("Петров"));
    QCOMPARE(b.stored().generalParametr.buttonCodes[16], quint16(0x0401));
}

// A load overwrites the uncommitted 33 with the loaded 160. The same edit made after the load
// survives into stored().
void TestGeneralParametr::anEditIsLostOnAReadAndKeptOnASave()
{
    Bench b;
    b.panel->squelchSpin()->setValue(33);
    b.load(RadioConfig());
    QCOMPARE(b.panel->squelchSpin()->value(), 160);
    b.panel->squelchSpin()->setValue(33);
    QCOMPARE(int(b.stored().generalParametr.squelchThreshold), 33);
}

// The unbound panel shows a squelch spin at 0 and empty button lists. Committing it or choosing an
// AGC entry leaves the model's default 160 unchanged, yet a squelch edit still emits
// spnPSh_valueChanged once.
void TestGeneralParametr::unboundPanelStillForwardsTheSquelch()
{
    Bench b(false);
    QCOMPARE(b.panel->squelchSpin()->value(), 0);
    QCOMPARE(b.combo(3)->count(), 0);
    b.panel->commitEdits();
    emit b.panel->agcCombo()->activated(1);
    QSignalSpy squelch(b.panel.data(), SIGNAL(spnPSh_valueChanged(int)));
    b.panel->squelchSpin()->setValue(12);
    QCOMPARE(squelch.count(), 1);
    QCOMPARE(int(b.model->current()->squelchThreshold), 160);
}

// Choosing the longest entry widens the combo's minimumSizeHint past that text. The popup list is
// wider than the longest entry even when entry 0 is chosen.
void TestGeneralParametr::aButtonBoxShowsItsWholeChoice()
{
    Bench b;
    b.addContacts({"Дежурная часть 1"});
    QComboBox *combo = b.combo(20);
    const QString longest = contactText("Дежурная часть 1");
    const int before = combo->minimumSizeHint().width();
    combo->setCurrentIndex(combo->findText(longest));
    QVERIFY(combo->minimumSizeHint().width() > combo->fontMetrics().horizontalAdvance(longest));
    QVERIFY(combo->minimumSizeHint().width() > before);
    // The list shows every entry whole, whatever is chosen.
    combo->setCurrentIndex(0);
    // The container is shown before showPopup is called.
    b.buttons.show();
    combo->showPopup();
    QVERIFY(combo->view()->minimumWidth() > combo->fontMetrics().horizontalAdvance(longest));
    combo->hidePopup();
}

// Runs the whole window against the simulated station. The fixture's blocks are loaded into the
// simulator, and the requests made while the window was built are cleared before the read.
void TestGeneralParametr::anEditedButtonReachesTheStationAndACloneWritesDmrIdZero()
{
    StationWindow station(false);
    const RadioConfig fixture = ConfigFixture::small();
    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(fixture);
    ConfigFixture::load(station.sim, blocks, 0);
    station.buildWindow();
    MainWindow &window = *station.window;
    MyUi_MainWindow &ui = *window.uiObject();
    _CurrentGeneralParametr &panel = *ui.currentGeneralParametr;
    station.sim.clearRequests();

    window.on_action_read_triggered();
    QCOMPARE(station.boxes.boxes().last().text, QStringLiteral("Данные успешно считаны"));
    QCOMPARE(panel.dmrIdSpin()->value(), 1234);
    QCOMPARE(panel.squelchSpin()->value(), 120);
    // The threshold read goes to the station live, the network page takes the DMR ID.
    QTRY_COMPARE_WITH_TIMEOUT(station.sim.squelchValues(), QList<quint8>{120}, 2000);
    QCOMPARE(ui.currentConfigNet->myDmrId, 1234);
    // The network page's DMR ID follows each spin change. The value is set back to 1234 so that
    // the write differs from the read only in its buttons.
    panel.dmrIdSpin()->setValue(4321);
    QCOMPARE(ui.currentConfigNet->myDmrId, 4321);
    panel.dmrIdSpin()->setValue(1234);

    // Column 18 is buttonCodes[15], column 3 is [0] and column 6 is [3]. The write must carry
    // 0x0402, 0x0301 and 6 there.
    QComboBox *combo = panel.buttonCombo(18);
    combo->setCurrentIndex(combo->findText(contactText("Абонент 2")));
    panel.buttonCombo(3)->setCurrentIndex(panel.buttonCombo(3)->findText("Сигнал вызова \"Б\" - № 2"));
    panel.buttonCombo(6)->setCurrentIndex(panel.buttonCombo(6)->findText("Тестирование микрофона"));
    station.sim.blocks().clearLog();
    window.on_action_write_triggered();
    QCOMPARE(station.boxes.boxes().last().text, QStringLiteral("Данные успешно записаны"));
    QByteArray block1;
    // If block 1 was written more than once, the loop keeps the data of the last write.
    for (const SimBlockStation::BlockWrite &w : station.sim.blocks().writes())
        if (w.block == 1)
            block1 = w.data;
    RadioConfig written;
    QCOMPARE(int(written.decodeBlock(1, block1)), 0);
    // As read, but for the two buttons.
    RadioConfig expected;
    QCOMPARE(int(expected.decodeBlock(1, blocks[1])), 0);
    expected.generalParametr.buttonCodes[0] = 0x0301;
    expected.generalParametr.buttonCodes[3] = 6;
    expected.generalParametr.buttonCodes[15] = 0x0402;
    // Comparing the codes one by one names the index that differs before the whole area is
    // compared.
    for (int i = 0; i < GeneralParametrArea::kButtonCodes; ++i)
        QCOMPARE(written.generalParametr.buttonCodes[size_t(i)], expected.generalParametr.buttonCodes[size_t(i)]);
    QVERIFY(written.generalParametr == expected.generalParametr);

    station.sim.blocks().clearLog();
    // The clone write puts DMR ID 0 into block 1 but keeps the edited buttons. The panel and the
    // model still hold 1234 afterwards.
    window.Write_Clone_triggered();
    QCOMPARE(station.boxes.boxes().last().text, QStringLiteral("Данные успешно записаны"));
    RadioConfig cloned;
    // Decodes each block-1 write of the clone, so the values checked after the loop come from the
    // last one.
    for (const SimBlockStation::BlockWrite &w : station.sim.blocks().writes())
        if (w.block == 1)
            QCOMPARE(int(cloned.decodeBlock(1, w.data)), 0);
    QCOMPARE(cloned.generalParametr.dmrId, 0u);
    QCOMPARE(cloned.generalParametr.buttonCodes[15], quint16(0x0402));
    QCOMPARE(panel.dmrIdSpin()->value(), 1234);
    QCOMPARE(ui.generalParametrModel->current()->dmrId, 1234u);
}

QTEST_MAIN(TestGeneralParametr)
#include "tst_generalparametr.moc"
