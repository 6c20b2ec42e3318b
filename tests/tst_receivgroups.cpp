// The receive groups: members and their rules, following the address book, loading and storing.

#include "contacts/_ContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

using Members = std::vector<uchar>;

// Contacts "К0".."Кn-1", group contacts unless listed otherwise.
ContactsArea contactsArea(int n, std::initializer_list<int> individuals = {})
{
    // area.count sets the number of contacts, and only the first n entries are filled: entry i is
    // named К<i> with DMR id 100+i, e.g. entry 3 is К3 with id 103.
    ContactsArea area;
    area.count = n;
    for (int i = 0; i < n; ++i) {
        area.entries[size_t(i)].name = QStringLiteral("К%1").arg(i);
        area.entries[size_t(i)].dmrId = quint32(100 + i);
    }
    // Type 1 marks a contact as individual; the others keep the area's default type.
    for (int i : individuals)
        area.entries[size_t(i)].type = 1;
    return area;
}

// Collects the row of the first index of each dataChanged emission, in emission order, so tests
// can check which group lines were reported.
QList<int> signalledRows(const QSignalSpy &spy)
{
    QList<int> rows;
    for (const QList<QVariant> &args : spy)
        rows << args.at(0).toModelIndex().row();
    return rows;
}

} // namespace

class TestReceivGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void membersTravelAsARegisteredVector();
    void groupLinesShowNumberAndMemberCount();
    void addRefusalsSayWhyAndStoreNothing_data();
    void addRefusalsSayWhyAndStoreNothing();
    void removingAMemberThatIsNotThereIsRefusedSilently();
    void removedContactsRenumberTheMembers_data();
    void removedContactsRenumberTheMembers();
    void contactLeavingTypeZeroLeavesEveryGroup();
    void renamingAContactChangesNoGroup();
    void deleteEmptyGroupsRemovesEachRunOnce();
    void deleteEmptyGroupsWithoutEmptyGroupsAnswersFalse();
    void loadKeepsToTheAreaAndDropsRepeats();
    void storeRoundTripsEveryGroup();
    void destroyedContactsAreForgotten();

private:
    void setGroups(const QList<Members> &lists);
    QList<Members> groups() const;

    // owner is the parent of both models and the expected parent of every message box.
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<_ContactsModel> contacts;
    std::unique_ptr<_ReceivGroupsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<MessageBoxWatcher> boxes;
};

// Each test starts with ten contacts К0..К9, an empty group model tied to them, a tester checking
// the model's signals and a watcher that counts message boxes.
void TestReceivGroups::init()
{
    owner = std::make_unique<QWidget>();
    contacts = std::make_unique<_ContactsModel>(owner.get());
    // Bulk loads are wrapped in beginReset and endReset, both for contacts here and for groups in
    // setGroups.
    contacts->beginReset();
    contacts->loadFromConfig(contactsArea(10));
    contacts->endReset();
    model = std::make_unique<_ReceivGroupsModel>(owner.get());
    model->setContactsModel(contacts.get());
    tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    boxes = std::make_unique<MessageBoxWatcher>();
}

// The tester and the watcher go before the models they observe. The models are deleted before
// owner, because deleting owner first would delete its children and leave the unique_ptrs holding
// freed objects.
void TestReceivGroups::cleanup()
{
    boxes.reset();
    tester.reset();
    model.reset();
    contacts.reset();
    owner.reset();
}

// Builds a receive-groups area from member lists of contact row numbers and loads it as a reset,
// e.g. {{3, 1}} gives one group whose members are rows 3 and 1 in that order.
void TestReceivGroups::setGroups(const QList<Members> &lists)
{
    ReceivGroupsArea area;
    area.count = lists.size();
    for (int g = 0; g < lists.size(); ++g) {
        area.entries[size_t(g)].count = int(lists[g].size());
        std::copy(lists[g].begin(), lists[g].end(), area.entries[size_t(g)].contacts.begin());
    }
    model->beginReset();
    model->loadFromConfig(area);
    model->endReset();
}

// Reads every group's members back through RawValueRole, the role that carries the member vector.
QList<Members> TestReceivGroups::groups() const
{
    QList<Members> lists;
    for (int g = 0; g < model->rowCount(); ++g)
        lists << model->data(model->index(g, 0), RawValueRole).value<Members>();
    return lists;
}

// The vector must be registered as a metatype under this exact name for data() to return it inside
// a QVariant.
void TestReceivGroups::membersTravelAsARegisteredVector()
{
    QCOMPARE(QMetaType::typeName(qMetaTypeId<Members>()), "std::vector<uchar>");
    setGroups({{3, 1}});
    const QVariant value = model->data(model->index(0, 0), RawValueRole);
    QCOMPARE(value.userType(), qMetaTypeId<Members>());
    QCOMPARE(value.value<Members>(), (Members{3, 1}));
}

// A line reads "<group number from 1> - [<member count>]", e.g. the empty second group shows "2 -
// [0]". Vertical headers stop at the row count, and setData with EditRole is refused.
void TestReceivGroups::groupLinesShowNumberAndMemberCount()
{
    setGroups({{1, 2, 3}, {}});
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("1 - [3]"));
    QCOMPARE(model->data(model->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("2 - [0]"));
    QCOMPARE(model->data(model->index(1, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(int(model->flags(model->index(0, 0))), 161);
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    QVERIFY(!model->headerData(2, Qt::Vertical).isValid());
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("x"), Qt::EditRole));
}

// The rows cover a repeated member in a group of 3, a repeated member in a full group of 64, and a
// new member for a full group. The duplicate check wins over the size check, since the second row
// expects the duplicate text.
void TestReceivGroups::addRefusalsSayWhyAndStoreNothing_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("a member twice") << 3 << 1 << "Добавление контакта" << "Контакт уже добавлен в группу";
    QTest::newRow("a member twice in a full group") << 64 << 5 << "Добавление контакта"
                                                    << "Контакт уже добавлен в группу";
    QTest::newRow("a 65th member") << 64 << 70 << "Ошибка" << "Достигнуто максимальное количество контактов";
}

void TestReceivGroups::addRefusalsSayWhyAndStoreNothing()
{
    QFETCH(int, members);
    QFETCH(int, added);
    Members list;
    for (int m = 0; m < members; ++m)
        list.push_back(uchar(m));
    setGroups({list});
    const QModelIndex group = model->index(0, 0);

    // checkEditValue raises the warning: exactly one box, parented to owner.
    QVERIFY(!model->checkEditValue(group, added, RawValueRole));
    QCOMPARE(boxes->count(), 1);
    const MessageBoxWatcher::Box &box = boxes->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QTEST(box.title, "title");
    QTEST(box.text, "text");
    QCOMPARE(box.parent, static_cast<QObject *>(owner.get()));

    // Past the check, the group itself refuses too.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // setData with the same value is refused with no box and no dataChanged, and the group is left
    // as it was.
    QVERIFY(!model->setData(group, added, RawValueRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(groups(), QList<Members>{list});
    QCOMPARE(boxes->count(), 1);
}

// ListTextRole removes a member and RawValueRole adds one. Removing absent 3 fails, removing 4
// succeeds, and adding 7 gives {2, 7}. Other roles and out-of-range rows fail, and no box is
// shown.
void TestReceivGroups::removingAMemberThatIsNotThereIsRefusedSilently()
{
    setGroups({{2, 4}});
    const QModelIndex group = model->index(0, 0);
    QVERIFY(!model->checkEditValue(group, 3, ListTextRole));
    QVERIFY(!model->setData(group, 3, ListTextRole));
    QVERIFY(model->checkEditValue(group, 4, ListTextRole));
    QVERIFY(model->setData(group, 4, ListTextRole));
    QVERIFY(model->checkEditValue(group, 7, RawValueRole));
    QVERIFY(model->setData(group, 7, RawValueRole));
    QCOMPARE(groups(), QList<Members>{(Members{2, 7})});
    QVERIFY(!model->checkEditValue(group, 7, Qt::EditRole));
    QVERIFY(!model->checkEditValue(model->index(5, 0), 1, RawValueRole));
    QCOMPARE(boxes->count(), 0);
}

// Removing contacts drops them from every group and shifts higher row numbers down by the count,
// and only the groups that changed are signalled. E.g. removing 3..4 turns {1, 4, 7} into {1, 5}
// and {8, 2} into {6, 2}, while {0} is untouched.
void TestReceivGroups::removedContactsRenumberTheMembers_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Members>>("after");
    QTest::addColumn<QList<int>>("signalled");
    // Before each: groups {1, 4, 7}, {0}, {8, 2}.
    QTest::newRow("contacts 3..4") << 3 << 2 << QList<Members>{{1, 5}, {0}, {6, 2}} << QList<int>{0, 2};
    QTest::newRow("contact 9: nothing") << 9 << 1 << QList<Members>{{1, 4, 7}, {0}, {8, 2}} << QList<int>{};
    QTest::newRow("contact 0") << 0 << 1 << QList<Members>{{0, 3, 6}, {}, {7, 1}} << QList<int>{0, 1, 2};
    QTest::newRow("contact 8") << 8 << 1 << QList<Members>{{1, 4, 7}, {0}, {2}} << QList<int>{2};
}

void TestReceivGroups::removedContactsRenumberTheMembers()
{
    QFETCH(int, first);
    QFETCH(int, count);
    setGroups({{1, 4, 7}, {0}, {8, 2}});
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The change is made only on the contacts model; the group model must follow it by itself.
    contacts->removeRows(first, count);
    QTEST(groups(), "after");
    QTEST(signalledRows(changed), "signalled");
}

void TestReceivGroups::contactLeavingTypeZeroLeavesEveryGroup()
{
    // Making contact 4 individual removes it from groups 0 and 2. Setting it back to type 0 does
    // not restore it, and nothing is signalled.
    setGroups({{1, 4, 7}, {0}, {4}});
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    contacts->setData(contacts->index(4, 1), 1); // "Индивидуальный"
    QCOMPARE(groups(), (QList<Members>{{1, 7}, {0}, {}}));
    QCOMPARE(signalledRows(changed), (QList<int>{0, 2}));

    changed.clear();
    contacts->setData(contacts->index(4, 1), 0);
    QCOMPARE(groups(), (QList<Members>{{1, 7}, {0}, {}}));
    QCOMPARE(changed.count(), 0);
}

void TestReceivGroups::renamingAContactChangesNoGroup()
{
    // A change in column 0 and one in column 2 of the contacts leave the member numbers unchanged
    // and send no dataChanged.
    setGroups({{1, 4}});
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    contacts->setData(contacts->index(4, 0), QStringLiteral("Склад"));
    contacts->setData(contacts->index(1, 2), 555);
    QCOMPARE(groups(), QList<Members>{(Members{1, 4})});
    QCOMPARE(changed.count(), 0);
}

void TestReceivGroups::deleteEmptyGroupsRemovesEachRunOnce()
{
    // The lines number the groups, so a removal renumbers every line below it; the tester
    // expects the line after a removal to read as before.
    tester.reset();
    setGroups({{}, {}, {1}, {}, {2}, {}});
    // Runs are reported as first and last row at the moment of removal: rows 0..1 go first,
    // leaving [{1}, empty, {2}, empty], then row 1, then row 2.
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy renumbered(model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(model->deleteEmptyGroups());
    QCOMPARE(groups(), (QList<Members>{{1}, {2}}));
    QList<QPair<int, int>> runs;
    for (const QList<QVariant> &args : removed)
        runs << qMakePair(args.at(1).toInt(), args.at(2).toInt());
    QCOMPARE(runs, (QList<QPair<int, int>>{{0, 1}, {1, 1}, {2, 2}}));
    // Each removal tells the lines below it that their number changed.
    QCOMPARE(renumbered.count(), 2);
    // The first renumbering covers rows 0..3 of the four lines left, and the second starts at row
    // 1. The last removal leaves no line below it, so it sends none.
    QCOMPARE(renumbered.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(renumbered.at(0).at(1).toModelIndex().row(), 3);
    QCOMPARE(renumbered.at(1).at(0).toModelIndex().row(), 1);
}

void TestReceivGroups::deleteEmptyGroupsWithoutEmptyGroupsAnswersFalse()
{
    // With no rows there is nothing to remove; a list of only empty groups goes in a single
    // removal, leaving zero rows.
    QVERIFY(!model->deleteEmptyGroups());
    tester.reset(); // see above
    setGroups({{1}, {2}});
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(!model->deleteEmptyGroups());
    QCOMPARE(removed.count(), 0);
    setGroups({{}, {}});
    QVERIFY(model->deleteEmptyGroups());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(removed.count(), 1);
}

void TestReceivGroups::loadKeepsToTheAreaAndDropsRepeats()
{
    // Loading clamps the group count to 100 and each group to 64 members, treats a negative count
    // as empty, and keeps only the first occurrence of a repeated member, e.g. 3, 3, 5, 3, 5
    // becomes {3, 5}.
    ReceivGroupsArea area;
    area.count = 250; // more than the area holds
    area.entries[0].count = 5;
    area.entries[0].contacts[0] = 3;
    area.entries[0].contacts[1] = 3;
    area.entries[0].contacts[2] = 5;
    area.entries[0].contacts[3] = 3;
    area.entries[0].contacts[4] = 5;
    area.entries[1].count = 90; // more members than a group holds
    for (int m = 0; m < ReceivGroupsArea::kMembers; ++m)
        area.entries[1].contacts[size_t(m)] = uchar(m);
    area.entries[2].count = -4;
    model->beginReset();
    model->loadFromConfig(area);
    model->endReset();
    QCOMPARE(model->rowCount(), 100);
    QCOMPARE(model->members(0), (Members{3, 5}));
    QCOMPARE(int(model->members(1).size()), 64);
    QCOMPARE(model->members(2), Members{});

    // A full group takes no 65th member, whatever path it comes by.
    QVERIFY(!model->setData(model->index(1, 0), 99, RawValueRole));
    // Storing writes the cleaned counts back, and the stored area then encodes with code 0.
    ReceivGroupsArea stored;
    model->storeToConfig(stored);
    QCOMPARE(int(stored.count), 100);
    QCOMPARE(int(stored.entries[0].count), 2);
    QCOMPARE(int(stored.entries[1].count), 64);
    QByteArray block;
    QCOMPARE(int(ReceivGroupsArea::encode(stored, 0, block)), 0);
}

void TestReceivGroups::storeRoundTripsEveryGroup()
{
    // Through BlockModels under Block::ReceivGroups, a load followed by a store reproduces the
    // counts and member arrays of all three groups, including the empty middle one.
    RadioConfig config;
    config.receivGroups.count = 3;
    config.receivGroups.entries[0].count = 2;
    config.receivGroups.entries[0].contacts[0] = 7;
    config.receivGroups.entries[0].contacts[1] = 2;
    config.receivGroups.entries[2].count = 1;
    config.receivGroups.entries[2].contacts[0] = 9;
    BlockModels models;
    models.set(Block::ReceivGroups, model.get());
    models.load(config);
    RadioConfig stored;
    models.store(stored);
    QCOMPARE(int(stored.receivGroups.count), 3);
    for (int g = 0; g < 3; ++g) {
        QCOMPARE(stored.receivGroups.entries[size_t(g)].count, config.receivGroups.entries[size_t(g)].count);
        QCOMPARE(stored.receivGroups.entries[size_t(g)].contacts, config.receivGroups.entries[size_t(g)].contacts);
    }
}

void TestReceivGroups::destroyedContactsAreForgotten()
{
    // The group model drops its contacts pointer when that model is destroyed; a contact-change
    // call afterwards must leave the groups alone.
    setGroups({{1, 4}});
    QCOMPARE(model->contactsTable(), static_cast<QAbstractItemModel *>(contacts.get()));
    contacts.reset();
    QCOMPARE(model->contactsTable(), nullptr);
    model->contact_change(QModelIndex(), QModelIndex());
    QCOMPARE(groups(), QList<Members>{(Members{1, 4})});
}

QTEST_MAIN(TestReceivGroups)
#include "tst_receivgroups.moc"
