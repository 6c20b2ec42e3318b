// The commands, button rules and context menu every editable list page shares, on a small page
// over the framework's test table.

#include "tst_editing_fixture.h"

#include "support/MessageBoxWatcher.h"
#include "ui/ListPageBase.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QListView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A minimal editable list page. The base receives the row limit, the limit warning and five menu
// texts, and the fourth text is empty. The page supplies a table view over TestModel and forwards
// each slot to the matching base command. The tests below never see a menu entry for the empty
// fourth text.
class TestPage : public ListPageBase
{
    Q_OBJECT

public:
    explicit TestPage(int limit)
        : ListPageBase(nullptr, limit, QStringLiteral("Достигнуто максимальное количество строк"),
                       {QStringLiteral("Добавить ряд"), QStringLiteral("Создать копию ряда"),
                        QStringLiteral("Удалить выбранный ряд"), QString(), QStringLiteral("Очистить список")})
    {
        // The button row is built first because buttonRow() is read on the next lines to place it
        // in the host's layout.
        buildButtonRow(false);
        // The page's layout owns the button row, as on the real pages.
        auto *layout = new QVBoxLayout(&host);
        layout->addLayout(buttonRow());
        view.setModel(&model);
        // bindList takes its slot list in the same order as the menu texts: add, copy, delete, an
        // empty place matching the empty fourth text, then delete all. After those come the
        // selection, context menu and row-count slots.
        Commands commands = listCommands(&model, this);
        bindList(&view, &model, commands,
                 {SLOT(Action_Add()), SLOT(Action_Copy()), SLOT(Action_Del()), nullptr, SLOT(Action_Del_All()),
                  SLOT(SelectionChanged()), SLOT(ShowMenu(QPoint)), SLOT(count_change(QModelIndex,int,int))});
    }

    // The panel side: what the page last asked it to show.
    void selection_table_row(int row) { shown << row; }

    // Reads the four buttons in a fixed order (add, copy, delete, delete all), so each expected
    // list in the tests must follow that order.
    QStringList enabledButtons() const
    {
        QStringList names;
        for (QPushButton *b : {addButton(), copyButton(), deleteButton(), deleteAllButton()})
            if (b->isEnabled())
                names << b->text();
        return names;
    }

    // Fills a fresh local menu through the base on every call, so the entries reflect the page's
    // row count and selection at that moment.
    QStringList menuEntries()
    {
        QMenu menu;
        fillContextMenu(menu);
        QStringList texts;
        for (QAction *a : menu.actions())
            texts << a->text();
        return texts;
    }

    // ClearAndSelect with Rows makes the given row both the current row and the only selected row.
    void select(int row)
    {
        view.selectionModel()->setCurrentIndex(model.index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Unlike ShowMenu, which passes sender(), this lets a test present any object as the source,
    // including a foreign view or nullptr.
    void menuFrom(QObject *source, const QPoint &p) { menuCommand(source, p); }

    // Owns the layout that holds the button row.
    QWidget host;
    TestModel model;
    QTableView view;
    // The rows the page has passed to selection_table_row, in call order; -1 is passed when
    // nothing is selected.
    QList<int> shown;

public slots:
    // Each slot name must match a SLOT string given to bindList in the constructor, since the
    // connections are made by those strings.
    void Action_Add() { addCommand(); }
    void Action_Copy() { copyCommand(); }
    void Action_Del() { deleteCommand(); }
    void Action_Del_All() { deleteAllCommand(); }
    void SelectionChanged() { selectionCommand(); }
    void ShowMenu(QPoint p) { menuCommand(sender(), p); }
    // The row range from the model signal is ignored.
    void count_change(const QModelIndex &, int, int) { countCommand(); }
};

// Appends rows one at a time and gives each the name "Ряд" followed by its loop index, so
// fill(model, 3) names the rows 0, 1 and 2.
void fill(TestModel &model, int rows)
{
    for (int i = 0; i < rows; ++i) {
        model.appendRow();
        model.setData(model.index(model.rowCount() - 1, ColName), QStringLiteral("Ряд %1").arg(i));
    }
}

} // namespace

class TestListPage : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOnlyAdd();
    void buttonsAndMenuFollowCountAndSelection_data();
    void buttonsAndMenuFollowCountAndSelection();
    void addAtTheLimitWarnsAndAddsNothing();
    void copyAppendsAndKeepsTheCurrentRow();
    void deleteReselectsAndRefreshesThePanel();
    void commandsWithoutACurrentRowDoNothing();
    void menuOpensOnlyForThePagesKindOfView();
};

// With limit 3 and no rows, only Add is enabled. The button texts are not the menu texts passed to
// the constructor: the Add button reads "Добавить" while its menu entry reads "Добавить ряд".
void TestListPage::startsWithOnlyAdd()
{
    TestPage page(3);
    QCOMPARE(page.enabledButtons(), QStringList{QStringLiteral("Добавить")});
    QCOMPARE(page.menuEntries(), QStringList{QStringLiteral("Добавить ряд")});
}

// The rows encode the enabling rule. Add and Copy need the count below the limit, Copy and Delete
// need a selection, and Delete all needs at least one row. For example, 3 rows at limit 3 with row
// 0 selected leaves only Delete and Delete all.
void TestListPage::buttonsAndMenuFollowCountAndSelection_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("menu");

    const QString add = QStringLiteral("Добавить"), copy = QStringLiteral("Копировать"),
                  del = QStringLiteral("Удалить"), all = QStringLiteral("Удалить все");
    const QString mAdd = QStringLiteral("Добавить ряд"), mCopy = QStringLiteral("Создать копию ряда"),
                  mDel = QStringLiteral("Удалить выбранный ряд"), mAll = QStringLiteral("Очистить список");
    QTest::newRow("rows, nothing selected") << 2 << -1 << QStringList{add, all} << QStringList{mAdd, mAll};
    QTest::newRow("rows, one selected") << 2 << 1 << QStringList{add, copy, del, all}
                                        << QStringList{mAdd, mCopy, mDel, mAll};
    QTest::newRow("at the limit, one selected") << 3 << 0 << QStringList{del, all} << QStringList{mDel, mAll};
    QTest::newRow("at the limit, nothing selected") << 3 << -1 << QStringList{all} << QStringList{mAll};
}

void TestListPage::buttonsAndMenuFollowCountAndSelection()
{
    QFETCH(int, rows);
    QFETCH(int, selected);
    // The limit is 3 in every data row, so three filled rows put the page exactly at the limit.
    TestPage page(3);
    fill(page.model, rows);
    if (selected >= 0)
        page.select(selected);
    QTEST(page.enabledButtons(), "buttons");
    QTEST(page.menuEntries(), "menu");
}

// From 2 rows, the click adds the third row without a warning, and reaching the limit disables
// Add. The slots called next bypass the disabled button. Both warn, including Copy with no row
// selected, so the limit is checked before the current row.
void TestListPage::addAtTheLimitWarnsAndAddsNothing()
{
    TestPage page(3);
    fill(page.model, 2);
    MessageBoxWatcher watcher;
    page.addButton()->click();
    QCOMPARE(page.model.rowCount(), 3);
    QCOMPARE(watcher.count(), 0);
    QVERIFY(!page.addButton()->isEnabled());

    // A stale button (a load does not run the count slot) still meets the limit.
    page.Action_Add();
    page.Action_Copy();
    QCOMPARE(page.model.rowCount(), 3);
    QCOMPARE(watcher.count(), 2);
    for (const MessageBoxWatcher::Box &box : watcher.boxes()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QCOMPARE(box.text, QStringLiteral("Достигнуто максимальное количество строк"));
    }
}

// The copy lands at the end (index 3) and its name reads back empty, while row 1 stays current and
// selected.
void TestListPage::copyAppendsAndKeepsTheCurrentRow()
{
    TestPage page(4);
    fill(page.model, 3);
    page.select(1);
    page.copyButton()->click();
    QCOMPARE(page.model.rowCount(), 4);
    QCOMPARE(page.model.data(page.model.index(3, ColName), Qt::EditRole).toString(), QString());
    QCOMPARE(page.currentRow(), 1);
    QVERIFY(page.hasSelection());
}

// The panel log is cleared first so only refreshes caused by the delete are checked. Its last
// entry must be the new current row, or -1 when nothing is selected. Delete all then leaves 0
// rows, shows -1 and enables only Add.
void TestListPage::deleteReselectsAndRefreshesThePanel()
{
    TestPage page(4);
    fill(page.model, 3);
    page.select(2);
    page.shown.clear();
    page.deleteButton()->click();
    QCOMPARE(page.model.rowCount(), 2);
    QVERIFY(!page.shown.isEmpty());
    QCOMPARE(page.shown.last(), page.hasSelection() ? page.currentRow() : -1);

    page.deleteAllButton()->click();
    QCOMPARE(page.model.rowCount(), 0);
    QCOMPARE(page.shown.last(), -1);
    QCOMPARE(page.enabledButtons(), QStringList{QStringLiteral("Добавить")});
}

// Both counts stay below the limit, so with no current row Copy and Delete return silently and
// leave both rows in place.
void TestListPage::commandsWithoutACurrentRowDoNothing()
{
    TestPage page(4);
    fill(page.model, 2);
    page.Action_Copy();
    page.Action_Del();
    QCOMPARE(page.model.rowCount(), 2);
}

// exec() blocks, so the closing timer is armed before each call. The foreign QListView and nullptr
// return without opening a menu, and the 100 ms wait lets the 50 ms timer fire and find no popup.
// For the page's own view, exec() returns only after the timer closes the menu, so opened is
// already 1.
void TestListPage::menuOpensOnlyForThePagesKindOfView()
{
    TestPage page(4);
    page.view.show();
    int opened = 0;
    // Closes the menu that exec() shows; without one, the timer finds nothing.
    auto closeMenuSoon = [&] {
        QTimer::singleShot(50, [&] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                ++opened;
                menu->close();
            }
        });
    };
    QListView otherKind;
    closeMenuSoon();
    page.menuFrom(&otherKind, QPoint(1, 1));
    page.menuFrom(nullptr, QPoint(1, 1));
    QTest::qWait(100);
    QCOMPARE(opened, 0);

    closeMenuSoon();
    page.menuFrom(&page.view, QPoint(1, 1));
    QCOMPARE(opened, 1);
}

QTEST_MAIN(TestListPage)
#include "tst_listpage.moc"
#include "moc_tst_editing_fixture.cpp"
