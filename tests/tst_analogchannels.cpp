// The analog channel table, its panel and page, and the frequency grid both channel tables use.
#include "channels/FrequencyGrid.h"
#include "channels/_AnalogChannelModel.h"
#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogChannel.h"
#include "core/ColumnWidthBlob.h"
#include "core/RadioConfig.h"
#include "editing/QDoubleSpinBoxTPL.h"
#include "editing/QLineEditDCS.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsFile.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_AnalogChannelsParametr.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// count is set as given, even beyond kCapacity or below zero. Only entries below both count and
// kCapacity get names: "К0", "К1" and so on.
AnalogChannelArea areaOf(int count)
{
    AnalogChannelArea area;
    area.count = count;
    for (int i = 0; i < count && i < AnalogChannelArea::kCapacity; ++i)
        area.entries[size_t(i)].name = QStringLiteral("К%1").arg(i);
    return area;
}

// Each signal gets one tone, {1000, 0}. count is not bounded here, so it must fit the entries
// array.
AnalogSignalArea signalsOf(int count)
{
    AnalogSignalArea area;
    area.count = count;
    for (int i = 0; i < count; ++i) {
        area.entries[size_t(i)].count = 1;
        area.entries[size_t(i)].tones[0] = {1000, 0};
    }
    return area;
}

QString cell(const QAbstractItemModel &m, int row, int column)
{
    return m.data(m.index(row, column), Qt::DisplayRole).toString();
}

int raw(const QAbstractItemModel &m, int row, int column)
{
    return m.data(m.index(row, column), RawValueRole).toInt();
}

// The channel table following a call-signal table, as the window wires them.
struct ChannelBench {
    // owner is the parent of both models and the panel, and the parent that the name-check message
    // boxes get.
    QWidget owner;
    _AnalogSignalModel callSignals{&owner};
    _AnalogChannelModel channels{&owner};
    QGroupBox box;
    QSharedPointer<_CurrentAnalogChannel> panel{new _CurrentAnalogChannel(&owner, &box)};

    // The defaults give three signals to refer to and two channels, "К0" and "К1".
    explicit ChannelBench(int signalCount = 3, int channelCount = 2)
    {
        callSignals.loadFromConfig(signalsOf(signalCount));
        // The signal table and the panel are attached before the first load, as the window wires
        // them, so load already runs with both in place.
        channels.setAnalogSignalModel(&callSignals);
        channels.attachPanel(panel);
        load(areaOf(channelCount));
    }
    void load(const AnalogChannelArea &area, quint8 band = 0)
    {
        // The whole reload sits inside one reset bracket, so views and QAbstractItemModelTester
        // see a single reset. Band 0 is the 3041-entry grid, band 1 the 6801-entry one.
        channels.beginReset();
        channels.loadFromConfig(area, band);
        channels.updateReferenceLists();
        channels.validateAll();
        channels.endReset();
    }
    // A failing QVERIFY here returns from this helper only; the calling test goes on but is
    // already marked failed.
    void setRefs(int row, int a, int b)
    {
        QVERIFY(channels.setData(channels.index(row, AchSignalCalling1), a));
        QVERIFY(channels.setData(channels.index(row, AchSignalCalling2), b));
    }
    // Raw references of columns A and B: 0 is "-", and n is signal "№ n".
    QPair<int, int> refs(int row) const
    {
        return {raw(channels, row, AchSignalCalling1), raw(channels, row, AchSignalCalling2)};
    }
};

} // namespace

// Lets AnalogChannelArea travel in a QVariant.
Q_DECLARE_METATYPE(AnalogChannelArea)

class TestAnalogChannels : public QObject
{
    Q_OBJECT

private slots:
    void frequencyGrid_data();
    void frequencyGrid();

    void tableStaysSoundThroughEveryCommand();
    void columnsAndDefaults();
    void toneAndCodeCells_data();
    void toneAndCodeCells();
    void loadClampsWhatIsOutOfRange();
    void enablingFollowsCriterionAndSubtone_data();
    void enablingFollowsCriterionAndSubtone();
    void nameRules();
    void callSignalReferencesFollowTheSignals();
    void callSignalInsertAndAppendRenumber();
    void toneRowsChangeNoReference();
    void loadStoreRoundTrip();
    void loadAndStoreKeepToCapacity();

    void panelShowsTheRowAndItsEnabling();
    void panelCriterionWaitsForApply();
    void panelCopiesTheReceiveFrequency();
    void panelApplyTrimsAndChecksTheName();
    void panelRefillsCallSignalsAndFrequencies();

    void pageLimitAndColumnWidths();
};

// Grid numbers here are 1-based and indices 0-based. VHF number 1259 is 136 + 1258 × 0.0125 =
// 151.725 MHz, and 3041 entries reach 174 MHz after 3040 steps. For UHF, 6801 entries run from 401
// to 486 MHz.
void TestAnalogChannels::frequencyGrid_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("gridNumber");
    QTest::addColumn<QString>("text");
    QTest::newRow("VHF first") << 0 << 1 << "136.0000 МГц";
    QTest::newRow("VHF second") << 0 << 2 << "136.0125 МГц";
    QTest::newRow("VHF 1259") << 0 << 1259 << "151.7250 МГц";
    QTest::newRow("VHF last") << 0 << 3041 << "174.0000 МГц";
    QTest::newRow("UHF first") << 1 << 1 << "401.0000 МГц";
    QTest::newRow("UHF 4") << 1 << 4 << "401.0375 МГц";
    QTest::newRow("UHF last") << 1 << 6801 << "486.0000 МГц";
}

void TestAnalogChannels::frequencyGrid()
{
    QFETCH(int, band);
    QFETCH(int, gridNumber);
    QFETCH(QString, text);
    const QStringList &list = FrequencyGrid::list(quint8(band));
    QCOMPARE(list.size(), band == 0 ? 3041 : 6801);
    QCOMPARE(FrequencyGrid::size(quint8(band)), list.size());
    QCOMPARE(list.at(gridNumber - 1), text);
    QCOMPARE(FrequencyGrid::text(quint8(band), gridNumber - 1), text);
    // Both one past the end and -1 give an empty string rather than a neighbour's text.
    QCOMPARE(FrequencyGrid::text(quint8(band), list.size()), QString());
    QCOMPARE(FrequencyGrid::text(quint8(band), -1), QString());
    // Every step is 12.5 kHz, to the last entry.
    QCOMPARE(FrequencyGrid::frequencyHz(quint8(band), list.size() - 1) - FrequencyGrid::frequencyHz(quint8(band), 0),
             quint32(list.size() - 1) * 12500u);
}

// The tester checks the model after every notification, so each command here must emit correct
// insert, remove, change and reset signals.
void TestAnalogChannels::tableStaysSoundThroughEveryCommand()
{
    ChannelBench bench(3, 0);
    QAbstractItemModelTester tester(&bench.channels, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(bench.channels.appendRow());
    QVERIFY(bench.channels.appendRow());
    QVERIFY(bench.channels.setData(bench.channels.index(1, AchName), QStringLiteral("Б")));
    QVERIFY(bench.channels.appendCopy(1));
    // Deleting row 0 after the copy shifts the rows up; the load that follows replaces everything
    // in one reset.
    QVERIFY(bench.channels.deleteRow(0));
    bench.load(areaOf(5));
    QVERIFY(bench.channels.deleteAllRows());
    QCOMPARE(bench.channels.rowCount(), 0);
}

void TestAnalogChannels::columnsAndDefaults()
{
    ChannelBench bench(0, 0);
    _AnalogChannelModel &m = bench.channels;
    // Column 8 is the criterion column; its default of 185 matches "Column_Receiv_Canon" in
    // SettingsFile::analogChannelWidths.
    QCOMPARE(m.columnCount(), 16);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Частота\nприема"));
    QCOMPARE(m.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Сигнал вызова \"А\""));
    QCOMPARE(m.headerData(15, Qt::Horizontal).toString(), QStringLiteral("Передача. Инверсия DCS"));
    QCOMPARE(int(m.defaultWidth(8)), 185);
    QVERIFY(m.appendRow());
    QCOMPARE(cell(m, 0, AchName), QString());
    QCOMPARE(cell(m, 0, AchChannelReceiv), QStringLiteral("136.0000 МГц"));
    QCOMPARE(cell(m, 0, AchPower), QStringLiteral("Номинальная"));
    QCOMPARE(cell(m, 0, AchSignalCalling1), QStringLiteral("-"));
    QCOMPARE(cell(m, 0, AchReceivTpl), QStringLiteral("67.0 Гц"));
    QCOMPARE(cell(m, 0, AchReceivDcs), QStringLiteral("000"));
    QCOMPARE(cell(m, 0, AchReceivInvDcs), QStringLiteral("Откл."));
    QCOMPARE(m.data(m.index(0, AchName), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(m.data(m.index(0, AchPower), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!m.data(m.index(0, AchPower), Qt::ToolTipRole).isValid());
    // A copy keeps everything but the name.
    QVERIFY(m.setData(m.index(0, AchName), QStringLiteral("Исходный")));
    // Raw index 1258 is grid number 1259, shown as "151.7250 МГц".
    QVERIFY(m.setData(m.index(0, AchChannelReceiv), 1258));
    QVERIFY(m.setData(m.index(0, AchReceivTpl), 88.5));
    QVERIFY(m.appendCopy(0));
    QCOMPARE(cell(m, 1, AchName), QString());
    QCOMPARE(cell(m, 1, AchChannelReceiv), QStringLiteral("151.7250 МГц"));
    QCOMPARE(cell(m, 1, AchReceivTpl), QStringLiteral("88.5 Гц"));
}

// Tones are clamped to 67..255 Hz and keep one decimal, so 67.25 rounds to 67.3. DCS text is read
// as octal and padded to three digits. Non-octal text gives 000, and anything above 777 gives 777.
void TestAnalogChannels::toneAndCodeCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("rawValue");

    QTest::newRow("88.5 Hz") << int(AchReceivTpl) << QVariant(88.5) << "88.5 Гц" << QVariant(88.5);
    QTest::newRow("67.25 Hz rounds up") << int(AchTransmitTpl) << QVariant(67.25) << "67.3 Гц" << QVariant(67.3);
    QTest::newRow("255 Hz") << int(AchReceivTpl) << QVariant(255.0) << "255.0 Гц" << QVariant(255.0);
    QTest::newRow("below 67 Hz is 67 Hz") << int(AchReceivTpl) << QVariant(50.0) << "67.0 Гц" << QVariant(67.0);
    QTest::newRow("above 255 Hz is 255 Hz") << int(AchTransmitTpl) << QVariant(300.0) << "255.0 Гц" << QVariant(255.0);
    QTest::newRow("DCS 023") << int(AchReceivDcs) << QVariant("023") << "023" << QVariant("023");
    QTest::newRow("DCS 777") << int(AchTransmitDcs) << QVariant("777") << "777" << QVariant("777");
    QTest::newRow("two digits are octal") << int(AchReceivDcs) << QVariant("12") << "012" << QVariant("012");
    QTest::newRow("empty is 000") << int(AchReceivDcs) << QVariant("") << "000" << QVariant("000");
    QTest::newRow("not octal is 000") << int(AchReceivDcs) << QVariant("089") << "000" << QVariant("000");
    QTest::newRow("past 777 is 777") << int(AchTransmitDcs) << QVariant("1234") << "777" << QVariant("777");
}

void TestAnalogChannels::toneAndCodeCells()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(QVariant, rawValue);
    ChannelBench bench(0, 1);
    QVERIFY(bench.channels.setData(bench.channels.index(0, column), value));
    QCOMPARE(cell(bench.channels, 0, column), shown);
    const QVariant got = bench.channels.data(bench.channels.index(0, column), RawValueRole);
    // Doubles are compared within 1e-9, because 67.3 has no exact binary form.
    if (rawValue.type() == QVariant::Double)
        QVERIFY2(qAbs(got.toDouble() - rawValue.toDouble()) < 1e-9, qPrintable(got.toString()));
    else
        QCOMPARE(got.toString(), rawValue.toString());
    // The stored codes fit code = (Hz − 67) × 10: 88.5 Hz is 215, 67.3 Hz is 3, and 255 Hz is the
    // maximum, 1880. DCS codes are the octal value: 023 is 2 × 8 + 3 = 19, and 777 is the maximum,
    // 511.
    AnalogChannelArea stored;
    bench.channels.storeToConfig(stored);
    const AnalogChannelArea::Entry &e = stored.entries[0];
    for (quint16 code : {e.receivTpl, e.transmitTpl})
        QVERIFY(code <= 1880);
    for (quint16 code : {e.receivDcs, e.transmitDcs})
        QVERIFY(code <= 511);
    if (shown == QLatin1String("88.5 Гц"))
        QCOMPARE(e.receivTpl, quint16(215));
    if (shown == QLatin1String("67.3 Гц"))
        QCOMPARE(e.transmitTpl, quint16(3));
    if (shown == QLatin1String("023"))
        QCOMPARE(e.receivDcs, quint16(19));
}

void TestAnalogChannels::loadClampsWhatIsOutOfRange()
{
    ChannelBench bench(2, 0);
    AnalogChannelArea area = areaOf(2);
    AnalogChannelArea::Entry &e = area.entries[0];
    // Seventeen characters, cut to the first sixteen on load.
    e.name = QStringLiteral("Семнадцать знаков");
    // Stored channel numbers are 1-based. 0 and 3042 lie outside 1..3041 and load as index 0,
    // while entry 1's 1259 loads as index 1258.
    e.channelReceiv = 0;
    e.channelTransmit = 3042;
    // Power 3, step 2, criterion 3 and subtone 7 all load as 0. With two signals, reference 2
    // stays and reference 3 becomes 0.
    e.power = 3;
    e.signalCalling1 = 2;
    e.signalCalling2 = 3;
    e.freqStep = 2;
    e.receivCanon = 3;
    e.transmitSubton = 7;
    // Codes beyond the top are clamped to the top, not to zero: TPL 1900 shows 255.0 Гц, and DCS
    // 600 and 0xFFFF both show 777.
    e.receivTpl = 1900;
    e.receivDcs = 600;
    e.transmitDcs = 0xFFFF;
    area.entries[1].channelReceiv = 1259;
    bench.load(area);
    const _AnalogChannelModel &m = bench.channels;
    QCOMPARE(cell(m, 0, AchName), QStringLiteral("Семнадцать знако"));
    QCOMPARE(raw(m, 0, AchChannelReceiv), 0);
    QCOMPARE(raw(m, 0, AchChannelTransmit), 0);
    QCOMPARE(raw(m, 0, AchPower), 0);
    QCOMPARE(bench.refs(0), qMakePair(2, 0));
    QCOMPARE(raw(m, 0, AchFreqStep), 0);
    QCOMPARE(raw(m, 0, AchReceivCanon), 0);
    QCOMPARE(raw(m, 0, AchTransmitSubton), 0);
    QCOMPARE(cell(m, 0, AchReceivTpl), QStringLiteral("255.0 Гц"));
    QCOMPARE(cell(m, 0, AchReceivDcs), QStringLiteral("777"));
    QCOMPARE(cell(m, 0, AchTransmitDcs), QStringLiteral("777"));
    QCOMPARE(cell(m, 1, AchChannelReceiv), QStringLiteral("151.7250 МГц"));
    QCOMPARE(raw(m, 1, AchChannelReceiv), 1258);
}

// Criterion 0 is carrier and subtone 0 is none; for both, 1 is TPL and 2 is DCS. Columns 9 to 11
// are receive TPL, DCS and inverse DCS, columns 13 to 15 the transmit ones, and column 12 is the
// subtone itself.
void TestAnalogChannels::enablingFollowsCriterionAndSubtone_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<int>("subtone");
    QTest::addColumn<QList<int>>("enabled"); // of columns 9..15
    QTest::newRow("carrier, no subtone") << 0 << 0 << QList<int>{};
    QTest::newRow("TPL, TPL") << 1 << 1 << QList<int>{9, 13};
    QTest::newRow("DCS, DCS") << 2 << 2 << QList<int>{10, 11, 14, 15};
    QTest::newRow("DCS, no subtone") << 2 << 0 << QList<int>{10, 11};
    QTest::newRow("carrier, TPL") << 0 << 1 << QList<int>{13};
}

void TestAnalogChannels::enablingFollowsCriterionAndSubtone()
{
    QFETCH(int, criterion);
    QFETCH(int, subtone);
    QFETCH(QList<int>, enabled);
    ChannelBench bench(0, 1);
    _AnalogChannelModel &m = bench.channels;
    QVERIFY(m.setData(m.index(0, AchReceivCanon), criterion));
    QVERIFY(m.setData(m.index(0, AchTransmitSubton), subtone));
    for (int c = 0; c < AchColumnCount; ++c) {
        // Every column before 9, and the subtone column, is enabled whatever the settings.
        const bool on = c < AchReceivTpl || c == AchTransmitSubton || enabled.contains(c);
        // Flags are compared as whole values, so a change to any other flag fails too.
        QCOMPARE(int(m.flags(m.index(0, c))), on ? 163 : 131);
    }
    // The panel's fields and their code lists follow the same rule.
    bench.panel->selection_table_row(0);
    QCOMPARE(bench.panel->spnReceivTpl->isEnabled(), enabled.contains(9));
    QCOMPARE(bench.panel->comboReceivTplCode->isEnabled(), enabled.contains(9));
    QCOMPARE(bench.panel->edtReceivDcs->isEnabled(), enabled.contains(10));
    QCOMPARE(bench.panel->comboReceivDcsCode->isEnabled(), enabled.contains(10));
    QCOMPARE(bench.panel->comboReceivInvDcs->isEnabled(), enabled.contains(11));
    QCOMPARE(bench.panel->comboTransmitTplCode->isEnabled(), enabled.contains(13));
    QCOMPARE(bench.panel->edtTransmitDcs->isEnabled(), enabled.contains(14));
    QCOMPARE(bench.panel->comboTransmitInvDcs->isEnabled(), enabled.contains(15));
    QVERIFY(bench.panel->comboPower->isEnabled());
}

void TestAnalogChannels::nameRules()
{
    // Created before the bench, so it records every box the checks raise.
    MessageBoxWatcher boxes;
    ChannelBench bench(0, 1);
    _AnalogChannelModel &m = bench.channels;
    // Each refused name raises one box, in this order: empty, the reserved "Откл.", then a
    // duplicate.
    QVERIFY(!m.checkEditValue(m.index(0, AchName), QString(), Qt::EditRole));
    QVERIFY(!m.checkEditValue(m.index(0, AchName), QStringLiteral("Откл."), Qt::EditRole));
    QVERIFY(m.appendRow());
    QVERIFY(!m.checkEditValue(m.index(1, AchName), QStringLiteral("К0"), Qt::EditRole));
    // A row may keep its own name; only another row's copy of it counts as a duplicate.
    QVERIFY(m.checkEditValue(m.index(0, AchName), QStringLiteral("К0"), Qt::EditRole));
    // Columns other than the name are accepted without a name check, even when empty.
    QVERIFY(m.checkEditValue(m.index(0, AchPower), QString(), Qt::EditRole));
    // Row 5 does not exist: it is refused, and the box count of 3 shows it raised no box.
    QVERIFY(!m.checkEditValue(m.index(5, AchName), QStringLiteral("Новый"), Qt::EditRole));
    const QStringList texts = {QStringLiteral("Название канала не может быть пустым"),
                               QStringLiteral("Название \"Откл.\" недопустимо."),
                               QStringLiteral("Название канала уже существует")};
    QCOMPARE(boxes.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(boxes.boxes()[i].title, QStringLiteral("Ошибка"));
        QCOMPARE(boxes.boxes()[i].text, texts[i]);
        QCOMPARE(boxes.boxes()[i].parent, &bench.owner);
    }
}

void TestAnalogChannels::callSignalReferencesFollowTheSignals()
{
    ChannelBench bench(3, 3);
    // The references start as (2,3), (1,0) and (3,1). Deleting the second signal turns references
    // to it into 0 and moves higher ones down by one, giving (0,2), (1,0) and (2,1).
    bench.setRefs(0, 2, 3);
    bench.setRefs(1, 1, 0);
    bench.setRefs(2, 3, 1);
    QSignalSpy changed(&bench.channels, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)));
    QVERIFY(bench.callSignals.deleteSignal(bench.callSignals.signalItem(1)));
    QCOMPARE(bench.refs(0), qMakePair(0, 2));
    QCOMPARE(bench.refs(1), qMakePair(1, 0));
    QCOMPARE(bench.refs(2), qMakePair(2, 1));
    QCOMPARE(bench.channels.signalList(), (QStringList{"-", "№ 1", "№ 2"}));
    QCOMPARE(cell(bench.channels, 0, AchSignalCalling2), QStringLiteral("№ 2"));
    // Only the cells that changed are signalled.
    QList<QPair<int, int>> cells;
    for (const QList<QVariant> &args : changed)
        cells << qMakePair(args[0].toModelIndex().row(), args[0].toModelIndex().column());
    // Row 1 and the cells that did not change get no dataChanged; columns 4 and 5 are the A and B
    // references.
    QCOMPARE(cells, (QList<QPair<int, int>>{{0, 4}, {0, 5}, {2, 4}, {2, 5}}));

    // With no signals left, every reference becomes 0.
    bench.callSignals.deleteAllSignals();
    QCOMPARE(bench.channels.signalList(), QStringList{"-"});
    for (int row = 0; row < 3; ++row)
        QCOMPARE(bench.refs(row), qMakePair(0, 0));
}

void TestAnalogChannels::callSignalInsertAndAppendRenumber()
{
    ChannelBench bench(3, 1);
    bench.setRefs(0, 1, 2);
    // Inserting at index 1 pushes signals 2 and 3 to 3 and 4, so (1,2) becomes (1,3). Appending at
    // the end moves nothing, and the list grows to "-" plus five signals.
    QVERIFY(bench.callSignals.insertRows(1, 1));
    QCOMPARE(bench.refs(0), qMakePair(1, 3));
    QVERIFY(bench.callSignals.appendRow());
    QCOMPARE(bench.refs(0), qMakePair(1, 3));
    QCOMPARE(bench.channels.signalList().last(), QStringLiteral("№ 5"));
    QCOMPARE(bench.channels.signalList().size(), 6);
}

void TestAnalogChannels::toneRowsChangeNoReference()
{
    ChannelBench bench(3, 1);
    bench.setRefs(0, 2, 3);
    // Tone edits inside signal 0 leave the number and order of signals alone, so no reference,
    // cell or list changes.
    QVERIFY(bench.callSignals.setData(bench.callSignals.signalItem(0, 1), 4));
    QSignalSpy changed(&bench.channels, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)));
    QSignalSpy lists(&bench.channels, SIGNAL(changed_column_in_channel(int)));
    QVERIFY(bench.callSignals.addTone(bench.callSignals.signalItem(0)));
    QVERIFY(bench.callSignals.addTone(bench.callSignals.signalItem(0)));
    QVERIFY(bench.callSignals.deleteTone(bench.callSignals.toneItem(0, 0)));
    QCOMPARE(bench.refs(0), qMakePair(2, 3));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(lists.count(), 0);
    QCOMPARE(bench.channels.signalList().size(), 4);
}

void TestAnalogChannels::loadStoreRoundTrip()
{
    // Sixteen signals make references up to 16 valid.
    ChannelBench bench(16, 0);
    AnalogChannelArea area;
    area.count = 3;
    for (int i = 0; i < 3; ++i) {
        AnalogChannelArea::Entry &e = area.entries[size_t(i)];
        e.name = QStringLiteral("Канал %1").arg(i);
        // The values reach each field's top: 6801 for UHF transmit, 1880 for TPL and 511 for DCS.
        // Any clamping would therefore show up as a difference.
        e.channelReceiv = quint16(1 + 1000 * i);
        e.channelTransmit = quint16(6801 - i);
        e.power = quint8(i);
        e.signalCalling1 = quint8(i + 1);
        e.signalCalling2 = quint8(16 - i);
        e.freqStep = quint8(i % 2);
        e.corrVoice = quint8((i + 1) % 2);
        e.receivCanon = quint8(i);
        e.receivTpl = quint16(1880 - i);
        e.receivDcs = quint16(511 - i);
        e.receivInvDcs = quint8(i % 2);
        e.transmitSubton = quint8(2 - i);
        e.transmitTpl = quint16(i * 7);
        e.transmitDcs = quint16(i * 100);
        e.transmitInvDcs = quint8((i + 1) % 2);
    }
    RadioConfig config;
    config.analogChannel = area;
    config.hardwareInfo.band = 1;
    // The load goes through the base-class interface, from a whole RadioConfig, whose hardware
    // band 1 selects the UHF grid.
    MyBaseAbstractModel *base = &bench.channels;
    base->beginReset();
    base->loadFromRecord(config);
    base->updateReferenceLists();
    base->validateAll();
    base->endReset();
    QCOMPARE(bench.channels.band(), quint8(1));
    QCOMPARE(cell(bench.channels, 0, AchChannelReceiv), QStringLiteral("401.0000 МГц"));
    RadioConfig stored;
    base->storeToRecord(stored);
    QCOMPARE(stored.analogChannel.count, 3);
    for (int i = 0; i < 3; ++i) {
        const AnalogChannelArea::Entry &a = area.entries[size_t(i)];
        const AnalogChannelArea::Entry &b = stored.analogChannel.entries[size_t(i)];
        // Field groups are checked first, so a failure names the part that differs before the
        // whole-entry comparison.
        const QByteArray row = QByteArray("channel ") + QByteArray::number(i) + ": ";
        QVERIFY2(a.name == b.name, row + "name");
        QVERIFY2(a.channelReceiv == b.channelReceiv && a.channelTransmit == b.channelTransmit, row + "frequencies");
        QVERIFY2(a.power == b.power && a.freqStep == b.freqStep && a.corrVoice == b.corrVoice, row + "power, step, voice");
        QVERIFY2(a.signalCalling1 == b.signalCalling1 && a.signalCalling2 == b.signalCalling2, row + "call signals");
        QVERIFY2(a.receivCanon == b.receivCanon && a.receivTpl == b.receivTpl && a.receivDcs == b.receivDcs
                     && a.receivInvDcs == b.receivInvDcs, row + "receive");
        QVERIFY2(a.transmitSubton == b.transmitSubton && a.transmitTpl == b.transmitTpl && a.transmitDcs == b.transmitDcs
                     && a.transmitInvDcs == b.transmitInvDcs, row + "transmit");
        QVERIFY2(a == b, row + "entry");
    }
}

void TestAnalogChannels::loadAndStoreKeepToCapacity()
{
    ChannelBench bench(0, 0);
    // Count 250 on a 100-entry area: the load stops at 100 rows, and both adds are refused after
    // that.
    AnalogChannelArea area = areaOf(100);
    area.count = 250;
    bench.load(area);
    QCOMPARE(bench.channels.rowCount(), 100);
    QVERIFY(!bench.channels.appendRow());
    QVERIFY(!bench.channels.appendCopy(3));
    AnalogChannelArea stored;
    bench.channels.storeToConfig(stored);
    QCOMPARE(stored.count, 100);
    QByteArray block;
    QCOMPARE(int(AnalogChannelArea::encode(stored, 2, block)), 0);
    // A negative count loads no rows.
    area.count = -1;
    bench.load(area);
    QCOMPARE(bench.channels.rowCount(), 0);
}

void TestAnalogChannels::panelShowsTheRowAndItsEnabling()
{
    ChannelBench bench(3, 2);
    _CurrentAnalogChannel &p = *bench.panel;
    // Before any row is chosen, the title is empty and the apply button and name field are
    // disabled.
    QCOMPARE(p.container()->title(), QString());
    QVERIFY(!p.btnSetValuesACH->isEnabled());
    QVERIFY(!p.edtName->isEnabled());
    // The receive list holds the whole VHF grid, 3041 entries.
    QCOMPARE(p.comboReceiv->count(), 3041);
    QCOMPARE(p.comboReceivTplCode->count(), 43);
    QCOMPARE(p.comboReceivDcsCode->count(), 84);
    _AnalogChannelModel &m = bench.channels;
    QVERIFY(m.setData(m.index(1, AchSignalCalling1), 3));
    QVERIFY(m.setData(m.index(1, AchReceivCanon), 1));
    QVERIFY(m.setData(m.index(1, AchReceivTpl), 88.5));
    QVERIFY(m.setData(m.index(1, AchTransmitSubton), 2));
    QVERIFY(m.setData(m.index(1, AchTransmitDcs), QStringLiteral("023")));
    p.selection_table_row(1);
    // The title numbers rows from 1, so row 1 is "№ 2".
    QCOMPARE(p.container()->title(), QStringLiteral("Аналоговый канал № 2"));
    QCOMPARE(p.edtName->text(), QStringLiteral("К1"));
    QCOMPARE(p.comboSignal1->currentText(), QStringLiteral("№ 3"));
    // The A list holds "-" and the three signals.
    QCOMPARE(p.comboSignal1->count(), 4);
    QVERIFY(p.spnReceivTpl->isEnabled());
    QCOMPARE(p.comboReceivTplCode->currentText(), QStringLiteral("YB"));
    // Criterion TPL enables the TPL field and leaves DCS disabled, while transmit subtone DCS
    // enables its code list.
    QVERIFY(!p.edtReceivDcs->isEnabled());
    QCOMPARE(p.edtTransmitDcs->text(), QStringLiteral("023"));
    QCOMPARE(p.comboTransmitDcsCode->currentText(), QStringLiteral("023"));
    QVERIFY(p.comboTransmitDcsCode->isEnabled());
    QVERIFY(p.btnCopyFrec->isEnabled());

    // A change of the criterion in the table reaches the form at once.
    QVERIFY(m.setData(m.index(1, AchReceivCanon), 2));
    QCOMPARE(p.comboReceivCanon->currentText(), QStringLiteral("DCS"));
    QVERIFY(!p.spnReceivTpl->isEnabled());
    QVERIFY(p.edtReceivDcs->isEnabled());
    // -1 clears the choice: the title is empty and the fields are disabled again.
    p.selection_table_row(-1);
    QCOMPARE(p.container()->title(), QString());
    QVERIFY(!p.comboReceivDcsCode->isEnabled());
}

void TestAnalogChannels::panelCriterionWaitsForApply()
{
    ChannelBench bench(0, 1);
    _CurrentAnalogChannel &p = *bench.panel;
    p.selection_table_row(0);
    p.comboReceivCanon->setCurrentIndex(2);
    // The criterion change enables the DCS fields in the form at once, but the model keeps 0 until
    // apply.
    p.on_comboAChReceiv_activated(2);
    QVERIFY(p.edtReceivDcs->isEnabled());
    QVERIFY(p.comboReceivDcsCode->isEnabled());
    QVERIFY(p.comboReceivInvDcs->isEnabled());
    QVERIFY(!p.spnReceivTpl->isEnabled());
    QVERIFY(!p.comboReceivTplCode->isEnabled());
    QCOMPARE(raw(bench.channels, 0, AchReceivCanon), 0);
    // Picking a code from the list also writes it into the text field.
    p.comboReceivDcsCode->setCurrentIndex(p.comboReceivDcsCode->findText(QStringLiteral("754")));
    QCOMPARE(p.edtReceivDcs->text(), QStringLiteral("754"));
    p.btnSetValuesACH->click();
    QCOMPARE(raw(bench.channels, 0, AchReceivCanon), 2);
    QCOMPARE(cell(bench.channels, 0, AchReceivDcs), QStringLiteral("754"));
}

void TestAnalogChannels::panelCopiesTheReceiveFrequency()
{
    ChannelBench bench(0, 1);
    _CurrentAnalogChannel &p = *bench.panel;
    p.selection_table_row(0);
    p.comboReceiv->setCurrentIndex(p.comboReceiv->findText(QStringLiteral("145.5000 МГц")));
    // Copying changes only the form's transmit choice; the table keeps 136.0000 МГц until apply
    // writes both frequencies.
    p.btnCopyFrec->click();
    QCOMPARE(p.comboTransmit->currentText(), QStringLiteral("145.5000 МГц"));
    QCOMPARE(cell(bench.channels, 0, AchChannelTransmit), QStringLiteral("136.0000 МГц"));
    p.btnSetValuesACH->click();
    QCOMPARE(cell(bench.channels, 0, AchChannelTransmit), QStringLiteral("145.5000 МГц"));
    QCOMPARE(cell(bench.channels, 0, AchChannelReceiv), QStringLiteral("145.5000 МГц"));
}

void TestAnalogChannels::panelApplyTrimsAndChecksTheName()
{
    MessageBoxWatcher boxes;
    ChannelBench bench(0, 2);
    _CurrentAnalogChannel &p = *bench.panel;
    p.selection_table_row(1);
    // Trailing spaces are trimmed on apply.
    p.edtName->setText(QStringLiteral("Пост  "));
    p.btnSetValuesACH->click();
    QCOMPARE(cell(bench.channels, 1, AchName), QStringLiteral("Пост"));
    p.edtName->setText(QStringLiteral("К0"));
    p.comboPower->setCurrentIndex(2);
    // A duplicate name rejects the whole apply. The name stays "Пост", the power change is not
    // stored, and the form keeps the typed text.
    p.btnSetValuesACH->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("Название канала уже существует"));
    QCOMPARE(cell(bench.channels, 1, AchName), QStringLiteral("Пост"));
    QCOMPARE(raw(bench.channels, 1, AchPower), 0);
    QCOMPARE(p.edtName->text(), QStringLiteral("К0"));
}

void TestAnalogChannels::panelRefillsCallSignalsAndFrequencies()
{
    ChannelBench bench(2, 1);
    _CurrentAnalogChannel &p = *bench.panel;
    // Row 0 refers to signals 2 and 1.
    bench.setRefs(0, 2, 1);
    p.selection_table_row(0);
    QCOMPARE(p.comboSignal1->count(), 3);
    // Appending a signal refills both lists and keeps the current choice.
    QVERIFY(bench.callSignals.appendRow());
    QCOMPARE(p.comboSignal1->count(), 4);
    QCOMPARE(p.comboSignal2->count(), 4);
    QCOMPARE(p.comboSignal1->currentText(), QStringLiteral("№ 2"));
    // Deleting signal 1 turns references 2 and 1 into 1 and 0, shown as "№ 1" and "-".
    QVERIFY(bench.callSignals.deleteSignal(bench.callSignals.signalItem(0)));
    QCOMPARE(p.comboSignal1->count(), 3);
    QCOMPARE(p.comboSignal1->currentText(), QStringLiteral("№ 1"));
    QCOMPARE(p.comboSignal2->currentText(), QStringLiteral("-"));

    // Reloading with band 1 refills the frequency lists with the UHF grid.
    bench.load(areaOf(1), 1);
    QCOMPARE(p.comboReceiv->count(), 6801);
    QCOMPARE(p.comboTransmit->itemText(0), QStringLiteral("401.0000 МГц"));
    QVERIFY(!p.comboReceiv->isEnabled());
}

void TestAnalogChannels::pageLimitAndColumnWidths()
{
    // The settings file is read from the working directory, which here is a temporary one.
    ScopedWorkDir dir;
    // Set before any window is built, as StationWindow does.
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    MessageBoxWatcher boxes;
    {
        MainWindow window;
        MyUi_MainWindow *ui = window.uiObject();
        _AnalogChannelsParametr *page = ui->analogChannelsParametr.data();
        _AnalogChannelModel *model = page->channelModel();
        QCOMPARE(model->analogSignalModel(), ui->analogSignalModel());
        BlockModels models;
        ui->getModels(models);
        // The block list returns the page's own model for the analog channel block.
        QCOMPARE(models.at(Block::AnalogChannel), model);
        QCOMPARE(page->panelBox()->maximumWidth(), 350);

        model->beginReset();
        model->loadFromConfig(areaOf(99), 0);
        model->endReset();
        // 99 loaded rows plus one added makes 100. A further add is refused with one box whose
        // parent is the window.
        page->addButton()->click();
        QCOMPARE(model->rowCount(), 100);
        page->Action_Add_AnalogChanel();
        QCOMPARE(model->rowCount(), 100);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.boxes()[0].text, QStringLiteral("Достигнуто максимальное количество каналов"));
        QCOMPARE(boxes.boxes()[0].parent, &window);
        // Making row 4 current shows it in the panel.
        page->table()->selectionModel()->setCurrentIndex(model->index(4, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(page->channelPanel()->shownRow(), 4);
        // Column 7, voice correction, is widened to 222 so the test can check that it is saved.
        page->table()->setColumnWidth(AchCorrVoice, 222);
    }
    const QByteArray saved = SettingsFile::read(MainWindow::kSettingsFileName);
    std::vector<ColumnWidthBlob::Entry> widths;
    const char *const names[] = {"Column_Name", "Column_ChannelReceiv", "Column_ChannelTransmit", "Column_Power",
                                 "Column_SignalCalling1", "Column_SignalCalling2", "Column_FreqStep", "Column_CorrVoice",
                                 "Column_Receiv_Canon", "Column_Receiv_TPL", "Column_Receiv_DCS", "Column_Receiv_InvDCS",
                                 "Column_Transmit_Subton", "Column_Transmit_TPL", "Column_Transmit_DCS",
                                 "Column_Transmit_InvDCS"};
    // The same widths as SettingsFile::analogChannelWidths, except 222 for column 7.
    const quint16 defaults[] = {300, 150, 150, 110, 130, 130, 110, 222, 185, 130, 100, 130, 110, 140, 120, 150};
    for (int c = 0; c < 16; ++c)
        widths.push_back({names[c], defaults[c]});
    const QByteArray section = SettingsFile::section("AnalogChannels", ColumnWidthBlob::build(widths));
    // Matched by containment, so the other sections do not matter; on failure the hex dump shows
    // the whole file.
    QVERIFY2(saved.contains(section), saved.toHex().constData());
    {
        MainWindow window;
        // A new window reads the width back from the file.
        QCOMPARE(window.uiObject()->analogChannelsParametr->table()->columnWidth(AchCorrVoice), 222);
    }
}

QTEST_MAIN(TestAnalogChannels)
#include "tst_analogchannels.moc"
