// The text messages: table, panel and page, and their way through block 13.

#include "contacts/_CurrentTextMessage.h"
#include "contacts/_TextMessagesModel.h"
#include "core/RadioConfig.h"
#include "core/areas/CodecResult.h"
#include "editing/BlockModels.h"
#include "support/MessageBoxWatcher.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_TextMessagesParametr.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// Collects the display text of column 0 for every row, in row order.
QStringList texts(const _TextMessagesModel &model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); ++r)
        list << model.data(model.index(r, 0), Qt::DisplayRole).toString();
    return list;
}

// Decodes block 13 into a record and loads it as a read does.
void loadBlock(_TextMessagesModel &model, const QByteArray &block)
{
    // Takes the same path as a read: decode into a RadioConfig, then let BlockModels load the
    // model. If decoding fails, QCOMPARE records the failure and returns before the load.
    RadioConfig config;
    QCOMPARE(int(config.decodeBlock(Block::TextMessages, block)), int(CodecOk));
    BlockModels models;
    models.set(Block::TextMessages, &model);
    models.load(config);
}

// BlockModels::set takes a non-const pointer, hence the cast.
QByteArray storedBlock(const _TextMessagesModel &model)
{
    RadioConfig config;
    BlockModels models;
    models.set(Block::TextMessages, const_cast<_TextMessagesModel *>(&model));
    models.store(config);
    QByteArray out;
    // QCOMPARE can only return from a void function. The lambda provides one, so this helper can
    // still return a QByteArray, which stays empty when encoding fails.
    [&] { QCOMPARE(int(config.encodeBlock(Block::TextMessages, 0, out)), int(CodecOk)); }();
    return out;
}

} // namespace

class TestTextMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cyrillicMessagesRoundTripThroughTheBlock();
    void overlongTextIsCutToFiveHundredOnLoadAndStore_data();
    void overlongTextIsCutToFiveHundredOnLoadAndStore();
    void editorsStopAtFiveHundred();
    void tableHoldsAtMostSixteenMessages();
    void panelAppliesTheTextAsTyped();
    void cellEditedInTheTableReplacesThePanelText();
    void pageRefusesTheSeventeenthMessage();
    void pageCopiesAndDeletesTheCurrentMessage();

private:
    std::unique_ptr<ScopedWorkDir> dir;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
    // Shortcut to the text messages page of the window built in init.
    _TextMessagesParametr *page() const { return window->uiObject()->textMessagesParametr.data(); }
};

// Every test function gets a fresh work directory, message box watcher and main window, so rows
// added by one test never reach the next.
void TestTextMessages::init()
{
    dir = std::make_unique<ScopedWorkDir>();
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    qputenv("TORVA_COM_PORTS", "");
    boxes = std::make_unique<MessageBoxWatcher>();
    window = std::make_unique<MainWindow>();
}

// Releases in the reverse order of init, so the window goes first.
void TestTextMessages::cleanup()
{
    window.reset();
    boxes.reset();
    dir.reset();
}

void TestTextMessages::cyrillicMessagesRoundTripThroughTheBlock()
{
    _TextMessagesModel model(nullptr);
    // The tester checks the model's invariants on each change during this test and reports any
    // break as a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Version 0, three messages: "Привет, база!", an empty one and "Ёж №5", UTF-16LE.
    const QByteArray block = QByteArray::fromHex("0000 03"
                                                 "0d00 1f04 4004 3804 3204 3504 4204 2c00 2000 3104 3004 3704 3004 2100"
                                                 "0000"
                                                 "0500 0104 3604 2000 1621 3500");
    loadBlock(model, block);
    QCOMPARE(texts(model), (QStringList{QStringLiteral("Привет, база!"), QString(), QStringLiteral("Ёж №5")}));
    // Storing must give back the same bytes, so the load followed by a store changes nothing.
    QCOMPARE(storedBlock(model).toHex(), block.toHex());

    // Row 1 was empty. Editing it and reloading from the stored bytes shows that the new text
    // survives both encoding and decoding.
    model.setData(model.index(1, 0), QStringLiteral("Съезд в 10:00"));
    const QByteArray edited = storedBlock(model);
    _TextMessagesModel again(nullptr);
    loadBlock(again, edited);
    QCOMPARE(texts(again), (QStringList{QStringLiteral("Привет, база!"), QStringLiteral("Съезд в 10:00"),
                                        QStringLiteral("Ёж №5")}));
}

void TestTextMessages::overlongTextIsCutToFiveHundredOnLoadAndStore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // Each of these letters takes one UTF-16 unit, so left(500) keeps exactly 500 characters.
    const QString letters = QString(600, QChar(0x0416)); // Ж
    QTest::newRow("600 letters") << letters << letters.left(500);
    QTest::newRow("exactly 500") << letters.left(500) << letters.left(500);
    // A character outside the BMP across the cut stays whole or goes whole.
    const QString pair = QString::fromUcs4(U"\U0001F4E1");
    // 499 units of 'a' put the surrogate pair at units 500 and 501, across the limit, so the whole
    // pair is dropped and 499 units remain. With 498 units the pair ends at unit 500 and is kept,
    // and only "b" is cut.
    QTest::newRow("pair across the cut") << QString(499, 'a') + pair + "b" << QString(499, 'a');
    QTest::newRow("pair before the cut") << QString(498, 'a') + pair + "b" << QString(498, 'a') + pair;
}

void TestTextMessages::overlongTextIsCutToFiveHundredOnLoadAndStore()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // Loaded: an area the decoder would refuse, as a fuzzed record could hold it.
    _TextMessagesModel model(nullptr);
    RadioConfig config;
    // The area is filled directly, bypassing the decoder, so the loader itself must apply the 500
    // limit.
    config.textMessages.count = 1;
    config.textMessages.messages[0] = text;
    BlockModels models;
    models.set(Block::TextMessages, &model);
    models.load(config);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), kept);

    // Stored: a text longer than the block holds, set past the editors, still encodes.
    model.setData(model.index(0, 0), text);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), text); // setData itself does not cut
    _TextMessagesModel back(nullptr);
    // Reloading from the stored bytes shows what the encoder kept.
    loadBlock(back, storedBlock(model));
    QCOMPARE(texts(back), QStringList{kept});
}

void TestTextMessages::editorsStopAtFiveHundred()
{
    _TextMessagesModel model(nullptr);
    model.appendRow();
    QLineEdit cellEditor;
    // The limit is enforced in three places: the table's cell editor, the panel's editor, and the
    // width of the view's text column.
    model.setupLineEditor(model.index(0, 0), &cellEditor);
    QCOMPARE(cellEditor.maxLength(), 500);
    QCOMPARE(page()->panel()->messageEdit()->maxLength(), 500);
    QTableView *view = page()->view();
    QCOMPARE(view->columnWidth(0), 500);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Текстовые сообщения"));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    // An invalid index has no flags at all.
    QCOMPARE(int(model.flags(QModelIndex())), 0); // the root is no item
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void TestTextMessages::tableHoldsAtMostSixteenMessages()
{
    _TextMessagesModel model(nullptr);
    RadioConfig config;
    // The loader keeps only 16 rows. Both appendRow and appendCopy then refuse, and storing writes
    // a count of 16.
    config.textMessages.count = 40; // a count no block could hold
    BlockModels models;
    models.set(Block::TextMessages, &model);
    models.load(config);
    QCOMPARE(model.rowCount(), 16);
    QVERIFY(!model.appendRow());
    QVERIFY(!model.appendCopy(0));
    QCOMPARE(model.rowCount(), 16);
    RadioConfig stored;
    model.storeToConfig(stored.textMessages);
    QCOMPARE(int(stored.textMessages.count), 16);
}

void TestTextMessages::panelAppliesTheTextAsTyped()
{
    _TextMessagesModel *model = page()->model();
    _CurrentTextMessage *panel = page()->panel();
    QGroupBox *box = panel->container();
    model->appendRow();
    model->appendRow();
    // With no row selected, the editor is disabled and the group box has no title.
    QVERIFY(!panel->messageEdit()->isEnabled());
    QCOMPARE(box->title(), QString());

    // Rows are numbered from 0 here but from 1 in the title, so row 1 is shown as message No. 2.
    panel->selection_table_row(1);
    QCOMPARE(box->title(), QStringLiteral("Текстовое сообщение № 2"));
    QVERIFY(panel->messageEdit()->isEnabled());
    QVERIFY(panel->applyButton()->isEnabled());
    // The leading and trailing spaces reach the model, showing that apply stores the text as
    // typed. Only the selected row changes; row 0 stays empty.
    panel->messageEdit()->setText(QStringLiteral("  Сбор у КПП  "));
    panel->applyButton()->click();
    QCOMPARE(model->data(model->index(1, 0), Qt::EditRole).toString(), QStringLiteral("  Сбор у КПП  "));
    QCOMPARE(model->data(model->index(0, 0), Qt::EditRole).toString(), QString());

    // A row of -1 means no selection: the editor is cleared and both it and the apply button are
    // disabled.
    panel->selection_table_row(-1);
    QCOMPARE(panel->messageEdit()->text(), QString());
    QVERIFY(!panel->messageEdit()->isEnabled());
    QVERIFY(!panel->applyButton()->isEnabled());
    QCOMPARE(box->title(), QString());
}

void TestTextMessages::cellEditedInTheTableReplacesThePanelText()
{
    _TextMessagesModel *model = page()->model();
    _CurrentTextMessage *panel = page()->panel();
    model->appendRow();
    model->appendRow();
    panel->selection_table_row(0);
    // This text is typed into the panel but not applied.
    panel->messageEdit()->setText(QStringLiteral("не применено"));
    // An edit to a row the panel does not show leaves the unapplied text alone.
    model->setData(model->index(1, 0), QStringLiteral("другая строка"));
    QCOMPARE(panel->messageEdit()->text(), QStringLiteral("не применено"));
    // An edit to the shown row replaces the panel text, even though it was never applied.
    model->setData(model->index(0, 0), QStringLiteral("из таблицы"));
    QCOMPARE(panel->messageEdit()->text(), QStringLiteral("из таблицы"));
    QCOMPARE(panel->messageEdit()->cursorPosition(), 0); // a long text reads from its beginning
}

void TestTextMessages::pageRefusesTheSeventeenthMessage()
{
    _TextMessagesParametr *p = page();
    // Fifteen clicks leave the button enabled. The sixteenth click reaches the limit and disables
    // it, and no message box appears on the way.
    for (int i = 0; i < 15; ++i)
        p->addButton()->click();
    QVERIFY(p->addButton()->isEnabled());
    p->addButton()->click();
    QCOMPARE(p->model()->rowCount(), 16);
    QVERIFY(!p->addButton()->isEnabled());
    QCOMPARE(boxes->count(), 0);

    // Calling the slot directly gets past the disabled button. The row count stays 16, and a
    // single warning box appears, parented to the main window.
    p->Action_Add_Message();
    QCOMPARE(p->model()->rowCount(), 16);
    QCOMPARE(boxes->count(), 1);
    const MessageBoxWatcher::Box &box = boxes->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Ошибка"));
    QCOMPARE(box.text, QStringLiteral("Достигнуто максимальное количество сообщений"));
    QCOMPARE(box.parent, static_cast<QObject *>(window.get()));
}

void TestTextMessages::pageCopiesAndDeletesTheCurrentMessage()
{
    _TextMessagesParametr *p = page();
    _TextMessagesModel *model = p->model();
    p->addButton()->click();
    p->addButton()->click();
    model->setData(model->index(1, 0), QStringLiteral("Тревога"));
    // Setting the current index of the view's selection model is what moves the panel to row 1, as
    // the check after it shows.
    p->view()->selectionModel()->setCurrentIndex(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(p->panel()->messageEdit()->text(), QStringLiteral("Тревога"));

    // After the copy, the table has a third row holding the current row's text.
    p->copyButton()->click();
    QCOMPARE(texts(*model), (QStringList{QString(), QStringLiteral("Тревога"), QStringLiteral("Тревога")}));
    // Delete removes one row; the empty row and one copy remain.
    p->deleteButton()->click();
    QCOMPARE(texts(*model), (QStringList{QString(), QStringLiteral("Тревога")}));
    // After delete all, the table is empty, the panel title is cleared, add is enabled again, and
    // delete all is disabled because nothing is left to delete.
    p->deleteAllButton()->click();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(p->panel()->container()->title(), QString());
    QVERIFY(p->addButton()->isEnabled());
    QVERIFY(!p->deleteAllButton()->isEnabled());
}

QTEST_MAIN(TestTextMessages)
#include "tst_textmessages.moc"
