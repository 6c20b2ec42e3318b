// Scan groups: the member rules, members following the channel tables, load and store, the
// member list and the panel beside the group table.

#include "tst_channels_fixture.h"

#include "channels/_CurrentScanChannel.h"
#include "channels/_ListScanChannelModel.h"
#include "channels/_ScanChannelModel.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/areas/CodecResult.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

using Members = std::vector<uchar>;

namespace {

// Builds a stored area from (kind, members) pairs. Members are copied into the entry's fixed
// channel array, so callers keep to the capacity the tests use: 64 groups of 32 members. Bytes
// past a group's members keep the entry's default values.
ScanChannelArea areaOf(const QList<QPair<int, Members>> &groups)
{
    ScanChannelArea area;
    area.count = groups.size();
    for (int g = 0; g < groups.size(); ++g) {
        ScanChannelArea::Entry &e = area.entries[size_t(g)];
        e.type = quint8(groups[g].first);
        e.count = int(groups[g].second.size());
        std::copy(groups[g].second.begin(), groups[g].second.end(), e.channels.begin());
    }
    return area;
}

Members membersOf(const _ScanChannelModel &model, int row)
{
    // Reads a group's member list as raw data from column 1. Column 0 holds the kind.
    return model.data(model.index(row, 1), RawValueRole).value<Members>();
}

Members range(int first, int count)
{
    // Returns count consecutive channel rows starting at first: range(0, 32) is 0 to 31, a full
    // group.
    Members m;
    for (int i = 0; i < count; ++i)
        m.push_back(uchar(first + i));
    return m;
}

// Groups, both channel tables and the panel, linked as the main window links them.
struct ScanGroups {
    // The tables are declared before the model and the panel, so they are destroyed after the
    // objects that follow them.
    ChannelTable analog;
    ChannelTable digital;
    _ScanChannelModel model{nullptr};
    QGroupBox box;
    QSharedPointer<_CurrentScanChannel> panel{new _CurrentScanChannel(nullptr, &box)};

    ScanGroups(int analogRows, int digitalRows, const QList<QPair<int, Members>> &groups)
        : analog(ChannelTable::numbered(analogRows, QStringLiteral("А")))
        , digital(ChannelTable::numbered(digitalRows, QStringLiteral("Ц")))
    {
        // The model is given both channel tables, since a group's kind selects which table its
        // members name.
        model.setDigitalChannelModel(&digital);
        model.setAnalogChannelModel(&analog);
        model.attachPanel(panel);
        panel->setChannelModels(&digital, &analog);
        // Loading and validating happen inside one reset, so views and the panel see a single
        // model reset. Validation turns an unknown kind into kind 0.
        model.beginReset();
        model.loadFromConfig(areaOf(groups));
        model.validateAll();
        model.endReset();
    }

    _ListScanChannelModel &list() { return *panel->memberList(); }
    // Returns the member list's shown texts in row order. The tests use it to check which channels
    // the panel lists and what names they carry.
    QStringList listed()
    {
        QStringList texts;
        for (int r = 0; r < list().rowCount(); ++r)
            texts << list().data(list().index(r, 0)).toString();
        return texts;
    }
    void selectChannel(QTableView *table, int row)
    {
        // Sets the current row of a channel table as the panel's add button reads it: the whole
        // row is selected and any earlier selection is cleared.
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void selectMember(int row)
    {
        // Makes one member list row current, which the remove button acts on.
        panel->memberView()->selectionModel()->setCurrentIndex(list().index(row, 0),
                                                               QItemSelectionModel::ClearAndSelect);
    }
};

} // namespace

class TestScanGroups : public QObject
{
    Q_OBJECT

private slots:
    void modelTesterAcceptsBothModels();
    void columnsAndFlags();
    void memberRules_data();
    void memberRules();
    void membersFollowChannelRemovals();
    void kindChangeKeepsMemberNumbers();
    void loadKeepsToCapacity();
    void storeKeepsToCapacityAndTheBytesBehind();
    void loadAndStoreRoundTrip();
    void deleteEmptyGroupsRemovesRuns();
    void membersOfAnotherTableAreNotWritten();
    void memberListFillsInsideItsReset();
    void memberListNamesAndRenames();
    void addingAChannelWithoutAName();
    void panelShowsTheKindsTable();
    void panelAddsAndRemovesMembers();
    void panelWarnsWithoutASelection();
    void panelDisablesAddAtThirtyTwo();
    void panelListFollowsChannelRemovals();
    void panelFollowsItsGroupWhenRowsGo();
    void panelListsAgainAfterReselection();
};

void TestScanGroups::modelTesterAcceptsBothModels()
{
    // Both testers check each model signal while the edits below run. Of the three groups the
    // third is empty, so deleting empty groups leaves 2, and copying group 0 brings the count back
    // to 3.
    ScanGroups s(5, 5, {{0, {0, 2}}, {1, {1}}, {0, {}}});
    QAbstractItemModelTester groups(&s.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Selecting group 0 fills the member list before its tester is attached.
    s.panel->selection_table_row(0);
    QAbstractItemModelTester members(&s.list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    s.list().addMember(3);
    s.analog.deleteRow(0);
    s.model.setData(s.model.index(0, 0), 1);
    s.model.deleteEmptyGroups();
    s.model.appendCopy(0);
    QCOMPARE(s.model.rowCount(), 3);
}

void TestScanGroups::columnsAndFlags()
{
    ScanGroups s(3, 3, {{1, {0, 2}}, {7, {1}}});
    QCOMPARE(s.model.columnCount(), 2);
    QCOMPARE(s.model.headerData(0, Qt::Horizontal).toString(), QString("Тип группы"));
    QCOMPARE(s.model.headerData(1, Qt::Horizontal).toString(), QString("Количество\nканалов"));
    // Vertical headers are 1-based: section 1 reads "2".
    QCOMPARE(s.model.headerData(1, Qt::Vertical).toString(), QString("2"));
    QCOMPARE(s.model.data(s.model.index(0, 0)).toString(), QString("Цифровой"));
    QCOMPARE(s.model.data(s.model.index(1, 0)).toString(), QString("Аналоговый")); // kind 7 validated to 0
    QCOMPARE(s.model.data(s.model.index(0, 1)).toInt(), 2);
    // Flags and alignments are compared as plain integers, so any added or dropped flag makes the
    // test fail. The kind cell differs from the member count cell by one flag.
    QCOMPARE(int(s.model.flags(s.model.index(0, 0))), 163);
    QCOMPARE(int(s.model.flags(s.model.index(0, 1))), 161);
    QCOMPARE(int(s.model.flags(QModelIndex())), 0);
    QCOMPARE(s.model.data(s.model.index(0, 0), Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(s.model.data(s.model.index(0, 1), Qt::TextAlignmentRole).toInt(), 130);
    // A new group has kind 0 and no members.
    QVERIFY(s.model.appendRow());
    QCOMPARE(s.model.data(s.model.index(2, 0)).toString(), QString("Аналоговый"));
    QCOMPARE(s.model.data(s.model.index(2, 1)).toInt(), 0);
}

void TestScanGroups::memberRules_data()
{
    QTest::addColumn<Members>("members");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Role 257 adds a member: accepted when the channel is new and the group holds fewer than 32.
    QTest::newRow("a new member") << Members{1, 2} << 257 << 3 << true << QString() << QString();
    QTest::newRow("a duplicate") << Members{1, 2} << 257 << 2 << false << "Добавление канала"
                                 << "Канал уже добавлен в группу";
    // The duplicate check comes before the capacity check, so a full group still reports a
    // duplicate for a channel it already holds.
    QTest::newRow("a duplicate in a full group") << range(0, 32) << 257 << 5 << false << "Добавление канала"
                                                 << "Канал уже добавлен в группу";
    QTest::newRow("the 33rd member") << range(0, 32) << 257 << 40 << false << "Ошибка"
                                     << "Достигнуто максимальное количество каналов сканирования";
    // Role 258 removes a member. Removing a channel that is not a member is refused without a
    // message.
    QTest::newRow("removing a member") << Members{1, 2} << 258 << 2 << true << QString() << QString();
    QTest::newRow("removing a non-member") << Members{1, 2} << 258 << 4 << false << QString() << QString();
    // Any other role on the member cell is refused without a message.
    QTest::newRow("another role") << Members{1, 2} << 2 << 4 << false << QString() << QString();
}

void TestScanGroups::memberRules()
{
    QFETCH(Members, members);
    QFETCH(int, role);
    QFETCH(int, channel);
    QFETCH(bool, accepted);
    QFETCH(QString, title);
    QFETCH(QString, text);

    MessageBoxWatcher watcher;
    _ScanChannelModel model(nullptr);
    model.loadFromConfig(areaOf({{0, members}}));
    const QModelIndex cell = model.index(0, 1);
    // Only a warning box is accepted, with the title and text the data row gives.
    QCOMPARE(model.checkEditValue(cell, channel, role), accepted);
    QCOMPARE(watcher.count(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(watcher.boxes().at(0).title, title);
        QCOMPARE(watcher.boxes().at(0).text, text);
        QCOMPARE(watcher.boxes().at(0).icon, QMessageBox::Warning);
    }
    // The check alone never edits the list: the members are unchanged whatever the answer.
    QCOMPARE(membersOf(model, 0), members);
    // Row 1 does not exist in a one-group model, so every check on it fails.
    QVERIFY(!model.checkEditValue(model.index(1, 1), channel, role));
    // The kind cell takes an edit-role value of 1.
    QVERIFY(model.checkEditValue(model.index(0, 0), 1, Qt::EditRole));
}

void TestScanGroups::membersFollowChannelRemovals()
{
    ScanGroups s(8, 8, {{0, {0, 3, 5, 7}}, {1, {0, 3, 5, 7}}, {0, {1}}});
    QSignalSpy changed(&s.model, &QAbstractItemModel::dataChanged);
    // Removing analog rows 3 and 4 changes only group 0, which is analog: 3 is dropped, and 5 and
    // 7 shift down to 3 and 5. The digital group and the analog group {1} stay as they were, so
    // one dataChanged is sent, on row 0's member cell.
    QVERIFY(s.analog.removeRows(3, 2));
    QCOMPARE(membersOf(s.model, 0), (Members{0, 3, 5}));
    QCOMPARE(membersOf(s.model, 1), (Members{0, 3, 5, 7}));
    QCOMPARE(membersOf(s.model, 2), (Members{1}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), s.model.index(0, 1));
    QVERIFY(s.digital.removeRows(0, 1));
    // Removing digital row 0 drops the digital group's member 0 and shifts 3, 5 and 7 to 2, 4 and
    // 6.
    QCOMPARE(membersOf(s.model, 1), (Members{2, 4, 6}));
}

void TestScanGroups::kindChangeKeepsMemberNumbers()
{
    ScanGroups s(5, 5, {{0, {1, 4}}});
    // Changing the kind keeps the member numbers and makes them rows of the digital table.
    QVERIFY(s.model.setData(s.model.index(0, 0), 1));
    QCOMPARE(s.model.data(s.model.index(0, 0)).toString(), QString("Цифровой"));
    QCOMPARE(membersOf(s.model, 0), (Members{1, 4}));
    // Now rows of the digital table follow.
    s.digital.removeRows(0, 1);
    s.analog.removeRows(0, 1);
    // Only the digital removal applies: {1, 4} becomes {0, 3}. An analog removal would also have
    // dropped member 1 and given {3}.
    QCOMPARE(membersOf(s.model, 0), (Members{0, 3}));
}

void TestScanGroups::loadKeepsToCapacity()
{
    ScanChannelArea area;
    // The stored counts are far over capacity: the load keeps 64 groups of 32 members.
    area.count = 1000;
    for (ScanChannelArea::Entry &e : area.entries) {
        e.type = 1;
        e.count = 1000;
    }
    area.entries[3].count = 0;
    // A negative member count loads as an empty group of kind 0, the same as a count of 0.
    area.entries[4].count = -5;
    _ScanChannelModel model(nullptr);
    model.loadFromConfig(area);
    QCOMPARE(model.rowCount(), 64);
    QCOMPARE(int(membersOf(model, 0).size()), 32);
    // A stored empty group of kind 1 loads as an empty analog group.
    QCOMPARE(model.data(model.index(3, 0), RawValueRole).toInt(), 0);
    QCOMPARE(int(membersOf(model, 4).size()), 0);
    QCOMPARE(model.data(model.index(4, 0), RawValueRole).toInt(), 0);
    // A negative group count loads no groups at all.
    area.count = -1;
    model.loadFromConfig(area);
    QCOMPARE(model.rowCount(), 0);
}

void TestScanGroups::storeKeepsToCapacityAndTheBytesBehind()
{
    _ScanChannelModel model(nullptr);
    QList<QPair<int, Members>> groups;
    // Fills all 64 slots with full groups, alternating kinds 0 and 1, with member runs starting at
    // 0, 1 or 2.
    for (int g = 0; g < 64; ++g)
        groups << qMakePair(g % 2, range(g % 3, 32));
    model.loadFromConfig(areaOf(groups));
    // With 64 groups the model refuses another row.
    QCOMPARE(model.appendRow(), false);
    // More members than a group holds can only come from a copy of memory, never be written.
    model.setData(model.index(0, 1), 99, RawValueRole);

    ScanChannelArea area;
    for (ScanChannelArea::Entry &e : area.entries)
        e.channels.fill(0xAB);
    model.storeToConfig(area);
    QCOMPARE(int(area.count), 64);
    QCOMPARE(int(area.entries[0].count), 32);
    // Group 0 holds range(0, 32), so its last byte is 31. Group 63 has kind 63 % 2 = 1.
    QCOMPARE(int(area.entries[0].channels[31]), 31);
    QCOMPARE(int(area.entries[63].type), 1);

    // Storing one group of two members into the same area writes only the count and the first two
    // bytes.
    model.loadFromConfig(areaOf({{1, {4, 2}}}));
    model.storeToConfig(area);
    QCOMPARE(int(area.count), 1);
    QCOMPARE(int(area.entries[0].count), 2);
    QCOMPARE(int(area.entries[0].channels[0]), 4);
    QCOMPARE(int(area.entries[0].channels[1]), 2);
    // Byte 2 still holds the 2 from range(0, 32) stored before, not the filler.
    QCOMPARE(int(area.entries[0].channels[2]), 2); // what the area held behind the members
}

void TestScanGroups::loadAndStoreRoundTrip()
{
    const ScanChannelArea area = areaOf({{0, {0, 3, 5}}, {1, {2}}, {0, {}}, {1, range(0, 32)}});
    _ScanChannelModel model(nullptr);
    model.loadFromConfig(area);
    ScanChannelArea stored;
    model.storeToConfig(stored);
    // Only the four stored entries are compared. Whole channel arrays are equal because both areas
    // start from default values and only the member bytes are written.
    QCOMPARE(int(stored.count), 4);
    for (int g = 0; g < 4; ++g) {
        QCOMPARE(int(stored.entries[size_t(g)].type), int(area.entries[size_t(g)].type));
        QCOMPARE(int(stored.entries[size_t(g)].count), int(area.entries[size_t(g)].count));
        QVERIFY(stored.entries[size_t(g)].channels == area.entries[size_t(g)].channels);
    }
}

void TestScanGroups::deleteEmptyGroupsRemovesRuns()
{
    _ScanChannelModel model(nullptr);
    model.loadFromConfig(areaOf({{0, {}}, {1, {1}}, {0, {}}, {0, {}}, {0, {2}}}));
    // Empty groups 0, 2 and 3 go in two removals, one for each run of adjacent empty rows.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(model.deleteEmptyGroups());
    QCOMPARE(removed.count(), 2);
    // The first removal is row 0 alone. After it, old rows 2 and 3 are rows 1 and 2, which the
    // second removal takes together.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 0);
    QCOMPARE(removed.at(1).at(1).toInt(), 1);
    QCOMPARE(removed.at(1).at(2).toInt(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(membersOf(model, 0), Members{1});
    QCOMPARE(membersOf(model, 1), Members{2});
    // deleteEmptyGroups returns false when nothing is removed, both with no empty groups and with
    // no groups at all.
    QVERIFY(!model.deleteEmptyGroups());
    model.deleteAllRows();
    QVERIFY(!model.deleteEmptyGroups());
}

void TestScanGroups::membersOfAnotherTableAreNotWritten()
{
    // Five analog channels, two digital ones; an analog group of rows 0 and 4 becomes digital.
    ScanGroups s(5, 2, {{0, {0, 4}}});
    // The group becomes digital while member 4 is past the two digital rows.
    s.model.setData(s.model.index(0, 0), 1);
    RadioConfig config;
    config.analogChannel.count = 5;
    config.digitalChannel.count = 2;
    s.model.storeToConfig(config.scanChannel);
    ListVersionBlocks table;
    // The encode runs after the same preparation steps used before saving.
    table.prepareForSave(0);
    config.fixReferencesBeforeEncode(table);
    QByteArray block;
    QCOMPARE(int(config.encodeBlock(Block::ScanChannel, 0, block)), int(CodecOk));
    // The stored block is pinned as fixed bytes: only the member that names an existing digital
    // row is written.
    QCOMPARE(block, QByteArray::fromHex("0000" "01" "01" "01" "00"));
    // The table keeps what the user made.
    QCOMPARE(membersOf(s.model, 0), (Members{0, 4}));
}

void TestScanGroups::memberListFillsInsideItsReset()
{
    ScanGroups s(3, 3, {{0, {2, 0}}, {1, {1}}});
    int rowsAtReset = -1;
    // Records the list's row count at the moment modelReset is emitted, which proves the rows are
    // filled before the reset ends.
    connect(&s.list(), &QAbstractItemModel::modelReset, this, [&] { rowsAtReset = s.list().rowCount(); });
    // Group 0 lists its two analog members. Group 1, shown with the digital table, lists one
    // member.
    s.list().showGroup(&s.analog, 0, 0);
    QCOMPARE(rowsAtReset, 2);
    s.list().showGroup(&s.digital, 1, 0);
    QCOMPARE(rowsAtReset, 1);
    s.model.setData(s.model.index(1, 1), 2, RawValueRole);
    // After the group changes, refreshItems relists it inside a new reset.
    s.list().refreshItems();
    QCOMPARE(rowsAtReset, 2);
    // Setting the group model again resets the list with the same group still shown.
    s.list().setScanChannelModel(&s.model);
    QCOMPARE(rowsAtReset, 2);
}

void TestScanGroups::memberListNamesAndRenames()
{
    ScanGroups s(4, 1, {{0, {0, 3, 9}}});
    s.list().showGroup(&s.analog, 0, 0);
    // Row 9 names no analog channel: it is not listed.
    QCOMPARE(s.listed(), (QStringList{"1: А1", "4: А4"}));
    QCOMPARE(s.list().data(s.list().index(0, 0), Qt::TextAlignmentRole).toInt(), 129);
    // List rows are read-only: setData and the edit check both refuse.
    QCOMPARE(int(s.list().flags(s.list().index(0, 0))), 161);
    QVERIFY(!s.list().setData(s.list().index(0, 0), "x"));
    QVERIFY(!s.list().checkEditValue(s.list().index(0, 0), "x", Qt::EditRole));
    QSignalSpy changed(&s.list(), &QAbstractItemModel::dataChanged);
    // Renaming a member channel relabels its list row with one dataChanged.
    s.analog.setData(s.analog.index(3, 0), QStringLiteral("Север"));
    QCOMPARE(s.listed(), (QStringList{"1: А1", "4: Север"}));
    QCOMPARE(changed.count(), 1);
    // Changing another column of the channel table sends nothing to the list.
    s.analog.setData(s.analog.index(3, 1), 5);
    QCOMPARE(changed.count(), 1);
}

void TestScanGroups::addingAChannelWithoutAName()
{
    MessageBoxWatcher watcher;
    ScanGroups s(3, 1, {{0, {0}}});
    s.analog.setData(s.analog.index(2, 0), QString());
    s.list().showGroup(&s.analog, 0, 0);
    // A channel with an empty name is refused with a warning. Row 7 is past the three analog rows
    // and is refused with a warning too, so the group stays {0}.
    s.list().addMember(2);
    s.list().addMember(7);
    QCOMPARE(watcher.count(), 2);
    QCOMPARE(watcher.boxes().at(0).title, QString("Добавление канала"));
    QCOMPARE(watcher.boxes().at(0).text, QString("Отсутствует название добавляемого канала"));
    QCOMPARE(membersOf(s.model, 0), Members{0});
}

void TestScanGroups::panelShowsTheKindsTable()
{
    ScanGroups s(3, 3, {{0, {0, 2}}, {1, {1}}});
    // The panel's box stays hidden until a group is selected.
    QVERIFY(s.box.isHidden());
    s.panel->selection_table_row(0);
    QVERIFY(!s.box.isHidden());
    QCOMPARE(s.box.title(), QString("Каналы группы № 1"));
    // Page 0 shows the analog table, page 1 the digital one, and page 2 is used when no group is
    // selected.
    QCOMPARE(s.panel->kindPages()->currentIndex(), 0);
    QCOMPARE(s.listed(), (QStringList{"1: А1", "3: А3"}));
    // The kind edited in the table: the digital table, the same row numbers.
    s.model.setData(s.model.index(0, 0), 1);
    QCOMPARE(s.panel->kindPages()->currentIndex(), 1);
    QCOMPARE(s.listed(), (QStringList{"1: Ц1", "3: Ц3"}));
    // Row -1 clears the selection: the box hides, its title empties and the list is empty.
    s.panel->selection_table_row(-1);
    QVERIFY(s.box.isHidden());
    QCOMPARE(s.box.title(), QString());
    QCOMPARE(s.panel->kindPages()->currentIndex(), 2);
    QCOMPARE(s.list().rowCount(), 0);
}

void TestScanGroups::panelAddsAndRemovesMembers()
{
    MessageBoxWatcher watcher;
    ScanGroups s(4, 3, {{1, {0}}});
    s.panel->selection_table_row(0);
    s.selectChannel(s.panel->digitalTable(), 2);
    // The add button appends the current channel row of the group's table to the group and to the
    // list.
    s.panel->addButton()->click();
    QCOMPARE(membersOf(s.model, 0), (Members{0, 2}));
    QCOMPARE(s.listed(), (QStringList{"1: Ц1", "3: Ц3"}));
    // Adding the same channel again warns and changes nothing.
    s.panel->addButton()->click();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.boxes().at(0).text, QString("Канал уже добавлен в группу"));
    s.selectMember(0);
    // Removing the current member row takes out channel 0 and keeps channel 2.
    s.panel->removeButton()->click();
    QCOMPARE(membersOf(s.model, 0), Members{2});
    QCOMPARE(s.listed(), QStringList{"3: Ц3"});
}

void TestScanGroups::panelWarnsWithoutASelection()
{
    MessageBoxWatcher watcher;
    ScanGroups s(4, 3, {{0, {0}}, {1, {1}}});
    s.panel->selection_table_row(0);
    s.panel->addButton()->click();
    s.panel->selection_table_row(1);
    // Both warnings name the kind of the selected group: analog for group 0 and digital for group
    // 1.
    s.panel->removeButton()->click();
    QCOMPARE(watcher.count(), 2);
    QCOMPARE(watcher.boxes().at(0).title, QString("Добавление канала"));
    QCOMPARE(watcher.boxes().at(0).text, QString("Не выбран ни один аналоговый канал"));
    QCOMPARE(watcher.boxes().at(1).title, QString("Удаление канала"));
    QCOMPARE(watcher.boxes().at(1).text, QString("Не выбран ни один цифровой канал"));
}

void TestScanGroups::panelDisablesAddAtThirtyTwo()
{
    ScanGroups s(40, 1, {{0, range(0, 32)}});
    s.panel->selection_table_row(0);
    // At 32 members add is disabled and remove stays enabled. One removal brings the count to 31
    // and enables add again.
    QVERIFY(!s.panel->addButton()->isEnabled());
    QVERIFY(s.panel->removeButton()->isEnabled());
    s.selectMember(5);
    s.panel->removeButton()->click();
    QCOMPARE(s.list().rowCount(), 31);
    QVERIFY(s.panel->addButton()->isEnabled());
}

void TestScanGroups::panelListFollowsChannelRemovals()
{
    ScanGroups s(6, 1, {{0, {1, 3, 5}}});
    s.panel->selection_table_row(0);
    // Removing analog rows 2 and 3 drops member 3 and shifts 5 to 3. Names move with their rows,
    // so row 4 now shows the channel that was sixth.
    s.analog.removeRows(2, 2);
    QCOMPARE(s.listed(), (QStringList{"2: А2", "4: А6"}));
}

void TestScanGroups::panelFollowsItsGroupWhenRowsGo()
{
    ScanGroups s(6, 2, {{0, {}}, {0, {1}}, {0, {4}}});
    s.panel->selection_table_row(2);
    // The selected group moves from row 2 to row 1 when empty group 0 is removed, and the panel
    // follows it.
    QVERIFY(s.model.deleteEmptyGroups());
    QCOMPARE(s.box.title(), QString("Каналы группы № 2"));
    QCOMPARE(s.list().shownGroup(), 1);
    s.selectChannel(s.panel->analogTable(), 0);
    // The add goes to the followed group: {4} becomes {4, 0}, and the other group keeps {1}.
    s.panel->addButton()->click();
    QCOMPARE(membersOf(s.model, 0), Members{1});
    QCOMPARE(membersOf(s.model, 1), (Members{4, 0}));
}

void TestScanGroups::panelListsAgainAfterReselection()
{
    ScanGroups s(4, 1, {{0, {1}}, {0, {2}}});
    s.panel->selection_table_row(0);
    s.panel->selection_table_row(-1);
    // Reselecting after a deselection lists the group again.
    s.panel->selection_table_row(0);
    QCOMPARE(s.listed(), QStringList{"2: А2"});
    s.model.deleteRow(0);
    // After deleting row 0, the old group 1 is at row 0 and its member 2 is listed as "3".
    s.panel->selection_table_row(0);
    QCOMPARE(s.listed(), QStringList{"3: А3"});
    // A load resets the group table; the panel forgets its group until the page reselects.
    s.model.beginReset();
    s.model.loadFromConfig(areaOf({{1, {0}}}));
    s.model.endReset();
    // After the reset the box is hidden and the list is empty until a group is selected again.
    QVERIFY(s.box.isHidden());
    QCOMPARE(s.list().rowCount(), 0);
    s.panel->selection_table_row(0);
    // The newly loaded digital group lists its member from the digital table.
    QCOMPARE(s.listed(), QStringList{"1: Ц1"});
}

QTEST_MAIN(TestScanGroups)
#include "tst_scangroups.moc"
