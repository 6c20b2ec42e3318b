// The page "Контакты" with its two address-book tabs: limits, commands, buttons and menus, a
// file load into both tables and a station round trip with an edited contact.

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentContact.h"
#include "contacts/_CurrentExtendetContact.h"
#include "contacts/_ExtendetContactsModel.h"
#include "core/ConfigFile.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "sim/StationSimulator.h"
#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ContactsParametr.h"
#include "ui/_ExContactsParametr.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// Each value is both a selector for tab() and the index of that tab in contactsTabs, which
// pageHoldsBothTabs relies on when it calls tabs->widget(which), so the order here must match the
// tab order.
enum Tab { ContactsTab, TierTab };

// One tab's page with its table, whichever book it holds.
struct PageUnderTest {
    // The page is held through its base type, so buttons, context menu, current row and owner
    // window are checked the same way on both tabs. Only tab() fills these fields; a
    // default-constructed value has null pointers and empty functions.
    ListPageBase *page = nullptr;
    ListModelBase *model = nullptr;
    QTableView *view = nullptr;
    DetailPanelBase *panel = nullptr;
    // Each function wraps one of the page's own action slots, so a call runs the same code a
    // button or menu entry would, including the row limit check and its warning box.
    std::function<void()> add, copy, remove, removeAll;

    // Makes the row current and selected through the view's selection model, so the page and panel
    // react as they would to a click. ClearAndSelect drops any earlier selection, and the row must
    // be below rowCount or the index is invalid.
    void select(int row) const
    {
        view->selectionModel()->setCurrentIndex(model->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Counts from the current rowCount, so fill(4) on a table of 3 rows adds one row, and a table
    // already at or above the target is left alone. Each row goes through add(), so fill(100)
    // reaches the limit without raising a warning.
    void fill(int rows) const
    {
        for (int i = model->rowCount(); i < rows; ++i)
            add();
    }
    // Checks the buttons in the fixed order add, copy, delete, delete all, so expected lists must
    // use that order as well as the right members.
    QStringList enabledButtons() const
    {
        QStringList names;
        for (QPushButton *b : {page->addButton(), page->copyButton(), page->deleteButton(), page->deleteAllButton()})
            if (b->isEnabled())
                names << b->text();
        return names;
    }
    // A throwaway menu on the stack is filled by the page and read back, so the entries reflect
    // the page's state at the moment of the call and nothing is shown.
    QStringList menuEntries() const
    {
        QMenu menu;
        page->fillContextMenu(menu);
        QStringList texts;
        for (QAction *a : menu.actions())
            texts << a->text();
        return texts;
    }
};

// Reads column 0 with the default role, which holds the row's name in both models.
QString nameAt(const QAbstractItemModel *m, int row)
{
    return m->data(m->index(row, 0)).toString();
}

} // namespace

class TestContactsPage : public QObject
{
    Q_OBJECT

private slots:
    // The watcher exists before the window is built, and clear() then drops any boxes from
    // construction, so each test starts counting at zero.
    void init();
    void cleanup();

    void pageHoldsBothTabs();
    void limitOfAHundredRows_data();
    void limitOfAHundredRows();
    void copyAppendsAnUnnamedRowAndKeepsTheCurrentOne_data() { tabs_data(); }
    void copyAppendsAnUnnamedRowAndKeepsTheCurrentOne();
    void deleteReselectsAndRefreshesThePanel_data() { tabs_data(); }
    void deleteReselectsAndRefreshesThePanel();
    void buttonsAndMenuFollowCountAndSelection_data();
    void buttonsAndMenuFollowCountAndSelection();
    void fileLoadFillsBothTablesAndSaveKeepsThem();
    void stationReadEditWriteSendsBothBooks();

private:
    void tabs_data();
    PageUnderTest tab(int which) const;
    MyUi_MainWindow *ui() const { return window->uiObject(); }

    std::unique_ptr<ScopedWorkDir> dir;
    std::unique_ptr<MessageBoxWatcher> watcher;
    std::unique_ptr<MainWindow> window;
};

void TestContactsPage::init()
{
    dir = std::make_unique<ScopedWorkDir>();
    watcher = std::make_unique<MessageBoxWatcher>();
    window = std::make_unique<MainWindow>();
    watcher->clear();
}

// Releases in reverse order of init(), so the window goes before the watcher that records its
// boxes and before the work directory.
void TestContactsPage::cleanup()
{
    window.reset();
    watcher.reset();
    dir.reset();
}

// One row per tab, so every data-driven test runs once against each address book.
void TestContactsPage::tabs_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("contacts") << int(ContactsTab);
    QTest::newRow("tier III contacts") << int(TierTab);
}

// The two pages have different classes, model getters and slot names; this maps both onto the same
// PageUnderTest shape. Any value other than ContactsTab yields the tier tab.
PageUnderTest TestContactsPage::tab(int which) const
{
    PageUnderTest t;
    if (which == ContactsTab) {
        _ContactsParametr *p = ui()->contactsParametr.data();
        t = {p, p->contactsModel(), p->tableView(), p->contactPanel(),
             [p] { p->Action_Add_Contact(); }, [p] { p->Action_Create_Copy_Contact(); },
             [p] { p->Action_Del_Contact(); }, [p] { p->Action_Del_All_Contact(); }};
    } else {
        _ExContactsParametr *p = ui()->exContactsParametr.data();
        t = {p, p->extendetContactsModel(), p->tableView(), p->extendetContactPanel(),
             [p] { p->Action_Add_Ext_Contact(); }, [p] { p->Action_Create_Copy_Ext_Contact(); },
             [p] { p->Action_Del_Ext_Contact(); }, [p] { p->Action_Del_All_Ext_Contact(); }};
    }
    return t;
}

void TestContactsPage::pageHoldsBothTabs()
{
    QCOMPARE(ui()->pageStack->indexOf(ui()->pageContacts), 8);
    QTabWidget *tabs = ui()->contactsTabs;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Контакты"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Контакты Tier3"));
    QCOMPARE(tabs->currentIndex(), 0);
    for (int which : {int(ContactsTab), int(TierTab)}) {
        const PageUnderTest t = tab(which);
        // Here which is used as the tab index, not only as the selector for tab().
        QVERIFY(tabs->widget(which)->isAncestorOf(t.view));
        QCOMPARE(t.view->model(), t.model);
        QCOMPARE(t.view->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(t.view->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(t.panel->container()->maximumWidth(), 250);
        QCOMPARE(t.page->ownerWindow(), window.get());
        QCOMPARE(t.enabledButtons(), QStringList{QStringLiteral("Добавить")});
    }
}

void TestContactsPage::limitOfAHundredRows_data()
{
    tabs_data();
}

// fill(99) and one more add reach 100 rows with no box. With row 5 selected, add and copy then
// drop out of both the buttons and the menu, while delete and delete all stay.
void TestContactsPage::limitOfAHundredRows()
{
    QFETCH(int, which);
    const PageUnderTest t = tab(which);
    t.fill(99);
    t.select(5);
    t.add();
    QCOMPARE(t.model->rowCount(), 100);
    QCOMPARE(watcher->count(), 0);
    QCOMPARE(t.enabledButtons(), (QStringList{QStringLiteral("Удалить"), QStringLiteral("Удалить все")}));
    QCOMPARE(t.menuEntries(), (QStringList{QStringLiteral("Удалить выбранный ряд"), QStringLiteral("Очистить список")}));

    // The slots are called directly rather than through the disabled buttons, so the limit check
    // inside them is what is tested. Each call must raise exactly one warning parented to the main
    // window and leave the count at 100.
    t.add();
    t.copy();
    QCOMPARE(t.model->rowCount(), 100);
    QCOMPARE(watcher->count(), 2);
    for (const MessageBoxWatcher::Box &box : watcher->boxes()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QCOMPARE(box.text, QStringLiteral("Достигнуто максимальное количество контактов"));
        QCOMPARE(box.parent, window.get());
    }
}

// Row 2 of 4 is filled and copied. The copy lands at the end as row 4 with an empty name and the
// same columns 1 and 2, while the current row, the selection and the panel stay on row 2.
void TestContactsPage::copyAppendsAnUnnamedRowAndKeepsTheCurrentOne()
{
    QFETCH(int, which);
    const PageUnderTest t = tab(which);
    t.fill(4);
    t.model->setData(t.model->index(2, 0), QStringLiteral("Иванов"));
    t.model->setData(t.model->index(2, 1), 1);
    // Column 2 takes a number on the contacts tab and a string on the tier tab.
    t.model->setData(t.model->index(2, 2), which == ContactsTab ? QVariant(4321) : QVariant("777"));
    t.select(2);
    t.copy();
    QCOMPARE(t.model->rowCount(), 5);
    QCOMPARE(nameAt(t.model, 4), QString());
    QCOMPARE(t.model->data(t.model->index(4, 1)), t.model->data(t.model->index(2, 1)));
    QCOMPARE(t.model->data(t.model->index(4, 2)), t.model->data(t.model->index(2, 2)));
    QCOMPARE(t.page->currentRow(), 2);
    QVERIFY(t.page->hasSelection());
    QCOMPARE(t.panel->shownRow(), 2);
}

void TestContactsPage::deleteReselectsAndRefreshesThePanel()
{
    QFETCH(int, which);
    const PageUnderTest t = tab(which);
    t.fill(3);
    for (int r = 0; r < 3; ++r)
        t.model->setData(t.model->index(r, 0), QStringLiteral("Ряд %1").arg(r));
    t.select(1);
    QCOMPARE(t.panel->shownRow(), 1);
    // With rows named 0 to 2, deleting row 1 moves the last row up to index 1. Which row ends up
    // selected is left open; only the agreement between panel and view is required.
    t.remove();
    QCOMPARE(t.model->rowCount(), 2);
    QCOMPARE(nameAt(t.model, 1), QStringLiteral("Ряд 2"));
    // The panel shows what the view has selected now, or nothing.
    const int shown = t.page->hasSelection() ? t.page->currentRow() : -1;
    QCOMPARE(t.panel->shownRow(), shown);

    // After clearing, the panel shows no row, has an empty title and a disabled apply button, and
    // only add stays enabled.
    t.removeAll();
    QCOMPARE(t.model->rowCount(), 0);
    QCOMPARE(t.panel->shownRow(), -1);
    QCOMPARE(t.panel->container()->title(), QString());
    QVERIFY(!t.panel->applyButton()->isEnabled());
    QCOMPARE(t.enabledButtons(), QStringList{QStringLiteral("Добавить")});
    QCOMPARE(watcher->count(), 0);
}

// Five states per tab. Add needs fewer than 100 rows, copy needs a selection and room for one more
// row, delete needs a selection, and delete all needs any row. For example, 100 rows with row 99
// selected leaves delete and delete all. Menu entries follow the same rule in the same order.
void TestContactsPage::buttonsAndMenuFollowCountAndSelection_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selected"); // -1: nothing
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("menu");
    const QString add = QStringLiteral("Добавить"), copy = QStringLiteral("Копировать"),
                  del = QStringLiteral("Удалить"), all = QStringLiteral("Удалить все");
    const QString mAdd = QStringLiteral("Добавить ряд"), mCopy = QStringLiteral("Создать копию ряда"),
                  mDel = QStringLiteral("Удалить выбранный ряд"), mAll = QStringLiteral("Очистить список");
    for (int which : {int(ContactsTab), int(TierTab)}) {
        // The prefix keeps the ten row names distinct across the two tabs.
        const QString b = which == ContactsTab ? "contacts: " : "tier: ";
        QTest::newRow(qPrintable(b + "empty")) << which << 0 << -1 << QStringList{add} << QStringList{mAdd};
        QTest::newRow(qPrintable(b + "rows, none selected"))
            << which << 3 << -1 << QStringList{add, all} << QStringList{mAdd, mAll};
        QTest::newRow(qPrintable(b + "a row selected"))
            << which << 3 << 1 << QStringList{add, copy, del, all} << QStringList{mAdd, mCopy, mDel, mAll};
        QTest::newRow(qPrintable(b + "at the limit, none selected"))
            << which << 100 << -1 << QStringList{all} << QStringList{mAll};
        QTest::newRow(qPrintable(b + "at the limit, a row selected"))
            << which << 100 << 99 << QStringList{del, all} << QStringList{mDel, mAll};
    }
}

void TestContactsPage::buttonsAndMenuFollowCountAndSelection()
{
    QFETCH(int, which);
    QFETCH(int, rows);
    QFETCH(int, selected);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, menu);
    const PageUnderTest t = tab(which);
    t.fill(rows);
    if (selected >= 0)
        t.select(selected);
    QCOMPARE(t.enabledButtons(), buttons);
    QCOMPARE(t.menuEntries(), menu);
}

void TestContactsPage::fileLoadFillsBothTablesAndSaveKeepsThem()
{
    RadioConfig config = ConfigFixture::small();
    config.contacts.entries[1].name = QStringLiteral("Дежурный");
    config.extendetContacts.entries[1] = {QStringLiteral("Сервер"), 5, QStringLiteral("2001:db8:0:0:0:0:0:1")};
    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(config);
    std::vector<EncodedBlock> encoded;
    for (const QByteArray &b : blocks)
        encoded.push_back({b.size() >= 2 ? quint16(quint8(b[0]) | quint8(b[1]) << 8) : quint16(0), b});
    const QString path = dir->filePath("in.tv520k");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(ConfigFile::write(file, encoded, QString()));
    }
    window->loadConfigFile(path);
    // A load is judged by the boxes it raised, in the watcher's title-and-text summary.
    QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Данные успешно загружены"));

    const PageUnderTest contacts = tab(ContactsTab), tier = tab(TierTab);
    QCOMPARE(contacts.model->rowCount(), config.contacts.count);
    QCOMPARE(nameAt(contacts.model, 1), QStringLiteral("Дежурный"));
    QCOMPARE(contacts.model->data(contacts.model->index(3, 2)).toUInt(), config.contacts.entries[3].dmrId);
    QCOMPARE(tier.model->rowCount(), config.extendetContacts.count);
    QCOMPARE(nameAt(tier.model, 1), QStringLiteral("Сервер"));
    // The tier model shows the type as text in column 1 rather than as the stored number 5.
    QCOMPARE(tier.model->data(tier.model->index(1, 1)).toString(), QStringLiteral("IP6"));
    QCOMPARE(tier.model->data(tier.model->index(1, 2)).toString(), QStringLiteral("2001:db8:0:0:0:0:0:1"));

    // An edit made in the table goes into the next saved file.
    contacts.model->setData(contacts.model->index(0, 0), QStringLiteral("Правка"));
    // Entry 0 gets type 5, which must show up in the saved file.
    tier.model->setData(tier.model->index(0, 1), 5);
    watcher->clear();
    const QString out = dir->filePath("out.tv520k");
    window->saveConfigFile(out);
    // A successful save raises no box at all.
    QCOMPARE(watcher->summary(), QString());
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    ListVersionBlocks table;
    std::vector<QByteArray> read;
    QString version;
    // read fills the version table, the block list and the version string. The blocks are then
    // indexed by Block values.
    QVERIFY(ConfigFile::read(saved, table, read, version));
    RadioConfig back;
    // decodeBlock reports success as 0.
    QCOMPARE(int(back.decodeBlock(Block::Contacts, read[Block::Contacts])), 0);
    QCOMPARE(int(back.decodeBlock(Block::ExtendetContacts, read[Block::ExtendetContacts])), 0);
    QCOMPARE(back.contacts.count, config.contacts.count);
    // Names travel padded with NULs.
    QCOMPARE(back.contacts.entries[0].name.remove(QChar(0)), QStringLiteral("Правка"));
    QCOMPARE(back.contacts.entries[1].name.remove(QChar(0)), QStringLiteral("Дежурный"));
    QCOMPARE(int(back.extendetContacts.entries[0].type), 5);
    QCOMPARE(back.extendetContacts.entries[1].address, QStringLiteral("2001:db8:0:0:0:0:0:1"));
}

void TestContactsPage::stationReadEditWriteSendsBothBooks()
{
    // StationWindow builds its own main window and records its own boxes, so the fixture's window
    // and watcher are released first.
    window.reset();
    watcher.reset(); // the station window records its own boxes
    StationWindow station(false);
    const RadioConfig config = ConfigFixture::small();
    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(config);
    // The simulator is loaded before the window is built and the read is triggered, so the read
    // returns these blocks.
    ConfigFixture::load(station.sim, blocks, 0);
    station.buildWindow();
    MainWindow *w = station.window.get();
    w->on_action_read_triggered();
    QCOMPARE(station.boxes.summary(), QStringLiteral("[Чтение данных] Данные успешно считаны"));

    // The user picks contact 2 in the table, renames it and gives it another ID in the panel.
    _ContactsParametr *page = w->uiObject()->contactsParametr.data();
    page->tableView()->selectionModel()->setCurrentIndex(page->contactsModel()->index(2, 0),
                                                         QItemSelectionModel::ClearAndSelect);
    _CurrentContact *panel = page->contactPanel();
    QCOMPARE(panel->nameEdit->text(), config.contacts.entries[2].name);
    // The name carries trailing spaces, and the expected block uses the name without them, so
    // apply or write must strip them before sending.
    panel->nameEdit->setText(QStringLiteral("Диспетчер  "));
    panel->dmrIdSpin->setValue(777777);
    panel->applyButton()->click();

    station.boxes.clear();
    // Clearing the log leaves only the blocks sent by the coming write in writes().
    station.sim.blocks().clearLog();
    w->on_action_write_triggered();
    QCOMPARE(station.boxes.summary(), QStringLiteral("[Запись данных] Данные успешно записаны"));
    QByteArray contacts, tier;
    // If a block is written more than once, the last write is kept. If it is never written, its
    // array stays empty and the comparison below fails.
    for (const SimBlockStation::BlockWrite &write : station.sim.blocks().writes()) {
        if (write.block == Block::Contacts)
            contacts = write.data;
        if (write.block == Block::ExtendetContacts)
            tier = write.data;
    }
    RadioConfig expected = config;
    expected.contacts.entries[2].name = QStringLiteral("Диспетчер");
    expected.contacts.entries[2].dmrId = 777777;
    QByteArray expectedContacts;
    // The expected contacts block is encoded from the original config plus the two panel edits.
    // The tier block was not edited, so it must match the original station block byte for byte.
    QCOMPARE(int(expected.encodeBlock(Block::Contacts, 1, expectedContacts)), 0);
    QCOMPARE(contacts.toHex(), expectedContacts.toHex());
    QCOMPARE(tier.toHex(), blocks[Block::ExtendetContacts].toHex());
}

QTEST_MAIN(TestContactsPage)
#include "tst_contacts_page.moc"
