// The one-touch actions: their table over both address books and the text messages, and
// their panel.

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentFastClickAction.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_FastClickActionModel.h"
#include "contacts/_TextMessagesModel.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Column numbers of the action model: the action type, the contact it targets and the message it
// sends.
enum { ColType, ColContact, ColMessage };

// Lists a combo's items in order, for comparing a whole list at once.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

} // namespace

// Runs the one-touch action model against real contact, Tier III contact and text message models,
// whose rows it points to. The second group of tests covers the panel that edits one action.
class TestFastClickActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsComeFromTheWatchedTables();
    void comboIndexNamesARowOfEitherBook_data();
    void comboIndexNamesARowOfEitherBook();
    void aCallTypeClearsTheMessage_data();
    void aCallTypeClearsTheMessage();
    void messageColumnIsEditedOnlyForMessages();
    void removedContactsRenumberTheActions();
    void removedTier3ContactLeavesAClearedReference();
    void removedMessagesRenumberTheActions();
    void appendedContactGoesBeforeTheTier3Entries();
    void loadBringsEveryActionIntoTheLists_data();
    void loadBringsEveryActionIntoTheLists();
    void storeRoundTripsTheActions();
    void copyAndDeleteAll();
    void danglingReferencesNeverReachTheBlock();

    void panelStartsEmpty();
    void panelAppliesExactlyTheCombos();
    void pickingACallTypeDisablesTheMessage();
    void pickingATypeRefillsTheCombos();
    void referencePastTheListsShowsAndAppliesAsNone();
    void cellEditedInTheTableRefillsThePanel();
    void loadEmptiesThePanel();

private:
    void loadAll(const RadioConfig &config);
    int addAction(quint8 type, int contactIndex, int messageIndex);
    QString cell(int row, int column) const { return model->data(model->index(row, column)).toString(); }
    quint16 contactOf(int row) const { return model->rowAt(row)->contact.value(); }
    quint8 messageOf(int row) const { return model->rowAt(row)->message; }

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<_ContactsModel> contacts;
    std::unique_ptr<_ExtendetContactsModel> tier3;
    std::unique_ptr<_TextMessagesModel> messages;
    std::unique_ptr<_FastClickActionModel> model;
    // Checks the action model's structure and signals during every test, and reports any breach as
    // a QtTest failure.
    std::unique_ptr<QAbstractItemModelTester> tester;
    QGroupBox *box = nullptr;
    QSharedPointer<_CurrentFastClickAction> panel;
};

// The three source models are given to the action model before any load. Its lists and its checks
// of loaded references come from them.
void TestFastClickActions::init()
{
    owner = std::make_unique<QWidget>();
    contacts = std::make_unique<_ContactsModel>(owner.get());
    tier3 = std::make_unique<_ExtendetContactsModel>(owner.get());
    messages = std::make_unique<_TextMessagesModel>(owner.get());
    model = std::make_unique<_FastClickActionModel>(owner.get());
    model->setContactsModel(contacts.get());
    model->setExtendetContactsModel(tier3.get());
    model->setTextMessagesModel(messages.get());
    tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    box = new QGroupBox(owner.get());
    panel.reset(new _CurrentFastClickAction(owner.get(), box));
    model->attachPanel(panel);

    // Three contacts, two Tier III contacts, five messages.
    RadioConfig config;
    config.contacts.count = 3;
    for (int i = 0; i < 3; ++i)
        config.contacts.entries[size_t(i)].name = QStringLiteral("К%1").arg(i);
    config.extendetContacts.count = 2;
    for (int i = 0; i < 2; ++i)
        config.extendetContacts.entries[size_t(i)].name = QStringLiteral("Т%1").arg(i);
    config.textMessages.count = 5;
    loadAll(config);
}

// Resets in this order: the panel, then the tester watching the model, then the model, then the
// models it points to, and the owner last.
void TestFastClickActions::cleanup()
{
    panel.reset();
    tester.reset();
    model.reset();
    messages.reset();
    tier3.reset();
    contacts.reset();
    owner.reset();
}

// Loads through BlockModels with all four models registered, the same path a whole configuration
// takes, so the action rows are checked against the lists.
void TestFastClickActions::loadAll(const RadioConfig &config)
{
    BlockModels models;
    models.set(Block::Contacts, contacts.get());
    models.set(Block::ExtendetContacts, tier3.get());
    models.set(Block::TextMessages, messages.get());
    models.set(Block::FastClickAction, model.get());
    models.load(config);
}

// contactIndex and messageIndex are combo positions in callTargetList() and messageList(), not
// stored values. setData() turns them into stored references.
int TestFastClickActions::addAction(quint8 type, int contactIndex, int messageIndex)
{
    model->appendRow();
    const int row = model->rowCount() - 1;
    model->setData(model->index(row, ColType), type);
    model->setData(model->index(row, ColContact), contactIndex);
    model->setData(model->index(row, ColMessage), messageIndex);
    return row;
}

// Contacts appear with the "АК:" prefix and Tier III contacts with "ТК:". The none entry leads
// only the contact list, so callTargetList() is that list followed by the Tier III list. With no
// source models, only the none entry is left.
void TestFastClickActions::listsComeFromTheWatchedTables()
{
    QCOMPARE(model->contactList(), (QStringList{"Откл.", "АК:К0", "АК:К1", "АК:К2"}));
    QCOMPARE(model->tier3List(), (QStringList{"ТК:Т0", "ТК:Т1"}));
    QCOMPARE(model->callTargetList(), (QStringList{"Откл.", "АК:К0", "АК:К1", "АК:К2", "ТК:Т0", "ТК:Т1"}));
    QCOMPARE(model->messageList(), (QStringList{"Откл.", "1", "2", "3", "4", "5"}));
    _FastClickActionModel fresh(nullptr);
    QCOMPARE(fresh.callTargetList(), QStringList{"Откл."});
    QCOMPARE(fresh.messageList(), QStringList{"Откл."});
    QCOMPARE(fresh.tier3List(), QStringList());
    QCOMPARE(fresh.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Тип Действия"));
    QCOMPARE(fresh.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Контакт"));
    QCOMPARE(fresh.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Сообщение"));
}

// The stored reference carries the row in its high byte and the table in its low byte. For
// example, combo index 4 is Tier III row 0, which is 0x0001. An index past the list is stored as
// none, 0xFF00.
void TestFastClickActions::comboIndexNamesARowOfEitherBook_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ref");
    QTest::addColumn<QString>("text");
    QTest::newRow("Откл.") << 0 << 0xFF00 << "Откл.";
    QTest::newRow("first contact") << 1 << 0x0000 << "АК:К0";
    QTest::newRow("third contact") << 3 << 0x0200 << "АК:К2";
    QTest::newRow("first Tier III contact") << 4 << 0x0001 << "ТК:Т0";
    QTest::newRow("second Tier III contact") << 5 << 0x0101 << "ТК:Т1";
    QTest::newRow("past the list") << 6 << 0xFF00 << "Откл.";
}

// RawValueRole gives back the combo index, or 0 where the index was refused.
void TestFastClickActions::comboIndexNamesARowOfEitherBook()
{
    QFETCH(int, index);
    const int row = addAction(0, index, 0);
    QTEST(int(contactOf(row)), "ref");
    QTEST(cell(row, ColContact), "text");
    QCOMPARE(model->data(model->index(row, ColContact), RawValueRole).toInt(), index < 6 ? index : 0);
}

// Moving to a call type (0 or 1) clears the message to 255. Setting the type a row already has
// keeps its message.
void TestFastClickActions::aCallTypeClearsTheMessage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("message");
    QTest::newRow("message to voice call") << 2 << 0 << 255;
    QTest::newRow("message to emergency call") << 2 << 1 << 255;
    QTest::newRow("same type again") << 2 << 2 << 1;
    QTest::newRow("voice to emergency call") << 0 << 1 << 255;
}

// addAction's message index 2 is stored as 1. The stored value is the combo position minus one.
void TestFastClickActions::aCallTypeClearsTheMessage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const int row = addAction(2, 1, 2);
    model->rowAt(row)->type = quint8(from); // a loaded row may hold a message for any type
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex typeCell = model->index(row, ColType);
    QVERIFY(model->checkEditValue(typeCell, to, Qt::EditRole));
    QVERIFY(model->setData(typeCell, to));
    QTEST(int(messageOf(row)), "message");
    QCOMPARE(model->rowAt(row)->type, quint8(to));
    // The first change reported is the message cell, which now shows the none entry.
    if (messageOf(row) == 255 && from == 2) {
        QCOMPARE(cell(row, ColMessage), QStringLiteral("Откл."));
        QCOMPARE(changed.first().at(0).toModelIndex(), model->index(row, ColMessage));
    }
}

// A call's message cell is not enabled. A message action stores combo position 3 as 2, and
// position 0 as 255.
void TestFastClickActions::messageColumnIsEditedOnlyForMessages()
{
    const int call = addAction(0, 1, 0);
    const int text = addAction(2, 1, 3);
    QVERIFY(!(model->flags(model->index(call, ColMessage)) & Qt::ItemIsEnabled));
    QVERIFY(model->flags(model->index(call, ColContact)) & Qt::ItemIsEnabled);
    QVERIFY(model->flags(model->index(text, ColMessage)) & Qt::ItemIsEnabled);
    QCOMPARE(cell(text, ColMessage), QStringLiteral("3"));
    QCOMPARE(int(messageOf(text)), 2);
    model->setData(model->index(text, ColMessage), 0);
    QCOMPARE(int(messageOf(text)), 255);
    QCOMPARE(model->data(model->index(text, ColMessage), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
}

// Removing contact row 1 moves the reference to row 2 down to row 1, so 0x0200 becomes 0x0100 and
// the name stays. The Tier III reference keeps its row, but its combo index drops from 5 to 4
// because one contact less comes before it.
void TestFastClickActions::removedContactsRenumberTheActions()
{
    const int row = addAction(0, 3, 0);  // contact row 2
    const int tierRow = addAction(1, 5, 0); // Tier III row 1, combo index 5
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    contacts->removeRows(1, 1);
    QCOMPARE(int(contactOf(row)), 0x0100);
    QCOMPARE(cell(row, ColContact), QStringLiteral("АК:К2"));
    QCOMPARE(int(contactOf(tierRow)), 0x0101); // keeps its row, its combo index drops
    QCOMPARE(model->data(model->index(tierRow, ColContact), RawValueRole).toInt(), 4);
    QCOMPARE(changed.count(), 2); // the contact cell of each row
    // This removal takes the contact the action pointed to, so the reference becomes none.
    contacts->removeRows(1, 1);
    QCOMPARE(int(contactOf(row)), 0xFF00);
    QCOMPARE(cell(row, ColContact), QStringLiteral("Откл."));
    QCOMPARE(model->callTargetList(), (QStringList{"Откл.", "АК:К0", "ТК:Т0", "ТК:Т1"}));
}

// A removed Tier III row clears the reference to 0xFF01, which keeps table 1. The store writes it
// as table 1, row 255.
void TestFastClickActions::removedTier3ContactLeavesAClearedReference()
{
    tier3->removeRows(1, 1);
    const int row = addAction(0, 4, 0);
    QCOMPARE(int(contactOf(row)), 0x0001);
    tier3->removeRows(0, 1);
    QCOMPARE(int(contactOf(row)), 0xFF01);
    QCOMPARE(cell(row, ColContact), QStringLiteral("Откл."));
    QCOMPARE(model->tier3List(), QStringList());
    RadioConfig stored;
    model->storeToConfig(stored.fastClickAction);
    QCOMPARE(int(stored.fastClickAction.entries[0].contactTable), 1);
    QCOMPARE(int(stored.fastClickAction.entries[0].contactRow), 255);
}

// Combo position 4 is stored as 3. Removing messages 1 and 2 moves it to 1, so it shows as "2".
// Messages are named by their position in the list.
void TestFastClickActions::removedMessagesRenumberTheActions()
{
    const int row = addAction(2, 1, 4); // message 4 (row 3)
    const int call = addAction(0, 1, 0);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    messages->removeRows(1, 2);
    QCOMPARE(cell(row, ColMessage), QStringLiteral("2"));
    QCOMPARE(int(messageOf(row)), 1);
    QCOMPARE(model->messageList(), (QStringList{"Откл.", "1", "2", "3"}));
    QCOMPARE(changed.count(), 1); // only the action that sends a message
    Q_UNUSED(call);
    // This removal takes the referenced message, so it becomes 255. A message appended afterwards
    // is not picked up by the cleared reference.
    messages->removeRows(1, 1);
    QCOMPARE(int(messageOf(row)), 255);
    messages->appendRow();
    QCOMPARE(model->messageList(), (QStringList{"Откл.", "1", "2", "3"}));
}

// A new contact joins the contact part of the list, ahead of the Tier III entries. The Tier III
// reference is unchanged, but its combo index moves from 4 to 5. A rename in either book changes
// the shown text.
void TestFastClickActions::appendedContactGoesBeforeTheTier3Entries()
{
    const int row = addAction(0, 4, 0); // Tier III row 0
    contacts->appendRow();
    contacts->setData(contacts->index(3, 0), QStringLiteral("Новый"));
    QCOMPARE(model->callTargetList(), (QStringList{"Откл.", "АК:К0", "АК:К1", "АК:К2", "АК:Новый", "ТК:Т0", "ТК:Т1"}));
    QCOMPARE(int(contactOf(row)), 0x0001);
    QCOMPARE(model->data(model->index(row, ColContact), RawValueRole).toInt(), 5);
    QCOMPARE(cell(row, ColContact), QStringLiteral("ТК:Т0"));
    tier3->setData(tier3->index(0, 0), QStringLiteral("Пульт"));
    QCOMPARE(cell(row, ColContact), QStringLiteral("ТК:Пульт"));
}

// Each row gives raw values loaded through BlockModels, with 3 contacts, 2 Tier III contacts and 2
// messages, and the checked values expected. An unknown type becomes 0. A row, table or message
// past the lists becomes none. Only a message action keeps its message, and 255 on table 1 stays
// 0xFF01.
void TestFastClickActions::loadBringsEveryActionIntoTheLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("contactRow");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("wantType");
    QTest::addColumn<int>("wantContact");
    QTest::addColumn<int>("wantMessage");
    QTest::newRow("type 5, contact 40, message 7") << 5 << 0 << 40 << 7 << 0 << 0xFF00 << 255;
    QTest::newRow("message action kept") << 2 << 1 << 1 << 1 << 2 << 0x0101 << 1;
    QTest::newRow("call keeps no message") << 1 << 0 << 2 << 1 << 1 << 0x0200 << 255;
    QTest::newRow("Tier III row past the list") << 2 << 1 << 2 << 0 << 2 << 0xFF00 << 0;
    QTest::newRow("unknown table") << 0 << 3 << 0 << 255 << 0 << 0xFF00 << 255;
    QTest::newRow("none stays as it is") << 0 << 1 << 255 << 255 << 0 << 0xFF01 << 255;
}

void TestFastClickActions::loadBringsEveryActionIntoTheLists()
{
    RadioConfig config;
    config.contacts.count = 3;
    config.extendetContacts.count = 2;
    config.textMessages.count = 2;
    config.fastClickAction.count = 1;
    QFETCH(int, type);
    QFETCH(int, table);
    QFETCH(int, contactRow);
    QFETCH(int, message);
    config.fastClickAction.entries[0] = {quint8(type), quint8(table), quint8(contactRow), quint8(message), 0};
    loadAll(config);
    QCOMPARE(model->rowCount(), 1);
    QTEST(int(model->rowAt(0)->type), "wantType");
    QTEST(int(contactOf(0)), "wantContact");
    QTEST(int(messageOf(0)), "wantMessage");
}

// The area claims 40 entries. Only 16 rows load, and appendRow() then refuses another. Each stored
// entry matches its load, except that the message survives only where the type is 2.
void TestFastClickActions::storeRoundTripsTheActions()
{
    RadioConfig config = RadioConfig();
    config.contacts.count = 3;
    config.extendetContacts.count = 2;
    config.textMessages.count = 5;
    config.fastClickAction.count = 40; // more than the area holds
    for (int i = 0; i < FastClickActionArea::kCapacity; ++i)
        config.fastClickAction.entries[size_t(i)] = {quint8(i % 3), quint8(i % 2), quint8(i % 2), quint8(i % 5), 0};
    loadAll(config);
    QCOMPARE(model->rowCount(), 16);
    QVERIFY(!model->appendRow());
    RadioConfig stored;
    model->storeToConfig(stored.fastClickAction);
    QCOMPARE(int(stored.fastClickAction.count), 16);
    for (int i = 0; i < 16; ++i) {
        const FastClickActionArea::Entry &e = stored.fastClickAction.entries[size_t(i)];
        QCOMPARE(int(e.type), i % 3);
        QCOMPARE(int(e.contactTable), i % 2);
        QCOMPARE(int(e.contactRow), i % 2);
        QCOMPARE(int(e.message), i % 3 == 2 ? i % 5 : 255);
    }
}

// deleteAllRows() succeeds even on an empty model. appendCopy() carries the copied row's
// references, and refuses a row index that does not exist.
void TestFastClickActions::copyAndDeleteAll()
{
    _FastClickActionModel empty(nullptr);
    QVERIFY(empty.deleteAllRows());
    const int row = addAction(2, 5, 3);
    QVERIFY(model->appendCopy(row));
    QCOMPARE(int(contactOf(1)), 0x0101);
    QCOMPARE(int(messageOf(1)), 2);
    QCOMPARE(int(model->rowAt(1)->flags), 163);
    QVERIFY(!model->appendCopy(5));
    QVERIFY(model->deleteAllRows());
    QCOMPARE(model->rowCount(), 0);
}

// The loaded rows skip BlockModels' check. The encoded block is compared with its exact expected
// bytes, to show that storing through BlockModels sets right what the rows leave dangling.
void TestFastClickActions::danglingReferencesNeverReachTheBlock()
{
    // Rows as a load leaves them before their check: a Tier III row and a message that are not there.
    FastClickActionArea area;
    area.count = 4;
    area.entries[0] = {0, 1, 5, 255, 0};
    area.entries[1] = {2, 0, 0, 9, 0};
    area.entries[2] = {2, 1, 0, 1, 0};
    area.entries[3] = {1, 0, 2, 255, 0};
    model->beginReset();
    model->loadFromConfig(area);
    model->endReset();

    RadioConfig config;
    BlockModels models;
    models.set(Block::Contacts, contacts.get());
    models.set(Block::ExtendetContacts, tier3.get());
    models.set(Block::TextMessages, messages.get());
    models.set(Block::FastClickAction, model.get());
    models.store(config);
    ListVersionBlocks table;
    table.prepareForSave(0);
    std::vector<EncodedBlock> blocks;
    QString error;
    QVERIFY(config.encodeConfig(blocks, error, table, false));
    QCOMPARE(blocks[Block::FastClickAction].data.toHex(), QByteArray("0000" "02" "02010001" "010002ff"));
}

// ---- panel --------------------------------------------------------------------

void TestFastClickActions::panelStartsEmpty()
{
    // Before any selection, all three combos sit at position 0 and are disabled. The type combo
    // still holds the three action types.
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(panel->combo(c)->currentIndex(), 0);
        QVERIFY(!panel->combo(c)->isEnabled());
    }
    QVERIFY(!panel->applyButton()->isEnabled());
    QCOMPARE(box->title(), QString());
    QCOMPARE(items(panel->combo(ColType)),
             (QStringList{"Голосовой вызов", "Экстренный голосовой вызов", "Передача текстового сообщения"}));
    // Selecting and then deselecting returns the message combo to position 0 and disables the
    // panel again.
    addAction(2, 1, 1);
    panel->selection_table_row(0);
    panel->selection_table_row(-1);
    QCOMPARE(panel->combo(ColMessage)->currentIndex(), 0);
    QVERIFY(!panel->combo(ColType)->isEnabled());
    QCOMPARE(box->title(), QString());
}

// The title counts rows from one. Contact position 5 lies past the four contact entries, so it is
// the second Tier III contact, 0x0101. Message position 4 is stored as 3. After Apply each cell
// reads exactly its combo's text, and row 0 is untouched.
void TestFastClickActions::panelAppliesExactlyTheCombos()
{
    addAction(0, 1, 0);
    addAction(2, 2, 2);
    panel->selection_table_row(1);
    QCOMPARE(box->title(), QStringLiteral("Действие № 2"));
    QCOMPARE(panel->combo(ColContact)->currentIndex(), 2);
    QCOMPARE(panel->combo(ColMessage)->currentText(), QStringLiteral("2"));
    QVERIFY(panel->combo(ColMessage)->isEnabled());
    panel->combo(ColContact)->setCurrentIndex(5); // past the contacts: the second Tier III contact
    panel->combo(ColMessage)->setCurrentIndex(4);
    panel->applyButton()->click();
    QCOMPARE(int(contactOf(1)), 0x0101);
    QCOMPARE(int(messageOf(1)), 3);
    QCOMPARE(cell(1, ColContact), panel->combo(ColContact)->currentText());
    QCOMPARE(cell(1, ColMessage), panel->combo(ColMessage)->currentText());
    QCOMPARE(cell(1, ColType), panel->combo(ColType)->currentText());
    QCOMPARE(int(contactOf(0)), 0x0000);
}

// Activating the type the combo already shows changes nothing. A call type clears and disables
// only the panel's message combo; the row changes at Apply.
void TestFastClickActions::pickingACallTypeDisablesTheMessage()
{
    addAction(2, 1, 3);
    panel->selection_table_row(0);
    panel->on_comboFastClickActionType_activated(2); // the type it has: nothing
    QCOMPARE(panel->combo(ColMessage)->currentText(), QStringLiteral("3"));
    panel->combo(ColType)->setCurrentIndex(0);
    panel->on_comboFastClickActionType_activated(0);
    QVERIFY(!panel->combo(ColMessage)->isEnabled());
    QCOMPARE(panel->combo(ColMessage)->currentText(), QStringLiteral("Откл."));
    QCOMPARE(int(messageOf(0)), 2); // nothing reaches the row before Apply
    panel->applyButton()->click();
    QCOMPARE(int(model->rowAt(0)->type), 0);
    QCOMPARE(int(messageOf(0)), 255);
}

// 6 is the none entry plus five messages. Picking the message type refills the message combo from
// the current list, which by then holds eight entries. Position 7 is stored as 6.
void TestFastClickActions::pickingATypeRefillsTheCombos()
{
    addAction(0, 1, 0);
    panel->selection_table_row(0);
    QCOMPARE(panel->combo(ColMessage)->count(), 6);
    // Messages added while a call is shown reach no cell of it, so the panel is not told.
    messages->appendRow();
    messages->appendRow();
    QCOMPARE(panel->combo(ColMessage)->count(), 6);
    panel->combo(ColType)->setCurrentIndex(2);
    panel->on_comboFastClickActionType_activated(2);
    QCOMPARE(items(panel->combo(ColMessage)), (QStringList{"Откл.", "1", "2", "3", "4", "5", "6", "7"}));
    QVERIFY(panel->combo(ColMessage)->isEnabled());
    panel->combo(ColMessage)->setCurrentIndex(7);
    panel->applyButton()->click();
    QCOMPARE(int(messageOf(0)), 6);
    QCOMPARE(cell(0, ColMessage), QStringLiteral("7"));
}

// Contact row 40 and message 9 lie past the lists. The panel shows them at position 0, and Apply
// stores them as none and 255.
void TestFastClickActions::referencePastTheListsShowsAndAppliesAsNone()
{
    // Rows as a load leaves them before their check: nothing the lists reach.
    FastClickActionArea area;
    area.count = 1;
    area.entries[0] = {2, 0, 40, 9, 0};
    model->beginReset();
    model->loadFromConfig(area);
    model->endReset();
    panel->selection_table_row(0);
    QCOMPARE(panel->combo(ColContact)->currentIndex(), 0);
    QCOMPARE(panel->combo(ColMessage)->currentIndex(), 0);
    panel->applyButton()->click();
    QCOMPARE(int(contactOf(0)), 0xFF00);
    QCOMPARE(int(messageOf(0)), 255);
}

// A change to the shown row's cell reloads all combos from the row and the current lists. The
// unapplied choice of position 3 is lost. Position 4 is now the new contact.
void TestFastClickActions::cellEditedInTheTableRefillsThePanel()
{
    addAction(0, 1, 0);
    panel->selection_table_row(0);
    panel->combo(ColContact)->setCurrentIndex(3); // not applied
    contacts->appendRow();
    contacts->setData(contacts->index(3, 0), QStringLiteral("Новый"));
    model->setData(model->index(0, ColContact), 4);
    QCOMPARE(items(panel->combo(ColContact)),
             (QStringList{"Откл.", "АК:К0", "АК:К1", "АК:К2", "АК:Новый", "ТК:Т0", "ТК:Т1"}));
    QCOMPARE(panel->combo(ColContact)->currentText(), QStringLiteral("АК:Новый"));
    // Removing contact 0 moves the stored row from 3 to 2, which is 0x0200, and the panel still
    // shows the same contact.
    contacts->removeRows(0, 1);
    QCOMPARE(panel->combo(ColContact)->currentText(), QStringLiteral("АК:Новый"));
    QCOMPARE(int(contactOf(0)), 0x0200);
}

// A load resets the action model, and the reset empties the panel.
void TestFastClickActions::loadEmptiesThePanel()
{
    addAction(2, 1, 1);
    panel->selection_table_row(0);
    QVERIFY(panel->applyButton()->isEnabled());
    loadAll(RadioConfig());
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!panel->applyButton()->isEnabled());
    QVERIFY(!panel->combo(ColType)->isEnabled());
    QCOMPARE(box->title(), QString());
}

QTEST_MAIN(TestFastClickActions)
#include "tst_fastclickactions.moc"
