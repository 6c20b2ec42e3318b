// The receive-group and one-touch pages in the main window: their commands, the links between
// their tables and the address books, and a station round trip of what they edit.

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentReceivGroups.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_FastClickActionModel.h"
#include "contacts/_GroupContactsModel.h"
#include "contacts/_ListReceivGroupsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "contacts/_TextMessagesModel.h"
#include "core/RadioConfig.h"
#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ContactsParametr.h"
#include "ui/_ExContactsParametr.h"
#include "ui/_FastActionParametr.h"
#include "ui/_GroupContactsParametr.h"
#include "ui/_TextMessagesParametr.h"

#include <QAction>
#include <QGroupBox>
#include <QToolButton>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

using Members = std::vector<uchar>;

// Returns the data of the first logged write to the given block number, or an empty array when the
// simulator logged none; the caller clears the log before writing so only the write under test is
// found.
QByteArray writtenBlock(StationSimulator &sim, int block)
{
    for (const SimBlockStation::BlockWrite &w : sim.blocks().writes())
        if (w.block == block)
            return w.data;
    return QByteArray();
}

// Fills a throwaway menu through the page's own fillContextMenu and returns the action texts in
// order, so the commands a page offers can be compared as a plain string list.
QStringList menuOf(ListPageBase *page)
{
    QMenu menu;
    page->fillContextMenu(menu);
    QStringList texts;
    for (QAction *a : menu.actions())
        texts << a->text();
    return texts;
}

} // namespace

// Each test gets a fresh station from init and loses it in cleanup, so edits made in one test
// never reach the next.
class TestContactListPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blocksHaveTheirModels();
    void groupPanelFollowsTheHighlightedGroup();
    void groupPageCommandsAndLimit();
    void tablesFollowTheAddressBooksAndMessages();
    void columnWidthsGoToTheirSections();
    void stationReceivesTheEditedGroupsMessagesAndActions();

private:
    // These accessors reach into the window built by init and are valid only between init and
    // cleanup.
    MyUi_MainWindow *ui() const { return station->window->uiObject(); }
    _GroupContactsParametr *groupPage() const { return ui()->groupContactsParametr.data(); }
    _FastActionParametr *actionPage() const { return ui()->fastActionParametr.data(); }
    _ContactsModel *contacts() const { return ui()->contactsParametr->contactsModel(); }
    // Reads the station's configuration into the window, expects exactly one success box, then
    // empties the box log so later count checks start from zero.
    void readSmallConfiguration();

    // Owns the simulator, the window and the log of message boxes shown.
    std::unique_ptr<StationWindow> station;
};

void TestContactListPages::init()
{
    station = std::make_unique<StationWindow>(false);
    // The station holds the small configuration, but the window's tables stay empty until a test
    // reads it; groupPageCommandsAndLimit depends on that empty start.
    ConfigFixture::load(station->sim, ConfigFixture::stationBlocks(ConfigFixture::small()), 0);
    station->buildWindow();
}

void TestContactListPages::cleanup()
{
    // Destroys the window and simulator before the next init builds new ones.
    station.reset();
}

void TestContactListPages::readSmallConfiguration()
{
    station->window->on_action_read_triggered();
    QCOMPARE(station->boxes.count(), 1);
    QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Данные успешно считаны"));
    station->boxes.clear();
}

// getModels must hand back the very model object each page shows, because loading and storing go
// through this map; a separate instance would be filled while the page stayed unchanged.
void TestContactListPages::blocksHaveTheirModels()
{
    BlockModels models;
    ui()->getModels(models);
    QCOMPARE(models.at(Block::ReceivGroups), groupPage()->model());
    QCOMPARE(models.at(Block::TextMessages), ui()->textMessagesParametr->model());
    QCOMPARE(models.at(Block::FastClickAction), actionPage()->model());
}

void TestContactListPages::groupPanelFollowsTheHighlightedGroup()
{
    // Contacts of the small configuration: 0, 1, 2 group contacts, 3 individual; groups {0, 1}, {1, 2}.
    readSmallConfiguration();
    _ReceivGroupsModel *groups = groupPage()->model();
    _CurrentReceivGroups *panel = groupPage()->panel();
    QListView *list = groupPage()->view();
    ui()->tabButtons[9]->click();
    // Mouse clicks and visualRect need a shown, exposed window with a laid-out viewport.
    station->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(station->window.get()));
    // With no group highlighted yet, the member panel stays hidden.
    QVERIFY(!panel->container()->isVisible());

    // The click lands on the centre of row 0's rectangle, so selection goes through the view just
    // as a user's would, and the panel shows that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(groups->index(0, 0)).center());
    QCOMPARE(panel->shownRow(), 0);
    QVERIFY(panel->container()->isVisible());
    // The keyboard moves the highlight, and the panel with it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(panel->shownRow(), 1);
    // Row 1 is the group {1, 2}, so its member list shows two rows.
    QCOMPARE(panel->memberList()->rowCount(), 2);

    // "<< Добавить" adds to the highlighted group; "Удалить" removes the highlighted group.
    groups->setData(groups->index(1, 0), 1, ListTextRole);
    panel->addressBookView()->selectionModel()->setCurrentIndex(panel->addressBook()->index(1, 0),
                                                                 QItemSelectionModel::ClearAndSelect);
    panel->addButton()->click();
    QCOMPARE(groups->members(1), (Members{2, 1}));
    QCOMPARE(groups->members(0), (Members{0, 1}));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(panel->shownRow(), 0);
    // Delete acts on the highlighted row 0, so the former group 1 moves up to row 0 and keeps its
    // members.
    groupPage()->deleteButton()->click();
    QCOMPARE(groups->rowCount(), 1);
    QCOMPARE(groups->members(0), (Members{2, 1}));
    QCOMPARE(station->boxes.count(), 0);
}

// Starts from the empty tables left by init: with no groups the menu offers only the add command.
void TestContactListPages::groupPageCommandsAndLimit()
{
    _GroupContactsParametr *page = groupPage();
    _ReceivGroupsModel *groups = page->model();
    QCOMPARE(menuOf(page), QStringList{"Добавить группу"});
    page->addButton()->click();
    page->addButton()->click();
    // Row 1 is made empty here; row 0 survives the following delete-empty, which leaves one row.
    groups->setData(groups->index(1, 0), 0, RawValueRole);
    QCOMPARE(menuOf(page), (QStringList{"Добавить группу", "Удалить пустые группы", "Очистить список"}));
    QVERIFY(page->deleteEmptyButton()->isEnabled());
    page->deleteEmptyButton()->click();
    QCOMPARE(groups->rowCount(), 1);
    page->deleteEmptyButton()->click(); // nothing empty: nothing happens
    QCOMPARE(groups->rowCount(), 1);

    // At 100 groups the add button turns itself off.
    while (groups->rowCount() < 100)
        page->addButton()->click();
    QVERIFY(!page->addButton()->isEnabled());
    // Calling the slot directly gets past the disabled button, so the page itself must refuse the
    // new group and show the error box.
    page->Action_Add_Group_Contacts();
    QCOMPARE(groups->rowCount(), 100);
    QCOMPARE(station->boxes.count(), 1);
    QCOMPARE(station->boxes.boxes().first().title, QStringLiteral("Ошибка"));
    QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Достигнуто максимальное количество групп контактов"));

    page->view()->selectionModel()->setCurrentIndex(groups->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // Copying a group at the limit is refused the same way, adding a second box.
    page->Action_Create_Copy_Group_Contacts();
    QCOMPARE(station->boxes.count(), 2);
    page->deleteAllButton()->click();
    QCOMPARE(groups->rowCount(), 0);
    // After clearing, the panel shows no row, which it reports as -1.
    QCOMPARE(page->panel()->shownRow(), -1);
}

void TestContactListPages::tablesFollowTheAddressBooksAndMessages()
{
    readSmallConfiguration();
    _FastClickActionModel *actions = actionPage()->model();
    // Targets start with the off entry, then every contact with the "АК:" prefix, then every Tier
    // III contact with "ТК:"; messages are listed by number after the off entry.
    QCOMPARE(actions->callTargetList(),
             (QStringList{"Откл.", "АК:Абонент 0", "АК:Абонент 1", "АК:Абонент 2", "АК:Абонент 3", "ТК:Т0", "ТК:Т1"}));
    QCOMPARE(actions->messageList(), (QStringList{"Откл.", "1", "2"}));
    // The panel's address book lists only the three group contacts, not the individual contact 3.
    QCOMPARE(groupPage()->panel()->addressBook()->rowCount(), 3);

    // Removing contact 0 renumbers every reference: group 0 drops it and keeps contact 1 as the
    // new 0, and the book shrinks to two rows.
    contacts()->removeRows(0, 1);
    QCOMPARE(groupPage()->model()->members(0), Members{0});
    QCOMPARE(groupPage()->panel()->addressBook()->rowCount(), 2);
    // Action row 0 ends with the cleared reference, and row 1's reference moves one row down to
    // contact row 0.
    QCOMPARE(actions->rowAt(0)->contact.value(), quint16(0xFF00));
    QCOMPARE(actions->rowAt(1)->contact.value(), quint16(0x0000));

    // Removing both Tier III rows empties the list that names them.
    ui()->exContactsParametr->extendetContactsModel()->removeRows(0, 2);
    QCOMPARE(actions->tier3List(), QStringList());
    // A new message row appears at once in the action page's message list under the next number.
    ui()->textMessagesParametr->model()->appendRow();
    QCOMPARE(actions->messageList(), (QStringList{"Откл.", "1", "2", "3"}));
}

// Each section key is checked with a following NUL byte, so a key that is only the start of a
// longer one does not count; the sections must also come in the order ContactGroups, TextMessage,
// ActionPress.
void TestContactListPages::columnWidthsGoToTheirSections()
{
    QByteArray content;
    QVERIFY(ui()->buildSettings(content));
    for (const char *key : {"ContactGroups", "ActionPress", "TextMessage"})
        QVERIFY2(content.contains(QByteArray(key) + '\0'), key);
    QVERIFY(content.contains(QByteArray("Column_DMRID")));
    QVERIFY(content.indexOf("ContactGroups") < content.indexOf("TextMessage"));
    QVERIFY(content.indexOf("TextMessage") < content.indexOf("ActionPress"));
}

void TestContactListPages::stationReceivesTheEditedGroupsMessagesAndActions()
{
    readSmallConfiguration();
    // A group loses a member, a message is rewritten, a call becomes a message.
    _ReceivGroupsModel *groups = groupPage()->model();
    // Removes a member from group 0 through the list-text role.
    QVERIFY(groups->setData(groups->index(0, 0), 0, ListTextRole));
    _TextMessagesModel *messages = ui()->textMessagesParametr->model();
    messages->setData(messages->index(1, 0), QStringLiteral("Сбор в 9:00"));
    _FastClickActionModel *actions = actionPage()->model();
    // The value must pass checkEditValue before it is set, as an editor would require.
    QVERIFY(actions->checkEditValue(actions->index(1, 0), 2, Qt::EditRole));
    actions->setData(actions->index(1, 0), 2);
    actions->setData(actions->index(1, 2), 2);

    // Clearing the log lets writtenBlock find the blocks of this write and not those of the
    // earlier read.
    station->sim.blocks().clearLog();
    station->window->on_action_write_triggered();
    QCOMPARE(station->boxes.count(), 1);
    QCOMPARE(station->boxes.boxes().first().text, QStringLiteral("Данные успешно записаны"));

    // Blocks are compared as hex text so a failure prints both sides readably.
    QCOMPARE(writtenBlock(station->sim, 7).toHex(), QByteArray("0000" "02" "0101" "020102"));
    // These two byte runs are the two messages as written, the second being the rewritten one.
    const QByteArray first = QByteArray::fromHex("0c00") + QByteArray::fromHex("1004").repeated(12);
    const QByteArray second = QByteArray::fromHex("0b00 2104 3104 3e04 4004 2000 3204 2000 3900 3a00 3000 3000");
    QCOMPARE(writtenBlock(station->sim, 13).toHex(), (QByteArray::fromHex("000002") + first + second).toHex());
    QCOMPARE(writtenBlock(station->sim, 14).toHex(), QByteArray("0000" "03" "000000ff" "02000101" "02000200"));
}

QTEST_MAIN(TestContactListPages)
#include "tst_contactlistpages.moc"
