// The receive-group panel: its address book of group contacts, its member list and the
// "<< Добавить" / ">> Удалить" commands.

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentReceivGroups.h"
#include "contacts/_GroupContactsModel.h"
#include "contacts/_ListReceivGroupsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

using Members = std::vector<uchar>;

// Contact i gets DMR ID 1000 + i, so the third entry (index 2) shows as 1002 in the mirror lines.
ContactsArea contactsArea(const QList<QPair<QString, int>> &list)
{
    ContactsArea area;
    area.count = list.size();
    for (int i = 0; i < list.size(); ++i) {
        area.entries[size_t(i)].name = list[i].first;
        area.entries[size_t(i)].type = quint8(list[i].second);
        area.entries[size_t(i)].dmrId = quint32(1000 + i);
    }
    return area;
}

// Loading inside beginReset/endReset makes the address book and its mirror see a single model
// reset.
void load(_ContactsModel &contacts, const ContactsArea &area)
{
    contacts.beginReset();
    contacts.loadFromConfig(area);
    contacts.endReset();
}

// The mirror as (header, name, DMR ID) lines.
QStringList mirror(const _GroupContactsModel &book)
{
    // The vertical header is the contact's 1-based row in the full address book, not the row in
    // the mirror, so gaps show where other contacts sit.
    QStringList lines;
    for (int r = 0; r < book.rowCount(); ++r)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(book.headerData(r, Qt::Vertical).toString(), book.data(book.index(r, 0)).toString(),
                          book.data(book.index(r, 1)).toString());
    return lines;
}

// What the mirror must hold: the group contacts of the address book, numbered as there.
QStringList groupContactsOf(const _ContactsModel &contacts)
{
    // Type 0 marks a group contact. Numbering by r + 1 matches the vertical header that mirror
    // reads.
    QStringList lines;
    for (int r = 0; r < contacts.rowCount(); ++r)
        if (contacts.data(contacts.index(r, 1), RawValueRole).toInt() == 0)
            lines << QStringLiteral("%1 %2 %3")
                         .arg(r + 1)
                         .arg(contacts.data(contacts.index(r, 0), Qt::EditRole).toString(),
                              contacts.data(contacts.index(r, 2), Qt::EditRole).toString());
    return lines;
}

QStringList lines(const QAbstractItemModel &list)
{
    QStringList texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts << list.data(list.index(r, 0)).toString();
    return texts;
}

} // namespace

// Each test gets fresh models and a fresh panel from init, so tests do not share contacts or
// groups.
class TestGroupPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Address book
    void addressBookListsOnlyGroupContacts();
    void addressBookFollowsAppendedContacts();
    void addressBookFollowsRemovedContacts();
    void addressBookFollowsTypeChangesAndRenames();
    void addressBookStaysTheGroupContactsThroughAnyEdits();
    void addressBookColumns();

    // Panel
    void panelIsHiddenUntilAGroupIsSelected();
    void addingTheEntryNumberedFiveAddsContactFour();
    void addingAMemberTwiceIsRefused();
    void fullGroupDisablesAdd();
    void namelessContactIsNotAdded();
    void nothingSelectedSaysSo();
    void memberLinesFollowRenamesAndTypeChanges();
    void reselectingAGroupListsItsMembersAgain();
    void loadHidesThePanel();
    void panelFollowsGroupsRemovedAboveIt();

private:
    void select(QAbstractItemView *view, int row);
    void loadGroups(const QList<Members> &lists);
    Members members(int group) const { return groups->members(group); }

    // Parent of the group box, models and panel. It is reset last in cleanup, after the objects it
    // parents have been deleted, so none of them is deleted twice.
    std::unique_ptr<QWidget> owner;
    QGroupBox *box = nullptr;
    std::unique_ptr<_ContactsModel> contacts;
    std::unique_ptr<_ReceivGroupsModel> groups;
    // Shared because attachPanel takes the panel as a shared pointer.
    QSharedPointer<_CurrentReceivGroups> panel;
    std::unique_ptr<MessageBoxWatcher> boxes;
};

void TestGroupPanel::init()
{
    owner = std::make_unique<QWidget>();
    box = new QGroupBox(owner.get());
    contacts = std::make_unique<_ContactsModel>(owner.get());
    groups = std::make_unique<_ReceivGroupsModel>(owner.get());
    // The panel shows and hides box, which starts hidden.
    panel.reset(new _CurrentReceivGroups(owner.get(), box));
    groups->attachPanel(panel);
    groups->setContactsModel(contacts.get());
    panel->setContactsModel(contacts.get());
    // Address book rows for the panel tests: Г1 (1), Г2 (3), Г3 (5), Г4 (6); И1 and Ш1 are not
    // group contacts.
    load(*contacts, contactsArea({{"Г1", 0}, {"И1", 1}, {"Г2", 0}, {"Ш1", 2}, {"Г3", 0}, {"Г4", 0}}));
    // Created last, so message boxes raised during setup are not counted.
    boxes = std::make_unique<MessageBoxWatcher>();
}

void TestGroupPanel::cleanup()
{
    boxes.reset();
    panel.reset();
    groups.reset();
    contacts.reset();
    owner.reset();
}

// Selects the whole row as the current index, as a click in the view would, which is what the add
// and remove buttons read.
void TestGroupPanel::select(QAbstractItemView *view, int row)
{
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Members are 0-based contact rows, so {2} names Г2, which the panel lists as "3: Г2".
void TestGroupPanel::loadGroups(const QList<Members> &lists)
{
    ReceivGroupsArea area;
    area.count = lists.size();
    for (int g = 0; g < lists.size(); ++g) {
        area.entries[size_t(g)].count = int(lists[g].size());
        std::copy(lists[g].begin(), lists[g].end(), area.entries[size_t(g)].contacts.begin());
    }
    groups->beginReset();
    groups->loadFromConfig(area);
    groups->endReset();
}

// ---- address book -------------------------------------------------------------

void TestGroupPanel::addressBookListsOnlyGroupContacts()
{
    load(*contacts, contactsArea({{"G1", 0}, {"I1", 1}, {"G2", 0}}));
    QCOMPARE(mirror(*panel->addressBook()), (QStringList{"1 G1 1000", "3 G2 1002"}));
}

void TestGroupPanel::addressBookFollowsAppendedContacts()
{
    load(*contacts, contactsArea({{"G1", 0}, {"I1", 1}, {"G2", 0}}));
    _GroupContactsModel *book = panel->addressBook();
    QAbstractItemModelTester tester(book, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(book, &QAbstractItemModel::rowsInserted);
    // A new row has no name and DMR ID 0, so its line is "4  0" with an empty name.
    contacts->appendRow(); // a new contact is a group contact
    QCOMPARE(mirror(*book), (QStringList{"1 G1 1000", "3 G2 1002", "4  0"}));
    QCOMPARE(inserted.count(), 1);
    contacts->appendRow();
    // The second new contact becomes type 1, so the mirror does not gain a row for it.
    contacts->setData(contacts->index(4, 1), 1);
    QCOMPARE(mirror(*book), (QStringList{"1 G1 1000", "3 G2 1002", "4  0"}));
}

void TestGroupPanel::addressBookFollowsRemovedContacts()
{
    load(*contacts, contactsArea({{"G1", 0}, {"I1", 1}, {"G2", 0}}));
    _GroupContactsModel *book = panel->addressBook();
    QAbstractItemModelTester tester(book, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(book, &QAbstractItemModel::rowsRemoved);
    // Removing a non-group contact sends no rowsRemoved but renumbers G2 from 3 to 2.
    contacts->removeRows(1, 1);
    QCOMPARE(mirror(*book), (QStringList{"1 G1 1000", "2 G2 1002"}));
    QCOMPARE(removed.count(), 0);
    // G1 and G2 are adjacent in the mirror, so their removal arrives as one rowsRemoved.
    contacts->removeRows(0, 2);
    QCOMPARE(mirror(*book), QStringList());
    QCOMPARE(removed.count(), 1);
}

void TestGroupPanel::addressBookFollowsTypeChangesAndRenames()
{
    load(*contacts, contactsArea({{"G1", 0}, {"I1", 1}, {"G2", 0}}));
    _GroupContactsModel *book = panel->addressBook();
    QAbstractItemModelTester tester(book, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // I1 becoming type 0 is inserted between G1 and G2, keeping book order.
    contacts->setData(contacts->index(1, 1), 0);
    QCOMPARE(mirror(*book), (QStringList{"1 G1 1000", "2 I1 1001", "3 G2 1002"}));
    contacts->setData(contacts->index(0, 1), 2);
    QCOMPARE(mirror(*book), (QStringList{"2 I1 1001", "3 G2 1002"}));

    QSignalSpy changed(book, &QAbstractItemModel::dataChanged);
    contacts->setData(contacts->index(2, 0), QStringLiteral("Склад"));
    QCOMPARE(mirror(*book), (QStringList{"2 I1 1001", "3 Склад 1002"}));
    // Renaming sends two dataChanged signals, one per column of the mirror row.
    QCOMPARE(changed.count(), 2); // both cells of that entry
    QCOMPARE(changed.at(0).at(0).toModelIndex(), book->index(1, 0));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), book->index(1, 1));
    changed.clear();
    // Setting type 0 on a contact that already has type 0 sends no dataChanged.
    contacts->setData(contacts->index(2, 1), 0); // type 0 to 0
    QCOMPARE(changed.count(), 0);
}

void TestGroupPanel::addressBookStaysTheGroupContactsThroughAnyEdits()
{
    _GroupContactsModel *book = panel->addressBook();
    QAbstractItemModelTester tester(book, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A fixed seed makes the 400 steps repeat exactly on every run.
    QRandomGenerator random(20240611);
    for (int step = 0; step < 400; ++step) {
        const int n = contacts->rowCount();
        const int op = random.bounded(6);
        // When the book is empty, an insert is forced, since every other operation needs an
        // existing row.
        if (op == 0 || n == 0) {
            contacts->insertRows(random.bounded(n + 1), 1 + random.bounded(3));
        } else if (op == 1) {
            const int row = random.bounded(n);
            // The count is capped at n - row so removal never runs past the last row.
            contacts->removeRows(row, 1 + random.bounded(qMin(3, n - row)));
        } else if (op == 2 || op == 3) {
            // Two of the six operations change the type, to 0, 1 or 2, so rows often move in and
            // out of the mirror.
            contacts->setData(contacts->index(random.bounded(n), 1), random.bounded(3));
        } else if (op == 4) {
            contacts->setData(contacts->index(random.bounded(n), 0), QStringLiteral("Имя %1").arg(step));
        } else {
            contacts->setData(contacts->index(random.bounded(n), 2), step);
        }
        // Checked after every step, so the first edit that breaks the mirror is the one reported.
        QCOMPARE(mirror(*book), groupContactsOf(*contacts));
    }
    // A reload after random edits must rebuild the mirror from scratch.
    load(*contacts, contactsArea({{"A", 1}, {"B", 0}}));
    QCOMPARE(mirror(*book), (QStringList{"2 B 1001"}));
}

void TestGroupPanel::addressBookColumns()
{
    _GroupContactsModel *book = panel->addressBook();
    QCOMPARE(book->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Название"));
    QCOMPARE(book->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Идентификатор\nDMR"));
    QCOMPARE(panel->addressBookView()->columnWidth(0), 130);
    QCOMPARE(panel->addressBookView()->columnWidth(1), 120);
    QCOMPARE(book->data(book->index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The mirror refuses edits; names are changed only in the contacts model.
    QVERIFY(!book->setData(book->index(0, 0), QStringLiteral("x")));
    QCOMPARE(int(book->flags(book->index(0, 0))), 161);
    QVERIFY(!(panel->addressBookView()->editTriggers() & QAbstractItemView::DoubleClicked));
}

// ---- panel --------------------------------------------------------------------

void TestGroupPanel::panelIsHiddenUntilAGroupIsSelected()
{
    loadGroups({{0}, {2}});
    owner->show();
    QVERIFY(!box->isVisible());
    QVERIFY(!panel->addButton()->isEnabled());
    // Row 1 is the group whose only member is contact index 2, listed 1-based as "3: Г2".
    panel->selection_table_row(1);
    QVERIFY(box->isVisible());
    QCOMPARE(lines(*panel->memberList()), QStringList{"3: Г2"});
    QVERIFY(panel->addButton()->isEnabled());
    QVERIFY(panel->removeButton()->isEnabled());
    // -1 deselects, which hides the box and empties the member list.
    panel->selection_table_row(-1);
    QVERIFY(!box->isVisible());
    QCOMPARE(panel->memberList()->rowCount(), 0);
}

void TestGroupPanel::addingTheEntryNumberedFiveAddsContactFour()
{
    loadGroups({{}});
    panel->selection_table_row(0);
    // Remove is disabled while the group has no members.
    QVERIFY(!panel->removeButton()->isEnabled());
    // Address book: Г1 (1), Г2 (3), Г3 (5), Г4 (6).
    select(panel->addressBookView(), 2);
    panel->addButton()->click();
    QCOMPARE(members(0), Members{4});
    QCOMPARE(lines(*panel->memberList()), QStringList{"5: Г3"});
    QVERIFY(panel->removeButton()->isEnabled());
    QCOMPARE(boxes->count(), 0);
}

void TestGroupPanel::addingAMemberTwiceIsRefused()
{
    loadGroups({{4}});
    panel->selection_table_row(0);
    select(panel->addressBookView(), 2);
    panel->addButton()->click();
    // A duplicate is refused with a warning box, and the member list stays as it was.
    QCOMPARE(boxes->count(), 1);
    QCOMPARE(boxes->boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("Добавление контакта"));
    QCOMPARE(boxes->boxes().first().text, QStringLiteral("Контакт уже добавлен в группу"));
    QCOMPARE(members(0), Members{4});
    QCOMPARE(lines(*panel->memberList()), QStringList{"5: Г3"});
}

void TestGroupPanel::fullGroupDisablesAdd()
{
    ContactsArea many;
    many.count = 70;
    for (int i = 0; i < 70; ++i)
        many.entries[size_t(i)].name = QStringLiteral("Г%1").arg(i);
    load(*contacts, many);
    Members full;
    for (int m = 0; m < 64; ++m)
        full.push_back(uchar(m));
    loadGroups({full});
    // 64 members fill the group, so add is disabled as soon as the group is shown.
    panel->selection_table_row(0);
    QCOMPARE(panel->memberList()->rowCount(), 64);
    QVERIFY(!panel->addButton()->isEnabled());

    // A stale button meets the group's own limit.
    select(panel->addressBookView(), 66);
    // Calling the slot directly bypasses the disabled button, so the group's own limit check must
    // refuse the add.
    panel->on_btnAddContact_clicked();
    QCOMPARE(boxes->count(), 1);
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("Ошибка"));
    QCOMPARE(boxes->boxes().first().text, QStringLiteral("Достигнуто максимальное количество контактов"));
    QCOMPARE(int(members(0).size()), 64);

    // Member row 10 holds contact 10, which must be the member removed.
    select(panel->memberView(), 10);
    panel->removeButton()->click();
    QCOMPARE(int(members(0).size()), 63);
    // Dropping below 64 members enables add again.
    QVERIFY(panel->addButton()->isEnabled());
    const Members left = members(0);
    QVERIFY(std::find(left.begin(), left.end(), uchar(10)) == left.end());
}

void TestGroupPanel::namelessContactIsNotAdded()
{
    // The new row has index 6, so in the book it is row 4 with header 7.
    contacts->appendRow(); // row 6, a group contact without a name
    loadGroups({{}});
    panel->selection_table_row(0);
    select(panel->addressBookView(), 4);
    QCOMPARE(panel->addressBook()->headerData(4, Qt::Vertical).toString(), QStringLiteral("7"));
    panel->addButton()->click();
    QCOMPARE(boxes->count(), 1);
    QCOMPARE(boxes->boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("Добавление контакта"));
    QCOMPARE(boxes->boxes().first().text, QStringLiteral("Отсутствует название добавляемого контакта"));
    QCOMPARE(members(0), Members{});
    QCOMPARE(panel->memberList()->rowCount(), 0);
}

void TestGroupPanel::nothingSelectedSaysSo()
{
    loadGroups({{0}});
    panel->selection_table_row(0);
    panel->addButton()->click();
    panel->removeButton()->click();
    QCOMPARE(boxes->count(), 2);
    QCOMPARE(boxes->boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(boxes->boxes().at(0).title, QStringLiteral("Добавление контакта"));
    QCOMPARE(boxes->boxes().at(0).text, QStringLiteral("Не выбран ни один контакт"));
    QCOMPARE(boxes->boxes().at(1).icon, QMessageBox::Information);
    QCOMPARE(boxes->boxes().at(1).title, QStringLiteral("Удаление контакта"));
    QCOMPARE(boxes->boxes().at(1).text, QStringLiteral("Не выбран ни один контакт"));
    // The remove warning is shown with owner as its parent.
    QCOMPARE(boxes->boxes().at(1).parent, static_cast<QObject *>(owner.get()));
    QCOMPARE(members(0), Members{0});
}

void TestGroupPanel::memberLinesFollowRenamesAndTypeChanges()
{
    loadGroups({{0, 2, 4}});
    panel->selection_table_row(0);
    contacts->setData(contacts->index(2, 0), QStringLiteral("Охрана"));
    QCOMPARE(lines(*panel->memberList()), (QStringList{"1: Г1", "3: Охрана", "5: Г3"}));
    // Once Охрана is no longer a group contact, its line disappears from the member list.
    contacts->setData(contacts->index(2, 1), 1);
    QCOMPARE(lines(*panel->memberList()), (QStringList{"1: Г1", "5: Г3"}));
    // Removing contact 0 drops Г1's line and renumbers Г3 from 5 to 4.
    contacts->removeRows(0, 1);
    QCOMPARE(lines(*panel->memberList()), QStringList{"4: Г3"});
}

void TestGroupPanel::reselectingAGroupListsItsMembersAgain()
{
    loadGroups({{0}, {2, 5}});
    panel->selection_table_row(1);
    panel->selection_table_row(-1);
    // Selecting the same group again after deselecting must rebuild the member list from the
    // stored members.
    panel->selection_table_row(1);
    QCOMPARE(lines(*panel->memberList()), (QStringList{"3: Г2", "6: Г4"}));
}

void TestGroupPanel::loadHidesThePanel()
{
    loadGroups({{0}});
    owner->show();
    panel->selection_table_row(0);
    QVERIFY(box->isVisible());
    // Reloading the groups hides the panel and forgets the shown row.
    loadGroups({{2}});
    QVERIFY(!box->isVisible());
    QCOMPARE(panel->shownRow(), -1);
    QCOMPARE(panel->memberList()->rowCount(), 0);
}

void TestGroupPanel::panelFollowsGroupsRemovedAboveIt()
{
    loadGroups({{}, {0}, {2}});
    panel->selection_table_row(2);
    // Group 0 is empty and is removed, so the shown group moves from row 2 to row 1.
    QVERIFY(groups->deleteEmptyGroups());
    QCOMPARE(panel->shownRow(), 1);
    select(panel->addressBookView(), 0);
    panel->addButton()->click();
    // The add goes to the group now at row 1, after its existing member 2, and group 0 is left
    // unchanged.
    QCOMPARE(members(1), (Members{2, 0}));
    QCOMPARE(members(0), Members{0});
    groups->deleteRow(1);
    // Deleting the shown group leaves nothing shown.
    QCOMPARE(panel->shownRow(), -1);
}

// The panel tests create widgets, so a full application object is needed.
QTEST_MAIN(TestGroupPanel)
#include "tst_grouppanel.moc"
