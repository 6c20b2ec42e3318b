// The 16 selector positions: their choice lists, the rows they name while the channel and scan
// tables change, load and store, and the panel beside the table.

#include "tst_channels_fixture.h"

#include "channels/_CurrentPosition.h"
#include "channels/_PositionModel.h"
#include "channels/_ScanChannelModel.h"
#include "core/areas/PositionArea.h"
#include "core/areas/ScanChannelArea.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Positions, the three tables they name and the panel, linked as the main window links them.
struct Positions {
    // The two channel tables the positions name. Their rows are named with the prefix and a
    // 1-based number, so four analog rows read А1 to А4, and those names fill the choice lists.
    ChannelTable analog;
    ChannelTable digital;
    _ScanChannelModel scans{nullptr};
    _PositionModel model{nullptr};
    // Declared before panel, so it is built before the panel receives its address and destroyed
    // after the panel. The panel writes its title on it, which the panel tests read back.
    QGroupBox box;
    // Held by QSharedPointer because attachPanel takes the panel in that form.
    QSharedPointer<_CurrentPosition> panel{new _CurrentPosition(nullptr, &box)};

    // Each scan group gets one entry, and group g gets type g % 2. Groups 1 and 3 get type 0 and
    // group 2 gets type 1, which is what storeWritesTheScanGroupsKind relies on.
    Positions(int analogRows, int digitalRows, int scanGroups)
        : analog(ChannelTable::numbered(analogRows, QStringLiteral("А")))
        , digital(ChannelTable::numbered(digitalRows, QStringLiteral("Ц")))
    {
        ScanChannelArea area;
        area.count = scanGroups;
        for (int g = 0; g < scanGroups; ++g) {
            area.entries[size_t(g)].count = 1;
            area.entries[size_t(g)].type = quint8(g % 2);
        }
        // Scans are loaded before linking. updateReferenceLists runs once all three tables are
        // set: without it the choice lists hold only Откл., as listsRebuildWhenOutOfStep shows.
        scans.loadFromConfig(area);
        model.setDigitalChannelModel(&digital);
        model.setAnalogChannelModel(&analog);
        model.setScanChannelModel(&scans);
        model.updateReferenceLists();
        model.attachPanel(panel);
    }

    // Positions 0.. as (mode, index) pairs, the rest off.
    void place(const QVector<QPair<int, int>> &positions)
    {
        // Entries past the given pairs keep the area's defaults. The third field of each given
        // entry is 0.
        PositionArea area;
        for (int i = 0; i < positions.size(); ++i)
            area.entries[size_t(i)] = {quint8(positions[i].first), quint8(positions[i].second), 0};
        // validateAll follows the load. The load tests rely on this pair switching off entries
        // that name a missing mode, channel or group.
        model.loadFromConfig(area);
        model.validateAll();
    }

    // Column 1 is the channel or group cell and column 0 the mode cell.
    QString text(int row, int column = 1) const { return model.data(model.index(row, column)).toString(); }
    // RawValueRole gives the stored number: a 1-based index with 0 for off, or the mode with 0
    // off, 1 analog, 2 digital and 3 scan, as headersAndTexts shows.
    int indexOf(int row) const { return model.data(model.index(row, 1), RawValueRole).toInt(); }
    int modeOf(int row) const { return model.data(model.index(row, 0), RawValueRole).toInt(); }
    // Item texts in combo order, so item k stands for index k and item 0 is Откл.
    QStringList combo(QComboBox *c) const
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
};

} // namespace

class TestPositions : public QObject
{
    Q_OBJECT

private slots:
    void modelTesterAcceptsTheTable();
    void sixteenFixedRows();
    void headersAndTexts();
    void followChannelRemovals_data();
    void followChannelRemovals();
    void otherModesStayWhenChannelsGo();
    void appendedChannelJoinsTheListOnly();
    void renamedChannelShowsInPositions();
    void followScanGroupRemovals();
    void followBothRemovalsOfDeleteEmptyGroups();
    void listsRebuildWhenOutOfStep();
    void loadSwitchesOffWhatNamesNothing_data();
    void loadSwitchesOffWhatNamesNothing();
    void modeEditStartsAtOffAndSignalsBothCells();
    void storeWritesTheScanGroupsKind();
    void loadAndStoreRoundTrip();
    void panelShowsAndAppliesAPosition();
    void panelModeChoiceRefillsTheChannels();
    void panelFollowsARemovedChannel();
    void panelClearedWithoutARow();
};

// The tester is attached before the edits, so the row removal, the group append and the mode edit
// all run under its checks, with failures reported through QtTest.
void TestPositions::modelTesterAcceptsTheTable()
{
    Positions p(4, 3, 2);
    p.place({{1, 2}, {2, 3}, {3, 1}});
    QAbstractItemModelTester tester(&p.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    p.analog.deleteRow(0);
    p.scans.appendRow();
    QVERIFY(p.model.setData(p.model.index(0, 0), 2));
}

// The model is flat with 16 fixed rows. Insert, remove and append are refused and leave the count
// at 16.
void TestPositions::sixteenFixedRows()
{
    Positions p(1, 1, 1);
    QCOMPARE(p.model.rowCount(), 16);
    QCOMPARE(p.model.rowCount(p.model.index(0, 0)), 0);
    QCOMPARE(p.model.columnCount(), 2);
    QVERIFY(!p.model.insertRows(0, 1));
    QVERIFY(!p.model.removeRows(0, 1));
    QVERIFY(!p.model.appendRow());
    QCOMPARE(p.model.rowCount(), 16);
    QCOMPARE(int(p.model.flags(QModelIndex())), 0);
    QCOMPARE(int(p.model.flags(p.model.index(15, 1))), 163);
    QVERIFY(!p.model.index(16, 0).isValid());
    QVERIFY(!p.model.parent(p.model.index(0, 0)).isValid());
}

// An analog or digital position shows the name of the row at its 1-based index, and a scan
// position shows the group number. An off row shows Откл. in both cells.
void TestPositions::headersAndTexts()
{
    Positions p(2, 2, 2);
    p.place({{1, 2}, {2, 1}, {3, 2}, {0, 0}});
    QCOMPARE(p.model.headerData(0, Qt::Horizontal).toString(), QString("Режим"));
    QCOMPARE(p.model.headerData(1, Qt::Horizontal).toString(), QString("Назв. канала/\n№ группы"));
    QCOMPARE(p.model.headerData(15, Qt::Vertical).toString(), QString("16"));
    QCOMPARE(p.text(0, 0), QString("Аналоговый канал"));
    QCOMPARE(p.text(0), QString("А2"));
    QCOMPARE(p.text(1, 0), QString("Цифровой канал"));
    QCOMPARE(p.text(1), QString("Ц1"));
    QCOMPARE(p.text(2, 0), QString("Сканирование"));
    QCOMPARE(p.text(2), QString("2"));
    QCOMPARE(p.text(3, 0), QString("Откл."));
    QCOMPARE(p.text(3), QString("Откл."));
    QCOMPARE(p.model.data(p.model.index(0, 1), Qt::TextAlignmentRole).toInt(), 129);
    QVERIFY(!p.model.data(p.model.index(0, 1), ListTextRole).isValid());
}

// Each case gives the indexes the three analog positions hold after removal, and the new analog
// list. Removing row 1 (А2) clears the position on 2 and moves the one on 3 to 2, while index 1
// stays.
void TestPositions::followChannelRemovals_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("list");

    // Four analog channels; positions on analog indexes 1, 2 and 3.
    QTest::newRow("row 1: its position shows Откл., the next moves down")
        << 1 << 1 << QList<int>{1, 0, 2} << QStringList{"Откл.", "А1", "А3", "А4"};
    QTest::newRow("rows 0..1") << 0 << 2 << QList<int>{0, 0, 1} << QStringList{"Откл.", "А3", "А4"};
    QTest::newRow("the last row changes none") << 3 << 1 << QList<int>{1, 2, 3} << QStringList{"Откл.", "А1", "А2", "А3"};
}

// Every analog position gets one dataChanged on its channel cell, even when its index is
// unchanged. The last-row case expects three signals too.
void TestPositions::followChannelRemovals()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, list);

    Positions p(4, 2, 1);
    p.place({{1, 1}, {1, 2}, {1, 3}});
    QSignalSpy changed(&p.model, &QAbstractItemModel::dataChanged);
    QVERIFY(p.analog.removeRows(start, count));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.indexOf(i), indexes[i]);
        QCOMPARE(p.modeOf(i), 1);
    }
    QCOMPARE(p.model.choiceList(PositionAnalog), list);
    // One signal per analog position, its channel cell.
    QCOMPARE(changed.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(changed.at(i).at(0).toModelIndex(), p.model.index(i, 1));
}

// Removing Ц1 and Ц2 moves the digital position from 3 to 1, and it still reads Ц3. The analog and
// scan positions on index 3 are untouched.
void TestPositions::otherModesStayWhenChannelsGo()
{
    Positions p(3, 3, 3);
    p.place({{1, 3}, {3, 3}, {2, 3}});
    p.digital.removeRows(0, 2);
    QCOMPARE(p.indexOf(0), 3);
    QCOMPARE(p.indexOf(1), 3);
    QCOMPARE(p.indexOf(2), 1);
    QCOMPARE(p.text(2), QString("Ц3"));
}

// The appended row only extends the list. The position keeps index 2, and the new name shows once
// it is set on column 0.
void TestPositions::appendedChannelJoinsTheListOnly()
{
    Positions p(1, 2, 1);
    p.place({{2, 2}});
    QVERIFY(p.digital.appendRow());
    QVERIFY(p.digital.setData(p.digital.index(2, 0), QStringLiteral("Новый")));
    QCOMPARE(p.indexOf(0), 2);
    QCOMPARE(p.model.choiceList(PositionDigital), (QStringList{"Откл.", "Ц1", "Ц2", "Новый"}));
}

// An edit to a column other than the name raises no signal. Renaming row 1, which the position
// names as index 2, raises exactly one.
void TestPositions::renamedChannelShowsInPositions()
{
    Positions p(2, 2, 1);
    p.place({{1, 2}});
    QSignalSpy changed(&p.model, &QAbstractItemModel::dataChanged);
    p.analog.setData(p.analog.index(0, 1), 5);
    QCOMPARE(changed.count(), 0);
    p.analog.setData(p.analog.index(1, 0), QStringLiteral("Город"));
    QCOMPARE(p.text(0), QString("Город"));
    QCOMPARE(changed.count(), 1);
}

// With rows 1..2 (groups 2 and 3) gone, group 5 becomes 3. The position on group 2 drops to 0 but
// stays in scan mode. The list renumbers 1..3 and grows when a group is appended.
void TestPositions::followScanGroupRemovals()
{
    Positions p(1, 1, 5);
    p.place({{3, 5}, {3, 2}});
    QVERIFY(p.scans.removeRows(1, 2));
    QCOMPARE(p.indexOf(0), 3);
    QCOMPARE(p.indexOf(1), 0);
    QCOMPARE(p.modeOf(1), 3);
    QCOMPARE(p.model.choiceList(PositionScan), (QStringList{"Откл.", "1", "2", "3"}));
    QVERIFY(p.scans.appendRow());
    QCOMPARE(p.model.choiceList(PositionScan), (QStringList{"Откл.", "1", "2", "3", "4"}));
}

// The groups are reloaded after linking, so the lists are rebuilt again here, as the constructor
// does after its own load.
void TestPositions::followBothRemovalsOfDeleteEmptyGroups()
{
    // Groups: empty, full, empty, empty, full.
    Positions p(1, 1, 0);
    ScanChannelArea area;
    area.count = 5;
    for (int g : {1, 4})
        area.entries[size_t(g)].count = 1;
    p.scans.loadFromConfig(area);
    p.model.updateReferenceLists();
    p.place({{3, 2}, {3, 5}, {3, 3}, {3, 1}});
    QSignalSpy removed(&p.scans, &QAbstractItemModel::rowsRemoved);
    // Two removals arrive: row 0 and rows 2..3. Group 2 moves to 1 and group 5 to 2, while the
    // positions on the removed groups 3 and 1 become 0.
    QVERIFY(p.scans.deleteEmptyGroups());
    QCOMPARE(removed.count(), 2);
    QCOMPARE(p.indexOf(0), 1);
    QCOMPARE(p.indexOf(1), 2);
    QCOMPARE(p.indexOf(2), 0);
    QCOMPARE(p.indexOf(3), 0);
    QCOMPARE(p.model.choiceList(PositionScan), (QStringList{"Откл.", "1", "2"}));
}

// A change signal from the table rebuilds the whole list from its rows, including the appended row
// with its empty name. After that, removals keep the list in step.
void TestPositions::listsRebuildWhenOutOfStep()
{
    // Linked after the tables were filled and never rebuilt: the list does not know the rows.
    ChannelTable analog(ChannelTable::numbered(3, QStringLiteral("А")));
    _PositionModel model(nullptr);
    model.setAnalogChannelModel(&analog);
    QCOMPARE(model.choiceList(PositionAnalog), QStringList{"Откл."});
    analog.appendRow();
    QCOMPARE(model.choiceList(PositionAnalog), (QStringList{"Откл.", "А1", "А2", "А3", ""}));
    analog.removeRows(0, 1);
    QCOMPARE(model.choiceList(PositionAnalog), (QStringList{"Откл.", "А2", "А3", ""}));
}

// The fixture has ten analog channels, two digital and two scan groups. An out-of-range index or
// unknown mode stores 0/0, while an off entry and a digital index 0 are stored as given.
void TestPositions::loadSwitchesOffWhatNamesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("wantMode");
    QTest::addColumn<int>("wantIndex");

    QTest::newRow("analog 40 of ten") << 1 << 40 << 0 << 0;
    QTest::newRow("analog 10 of ten") << 1 << 10 << 1 << 10;
    QTest::newRow("mode 7") << 7 << 1 << 0 << 0;
    QTest::newRow("off keeps its index") << 0 << 9 << 0 << 9;
    QTest::newRow("scan 3 of two") << 3 << 3 << 0 << 0;
    QTest::newRow("digital 0") << 2 << 0 << 2 << 0;
}

void TestPositions::loadSwitchesOffWhatNamesNothing()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(int, wantMode);
    QFETCH(int, wantIndex);

    Positions p(10, 2, 2);
    p.place({{mode, index}});
    PositionArea stored;
    p.model.storeToConfig(stored);
    QCOMPARE(int(stored.entries[0].typePosition), wantMode);
    QCOMPARE(int(stored.entries[0].indexList), wantIndex);
}

// Setting the mode it already has keeps index 2 and signals one cell. A new mode resets the index
// to 0 and signals the mode cell, then the channel cell. RawValueRole edits are refused.
void TestPositions::modeEditStartsAtOffAndSignalsBothCells()
{
    Positions p(3, 3, 1);
    p.place({{1, 2}});
    QSignalSpy changed(&p.model, &QAbstractItemModel::dataChanged);
    const QModelIndex mode = p.model.index(0, 0);
    QVERIFY(p.model.checkEditValue(mode, 1, Qt::EditRole));
    QVERIFY(p.model.setData(mode, 1));
    QCOMPARE(p.indexOf(0), 2);
    QCOMPARE(changed.count(), 1);

    changed.clear();
    QVERIFY(p.model.checkEditValue(mode, 2, Qt::EditRole));
    QVERIFY(p.model.setData(mode, 2));
    QCOMPARE(p.modeOf(0), 2);
    QCOMPARE(p.indexOf(0), 0);
    QCOMPARE(p.text(0), QString("Откл."));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), p.model.index(0, 0));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), p.model.index(0, 1));
    QVERIFY(!p.model.setData(mode, 1, RawValueRole));
}

// scanKind is 1 only for the position on group 2, the one with type 1. The digital position and
// the scan position with index 0 store 0.
void TestPositions::storeWritesTheScanGroupsKind()
{
    Positions p(2, 2, 3); // groups 1 and 3 analog, group 2 digital
    p.place({{3, 2}, {3, 1}, {2, 1}, {3, 0}});
    PositionArea stored;
    p.model.storeToConfig(stored);
    QCOMPARE(int(stored.entries[0].scanKind), 1);
    QCOMPARE(int(stored.entries[1].scanKind), 0);
    QCOMPARE(int(stored.entries[2].scanKind), 0);
    QCOMPARE(int(stored.entries[3].scanKind), 0);
    // A kind edited afterwards is read again at the next store.
    p.scans.setData(p.scans.index(0, 0), 1);
    p.model.storeToConfig(stored);
    QCOMPARE(int(stored.entries[1].scanKind), 1);
}

// Entry i gets mode i % 4, with index 0 when off and otherwise 1 + i % 4: i = 7 gives scan group
// 4. Every index fits four rows or groups, so nothing is switched off and all values come back.
void TestPositions::loadAndStoreRoundTrip()
{
    Positions p(4, 4, 4);
    PositionArea area;
    for (int i = 0; i < 16; ++i)
        area.entries[size_t(i)] = {quint8(i % 4), quint8(i % 4 == 0 ? 0 : 1 + i % 4), 0};
    p.model.loadFromConfig(area);
    p.model.validateAll();
    PositionArea stored;
    p.model.storeToConfig(stored);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(int(stored.entries[size_t(i)].typePosition), int(area.entries[size_t(i)].typePosition));
        QCOMPARE(int(stored.entries[size_t(i)].indexList), int(area.entries[size_t(i)].indexList));
    }
}

// Row 0 gives the title Канал № 1, the row plus one. Changing the combo alone writes nothing, and
// apply writes combo position 1 as index 1 (А1).
void TestPositions::panelShowsAndAppliesAPosition()
{
    Positions p(3, 2, 2);
    p.place({{1, 3}});
    p.panel->selection_table_row(0);
    QCOMPARE(p.box.title(), QString("Канал № 1"));
    QCOMPARE(p.panel->modeCombo()->currentText(), QString("Аналоговый канал"));
    QCOMPARE(p.combo(p.panel->channelCombo()), (QStringList{"Откл.", "А1", "А2", "А3"}));
    QCOMPARE(p.panel->channelCombo()->currentText(), QString("А3"));
    QVERIFY(p.panel->channelCombo()->isEnabled());
    QVERIFY(p.panel->applyButton()->isEnabled());

    p.panel->channelCombo()->setCurrentIndex(1);
    QCOMPARE(p.indexOf(0), 3);
    p.panel->applyButton()->click();
    QCOMPARE(p.indexOf(0), 1);
    QCOMPARE(p.panel->channelCombo()->currentText(), QString("А1"));

    p.panel->selection_table_row(15);
    QCOMPARE(p.box.title(), QString("Канал № 16"));
}

// Re-running the handler with the same mode keeps А2. Scan mode refills the combo with group
// numbers and resets it to Откл., and the model keeps mode 1 until apply writes mode 3 with index
// 0.
void TestPositions::panelModeChoiceRefillsTheChannels()
{
    Positions p(3, 2, 2);
    p.place({{1, 2}});
    p.panel->selection_table_row(0);
    // The same mode keeps the chosen channel.
    p.panel->on_comboTypePosition_currentIndexChanged(1);
    QCOMPARE(p.panel->channelCombo()->currentText(), QString("А2"));
    p.panel->modeCombo()->setCurrentIndex(3);
    p.panel->on_comboTypePosition_currentIndexChanged(3);
    QCOMPARE(p.combo(p.panel->channelCombo()), (QStringList{"Откл.", "1", "2"}));
    QCOMPARE(p.panel->channelCombo()->currentText(), QString("Откл."));
    QCOMPARE(p.modeOf(0), 1);
    p.panel->applyButton()->click();
    QCOMPARE(p.modeOf(0), 3);
    QCOMPARE(p.indexOf(0), 0);
}

// Deleting А2 zeroes the shown position, so the panel refills its list and shows Откл. A mode edit
// in the table then switches the panel's combos too.
void TestPositions::panelFollowsARemovedChannel()
{
    Positions p(3, 2, 2);
    p.place({{1, 2}});
    p.panel->selection_table_row(0);
    p.analog.deleteRow(1);
    QCOMPARE(p.combo(p.panel->channelCombo()), (QStringList{"Откл.", "А1", "А3"}));
    QCOMPARE(p.panel->channelCombo()->currentText(), QString("Откл."));
    // A mode edit in the table reaches the panel with its index.
    p.model.setData(p.model.index(0, 0), 2);
    QCOMPARE(p.panel->modeCombo()->currentText(), QString("Цифровой канал"));
    QCOMPARE(p.combo(p.panel->channelCombo()), (QStringList{"Откл.", "Ц1", "Ц2"}));
}

// Row -1 resets both combos to 0, disables them and apply, and empties the title. Clicking a
// disabled QPushButton does nothing, so the position keeps index 2.
void TestPositions::panelClearedWithoutARow()
{
    Positions p(3, 2, 2);
    p.place({{1, 2}});
    p.panel->selection_table_row(0);
    p.panel->selection_table_row(-1);
    QCOMPARE(p.panel->modeCombo()->currentIndex(), 0);
    QCOMPARE(p.panel->channelCombo()->currentIndex(), 0);
    QVERIFY(!p.panel->modeCombo()->isEnabled());
    QVERIFY(!p.panel->channelCombo()->isEnabled());
    QVERIFY(!p.panel->applyButton()->isEnabled());
    QCOMPARE(p.box.title(), QString());
    p.panel->applyButton()->click();
    QCOMPARE(p.indexOf(0), 2);
}

// The moc include is needed because TestPositions, with Q_OBJECT, is declared in this file.
QTEST_MAIN(TestPositions)
#include "tst_positions.moc"
