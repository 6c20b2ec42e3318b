// A column that stores rows of another table, kept in step through the row-reference helper.

#include "tst_editing_fixture.h"

#include "editing/RowReference.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A referring table: column 0 holds a 0-based row (255 none), column 1 a 1-based one (0 none),
// and every row a member list.
struct Referrer {
    // Stands in for the referrer's rows: the test's dataChanged spy watches this model, with one
    // row per vector entry.
    QStandardItemModel owner{0, 2};
    std::vector<quint8> zeroBased;
    std::vector<quint8> oneBased;
    std::vector<std::vector<uchar>> members;
    RowReference *reference = nullptr;

    Referrer(std::vector<quint8> zero, std::vector<quint8> one, std::vector<std::vector<uchar>> lists)
        : zeroBased(std::move(zero)), oneBased(std::move(one)), members(std::move(lists))
    {
        // Gives one owner row per referrer entry. The three vectors must all have this length,
        // because the callback indexes each of them by row.
        owner.setRowCount(int(zeroBased.size()));
        // The callback gets a referrer row and the table's shift and returns whether that row
        // changed. Columns 0 and 1 are the owner columns reported in dataChanged.
        reference = new RowReference(&owner, {0, 1}, [this](int row, const RowShift &s) {
            // 255 is passed as the none value, so a reference into a removed row becomes 255.
            // Removing row 2 turns {0, 2, 5} into {0, 255, 4}.
            const bool a = s.apply(zeroBased[size_t(row)], quint8(255));
            // Here 0 is the none value and the extra 1 makes the value 1-based. The same removal
            // turns {1, 3, 6} into {1, 0, 5}.
            const bool b = s.apply(oneBased[size_t(row)], quint8(0), 1);
            // Member lists lose removed rows and shift the rest: {0, 2} becomes {0} and {1, 4}
            // becomes {1, 3}.
            const bool c = s.applyMembers(members[size_t(row)]);
            // All three applies run before their results are or'ed, so a change to the first field
            // never skips the shift of the others.
            return a || b || c;
        });
    }
};

} // namespace

using Bytes = std::vector<quint8>;
using Lists = std::vector<std::vector<uchar>>;
// Lets QTest data columns and QVariant carry the vector and list types used below.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Lists)
Q_DECLARE_METATYPE(QList<int>)

class TestRowReference : public QObject
{
    Q_OBJECT

private slots:
    void followsInsertionsAndRemovals_data();
    void followsInsertionsAndRemovals();
    void childRowsOfATreeAreNoReferences();
    void choiceTextsFollowTheTable();
    void forgetsADestroyedTable();
};

void TestRowReference::followsInsertionsAndRemovals_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<Bytes>("zeroBased");
    QTest::addColumn<Bytes>("oneBased");
    QTest::addColumn<Lists>("members");
    QTest::addColumn<QList<int>>("changedRows");

    // Before every case: table rows 0..5; referrer rows hold 0-based {0, 2, 5, 255},
    // 1-based {1, 3, 6, 0}, members {{0, 2}, {}, {5}, {1, 4}}.
    QTest::newRow("insert before row 2 moves later references")
        << "insert" << 2 << 1 << Bytes{0, 3, 6, 255} << Bytes{1, 4, 7, 0}
        << Lists{{0, 3}, {}, {6}, {1, 5}} << QList<int>{0, 1, 2, 3};
    // Inserting at row 6 of a six-row table adds rows behind every reference, so no value moves
    // and no row is signalled.
    QTest::newRow("append past the end changes nothing")
        << "insert" << 6 << 2 << Bytes{0, 2, 5, 255} << Bytes{1, 3, 6, 0}
        << Lists{{0, 2}, {}, {5}, {1, 4}} << QList<int>{};
    QTest::newRow("remove row 2: into it none, after it down")
        << "remove" << 2 << 1 << Bytes{0, 255, 4, 255} << Bytes{1, 0, 5, 0}
        << Lists{{0}, {}, {4}, {1, 3}} << QList<int>{0, 1, 2, 3};
    // Row 3's members {1, 4} lose 1 and have 4 shifted down by two, giving {2}. The 0 in row 0
    // becomes 255.
    QTest::newRow("remove rows 0..1")
        << "remove" << 0 << 2 << Bytes{255, 0, 3, 255} << Bytes{0, 1, 4, 0}
        << Lists{{0}, {}, {3}, {2}} << QList<int>{0, 1, 2, 3};
    // Only referrer row 2 points at row 5. Row 3's members {1, 4} lie before it, so only row 2 is
    // signalled.
    QTest::newRow("remove the last row touches only its referrers")
        << "remove" << 5 << 1 << Bytes{0, 2, 255, 255} << Bytes{1, 3, 0, 0}
        << Lists{{0, 2}, {}, {}, {1, 4}} << QList<int>{2};
    QTest::newRow("reset renumbers nothing")
        << "reset" << 0 << 0 << Bytes{0, 2, 5, 255} << Bytes{1, 3, 6, 0}
        << Lists{{0, 2}, {}, {5}, {1, 4}} << QList<int>{};
}

void TestRowReference::followsInsertionsAndRemovals()
{
    QFETCH(QString, op);
    QFETCH(int, start);
    QFETCH(int, count);

    QStandardItemModel table(6, 1);
    Referrer r({0, 2, 5, 255}, {1, 3, 6, 0}, {{0, 2}, {}, {5}, {1, 4}});
    // follow returns true when it starts following a table and false when asked again for the same
    // one.
    QVERIFY(r.reference->follow(&table));
    QVERIFY(!r.reference->follow(&table));

    // The spies start after follow, so only the edit below is counted.
    QSignalSpy changed(&r.owner, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(r.reference, &RowReference::tableReset);
    if (op == "insert")
        table.insertRows(start, count);
    else if (op == "remove")
        table.removeRows(start, count);
    else
        table.clear();

    QTEST(r.zeroBased, "zeroBased");
    QTEST(r.oneBased, "oneBased");
    QTEST(r.members, "members");
    QFETCH(QList<int>, changedRows);
    QList<int> signalled;
    // Each dataChanged must cover one cell. The column-0 cells, in signal order, give the changed
    // rows.
    for (const QList<QVariant> &args : changed) {
        const QModelIndex cell = args.at(0).toModelIndex();
        QCOMPARE(args.at(1).toModelIndex(), cell); // one cell at a time
        if (cell.column() == 0)
            signalled << cell.row();
    }
    QCOMPARE(signalled, changedRows);
    // Every changed referrer row is signalled once per reference column, so twice.
    QCOMPARE(changed.count(), 2 * changedRows.size()); // both reference columns of a changed row
    QCOMPARE(reset.count(), op == "reset" ? 1 : 0);
}

void TestRowReference::childRowsOfATreeAreNoReferences()
{
    QStandardItemModel tree;
    for (int i = 0; i < 3; ++i) {
        auto *item = new QStandardItem(QString::number(i));
        item->appendRow(new QStandardItem(QStringLiteral("тон")));
        tree.appendRow(item);
    }
    Referrer r({1}, {2}, {{1}});
    r.reference->follow(&tree);
    QSignalSpy changed(&r.owner, &QAbstractItemModel::dataChanged);

    // Inserting and removing children of items 0 and 1 does not move top-level rows, so no
    // reference changes.
    tree.item(0)->insertRow(0, new QStandardItem(QStringLiteral("тон")));
    tree.item(1)->removeRow(0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(r.zeroBased, Bytes{1});

    // Removing top-level row 0 shifts the referrer: 0-based 1 becomes 0 and 1-based 2 becomes 1.
    tree.removeRow(0);
    QCOMPARE(r.zeroBased, Bytes{0});
    QCOMPARE(r.oneBased, Bytes{1});
}

void TestRowReference::choiceTextsFollowTheTable()
{
    TestModel table;
    Referrer r({0}, {1}, {{}});
    // With no followed table there are no choices.
    QCOMPARE(r.reference->choiceTexts(), QStringList());
    r.reference->follow(&table);
    table.appendRow();
    table.appendRow();
    table.setData(table.index(0, ColName), QStringLiteral("Дежурный"));
    QCOMPARE(r.reference->tableRows(), 2);
    // One text per table row, in row order: a fixed prefix plus the row's name, or only the prefix
    // for the unnamed row.
    QCOMPARE(r.reference->choiceTexts(), (QStringList{QStringLiteral("АК:Дежурный"), QStringLiteral("АК:")}));
    // A row past the end of the table gives an empty text.
    QCOMPARE(r.reference->choiceText(5), QString());

    QSignalSpy renamed(r.reference, &RowReference::tableChanged);
    // Renaming a row emits tableChanged once, with that row as its argument.
    table.setData(table.index(1, ColName), QStringLiteral("Склад"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).toInt(), 1);
}

void TestRowReference::forgetsADestroyedTable()
{
    Referrer r({0}, {1}, {{}});
    QSignalSpy gone(r.reference, &RowReference::tableDestroyed);
    {
        // The table is destroyed at the end of this block while the reference still follows it.
        QStandardItemModel table(2, 1);
        r.reference->follow(&table);
        QCOMPARE(r.reference->table(), &table);
    }
    // Destruction is reported once and the table is dropped, so the row count falls to 0 and
    // following a new table succeeds.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(r.reference->table(), nullptr);
    QCOMPARE(r.reference->tableRows(), 0);
    QStandardItemModel next(1, 1);
    QVERIFY(r.reference->follow(&next));
}

QTEST_MAIN(TestRowReference)
#include "tst_rowreference.moc"
#include "moc_tst_editing_fixture.cpp"
