// The list-model shape of the editing framework, shown on a small table built on it.

#include "tst_editing_fixture.h"

#include "support/MessageBoxWatcher.h"
#include "core/ColumnWidthBlob.h"
#include "core/SettingsContainer.h"
#include "editing/ModelFollower.h"
#include "editing/RowRenumber.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <climits>


namespace {

// Fills entries from slot 0 in the order given; the array has four slots. INT_MIN marks "no count
// given", and then count is the number of entries. Any other count is stored unchanged, even a
// negative one or one above four. For example, areaOf({a, b}) gives count 2, and areaOf({a, b, c,
// d}, 1000) keeps 1000.
TestArea areaOf(std::initializer_list<TestArea::Entry> entries, int count = INT_MIN)
{
    TestArea area;
    int i = 0;
    for (const TestArea::Entry &e : entries)
        area.entries[i++] = e;
    area.count = count == INT_MIN ? i : count;
    return area;
}

// Reads the name column with EditRole, row by row, so tests can check row order after inserts and
// deletes.
QStringList namesOf(const TestModel &model)
{
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r)
        names << model.data(model.index(r, ColName), Qt::EditRole).toString();
    return names;
}

// Two bytes, low byte first. For example, 300 gives 0x2C then 0x01. le32 joins two such halves,
// low half first.
QByteArray le16(quint16 v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); }

QByteArray le32(quint32 v) { return le16(quint16(v & 0xFFFF)) + le16(quint16(v >> 16)); }

} // namespace

// Follows a TestModel the way a referring table does: 0-based references (255 none),
// 1-based references (0 none) and a member list.
class RefHolder : public QObject
{
    Q_OBJECT

public:
    // Hands the follower this object's slots for the model's destruction, row insertion and row
    // removal, plus two null entries. The tests below check only these three.
    RefHolder()
        : followed(this, {SLOT(destroy_model_test()), SLOT(test_row_add(QModelIndex,int,int)),
                          SLOT(test_row_del(QModelIndex,int,int)), nullptr, nullptr})
    {
    }

    // Returns what follow returns. That is true for a new model or for nullptr after a model, and
    // false for the model already followed.
    bool setTestModel(TestModel *other) { return followed.follow(other); }

    FollowedModel<TestModel> followed;
    // Row references where 255 means none. oneBased holds row + 1, with 0 meaning none. members
    // holds plain row numbers with no "none" value.
    std::vector<quint8> zeroBased;
    std::vector<quint8> oneBased;
    std::vector<uchar> members;

public slots:
    // Drops the pointer when the model goes away, so followed tests false afterwards.
    void destroy_model_test() { followed.forget(); }
    void test_row_add(const QModelIndex &parent, int start, int end)
    {
        // The table is flat, so a change under a valid parent is not a change to its rows.
        if (parent.isValid())
            return;
        // Rows at or after start move down by the number inserted, and 255 stays none. For
        // example, inserting one row at 1 turns {0, 1, 2, 255} into {0, 2, 3, 255}.
        for (quint8 &r : zeroBased)
            RowRenumber::inserted(r, start, end, quint8(255));
        // The trailing 1 makes the numbering start at 1 with 0 as none. For example, {1, 2, 3, 0}
        // becomes {1, 3, 4, 0} for the same insert.
        for (quint8 &r : oneBased)
            RowRenumber::inserted(r, start, end, quint8(0), 1);
        RowRenumber::insertedMembers(members, start, end);
    }
    void test_row_del(const QModelIndex &parent, int start, int end)
    {
        if (parent.isValid())
            return;
        // References into the removed range become none, and later ones move up. For example,
        // removing row 1 turns {0, 1, 2, 255} into {0, 255, 1, 255}.
        for (quint8 &r : zeroBased)
            RowRenumber::removed(r, start, end, quint8(255));
        for (quint8 &r : oneBased)
            RowRenumber::removed(r, start, end, quint8(0), 1);
        // Members on removed rows are dropped and the rest renumbered. For example, removing row 1
        // turns {0, 1, 2} into {0, 1}.
        RowRenumber::removedMembers(members, start, end);
    }
};

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void loadTakesAtMostTheCapacity_data();
    void loadTakesAtMostTheCapacity();
    void storeWritesEveryRow();
    void appendRowUsesTheDefaults();
    void appendCopyKeepsValuesButNotTheName();
    void tableNeverGrowsPastItsCapacity();
    void insertRowsRefusesRowsOutsideTheTable_data();
    void insertRowsRefusesRowsOutsideTheTable();
    void removeRowsIsClippedAtTheEnd();
    void deleteRowAndDeleteAll();
    void applyRecordSignalsEachColumn();
    void headersFlagsAndRoles();
    void validateAllClampsEveryRow();
    void nameRules_data();
    void nameRules();

    void followersRenumberReferences_data();
    void followersRenumberReferences();
    void followerConnectsOnceAndForgetsADestroyedTable();

    void columnWidthsRoundTrip();
    void columnWidthSectionBytes();
    void restoredWidthsAreClampedAndMatchedByName_data();
    void restoredWidthsAreClampedAndMatchedByName();
    void restoreRefusesAPayloadThatIsNotThere_data();
    void restoreRefusesAPayloadThatIsNotThere();
    void restoreAcceptsShortAndTruncatedPayloads();
};

// A negative count loads nothing. A count above the four slots is cut to kCapacity.
void TestEditing::loadTakesAtMostTheCapacity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("negative count") << -3 << 0;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("full") << 4 << 4;
    QTest::newRow("count above the area") << 1000 << 4;
}

void TestEditing::loadTakesAtMostTheCapacity()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    TestModel model;
    // The second entry has choice 2, which shows as the third name in choices.
    model.loadFromConfig(areaOf({{"A", 1, 5}, {"B", 2, 6}, {"C", 0, 7}, {"D", 1, 8}}, count));
    QCOMPARE(model.rowCount(), rows);
    // These checks run only when at least two rows were loaded.
    if (rows > 1) {
        QCOMPARE(model.data(model.index(1, ColName)).toString(), QString("B"));
        QCOMPARE(model.data(model.index(1, ColChoice)).toString(), QString("Третий"));
        QCOMPARE(model.data(model.index(1, ColNumber)).toUInt(), 6u);
    }
}

void TestEditing::storeWritesEveryRow()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 1, 5}, {"B", 2, 6}}));
    // setData with its default edit role changes row 0 before the store, so the store is shown to
    // write the current values and not the loaded ones.
    model.setData(model.index(0, ColNumber), 42);
    TestArea out;
    model.storeToConfig(out);
    QCOMPARE(out.count, 2);
    QCOMPARE(out.entries[0].name, QString("A"));
    QCOMPARE(out.entries[0].number, 42u);
    QCOMPARE(out.entries[1].choice, quint8(2));
}

void TestEditing::appendRowUsesTheDefaults()
{
    TestModel model;
    // The spy is made before appendRow so it catches the insertion.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model.appendRow());
    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row, 0 in an empty table.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, ColName)).toString(), QString());
    QCOMPARE(model.data(model.index(0, ColChoice)).toString(), QString("Первый"));
    // Row flags come from defaultRow's defaultFlags. The same value is checked again in
    // headersFlagsAndRoles.
    QCOMPARE(int(model.flags(model.index(0, 0))), 163);
}

void TestEditing::appendCopyKeepsValuesButNotTheName()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 1, 5}, {"B", 2, 6}}));
    // The copy keeps every value of row 1 except its name, through TestRecord's copying
    // constructor.
    QVERIFY(model.appendCopy(1));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(2, ColName)).toString(), QString());
    QCOMPARE(model.data(model.index(2, ColChoice), RawValueRole).toInt(), 2);
    QCOMPARE(model.data(model.index(2, ColNumber)).toUInt(), 6u);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // After the copy the rows are 0 to 2, so source 3 and source -1 do not exist. Both are refused
    // without a signal.
    QVERIFY(!model.appendCopy(3));
    QVERIFY(!model.appendCopy(-1));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), 3);
}

void TestEditing::tableNeverGrowsPastItsCapacity()
{
    TestModel model;
    for (int i = 0; i < TestModel::kCapacity; ++i)
        QVERIFY(model.appendRow());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Every insertion path is refused at capacity, and none of them emits rowsInserted.
    QVERIFY(!model.appendRow());
    QVERIFY(!model.appendCopy(0));
    QVERIFY(!model.insertRows(0, 1));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), TestModel::kCapacity);

    // With three rows there is one free slot, so a block of two is refused as a whole.
    model.deleteRow(0);
    QVERIFY(!model.insertRows(0, 2)); // two do not fit where one does
    QVERIFY(model.insertRows(0, 1));
}

void TestEditing::insertRowsRefusesRowsOutsideTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("rowsAfter");
    // A valid insert position runs from 0 to rowCount inclusive. A count of 0 succeeds at any row
    // and changes nothing, even at row 50.
    QTest::newRow("before the first") << -1 << 1 << false << 2;
    QTest::newRow("past the end") << 3 << 1 << false << 2;
    QTest::newRow("at the end") << 2 << 1 << true << 3;
    QTest::newRow("at the top") << 0 << 2 << true << 4;
    QTest::newRow("count 0") << 0 << 0 << true << 2;
    QTest::newRow("count 0 anywhere") << 50 << 0 << true << 2;
}

void TestEditing::insertRowsRefusesRowsOutsideTheTable()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, answer);
    QFETCH(int, rowsAfter);
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}}));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QCOMPARE(model.insertRows(row, count), answer);
    QCOMPARE(model.rowCount(), rowsAfter);
    // A signal is expected only when rows were actually added.
    QCOMPARE(inserted.count(), rowsAfter > 2 ? 1 : 0);
    // A valid parent is refused, because the table has no child rows.
    QVERIFY(!model.insertRows(0, 1, model.index(0, 0)));
}

void TestEditing::removeRowsIsClippedAtTheEnd()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}));
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);

    // An out-of-range start or a count of 0 reports success but removes nothing and emits nothing.
    QVERIFY(model.removeRows(3, 1));
    QVERIFY(model.removeRows(-1, 1));
    QVERIFY(model.removeRows(0, 0));
    QCOMPARE(removing.count(), 0);
    QVERIFY(!model.removeRows(0, 1, model.index(0, 0)));

    // 1000 rows from row 1 is cut to rows 1 and 2. The single signal carries first 1 and last 2,
    // leaving only "A".
    QVERIFY(model.removeRows(1, 1000));
    QCOMPARE(removing.count(), 1);
    QCOMPARE(removing.at(0).at(1).toInt(), 1);
    QCOMPARE(removing.at(0).at(2).toInt(), 2);
    QCOMPARE(namesOf(model), QStringList{"A"});
}

void TestEditing::deleteRowAndDeleteAll()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}));
    QVERIFY(model.deleteRow(1));
    QCOMPARE(namesOf(model), (QStringList{"A", "C"}));
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // Removing all rows emits a single removal for the whole range. A second call on the empty
    // table still returns true but emits nothing.
    QVERIFY(model.deleteAllRows());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removing.count(), 1);
    QVERIFY(model.deleteAllRows());
    QCOMPARE(removing.count(), 1);
}

void TestEditing::applyRecordSignalsEachColumn()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 1}, {"B", 0, 2}}));
    // The record is made apart from the table. applyRecord copies its columns into the chosen row.
    auto record = QSharedPointer<TestRecord>::create(&model, kEditableRowFlags);
    record->name = "Z";
    record->choice = 1;
    record->number = 77;
    record->address = "1.2.3.4";

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.applyRecord(1, record);
    QCOMPARE(namesOf(model), (QStringList{"A", "Z"}));
    QCOMPARE(model.data(model.index(1, ColNumber)).toUInt(), 77u);
    QCOMPARE(model.data(model.index(1, ColAddress)).toString(), QString("1.2.3.4"));
    // One dataChanged per column, in column order, each covering only the cell (1, c).
    QCOMPARE(changed.count(), int(TestColumnCount));
    for (int c = 0; c < TestColumnCount; ++c) {
        QCOMPARE(changed.at(c).at(0).toModelIndex(), model.index(1, c));
        QCOMPARE(changed.at(c).at(1).toModelIndex(), model.index(1, c));
    }

    changed.clear();
    // Row 2 is past the end, row -1 is before it, and the record is null. None of the three
    // changes anything or emits.
    model.applyRecord(2, record);
    model.applyRecord(-1, record);
    model.applyRecord(0, QSharedPointer<TestRecord>());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(namesOf(model), (QStringList{"A", "Z"}));
}

void TestEditing::headersFlagsAndRoles()
{
    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}));
    // Row numbers in the vertical header are one-based, so row 2 shows "3". Rows past the end have
    // no header.
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QString("3"));
    QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
    QCOMPARE(model.headerData(ColNumber, Qt::Horizontal).toString(), QString("Число\nDMR"));
    QVERIFY(!model.headerData(TestColumnCount, Qt::Horizontal).isValid());
    // Only the display role answers for a horizontal header; EditRole gives an invalid value.
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());

    QCOMPARE(int(model.flags(QModelIndex())), 0);
    QCOMPARE(int(model.flags(model.index(5, 0))), 0);
    // An index of another table's row past this table's end.
    TestModel longer;
    longer.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}, {"D", 0, 0}}));
    // A valid index taken from a longer table gets the editable-row flags even though row 3 is
    // past this table's end. That shows flags goes by the index's validity, not by this table's
    // row count.
    QCOMPARE(int(model.flags(longer.index(3, 0))), 163);
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(0, TestColumnCount).isValid());
    QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // 129 is AlignLeft | AlignVCenter and 130 is AlignRight | AlignVCenter, the alignments given
    // to addColumn for these columns.
    QCOMPARE(model.data(model.index(0, ColName), Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(model.data(model.index(0, ColNumber), Qt::TextAlignmentRole).toInt(), 130);
    // ListTextRole on the name column adds the prefix from TestRecord::columnData.
    QCOMPARE(model.data(model.index(1, ColName), ListTextRole).toString(), QString("АК:B"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // DisplayRole is accepted as an edit and signals once. RawValueRole and a row past the end are
    // both refused without a signal.
    QVERIFY(model.setData(model.index(0, ColName), "D", Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.setData(model.index(0, ColName), "E", RawValueRole));
    QVERIFY(!model.setData(model.index(3, ColName), "E"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(namesOf(model), (QStringList{"D", "B", "C"}));
}

void TestEditing::validateAllClampsEveryRow()
{
    TestModel model;
    // The choice 7 is out of range, yet before validation it already shows the first choice
    // through the fallback in columnData.
    model.loadFromConfig(areaOf({{"ОченьДлинноеИмяКонтакта", 7, 4000000000u}, {"B", 1, 3}}));
    QCOMPARE(model.data(model.index(0, ColChoice)).toString(), QString("Первый"));
    // validateAll runs TestRecord::validate on every row. Row 1 is already within the limits and
    // stays as it was.
    model.validateAll();
    QCOMPARE(model.data(model.index(0, ColName)).toString(), QString("ОченьДлинноеИмяК"));
    QCOMPARE(model.data(model.index(0, ColChoice), RawValueRole).toInt(), 0);
    QCOMPARE(model.data(model.index(0, ColNumber)).toUInt(), 1000u);
    QCOMPARE(model.data(model.index(1, ColNumber)).toUInt(), 3u);
}

void TestEditing::nameRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // The forbidden word is matched with case, so the lower-case spelling passes. Duplicates are
    // also case-sensitive: "a" is allowed next to "A", and a row may keep its own name.
    QTest::newRow("forbidden word") << 0 << "Откл." << false << "Название \"Откл.\" недопустимо.";
    QTest::newRow("forbidden word in lower case") << 0 << "откл." << true << "";
    QTest::newRow("empty") << 0 << "" << false << "Название контакта не может быть пустым";
    QTest::newRow("another row's name") << 1 << "A" << false << "Название контакта уже существует";
    QTest::newRow("own name") << 0 << "A" << true << "";
    QTest::newRow("differs in case") << 1 << "a" << true << "";
    QTest::newRow("new name") << 1 << "Иван" << true << "";
}

void TestEditing::nameRules()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    // The watcher records message boxes instead of showing them. Each refusal must produce exactly
    // one warning, with the error title and parented to the widget passed to the model.
    MessageBoxWatcher watcher;
    QWidget owner;
    TestModel model(&owner);
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}}));
    QCOMPARE(model.checkEditValue(model.index(row, ColName), name, Qt::EditRole), accepted);
    if (accepted) {
        QCOMPARE(watcher.count(), 0);
    } else {
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(watcher.boxes().at(0).title, QString("Ошибка"));
        QCOMPARE(watcher.boxes().at(0).text, message);
        QCOMPARE(watcher.boxes().at(0).parent, &owner);
    }
    // Row 2 is past the two loaded rows, and a row outside the table is always refused.
    QVERIFY(!model.checkEditValue(model.index(2, ColName), "X", Qt::EditRole));
}

void TestEditing::followersRenumberReferences_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("zeroBased");
    QTest::addColumn<std::vector<int>>("oneBased");
    QTest::addColumn<std::vector<int>>("members");
    // Before: zero-based {0, 1, 2, none}, one-based {1, 2, 3, none}, members {0, 1, 2}.
    QTest::newRow("insert above all") << true << 0 << 1 << std::vector<int>{1, 2, 3, 255}
                                      << std::vector<int>{2, 3, 4, 0} << std::vector<int>{1, 2, 3};
    QTest::newRow("insert in the middle") << true << 1 << 1 << std::vector<int>{0, 2, 3, 255}
                                          << std::vector<int>{1, 3, 4, 0} << std::vector<int>{0, 2, 3};
    QTest::newRow("append") << true << 3 << 1 << std::vector<int>{0, 1, 2, 255}
                            << std::vector<int>{1, 2, 3, 0} << std::vector<int>{0, 1, 2};
    // References to the removed row become none, and those after it move up by one.
    QTest::newRow("remove the middle row") << false << 1 << 1 << std::vector<int>{0, 255, 1, 255}
                                           << std::vector<int>{1, 0, 2, 0} << std::vector<int>{0, 1};
    // Old rows 0 and 1 become none in both numberings, and old row 2 becomes row 0. Only that
    // member survives.
    QTest::newRow("remove the first two") << false << 0 << 2 << std::vector<int>{255, 255, 0, 255}
                                          << std::vector<int>{0, 0, 1, 0} << std::vector<int>{0};
    QTest::newRow("remove the last") << false << 2 << 1 << std::vector<int>{0, 1, 255, 255}
                                     << std::vector<int>{1, 2, 0, 0} << std::vector<int>{0, 1};
}

void TestEditing::followersRenumberReferences()
{
    QFETCH(bool, insert);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(std::vector<int>, zeroBased);
    QFETCH(std::vector<int>, oneBased);
    QFETCH(std::vector<int>, members);

    TestModel model;
    model.loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}}));
    RefHolder holder;
    holder.zeroBased = {0, 1, 2, 255};
    holder.oneBased = {1, 2, 3, 0};
    holder.members = {0, 1, 2};
    // The follow has to happen before the change, so the holder's slots run while the rows move.
    QVERIFY(holder.setTestModel(&model));

    if (insert)
        QVERIFY(model.insertRows(start, count));
    else
        QVERIFY(model.removeRows(start, count));

    // The quint8 and uchar vectors are widened to int to compare with the test data.
    QCOMPARE(std::vector<int>(holder.zeroBased.begin(), holder.zeroBased.end()), zeroBased);
    QCOMPARE(std::vector<int>(holder.oneBased.begin(), holder.oneBased.end()), oneBased);
    QCOMPARE(std::vector<int>(holder.members.begin(), holder.members.end()), members);
}

void TestEditing::followerConnectsOnceAndForgetsADestroyedTable()
{
    // Made on the heap so the test can delete the model while the holder still follows it.
    auto *model = new TestModel;
    model->loadFromConfig(areaOf({{"A", 0, 0}, {"B", 0, 0}}));
    RefHolder holder;
    holder.zeroBased = {1};
    QVERIFY(holder.setTestModel(model));
    // A second follow of the same model adds no second connection. The single insert at row 0
    // therefore moves reference 1 to 2 only once.
    QVERIFY(!holder.setTestModel(model)); // the same table again: nothing new
    model->insertRows(0, 1);
    QCOMPARE(int(holder.zeroBased[0]), 2); // moved once, not twice

    // Following nullptr detaches, so the next insert leaves the reference alone.
    QVERIFY(holder.setTestModel(nullptr));
    model->insertRows(0, 1);
    QCOMPARE(int(holder.zeroBased[0]), 2);

    QVERIFY(holder.setTestModel(model));
    // Deleting the model reaches destroy_model_test through the follower, which empties followed.
    delete model;
    QVERIFY(!holder.followed);
}

void TestEditing::columnWidthsRoundTrip()
{
    TestModel saved;
    QTableView savedView;
    // attachView gives each column its default width and makes the row heights fixed.
    saved.attachView(&savedView);
    QCOMPARE(savedView.columnWidth(ColName), 300);
    QCOMPARE(savedView.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    savedView.setColumnWidth(ColName, 222);
    savedView.setColumnWidth(ColAddress, 2000); // kept as stored, clamped when read back

    // The payload holds each column's name key and its current view width, 2000 included.
    const QByteArray payload = saved.saveColumnWidths(&savedView);

    TestModel restored;
    QTableView restoredView;
    restored.attachView(&restoredView);
    QVERIFY(restored.restoreColumnWidths(payload, &restoredView));
    QCOMPARE(restoredView.columnWidth(ColName), 222);
    // Restoring also makes the restored width the model's default for that column.
    QCOMPARE(restored.defaultWidth(ColName), quint16(222));
    // The choice column was not resized before saving, so it keeps its 170 default.
    QCOMPARE(restoredView.columnWidth(ColChoice), 170);
    QCOMPARE(restoredView.columnWidth(ColAddress), 1024);
}

void TestEditing::columnWidthSectionBytes()
{
    TestModel model;
    QTableView view;
    model.attachView(&view);
    SettingsContainer settings;
    settings.addSection(
        "TextMessage",
        [&](QByteArray &payload) {
            payload = model.saveColumnWidths(&view);
            return true;
        },
        [](const QByteArray &) { return true; });
    QByteArray content;
    QVERIFY(settings.build(content));
    // The container starts with kMagic. The section data comes after it.
    const QByteArray bytes = content.mid(SettingsContainer::kMagic.size());

    // The section name is stored with a four-byte length and a terminating zero: 11 letters plus
    // the zero make 12. It is followed by a four-byte payload length and the payload.
    const QByteArray head = le32(12) + QByteArray("TextMessage", 12);
    QVERIFY(bytes.startsWith(head));
    const QByteArray blob = bytes.mid(head.size() + 4);
    QCOMPARE(bytes.mid(head.size(), 4), le32(quint32(blob.size())));
    // Each width entry is a two-byte name length, the name with no terminator, then a two-byte
    // width. Here that is 11 letters with width 300, then 13 letters with width 170.
    QVERIFY(blob.startsWith(le16(11) + "Column_Name" + le16(300) + le16(13) + "Column_Choice" + le16(170)));
}

void TestEditing::restoredWidthsAreClampedAndMatchedByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    // Widths are clamped to 5..1024, so 0 and 4 become 5 and 2000 becomes 1024. A stored name that
    // is a prefix of a column key matches that column, and an empty name matches the first column.
    // A longer name or an unknown one matches none.
    QTest::newRow("zero") << QByteArray("Column_Number") << 0 << int(ColNumber) << 5;
    QTest::newRow("four") << QByteArray("Column_Number") << 4 << int(ColNumber) << 5;
    QTest::newRow("five") << QByteArray("Column_Number") << 5 << int(ColNumber) << 5;
    QTest::newRow("1024") << QByteArray("Column_Number") << 1024 << int(ColNumber) << 1024;
    QTest::newRow("2000") << QByteArray("Column_Number") << 2000 << int(ColNumber) << 1024;
    QTest::newRow("first ten letters") << QByteArray("Column_Nam") << 77 << int(ColName) << 77;
    QTest::newRow("one letter too many") << QByteArray("Column_NameX") << 77 << -1 << 0;
    QTest::newRow("empty name: first column") << QByteArray() << 77 << int(ColName) << 77;
    QTest::newRow("unknown") << QByteArray("Column_Other") << 77 << -1 << 0;
}

void TestEditing::restoredWidthsAreClampedAndMatchedByName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, stored);
    QFETCH(int, column);
    QFETCH(int, width);
    TestModel model;
    QTableView view;
    // A small minimum section size stops the view from raising small widths itself, so the model's
    // own lower limit of 5 shows.
    view.horizontalHeader()->setMinimumSectionSize(1);
    model.attachView(&view);
    // The Column_Text entry follows the one under test, showing that reading goes on after an
    // unmatched name.
    QByteArray payload = ColumnWidthBlob::build({{name, quint16(stored)}, {"Column_Text", 60}});
    QVERIFY(model.restoreColumnWidths(payload, &view));
    for (int c = 0; c < TestColumnCount; ++c) {
        // The column under test expects the given width and ColText expects 60. Every other column
        // keeps the width from columnList.
        const int expected = c == column ? width : (c == ColText ? 60 : model.columnList()[size_t(c)].width);
        QCOMPARE(view.columnWidth(c), expected);
    }
    if (column >= 0)
        QCOMPARE(int(model.defaultWidth(column)), width);
    else
        QCOMPARE(view.columnWidth(ColName), 300);
}

void TestEditing::restoreRefusesAPayloadThatIsNotThere_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("present");
    // An announced length of -1 is written as le32(0xFFFFFFFF). The "huge" case announces far more
    // bytes than the ten present.
    QTest::newRow("one byte short") << 40 << 39;
    QTest::newRow("negative") << -1 << 10;
    QTest::newRow("huge") << 0x7FFFFFFF << 10;
}

void TestEditing::restoreRefusesAPayloadThatIsNotThere()
{
    QFETCH(int, announced);
    QFETCH(int, present);
    TestModel model;
    QTableView view;
    model.attachView(&view);
    // The settings reader hands over only a payload that is there whole.
    const QByteArray content = SettingsContainer::kMagic + le32(8) + QByteArray("Contact", 8) +
                               le32(quint32(announced)) + QByteArray(present, '\x01');
    bool restored = false;
    SettingsContainer settings;
    settings.addSection(
        "Contact", [](QByteArray &) { return true; },
        [&](const QByteArray &payload) { return restored = model.restoreColumnWidths(payload, &view); });
    settings.read(content);
    QVERIFY(!restored);
    QCOMPARE(view.columnWidth(ColName), 300);
}

void TestEditing::restoreAcceptsShortAndTruncatedPayloads()
{
    TestModel model;
    QTableView view;
    model.attachView(&view);

    // A three-byte payload with a name but no width is accepted and changes nothing.
    QByteArray tiny = le16(1) + "C"; // 3 bytes, the width missing
    QVERIFY(model.restoreColumnWidths(tiny, &view));

    // A name length of 0 with nothing after it is also accepted.
    QByteArray twoBytes = le16(0);
    QVERIFY(model.restoreColumnWidths(twoBytes, &view));

    // The last entry is cut inside its width: the first is applied, the rest ignored.
    QByteArray cut = ColumnWidthBlob::build({{"Column_Choice", 90}, {"Column_Text", 60}});
    // Dropping the last byte cuts the second entry inside its width. Choice gets 90, and Text
    // keeps its default of 120.
    cut.chop(1);
    QVERIFY(model.restoreColumnWidths(cut, &view));
    QCOMPARE(view.columnWidth(ColChoice), 90);
    QCOMPARE(view.columnWidth(ColText), 120);
    QCOMPARE(view.columnWidth(ColName), 300);
}

// The test classes in this file and in the fixture header use Q_OBJECT, so both moc outputs are
// included here to be compiled with this file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
#include "moc_tst_editing_fixture.cpp"
