// The Tier III parameters follow the tables their choices point into (receive groups, both
// address books, one-touch actions), keeping a choice the form holds but has not committed.

#include "contacts/_ContactsModel.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_FastClickActionModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_CurrentTier3.h"
#include "parameters/_Tier3Model.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLayout>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {
using R = Tier3Record;

// The announcement, the form's pending choice stored, the renumbered cell.
const QStringList kGroupChange{"pre 4", "cell 4", "cell 4"};

// Button codes put a table in the high byte and a row in the low byte, so contact(2) is 0x0402,
// tier3Contact(2) is 0x0502 and action(1) is 0x0601. Small codes such as 5, 6 and 7 in the data
// rows below stay put when table rows move.
constexpr ButtonFunctionCode contact(int row) { return ButtonFunctionCode(0x0400 | row); }
constexpr ButtonFunctionCode tier3Contact(int row) { return ButtonFunctionCode(0x0500 | row); }
constexpr ButtonFunctionCode action(int row) { return ButtonFunctionCode(0x0600 | row); }
// Prefixes of the offered entries. kChoose is followed by a contact's list name, such as "АК:К1"
// for 0x04xx or "ТК:Т0" for 0x05xx. kOneTouch is followed by the 1-based action number, so
// action(1) shows as kOneTouch + "2".
const QString kChoose = QStringLiteral("Выбор на 15 с. абонента ");
const QString kOneTouch = QStringLiteral("Доступ одним нажатием № ");

// What a button change signals: each button column announced, then each one changed (the form
// answers each announcement by storing its pending choice: one more change per column).
QStringList buttonChange()
{
    // All pre/cell pairs come first, in column order, then a second pass of cell events. With N
    // button columns that makes 3N entries, the count the contact and rename checks expect.
    QStringList events;
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        events << QStringLiteral("pre %1").arg(c) << QStringLiteral("cell %1").arg(c);
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        events << QStringLiteral("cell %1").arg(c);
    return events;
}

// Signal arguments in order: "pre N" for an announced column, "cell N" for a changed one.
class Recorder : public QObject
{
public:
    // The recorder connects straight to the model, so the list keeps the signals' exact order. A
    // dataChanged spanning several cells is logged as "cells A..B" and so never matches the
    // single-cell patterns the checks expect.
    explicit Recorder(_Tier3Model *model)
    {
        connect(model, &_Tier3Model::pre_changed_column, this, [this](int c) { events << QStringLiteral("pre %1").arg(c); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
            events << (a == b ? QStringLiteral("cell %1").arg(a.column())
                              : QStringLiteral("cells %1..%2").arg(a.column()).arg(b.column()));
        });
    }
    QStringList events;
};
} // namespace

class Tier3FollowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<_ReceivGroupsModel> groups;
    std::unique_ptr<_ContactsModel> contacts;
    std::unique_ptr<_ExtendetContactsModel> tier3Contacts;
    std::unique_ptr<_FastClickActionModel> actions;
    std::unique_ptr<_Tier3Model> model;
    QSharedPointer<_CurrentTier3> panel;
    std::unique_ptr<Recorder> recorder; // sees the announcements before the form does
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Groups 0..count-1 in the table and the Tier III block pointing at `group`, as a read leaves them.
    void loadGroups(int count, int group)
    {
        // A fresh config with only the group count and the choice set. BlockModels loads each
        // registered model from it, and every other field keeps its default.
        RadioConfig config;
        config.receivGroups.count = count;
        config.tier3.receiveGroup = quint8(group);
        BlockModels models;
        models.set(Block::ReceivGroups, groups.get());
        models.set(Block::Tier3, model.get());
        models.load(config);
    }
    // This reads the model's record, not the form. The form writes its pending choice into that
    // record when a group change is announced, so the value can move without a commit.
    int stored() const { return model->current()->receiveGroup; }

    // Contacts "К0".., Tier III contacts "Т0".., one-touch actions and the button codes.
    void loadButtons(int contactCount, int tier3Count, int actionCount, std::vector<std::pair<int, int>> codes)
    {
        RadioConfig config;
        config.contacts.count = contactCount;
        for (int i = 0; i < contactCount; ++i)
            config.contacts.entries[size_t(i)].name = QStringLiteral("К%1").arg(i);
        config.extendetContacts.count = tier3Count;
        for (int i = 0; i < tier3Count; ++i)
            config.extendetContacts.entries[size_t(i)].name = QStringLiteral("Т%1").arg(i);
        config.fastClickAction.count = actionCount;
        for (const auto &c : codes)
            config.tier3.buttonCodes[size_t(c.first - R::ColFirstButton)] = quint16(c.second);
        BlockModels models;
        models.set(Block::Contacts, contacts.get());
        models.set(Block::ExtendetContacts, tier3Contacts.get());
        models.set(Block::FastClickAction, actions.get());
        models.set(Block::Tier3, model.get());
        models.load(config);
    }
    int code(int column) const { return model->current()->buttonCodes[size_t(column - R::ColFirstButton)]; }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        groups = std::make_unique<_ReceivGroupsModel>(owner.get());
        model = std::make_unique<_Tier3Model>(owner.get());
        // The recorder connects before attachPanel, and Qt runs slots in connection order, so the
        // recorder logs each announcement before any slot the panel adds.
        recorder = std::make_unique<Recorder>(model.get());
        // The tester checks the model's consistency after each change the model signals, and
        // reports any breach as a QtTest failure in the running test.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        panel = QSharedPointer<_CurrentTier3>::create(owner.get(), new QWidget(owner.get()), QFont(), QFont());
        model->attachPanel(panel);
        // From here on the model follows the group table and the three button tables, so loads and
        // row edits in them reach its lists and codes.
        model->setReceivGroupsModel(groups.get());
        contacts = std::make_unique<_ContactsModel>(owner.get());
        tier3Contacts = std::make_unique<_ExtendetContactsModel>(owner.get());
        actions = std::make_unique<_FastClickActionModel>(owner.get());
        model->setContactsModel(contacts.get());
        model->setExtendetContactsModel(tier3Contacts.get());
        model->setFastClickActionModel(actions.get());
    }
    // The panel and recorder are released before the model they hang on. Owner goes last: the
    // tables and model are its children, so resetting each unique_ptr first deletes them once and
    // owner's destruction does not delete them again.
    void cleanup()
    {
        panel.reset();
        recorder.reset();
        tester.reset();
        model.reset();
        actions.reset();
        tier3Contacts.reset();
        contacts.reset();
        groups.reset();
        owner.reset();
    }

    void theLoadChecksTheGroupAgainstTheGroupsRead_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shown");
        // Group 5 needs six groups (0..5). With three it is replaced by 255 and shown as the fixed
        // first entry. A kept group g shows as g + 1, because entry 0 is that fixed one.
        QTest::newRow("group 5 of three") << 3 << 5 << 255 << "Откл.";
        QTest::newRow("group 5 of six") << 6 << 5 << 5 << "6";
        QTest::newRow("the first of one") << 1 << 0 << 0 << "1";
        QTest::newRow("none") << 4 << 255 << 255 << "Откл.";
    }
    void theLoadChecksTheGroupAgainstTheGroupsRead()
    {
        QFETCH(int, count);
        QFETCH(int, group);
        QFETCH(int, kept);
        QFETCH(QString, shown);
        loadGroups(count, group);
        QCOMPARE(stored(), kept);
        // One fixed entry plus one per group, hence count + 1 both in the model's list and in the
        // combo.
        QCOMPARE(model->receiveGroupList().size(), count + 1);
        QCOMPARE(panel->comboReceiveGroup->count(), count + 1);
        QCOMPARE(panel->comboReceiveGroup->currentText(), shown);
    }

    void removedGroupsRenumberTheChoice_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kept");
        // Five groups lose rows 1 and 2. Group 3 slides down by two to 1, group 2 had its own row
        // removed and becomes 255, and group 0 lies before the range and stays.
        QTest::newRow("after the removed ones") << 3 << 1;
        QTest::newRow("among the removed ones") << 2 << 255;
        QTest::newRow("before the removed ones") << 0 << 0;
        QTest::newRow("none") << 255 << 255;
    }
    void removedGroupsRenumberTheChoice()
    {
        QFETCH(int, group);
        QFETCH(int, kept);
        loadGroups(5, group);
        recorder->events.clear();
        QVERIFY(groups->removeRows(1, 2));
        QCOMPARE(stored(), kept);
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1", "2", "3"}));
        // The same three events arrive in every data row, even where the stored number does not
        // move, as for group 0.
        QCOMPARE(recorder->events, kGroupChange);
        QCOMPARE(panel->comboReceiveGroup->count(), 4);
        // Combo index is kept + 1, and 255 maps to index 0, the fixed entry.
        QCOMPARE(panel->comboReceiveGroup->currentIndex(), kept == 255 ? 0 : kept + 1);
    }

    void anAddedGroupJoinsTheList()
    {
        loadGroups(2, 1);
        recorder->events.clear();
        // The appended group lands after the chosen one, so choice 1 keeps its number but the list
        // still grows and the change is still announced.
        QVERIFY(groups->appendRow());
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1", "2", "3"}));
        QCOMPARE(stored(), 1);
        QCOMPARE(recorder->events, kGroupChange);
        QCOMPARE(panel->comboReceiveGroup->count(), 4);
        QCOMPARE(panel->comboReceiveGroup->currentText(), QStringLiteral("2"));
    }

    void rowsInsertedAmongTheGroupsMoveTheChoiceUp()
    {
        loadGroups(3, 1);
        // Rows 0..1 arrive before group 1, so the choice moves by two to 3, and the list grows
        // from four entries to six.
        model->receiv_contact_row_add(QModelIndex(), 0, 1);
        QCOMPARE(stored(), 3);
        QCOMPARE(model->receiveGroupList().size(), 6);
        model->receiv_contact_row_add(QModelIndex(), 4, 3); // nothing: an empty range
        QCOMPARE(model->receiveGroupList().size(), 6);
    }

    void aGroupPushedBeyondTheByteIsNoGroup()
    {
        loadGroups(100, 99);
        // Rows 0..199 move group 99 by 200 to 299. No quint8 holds that, and the choice becomes
        // 255 rather than a wrapped number.
        model->receiv_contact_row_add(QModelIndex(), 0, 199);
        QCOMPARE(stored(), 255);
        loadGroups(100, 50);
        model->receiv_contact_row_add(QModelIndex(), 60, 259); // rows after the choice move nothing
        QCOMPARE(stored(), 50);
    }

    void removalsBeyondTheListChangeNothing()
    {
        loadGroups(3, 2);
        recorder->events.clear();
        // Rows 3..4 lie past groups 0..2, and 2..1 is an empty range. Neither call touches the
        // list or the choice, and neither signals.
        model->receiv_contact_row_del(QModelIndex(), 3, 4);
        model->receiv_contact_row_del(QModelIndex(), 2, 1);
        QCOMPARE(recorder->events, QStringList());
        // A range running past the list stops at its end.
        model->receiv_contact_row_del(QModelIndex(), 1, 9);
        // Clipped to rows 1..2, the removal leaves only group 0. The choice, 2, lay inside the
        // range and becomes 255.
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1"}));
        QCOMPARE(stored(), 255);
    }

    void anUncommittedChoiceIsRenumberedToo()
    {
        loadGroups(4, 255);
        panel->comboReceiveGroup->setCurrentIndex(4); // group 3, not committed
        QCOMPARE(stored(), 255);
        // Removing group 0 moves the pending group 3 down to 2. The record already holds 2 because
        // the form stores its pending choice on the announcement, and the combo still names the
        // same group, now "3".
        QVERIFY(groups->removeRows(0, 1));
        QCOMPARE(stored(), 2);
        QCOMPARE(panel->comboReceiveGroup->currentText(), QStringLiteral("3"));
        // Committing writes the renumbered choice, so the record stays 2 rather than going back to
        // the stale 3.
        panel->commitEdits();
        QCOMPARE(stored(), 2);
    }

    void aDestroyedGroupTableIsForgotten()
    {
        loadGroups(3, 2);
        // Destroying the table clears the model's pointer. The list and the choice keep their last
        // values, and row signals called by hand afterwards produce no event.
        groups.reset();
        QCOMPARE(model->receivGroupsTable(), nullptr);
        QCOMPARE(model->receiveGroupList().size(), 4);
        QCOMPARE(stored(), 2);
        recorder->events.clear();
        model->receiv_contact_row_add(QModelIndex(), 3, 3);
        model->receiv_contact_row_del(QModelIndex(), 0, 0);
        QCOMPARE(recorder->events, QStringList());
    }

    void followingTheSameTableTwiceConnectsOnce()
    {
        // Setting the same table that init already set must not add a second connection, so one
        // append still yields one kGroupChange. Setting nullptr then stops following, and a
        // further append adds nothing.
        model->setReceivGroupsModel(groups.get());
        recorder->events.clear();
        QVERIFY(groups->appendRow());
        QCOMPARE(recorder->events, kGroupChange);
        model->setReceivGroupsModel(nullptr);
        QVERIFY(groups->appendRow());
        QCOMPARE(recorder->events.size(), kGroupChange.size());
    }

    void withoutReferencedRowsTheListsHoldTheirFixedEntries()
    {
        loadButtons(0, 0, 0, {});
        // With no referenced rows the short list holds two fixed entries and the long list four.
        // The first button column uses the short list, and ColFirstButton + 3 uses the long one.
        QCOMPARE(model->shortPressTexts(), (QStringList{"Откл.", "Прерывание передачи"}));
        QCOMPARE(model->longPressTexts(), (QStringList{"Откл.", "Прерывание передачи", "Тестирование микрофона",
                                                       "Тестирование микрофона манипулятора"}));
        QCOMPARE(panel->buttonCombo(R::ColFirstButton)->count(), 2);
        QCOMPARE(panel->buttonCombo(R::ColFirstButton + 3)->count(), 4);
        // A fresh model has the same.
        const _Tier3Model fresh(nullptr);
        // A model built with no parent, panel or tables starts with the same fixed entries.
        QCOMPARE(fresh.shortPressTexts(), model->shortPressTexts());
        QCOMPARE(fresh.longPressTexts(), model->longPressTexts());
    }

    void aLoadBuildsTheListsFromTheTables()
    {
        // Two contacts, one Tier III contact and two actions. The short list runs: off, contacts,
        // Tier III contacts, actions, then its fixed tail. The long list adds the same five
        // entries to its four fixed ones, which makes nine.
        loadButtons(2, 1, 2, {{R::ColFirstButton + 1, contact(1)}, {R::ColFirstButton + 4, action(1)}});
        QCOMPARE(model->contactNames(), (QStringList{"АК:К0", "АК:К1"}));
        QCOMPARE(model->extendetContactNames(), QStringList{"ТК:Т0"});
        QCOMPARE(model->fastClickActionCount(), 2);
        QCOMPARE(model->shortPressTexts(), (QStringList{"Откл.", kChoose + "АК:К0", kChoose + "АК:К1", kChoose + "ТК:Т0",
                                                        kOneTouch + "1", kOneTouch + "2", "Прерывание передачи"}));
        QCOMPARE(model->longPressTexts().size(), 9);
        QCOMPARE(model->longPressTexts().last(), QStringLiteral("Тестирование микрофона манипулятора"));
        QCOMPARE(panel->buttonCombo(R::ColFirstButton + 1)->currentText(), kChoose + "АК:К1");
        QCOMPARE(panel->buttonCombo(R::ColFirstButton + 4)->currentText(), kOneTouch + "2");
        QCOMPARE(model->data(model->index(0, R::ColFirstButton + 4), Qt::DisplayRole).toString(), kOneTouch + "2");
        // Display gives the entry's text, while RawValueRole gives 5, which is that entry's index
        // in the list built here rather than the stored code 0x0601.
        QCOMPARE(model->data(model->index(0, R::ColFirstButton + 4), RawValueRole).toInt(), 5);
    }

    void theLoadRepairsCodesNoListOffers_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("kept");
        // A loaded code the column's list does not offer becomes 0. Codes 6 and 7 survive only on
        // long-press columns and 0x0100 survives nowhere. contact(2) needs a third contact, but
        // only two are loaded. Offered codes are kept unchanged.
        QTest::newRow("microphone test on a short press") << int(R::ColFirstButton) << 6 << 0;
        QTest::newRow("microphone test on a long press") << int(R::ColFirstButton + 3) << 6 << 6;
        QTest::newRow("headset long press") << int(R::ColLastButton) << 7 << 7;
        QTest::newRow("headset short press") << int(R::ColFirstButton + 9) << 7 << 0;
        QTest::newRow("interruption") << int(R::ColFirstButton + 6) << 5 << 5;
        QTest::newRow("a call signal") << int(R::ColFirstButton) << 0x0100 << 0;
        QTest::newRow("a contact not read") << int(R::ColFirstButton) << int(contact(2)) << 0;
        QTest::newRow("a contact read") << int(R::ColFirstButton) << int(contact(1)) << int(contact(1));
        QTest::newRow("a one-touch action") << int(R::ColFirstButton + 2) << int(action(0)) << int(action(0));
    }
    void theLoadRepairsCodesNoListOffers()
    {
        QFETCH(int, column);
        QFETCH(int, loaded);
        QFETCH(int, kept);
        loadButtons(2, 0, 1, {{column, loaded}});
        QCOMPARE(code(column), kept);
    }

    void anAppendedContactJoinsBothListsSorted()
    {
        loadButtons(3, 0, 0, {{R::ColFirstButton, contact(2)}, {R::ColFirstButton + 3, 6}});
        recorder->events.clear();
        QVERIFY(contacts->appendRow());
        QVERIFY(contacts->setData(contacts->index(3, 0), QStringLiteral("Абонент"), Qt::EditRole));
        // The row comes in with an empty name, then is renamed.
        QCOMPARE(recorder->events.mid(0, buttonChange().size()), buttonChange());
        QCOMPARE(model->contactNames(), (QStringList{"АК:К0", "АК:К1", "АК:К2", "АК:Абонент"}));
        // contactNames keeps table order, but the offered entries are sorted by name, so
        // АК:Абонент precedes АК:К0. The first combo now holds off, four contacts and one fixed
        // entry: 6.
        QCOMPARE(model->shortPressTexts(), (QStringList{"Откл.", kChoose + "АК:Абонент", kChoose + "АК:К0",
                                                        kChoose + "АК:К1", kChoose + "АК:К2", "Прерывание передачи"}));
        QVERIFY(model->longPressTexts().contains(kChoose + "АК:Абонент"));
        // An append at the end leaves every stored code as it was.
        QCOMPARE(code(R::ColFirstButton), int(contact(2)));
        QCOMPARE(code(R::ColFirstButton + 3), 6);
        QCOMPARE(panel->buttonCombo(R::ColFirstButton)->currentText(), kChoose + "АК:К2");
        QCOMPARE(panel->buttonCombo(R::ColFirstButton)->count(), 6);
    }

    void removedContactsRenumberTheirCodesOnly()
    {
        const int first = R::ColFirstButton;
        loadButtons(5, 3, 2,
                    {{first, contact(2)}, {first + 1, contact(4)}, {first + 2, contact(1)}, {first + 3, tier3Contact(2)},
                     {first + 4, action(1)}, {first + 5, 6}});
        recorder->events.clear();
        // Removing contact row 2 sets contact(2) to 0 because its row is gone. contact(4) moves
        // down to contact(3), and contact(1) lies before the range and stays. Tier III, action and
        // fixed codes ignore the contacts table.
        QVERIFY(contacts->removeRows(2, 1));
        QCOMPARE(recorder->events, buttonChange());
        QCOMPARE(code(first), 0);
        QCOMPARE(code(first + 1), int(contact(3)));
        QCOMPARE(code(first + 2), int(contact(1)));
        QCOMPARE(code(first + 3), int(tier3Contact(2)));
        QCOMPARE(code(first + 4), int(action(1)));
        QCOMPARE(code(first + 5), 6);
        QCOMPARE(panel->buttonCombo(first)->currentText(), QStringLiteral("Откл."));
        // contact(3) now points at the contact loaded as К4, so the combo still shows the same
        // contact.
        QCOMPARE(panel->buttonCombo(first + 1)->currentText(), kChoose + "АК:К4");
        QVERIFY(!model->shortPressTexts().contains(kChoose + "АК:К2"));
    }

    void removedTier3ContactsRenumberKind5()
    {
        const int first = R::ColFirstButton;
        loadButtons(2, 4, 0, {{first, tier3Contact(0)}, {first + 1, tier3Contact(3)}, {first + 2, contact(1)}});
        // Removing Tier III rows 0..1 of four sets tier3Contact(0) to 0 and moves tier3Contact(3)
        // down by two to tier3Contact(1). The ordinary contact code is in another table and stays.
        QVERIFY(tier3Contacts->removeRows(0, 2));
        QCOMPARE(code(first), 0);
        QCOMPARE(code(first + 1), int(tier3Contact(1)));
        QCOMPARE(code(first + 2), int(contact(1)));
        QCOMPARE(model->extendetContactNames(), (QStringList{"ТК:Т2", "ТК:Т3"}));
        QCOMPARE(panel->buttonCombo(first + 1)->currentText(), kChoose + "ТК:Т3");
    }

    void aRenamedContactChangesItsEntryNotTheCode()
    {
        loadButtons(2, 1, 0, {{R::ColFirstButton + 7, tier3Contact(0)}});
        recorder->events.clear();
        // A rename keeps every code and only rebuilds the entry text, announcing every button
        // column as buttonChange lists.
        QVERIFY(tier3Contacts->setData(tier3Contacts->index(0, 0), QStringLiteral("Узел"), Qt::EditRole));
        QCOMPARE(recorder->events, buttonChange());
        QCOMPARE(model->extendetContactNames(), QStringList{"ТК:Узел"});
        QCOMPARE(code(R::ColFirstButton + 7), int(tier3Contact(0)));
        QCOMPARE(panel->buttonCombo(R::ColFirstButton + 7)->currentText(), kChoose + "ТК:Узел");
        // Another column of the address book feeds no list.
        recorder->events.clear();
        QVERIFY(tier3Contacts->setData(tier3Contacts->index(0, 1), 2, Qt::EditRole));
        QVERIFY(!recorder->events.contains(QStringLiteral("pre 6")));
    }

    void removingEveryActionLeavesNoActionEntries()
    {
        const int first = R::ColFirstButton;
        loadButtons(1, 0, 3, {{first, action(0)}, {first + 9, action(2)}, {first + 13, contact(0)}});
        // All three actions are removed. Both action codes fall to 0 while the contact code stays,
        // and no entry with the one-touch prefix remains in either list.
        QVERIFY(actions->removeRows(0, 3));
        QCOMPARE(model->fastClickActionCount(), 0);
        QCOMPARE(code(first), 0);
        QCOMPARE(code(first + 9), 0);
        QCOMPARE(code(first + 13), int(contact(0)));
        for (const QString &text : model->shortPressTexts() + model->longPressTexts())
            QVERIFY2(!text.startsWith(kOneTouch), qPrintable(text));
        // An added action is offered again; no code points at it.
        QVERIFY(actions->appendRow());
        // The new action is offered as number 1, but the code cleared earlier stays 0.
        QCOMPARE(model->fastClickActionCount(), 1);
        QVERIFY(model->shortPressTexts().contains(kOneTouch + "1"));
        QCOMPARE(code(first), 0);
    }

    void rowsInsertedBeforeACodeMoveItUp()
    {
        loadButtons(0, 0, 3, {{R::ColFirstButton, action(1)}, {R::ColFirstButton + 1, action(0)}});
        // Rows 1..2 are inserted among three actions. action(1) moves by two to action(3),
        // action(0) lies before them and stays, and the count goes from 3 to 5.
        model->fast_click_action_row_add(QModelIndex(), 1, 2);
        QCOMPARE(code(R::ColFirstButton), int(action(3)));
        QCOMPARE(code(R::ColFirstButton + 1), int(action(0)));
        QCOMPARE(model->fastClickActionCount(), 5);
        // Rows the count does not hold change nothing.
        recorder->events.clear();
        // Rows 5..6 lie past the five actions, and no contacts are loaded, so these calls point at
        // rows the model does not count and none of them signals.
        model->fast_click_action_row_del(QModelIndex(), 5, 6);
        model->contact_row_del(QModelIndex(), 0, 0);
        model->contact_change(contacts->index(0, 0), contacts->index(0, 0));
        QCOMPARE(recorder->events, QStringList());
        QCOMPARE(model->fastClickActionCount(), 5);
    }

    void anUncommittedButtonChoiceIsRenumberedToo()
    {
        const int column = R::ColFirstButton + 8; // headset button 3, short press
        loadButtons(4, 0, 0, {});
        QComboBox *combo = panel->buttonCombo(column);
        // choiceIndex maps a code to its combo index. The form now holds contact(3) as a pending
        // choice while the record still has 0.
        combo->setCurrentIndex(model->shortPressChoices().choiceIndex(contact(3)));
        QCOMPARE(code(column), 0);
        // Removing contact row 1 renumbers the pending contact(3) to contact(2) and stores it. The
        // combo still shows the same contact, К3.
        QVERIFY(contacts->removeRows(1, 1));
        QCOMPARE(code(column), int(contact(2)));
        QCOMPARE(combo->currentText(), kChoose + "АК:К3");
        panel->commitEdits();
        QCOMPARE(code(column), int(contact(2)));
        Tier3Area area;
        // storeToConfig writes the committed code back into the slot the load read it from.
        model->storeToConfig(area);
        QCOMPARE(int(area.buttonCodes[size_t(column - R::ColFirstButton)]), int(contact(2)));
    }

    void aButtonBoxGrowsWithALongChoice()
    {
        QGroupBox *box = panel->groupRadioButtons;
        QVERIFY(box->minimumWidth() >= 400 && box->minimumHeight() >= 150);
        const int before = box->minimumWidth();
        loadButtons(1, 0, 0, {{R::ColFirstButton + 1, contact(0)}});
        // Renaming the contact that this button points at lengthens the button's shown entry.
        QVERIFY(contacts->setData(contacts->index(0, 0), QStringLiteral("Дежурная часть 1"), Qt::EditRole));
        QComboBox *combo = panel->buttonCombo(R::ColFirstButton + 1);
        QCOMPARE(combo->currentText(), kChoose + "АК:Дежурная часть 1");
        // The box keeps room for the choice, so the page scrolls rather than cut it.
        QCOMPARE(box->minimumWidth(), box->layout()->totalMinimumSize().width());
        QVERIFY(box->minimumWidth() > before);
        QVERIFY(box->minimumWidth()
                > combo->sizeHint().width() + panel->buttonCombo(R::ColFirstButton + 4)->sizeHint().width());
        // Going back to the short first entry shrinks the box to exactly its starting width.
        combo->setCurrentIndex(0);
        QCOMPARE(box->minimumWidth(), before);
    }

    void aDestroyedAddressBookLeavesTheListsAsTheyWere()
    {
        loadButtons(2, 0, 0, {{R::ColFirstButton, contact(1)}});
        // Destroying the address book clears the model's pointer. Names and codes keep their last
        // values, and later row calls by hand signal nothing.
        contacts.reset();
        QCOMPARE(model->contactsTable(), nullptr);
        QCOMPARE(model->contactNames().size(), 2);
        QCOMPARE(code(R::ColFirstButton), int(contact(1)));
        recorder->events.clear();
        model->contact_row_add(QModelIndex(), 2, 2);
        model->contact_row_del(QModelIndex(), 0, 0);
        QCOMPARE(recorder->events, QStringList());
    }
};

QTEST_MAIN(Tier3FollowTest)
#include "tst_tier3follow.moc"
