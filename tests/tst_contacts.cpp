// The two address books: their tables, name rules, load and store, the Tier III address forms,
// their detail panels, and the contact references other tables keep.

#include "contacts/ContactRef.h"
#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentContact.h"
#include "contacts/_CurrentExtendetContact.h"
#include "contacts/_ExtendetContactsModel.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "editing/IPCtrl.h"
#include "editing/RowReference.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

// Selects which address book and which view a data row drives; book() and viewOf() map it to the
// model and table.
enum Book { ContactsBook, TierBook };

// Key events carrying any text, Cyrillic included (QTest::keyClicks goes through Latin-1).
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // Key code 0 with the character as the event text makes the editor insert exactly that
        // character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        // sendEvent delivers synchronously, so the text is in the editor when typeText returns.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Builds an area from an inline list, counting the entries as it stores them in order.
ContactsArea contactsArea(std::initializer_list<ContactsArea::Entry> entries)
{
    ContactsArea a;
    for (const ContactsArea::Entry &e : entries)
        a.entries[size_t(a.count++)] = e;
    return a;
}

// Same as contactsArea for the Tier III book.
ExtendetContactsArea tierArea(std::initializer_list<ExtendetContactsArea::Entry> entries)
{
    ExtendetContactsArea a;
    for (const ExtendetContactsArea::Entry &e : entries)
        a.entries[size_t(a.count++)] = e;
    return a;
}

// The first field in which two areas differ, empty when they do not.
QString difference(const ContactsArea &a, const ContactsArea &b)
{
    // Counts are compared first so the loop reads only entries that both areas hold; only name,
    // type and DMR ID are compared.
    if (a.count != b.count)
        return QStringLiteral("count %1 / %2").arg(a.count).arg(b.count);
    for (int i = 0; i < a.count; ++i) {
        const ContactsArea::Entry &x = a.entries[size_t(i)], &y = b.entries[size_t(i)];
        if (x.name != y.name)
            return QStringLiteral("entry %1 name '%2' / '%3'").arg(i).arg(x.name, y.name);
        if (x.type != y.type)
            return QStringLiteral("entry %1 type %2 / %3").arg(i).arg(x.type).arg(y.type);
        if (x.dmrId != y.dmrId)
            return QStringLiteral("entry %1 dmrId %2 / %3").arg(i).arg(x.dmrId).arg(y.dmrId);
    }
    return QString();
}

QString difference(const ExtendetContactsArea &a, const ExtendetContactsArea &b)
{
    // Same order of checks, with the address in place of the DMR ID.
    if (a.count != b.count)
        return QStringLiteral("count %1 / %2").arg(a.count).arg(b.count);
    for (int i = 0; i < a.count; ++i) {
        const ExtendetContactsArea::Entry &x = a.entries[size_t(i)], &y = b.entries[size_t(i)];
        if (x.name != y.name)
            return QStringLiteral("entry %1 name '%2' / '%3'").arg(i).arg(x.name, y.name);
        if (x.type != y.type)
            return QStringLiteral("entry %1 type %2 / %3").arg(i).arg(x.type).arg(y.type);
        if (x.address != y.address)
            return QStringLiteral("entry %1 address '%2' / '%3'").arg(i).arg(x.address, y.address);
    }
    return QString();
}

} // namespace

// Each test starts from init's three rows in each book (A, B, C), shown in a window with a table
// and a detail panel per book.
class TestContacts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Tables
    void columnsOfBothBooks_data();
    void columnsOfBothBooks();
    void listTextsNameTheBook_data();
    void listTextsNameTheBook();
    void rowsAreEditableAndCopiesHaveNoName();
    void modelsPassTheModelTester();

    // Name rules
    void nameRules_data();
    void nameRulesInTheTable_data() { nameRules_data(); }
    void nameRulesInTheTable();
    void nameRulesInThePanel_data() { nameRules_data(); }
    void nameRulesInThePanel();

    // Load and store
    void loadClampsIntoRange();
    void loadTakesAtMostTheCapacity_data();
    void loadTakesAtMostTheCapacity();
    void storeWritesEveryRowAndNoMore();
    void blockModelsLoadAndStoreBothBooks();

    // Tier III addresses
    void addressNormalForms_data();
    void addressNormalForms();
    void typeChangeInTheTableConvertsTheAddress_data();
    void typeChangeInTheTableConvertsTheAddress();
    void addressCellEditorFollowsTheType();
    void editedAddressesEncodeAndComeBack_data();
    void editedAddressesEncodeAndComeBack();
    void selectingAllOfAnAddressKeepsOneCharacter();
    void clearSelectIgnoresOtherSenders();

    // Contact panel
    void contactPanelShowsAndAppliesARow();
    void contactPanelFollowsTheTable();
    void contactPanelDropsUnappliedEdits();
    void contactPanelEmptiesAfterDeleteAll();

    // Tier III panel
    void tierPanelShowsTheEditorOfTheType();
    void tierPanelTypeChangeGoesThroughTheNewEditor_data();
    void tierPanelTypeChangeGoesThroughTheNewEditor();
    void tierPanelSameTypeChangesNothing();
    void tierPanelFollowsATypeChangeInTheTable();
    void tierPanelWithoutModelDoesNothing();

    // References
    void contactRefRenumbering_data();
    void contactRefRenumbering();

private:
    QWidget *openEditor(QTableView *view, const QModelIndex &index);
    void commit(QWidget *editor);
    ListModelBase *book(int which) const;
    QTableView *viewOf(int which) const;

    // Parent of the models, views and panel boxes, and the parent every warning box must have.
    QWidget *owner = nullptr;
    _ContactsModel *contacts = nullptr;
    _ExtendetContactsModel *tier = nullptr;
    QTableView *contactView = nullptr;
    QTableView *tierView = nullptr;
    QGroupBox *contactBox = nullptr;
    QGroupBox *tierBox = nullptr;
    // Panels are created with the owner and the group box they fill, and are attached to their
    // model in init.
    QSharedPointer<_CurrentContact> contactPanel;
    QSharedPointer<_CurrentExtendetContact> tierPanel;
    // Records every message box shown during a test.
    std::unique_ptr<MessageBoxWatcher> watcher;
};

void TestContacts::init()
{
    owner = new QWidget;
    contacts = new _ContactsModel(owner);
    tier = new _ExtendetContactsModel(owner);
    // Contact rows: A individual 100, B group 200, C type 2 with 300.
    contacts->loadFromConfig(contactsArea({{"A", 1, 100}, {"B", 0, 200}, {"C", 2, 300}}));
    // Tier III rows: A PABX "1", B IP4, C IP6 in full form.
    tier->loadFromConfig(tierArea({{"A", 0, "1"}, {"B", 4, "10.1.2.3"}, {"C", 5, "2001:db8:0:0:0:0:0:1"}}));
    // validateAll brings the loaded rows into normal form before any test reads them.
    contacts->validateAll();
    tier->validateAll();

    auto *layout = new QHBoxLayout(owner);
    contactView = new QTableView(owner);
    tierView = new QTableView(owner);
    contactBox = new QGroupBox(owner);
    tierBox = new QGroupBox(owner);
    for (QWidget *w : {static_cast<QWidget *>(contactView), static_cast<QWidget *>(contactBox),
                       static_cast<QWidget *>(tierView), static_cast<QWidget *>(tierBox)})
        layout->addWidget(w);
    // Attaching the view sets its column widths and delegates, which columnsOfBothBooks checks.
    contacts->attachView(contactView);
    tier->attachView(tierView);
    contactPanel = QSharedPointer<_CurrentContact>::create(owner, contactBox);
    tierPanel = QSharedPointer<_CurrentExtendetContact>::create(owner, tierBox);
    contacts->attachPanel(contactPanel);
    tier->attachPanel(tierPanel);

    // The window must be shown and active so focus and key events reach the cell editors.
    owner->resize(1400, 400);
    owner->show();
    QApplication::setActiveWindow(owner);
    QVERIFY(QTest::qWaitForWindowActive(owner));
    // Created last, so boxes from setup are not counted.
    watcher = std::make_unique<MessageBoxWatcher>();
}

void TestContacts::cleanup()
{
    watcher.reset();
    // The shared panels are dropped while the owner and its boxes still exist.
    contactPanel.reset();
    tierPanel.reset();
    delete owner;
    delete contacts;
    delete tier;
    contacts = nullptr;
    tier = nullptr;
}

ListModelBase *TestContacts::book(int which) const
{
    // Returned as the common base so a single data row can drive either book.
    return which == ContactsBook ? static_cast<ListModelBase *>(contacts) : tier;
}

QTableView *TestContacts::viewOf(int which) const
{
    return which == ContactsBook ? contactView : tierView;
}

// Makes the cell current, starts editing and returns the cell's editor, or nullptr if the view
// opened none; focus goes to it so typed keys and Return reach it.
QWidget *TestContacts::openEditor(QTableView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    view->edit(index);
    QWidget *editor = view->indexWidget(index);
    if (editor)
        editor->setFocus();
    return editor;
}

void TestContacts::commit(QWidget *editor)
{
    // Return goes to whatever holds focus, falling back to the editor itself when nothing does.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
    QTest::keyClick(target, Qt::Key_Return);
    // The delegate commits through a queued call.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// ---- tables ------------------------------------------------------------------

void TestContacts::columnsOfBothBooks_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("delegate");
    QTest::newRow("contact name") << int(ContactsBook) << 0 << "Название" << 300 << 129 << QByteArray("Column_Name")
                                  << "EditNameItemDelegate";
    QTest::newRow("contact type") << int(ContactsBook) << 1 << "Тип" << 170 << 130 << QByteArray("Column_Type")
                                  << "QComboBoxItem";
    QTest::newRow("contact DMR ID on two lines") << int(ContactsBook) << 2 << "Идентификатор\nDMR" << 150 << 130
                                                 << QByteArray("Column_DMR_ID") << "QSpinboxItem";
    QTest::newRow("tier name") << int(TierBook) << 0 << "Название" << 300 << 129 << QByteArray("Column_Name")
                               << "EditNameItemDelegate";
    QTest::newRow("tier type") << int(TierBook) << 1 << "Тип" << 70 << 130 << QByteArray("Column_Type")
                               << "QComboBoxItem";
    QTest::newRow("tier address") << int(TierBook) << 2 << "Адрес" << 290 << 130 << QByteArray("Column_Address")
                                  << "QIPEditItem";
}

// Every row also checks that both books have three columns and hold at most 100 rows.
void TestContacts::columnsOfBothBooks()
{
    QFETCH(int, which);
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(int, alignment);
    QFETCH(QByteArray, key);
    QFETCH(QString, delegate);
    ListModelBase *m = book(which);
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(viewOf(which)->columnWidth(column), width);
    QCOMPARE(m->data(m->index(0, column), Qt::TextAlignmentRole).toInt(), alignment);
    QCOMPARE(m->columnList()[size_t(column)].key, key);
    QAbstractItemDelegate *d = viewOf(which)->itemDelegateForColumn(column);
    QVERIFY(d);
    // The delegate is matched by class name, so a different delegate class fails even if it edits
    // the same value.
    QCOMPARE(QString(d->metaObject()->className()), delegate);
    QCOMPARE(m->capacity(), 100);
}

void TestContacts::listTextsNameTheBook_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("contact") << int(ContactsBook) << "АК:Диспетчер" << "АК: \"Диспетчер\"";
    QTest::newRow("tier") << int(TierBook) << "ТК:Диспетчер" << "ТК: \"Диспетчер\"";
}

void TestContacts::listTextsNameTheBook()
{
    QFETCH(int, which);
    QFETCH(QString, listText);
    QFETCH(QString, quoted);
    ListModelBase *m = book(which);
    QVERIFY(m->setData(m->index(1, 0), QStringLiteral("Диспетчер")));
    QCOMPARE(m->data(m->index(1, 0), ListTextRole).toString(), listText);
    QCOMPARE(m->data(m->index(1, 0), QuotedTextRole).toString(), quoted);
    // The other columns give their display text for both roles.
    QCOMPARE(m->data(m->index(1, 1), ListTextRole), m->data(m->index(1, 1)));
    QCOMPARE(m->data(m->index(1, 2), QuotedTextRole), m->data(m->index(1, 2)));
}

// appendCopy copies type and DMR ID or address but leaves the name empty, so the copy cannot
// repeat a name; appendRow gives a group contact with ID 0, or a PABX contact with address "0".
void TestContacts::rowsAreEditableAndCopiesHaveNoName()
{
    QCOMPARE(int(contacts->flags(contacts->index(0, 0))), 163);
    QCOMPARE(int(tier->flags(tier->index(2, 2))), 163);
    QCOMPARE(contacts->data(contacts->index(0, 1)).toString(), QString("Индивидуальный"));
    QCOMPARE(contacts->data(contacts->index(0, 1), RawValueRole).toInt(), 1);
    QCOMPARE(contacts->data(contacts->index(2, 2)).toUInt(), 300u);

    QVERIFY(contacts->appendCopy(0));
    QCOMPARE(contacts->rowCount(), 4);
    QCOMPARE(contacts->data(contacts->index(3, 0)).toString(), QString());
    QCOMPARE(contacts->data(contacts->index(3, 1), RawValueRole).toInt(), 1);
    QCOMPARE(contacts->data(contacts->index(3, 2)).toUInt(), 100u);
    QVERIFY(contacts->appendRow());
    QCOMPARE(contacts->data(contacts->index(4, 1)).toString(), QString("Групповой"));
    QCOMPARE(contacts->data(contacts->index(4, 2)).toUInt(), 0u);

    QVERIFY(tier->appendCopy(1));
    QCOMPARE(tier->data(tier->index(3, 0)).toString(), QString());
    QCOMPARE(tier->data(tier->index(3, 1)).toString(), QString("IP4"));
    QCOMPARE(tier->data(tier->index(3, 2)).toString(), QString("10.1.2.3"));
    QVERIFY(tier->appendRow());
    QCOMPARE(tier->data(tier->index(4, 1)).toString(), QString("PABX"));
    QCOMPARE(tier->data(tier->index(4, 2)).toString(), QString("0"));
    // With four rows, row 9 does not exist: the copy fails and no row is added.
    QVERIFY(!tier->appendCopy(9));
    QCOMPARE(tier->rowCount(), 5);
}

void TestContacts::modelsPassTheModelTester()
{
    // The testers watch every signal from the calls below and fail the test through QtTest on any
    // inconsistent model state.
    QAbstractItemModelTester contactTester(contacts, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester tierTester(tier, QAbstractItemModelTester::FailureReportingMode::QtTest);
    contacts->appendRow();
    contacts->appendCopy(0);
    contacts->setData(contacts->index(1, 2), 77);
    contacts->deleteRow(1);
    tier->appendCopy(2);
    tier->setData(tier->index(0, 1), 5);
    tier->deleteRow(0);
    // loadFromConfig is wrapped in beginReset and endReset so the tester sees the row change
    // inside a reset.
    contacts->beginReset();
    contacts->loadFromConfig(contactsArea({{"X", 0, 1}}));
    contacts->endReset();
    tier->deleteAllRows();
    QCOMPARE(contacts->rowCount(), 1);
    QCOMPARE(tier->rowCount(), 0);
}

// ---- name rules ----------------------------------------------------------------

void TestContacts::nameRules_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning"); // empty: accepted
    QTest::addColumn<QString>("stored");
    for (int which : {int(ContactsBook), int(TierBook)}) {
        const char *b = which == ContactsBook ? "contact: " : "tier: ";
        QTest::newRow(qPrintable(QString(b) + "empty"))
            << which << "   " << "Название контакта не может быть пустым" << "A";
        QTest::newRow(qPrintable(QString(b) + "forbidden word"))
            << which << "Откл." << "Название \"Откл.\" недопустимо." << "A";
        // The forbidden word is matched case-sensitively, so its lower-case form is an ordinary
        // name.
        QTest::newRow(qPrintable(QString(b) + "forbidden word in lower case is a name"))
            << which << "откл." << "" << "откл.";
        QTest::newRow(qPrintable(QString(b) + "another row's name"))
            << which << "B" << "Название контакта уже существует" << "A";
        // Trailing blanks are dropped before the duplicate check, so "B  " still clashes with row
        // B.
        QTest::newRow(qPrintable(QString(b) + "another row's name with blanks after it"))
            << which << "B  " << "Название контакта уже существует" << "A";
        // A row may keep its own name; only other rows count as duplicates.
        QTest::newRow(qPrintable(QString(b) + "own name")) << which << "A" << "" << "A";
        QTest::newRow(qPrintable(QString(b) + "trailing blanks trimmed, leading kept"))
            << which << "  Иван  " << "" << "  Иван";
    }
}

// Types the name into row 0's cell editor and commits with Return.
void TestContacts::nameRulesInTheTable()
{
    QFETCH(int, which);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, stored);
    ListModelBase *m = book(which);
    auto *edit = qobject_cast<QLineEdit *>(openEditor(viewOf(which), m->index(0, 0)));
    QVERIFY(edit);
    // The editor allows at most 16 characters.
    QCOMPARE(edit->maxLength(), 16);
    // Select all so the typed text replaces "A".
    edit->selectAll();
    typeText(edit, typed);
    // The spy starts just before commit, so only a change from the commit is counted.
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    commit(edit);
    QCOMPARE(m->data(m->index(0, 0)).toString(), stored);
    if (warning.isEmpty()) {
        QCOMPARE(watcher->count(), 0);
        return;
    }
    // A refused name shows one warning parented to owner and leaves the model without any change
    // signal.
    QCOMPARE(watcher->count(), 1);
    const MessageBoxWatcher::Box &box = watcher->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QString("Ошибка"));
    QCOMPARE(box.text, warning);
    QCOMPARE(box.parent, owner);
    QCOMPARE(changed.count(), 0);
}

// Same cases as nameRulesInTheTable, entered through the panel's name field and Apply.
void TestContacts::nameRulesInThePanel()
{
    QFETCH(int, which);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, stored);
    ListModelBase *m = book(which);
    DetailPanelBase *panel = which == ContactsBook ? static_cast<DetailPanelBase *>(contactPanel.data()) : tierPanel.data();
    QLineEdit *nameEdit = which == ContactsBook ? contactPanel->nameEdit : tierPanel->nameEdit;
    // Apply writes the whole row, so the DMR ID or address column is checked to stay as it was,
    // refused name or not.
    const QVariant otherColumn = m->data(m->index(0, 2));
    panel->selection_table_row(0);
    nameEdit->setText(typed);
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    panel->applyButton()->click();
    QCOMPARE(m->data(m->index(0, 0)).toString(), stored);
    QCOMPARE(m->data(m->index(0, 2)), otherColumn);
    if (warning.isEmpty()) {
        QCOMPARE(watcher->count(), 0);
        QCOMPARE(nameEdit->text(), stored); // the form shows what was stored
        return;
    }
    QCOMPARE(watcher->count(), 1);
    const MessageBoxWatcher::Box &box = watcher->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QString("Ошибка"));
    QCOMPARE(box.text, warning);
    QCOMPARE(box.parent, owner);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(nameEdit->text(), typed); // the form keeps what was typed
}

// ---- load and store ------------------------------------------------------------

void TestContacts::loadClampsIntoRange()
{
    // The name is 20 characters, the types lie outside both type lists and the DMR ID is all ones.
    const QString twenty = QStringLiteral("Двадцать знаков имени");
    contacts->loadFromConfig(contactsArea({{twenty.left(20), 7, 0xFFFFFFFFu}}));
    tier->loadFromConfig(tierArea({{twenty.left(20), 9, "12"}}));
    // Until the checks run a type outside the list reads as the first one.
    QCOMPARE(contacts->data(contacts->index(0, 1)).toString(), QString("Групповой"));
    QCOMPARE(contacts->data(contacts->index(0, 1), RawValueRole).toInt(), 0);
    QCOMPARE(tier->data(tier->index(0, 1)).toString(), QString("PABX"));
    QCOMPARE(tier->data(tier->index(0, 1), RawValueRole).toInt(), 0);

    // validateAll cuts the names to 16 characters and the DMR ID to 16777215, the largest 24-bit
    // value.
    contacts->validateAll();
    tier->validateAll();
    QCOMPARE(contacts->data(contacts->index(0, 0)).toString(), twenty.left(16));
    QCOMPARE(contacts->data(contacts->index(0, 2)).toUInt(), 16777215u);
    QCOMPARE(tier->data(tier->index(0, 0)).toString(), twenty.left(16));
    ContactsArea c;
    ExtendetContactsArea t;
    // Stored types are 0 because validateAll has replaced the out-of-list types; the PABX address
    // "12" is kept as it was.
    contacts->storeToConfig(c);
    tier->storeToConfig(t);
    QCOMPARE(int(c.entries[0].type), 0);
    QCOMPARE(c.entries[0].dmrId, 16777215u);
    QCOMPARE(int(t.entries[0].type), 0);
    QCOMPARE(t.entries[0].address, QString("12"));
}

// Negative counts load nothing; counts above 100, up to the largest int, load exactly 100 rows.
void TestContacts::loadTakesAtMostTheCapacity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("full") << 100 << 100;
    QTest::newRow("one past the area") << 101 << 100;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("largest count") << std::numeric_limits<qint32>::max() << 100;
}

void TestContacts::loadTakesAtMostTheCapacity()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    ContactsArea c;
    ExtendetContactsArea t;
    // All 100 entries are filled so any count reads real data, and each name or address is its
    // index, so the last stored entry shows which row came last.
    for (int i = 0; i < 100; ++i) {
        c.entries[size_t(i)] = {QString::number(i), 1, quint32(i)};
        t.entries[size_t(i)] = {QString::number(i), 1, QString::number(i)};
    }
    c.count = t.count = count;
    contacts->loadFromConfig(c);
    tier->loadFromConfig(t);
    QCOMPARE(contacts->rowCount(), rows);
    QCOMPARE(tier->rowCount(), rows);

    ContactsArea storedC;
    ExtendetContactsArea storedT;
    contacts->storeToConfig(storedC);
    tier->storeToConfig(storedT);
    QCOMPARE(storedC.count, rows);
    QCOMPARE(storedT.count, rows);
    // The stored count equals the loaded rows and the last stored entry is the last loaded one.
    if (rows > 0) {
        QCOMPARE(storedC.entries[size_t(rows - 1)].name, QString::number(rows - 1));
        QCOMPARE(storedT.entries[size_t(rows - 1)].address, QString::number(rows - 1));
    }
}

void TestContacts::storeWritesEveryRowAndNoMore()
{
    contacts->deleteAllRows();
    // 120 appends stop at 100 rows, the capacity.
    for (int i = 0; i < 120; ++i)
        contacts->appendRow();
    QCOMPARE(contacts->rowCount(), 100);
    ContactsArea area;
    contacts->storeToConfig(area);
    QCOMPARE(area.count, 100);
    QByteArray block;
    // A full area of 100 entries encodes with result 0, the value these tests treat as success.
    QCOMPARE(int(ContactsArea::encode(area, 1, block)), 0);
}

void TestContacts::blockModelsLoadAndStoreBothBooks()
{
    // Through the base pointers, as the configuration loader and storer reach them.
    RadioConfig source;
    // One contact per contact type, and below one Tier III contact per address type 0 to 5.
    source.contacts = contactsArea({{"Петров", 1, 1234567}, {"Группа", 0, 9}, {"Все", 2, 16777215}});
    source.extendetContacts = tierArea({{"АТС", 0, "123"},
                                        {"Город", 1, "84951234567"},
                                        {"Линия", 2, "7"},
                                        {"Диспетчер", 3, "0"},
                                        {"Шлюз", 4, "192.168.0.1"},
                                        {"Сервер", 5, "2001:db8:0:0:0:0:0:1"}});
    BlockModels models;
    models.set(Block::Contacts, contacts);
    models.set(Block::ExtendetContacts, tier);
    QSignalSpy resets(contacts, &QAbstractItemModel::modelReset);
    // Loading both books through BlockModels resets the contact model exactly once.
    models.load(source);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(contacts->rowCount(), 3);
    QCOMPARE(tier->rowCount(), 6);
    // The IPv6 address keeps its full eight-group form through load.
    QCOMPARE(tier->data(tier->index(5, 2)).toString(), QString("2001:db8:0:0:0:0:0:1"));

    RadioConfig stored;
    models.store(stored);
    // An empty difference means every name, type and DMR ID or address came back as it went in.
    QCOMPARE(difference(stored.contacts, source.contacts), QString());
    QCOMPARE(difference(stored.extendetContacts, source.extendetContacts), QString());
}

// ---- Tier III addresses --------------------------------------------------------

void TestContacts::addressNormalForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("normal");
    const QString fifty = QStringLiteral("12345678901234567890123456789012345678901234567890");
    QTest::newRow("PABX zero") << 0 << "0" << "0";
    QTest::newRow("PABX letters dropped") << 0 << "12ab34" << "1234";
    QTest::newRow("PSTN dotted address keeps its digits") << 1 << "10.0.0.1" << "10001";
    QTest::newRow("LINE of 50 digits keeps 44") << 2 << fifty << fifty.left(44);
    QTest::newRow("DISPAT empty") << 3 << "" << "";
    QTest::newRow("DISPAT IPv6 text keeps its digits") << 3 << "0:::::::" << "0";
    QTest::newRow("IP4 zero") << 4 << "0" << "0.0.0.0";
    QTest::newRow("IP4 dotted") << 4 << "10.1.2.3" << "10.1.2.3";
    QTest::newRow("IP4 octet above 255 stays 255") << 4 << "300.1.2" << "255.1.2.0";
    QTest::newRow("IP4 from a PABX number") << 4 << "12345" << "255.0.0.0";
    QTest::newRow("IP6 zero") << 5 << "0" << "0:::::::";
    QTest::newRow("IP6 digits in the first group") << 5 << "123" << "123:::::::";
    QTest::newRow("IP6 whole") << 5 << "2001:db8:0:0:0:0:0:1" << "2001:db8:0:0:0:0:0:1";
    QTest::newRow("IP6 editor form") << 5 << "2001:db8::::::1" << "2001:db8::::::1";
    QTest::newRow("IP6 compressed") << 5 << "fe80::1" << "fe80:0:0:0:0:0:0:1";
    QTest::newRow("IP6 compressed at the start") << 5 << "::1" << "0:0:0:0:0:0:0:1";
    QTest::newRow("IP6 all zero compressed") << 5 << "::" << "0:0:0:0:0:0:0:0";
}

// Loads one row of the given type and address, then checks the normal form after one and after two
// validations.
void TestContacts::addressNormalForms()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QString, normal);
    tier->loadFromConfig(tierArea({{"X", quint8(type), address}}));
    tier->validateAll();
    QCOMPARE(tier->data(tier->index(0, 2)).toString(), normal);
    // The normal form is a fixed point.
    tier->validateAll();
    QCOMPARE(tier->data(tier->index(0, 2)).toString(), normal);
}

void TestContacts::typeChangeInTheTableConvertsTheAddress_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("steps"); // type texts picked in turn
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("PABX to IP4 and back")
        << 0 << "0" << QStringList{"IP4", "PABX"} << QStringList{"0.0.0.0", "0000"};
    QTest::newRow("PABX to IP6") << 0 << "0" << QStringList{"IP6"} << QStringList{"0:::::::"};
    QTest::newRow("PABX number to IP4 keeps octets in range")
        << 0 << "12345" << QStringList{"IP4"} << QStringList{"255.0.0.0"};
    QTest::newRow("IP4 to PSTN") << 4 << "10.0.0.1" << QStringList{"PSTN"} << QStringList{"10001"};
}

// Each step opens the type cell's combo, which lists all six types, picks the step's type and
// commits with Return.
void TestContacts::typeChangeInTheTableConvertsTheAddress()
{
    QFETCH(int, from);
    QFETCH(QString, address);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    tier->loadFromConfig(tierArea({{"X", quint8(from), address}}));
    tier->validateAll();
    for (int i = 0; i < steps.size(); ++i) {
        auto *combo = qobject_cast<QComboBox *>(openEditor(tierView, tier->index(0, 1)));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 6);
        combo->setCurrentIndex(combo->findText(steps[i]));
        QSignalSpy changed(tier, &QAbstractItemModel::dataChanged);
        commit(combo);
        QCOMPARE(tier->data(tier->index(0, 1)).toString(), steps[i]);
        QCOMPARE(tier->data(tier->index(0, 2)).toString(), shown[i]);
        // One signal over the type and the address cells.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), tier->index(0, 1));
        QCOMPARE(changed.first().at(1).toModelIndex(), tier->index(0, 2));
    }
    QCOMPARE(watcher->count(), 0);
}

// The address cell's editor depends on the row's type: a line editor masked to 44 digits for digit
// types, an IPCtrl for IP4 and a line editor masked to eight hex groups for IP6.
void TestContacts::addressCellEditorFollowsTheType()
{
    // Row 0 PABX, row 1 IP4, row 2 IP6.
    auto *digits = qobject_cast<QLineEdit *>(openEditor(tierView, tier->index(0, 2)));
    QVERIFY(digits);
    QCOMPARE(digits->inputMask(), QString(44, QLatin1Char('0')));
    commit(digits);
    auto *ip4 = qobject_cast<IPCtrl *>(openEditor(tierView, tier->index(1, 2)));
    QVERIFY(ip4);
    QCOMPARE(ip4->text(), QString("10.1.2.3"));
    ip4->setText("172.16.0.9");
    commit(ip4);
    QCOMPARE(tier->data(tier->index(1, 2)).toString(), QString("172.16.0.9"));
    auto *ip6 = qobject_cast<QLineEdit *>(openEditor(tierView, tier->index(2, 2)));
    QVERIFY(ip6);
    QCOMPARE(ip6->inputMask(), QString("hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh"));
    QCOMPARE(ip6->text(), QString("2001:db8:0:0:0:0:0:1"));
    ip6->setText("fe80:::::::1");
    commit(ip6);
    // The IP6 editor form with empty groups is stored as typed.
    QCOMPARE(tier->data(tier->index(2, 2)).toString(), QString("fe80:::::::1"));
    // An index past the last row still selects the line editor.
    QVERIFY(tier->useLineEditor(tier->index(9, 2)));
}

void TestContacts::editedAddressesEncodeAndComeBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("wire"); // type byte, length, address
    QTest::addColumn<QString>("shownAfterRead");
    // Typed "0" as IP6 comes back from a read as "0:0:0:0:0:0:0:0", whereas validation alone gives
    // "0:::::::".
    QTest::newRow("new IP6 contact") << 5 << "0" << QByteArray::fromHex("0410" "00000000000000000000000000000000")
                                     << "0:0:0:0:0:0:0:0";
    QTest::newRow("IP6 with empty groups") << 5 << "2001:db8::::::1"
                                           << QByteArray::fromHex("0410" "20010db8000000000000000000000001")
                                           << "2001:db8:0:0:0:0:0:1";
    QTest::newRow("compressed IP6") << 5 << "fe80::1" << QByteArray::fromHex("0410" "fe800000000000000000000000000001")
                                    << "fe80:0:0:0:0:0:0:1";
    QTest::newRow("IP4 from a number") << 4 << "12345" << QByteArray::fromHex("0404" "ff000000") << "255.0.0.0";
    QTest::newRow("PSTN") << 1 << "12345" << QByteArray::fromHex("0105" "123450") << "12345";
}

// Builds one row, stores it to a record, encodes the Tier III block, decodes it into a new
// configuration and loads it back.
void TestContacts::editedAddressesEncodeAndComeBack()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QByteArray, wire);
    QFETCH(QString, shownAfterRead);
    tier->deleteAllRows();
    tier->appendRow();
    tier->setData(tier->index(0, 0), "X");
    tier->setData(tier->index(0, 2), typed);
    tier->setData(tier->index(0, 1), type); // the address takes the type's form
    RadioConfig out;
    tier->storeToRecord(out);
    QByteArray block;
    // Encoding and decoding both return 0 for success.
    QCOMPARE(int(out.encodeBlock(Block::ExtendetContacts, 0, block)), 0);
    QCOMPARE(block.mid(3 + 16).toHex(), wire.toHex());

    RadioConfig in;
    QCOMPARE(int(in.decodeBlock(Block::ExtendetContacts, block)), 0);
    tier->loadFromRecord(in);
    // After the read the type is unchanged and the address is in the full form of its type.
    tier->validateAll();
    QCOMPARE(tier->data(tier->index(0, 1), RawValueRole).toInt(), type);
    QCOMPARE(tier->data(tier->index(0, 2)).toString(), shownAfterRead);
}

// Row 0 is a PABX row, so its address opens in the digit line editor.
void TestContacts::selectingAllOfAnAddressKeepsOneCharacter()
{
    tier->setData(tier->index(0, 2), "12345");
    auto *edit = qobject_cast<QLineEdit *>(openEditor(tierView, tier->index(0, 2)));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString("12345"));
    // A select-all in the address editor is cut down to the first character, starting at position
    // 0.
    edit->selectAll();
    QCOMPARE(edit->selectedText(), QString("1"));
    QCOMPARE(edit->selectionStart(), 0);
}

void TestContacts::clearSelectIgnoresOtherSenders()
{
    // A signal from anything but a line editor, or no sender at all, changes nothing.
    QTextEdit text;
    // The old-style connect lets a QTextEdit reach ClearSelect, a sender that is not a line
    // editor.
    connect(&text, SIGNAL(selectionChanged()), tier, SLOT(ClearSelect()));
    text.setPlainText("12345");
    text.selectAll();
    // The text editor's own selection stays whole.
    QCOMPARE(text.textCursor().selectedText(), QString("12345"));
    // Called directly, ClearSelect has no sender at all and must just return.
    tier->ClearSelect();
}

// ---- contact panel ---------------------------------------------------------------

void TestContacts::contactPanelShowsAndAppliesARow()
{
    // With no row chosen the panel has an empty title and its fields and Apply are disabled.
    QCOMPARE(contactBox->title(), QString());
    QVERIFY(!contactPanel->nameEdit->isEnabled());
    QVERIFY(!contactPanel->applyButton()->isEnabled());
    // Three contact types, DMR IDs up to 16777215 and names of at most 16 characters.
    QCOMPARE(contactPanel->typeCombo->count(), 3);
    QCOMPARE(contactPanel->dmrIdSpin->maximum(), 16777215);
    QCOMPARE(contactPanel->nameEdit->maxLength(), 16);

    // The title numbers rows from 1, so table row 2 is "Контакт № 3".
    contactPanel->selection_table_row(2);
    QCOMPARE(contactBox->title(), QString("Контакт № 3"));
    QCOMPARE(contactPanel->nameEdit->text(), QString("C"));
    QCOMPARE(contactPanel->typeCombo->currentText(), QString("Широковещательный"));
    QCOMPARE(contactPanel->dmrIdSpin->value(), 300);
    QVERIFY(contactPanel->applyButton()->isEnabled());

    contactPanel->nameEdit->setText("Петров");
    contactPanel->typeCombo->setCurrentIndex(1);
    contactPanel->dmrIdSpin->setValue(16777215);
    QSignalSpy changed(contacts, &QAbstractItemModel::dataChanged);
    contactPanel->applyButton()->click();
    // Apply changed name, type and DMR ID, one dataChanged signal each, and row 1 is left alone.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(contacts->data(contacts->index(2, 0)).toString(), QString("Петров"));
    QCOMPARE(contacts->data(contacts->index(2, 1)).toString(), QString("Индивидуальный"));
    QCOMPARE(contacts->data(contacts->index(2, 2)).toUInt(), 16777215u);
    QCOMPARE(contacts->data(contacts->index(1, 0)).toString(), QString("B"));
}

// A table edit to the row the panel shows appears in the panel; an edit to another row does not.
void TestContacts::contactPanelFollowsTheTable()
{
    contactPanel->selection_table_row(1);
    auto *spin = qobject_cast<QSpinBox *>(openEditor(contactView, contacts->index(1, 2)));
    QVERIFY(spin);
    QCOMPARE(spin->maximum(), 16777215);
    spin->selectAll();
    // keyClicks is enough here since the digits are Latin-1.
    QTest::keyClicks(spin, "4242");
    commit(spin);
    QCOMPARE(contactPanel->dmrIdSpin->value(), 4242);
    contacts->setData(contacts->index(0, 2), 9);
    QCOMPARE(contactPanel->dmrIdSpin->value(), 4242);
}

// A panel edit not applied is dropped when another row is shown; coming back shows the stored
// type, and the model never saw the edit.
void TestContacts::contactPanelDropsUnappliedEdits()
{
    contactPanel->selection_table_row(0);
    contactPanel->typeCombo->setCurrentIndex(2);
    contactPanel->selection_table_row(1);
    contactPanel->selection_table_row(0);
    QCOMPARE(contactPanel->typeCombo->currentIndex(), 1);
    QCOMPARE(contacts->data(contacts->index(0, 1), RawValueRole).toInt(), 1);
}

// After every row is deleted, showing row -1 clears every field and disables them and Apply.
void TestContacts::contactPanelEmptiesAfterDeleteAll()
{
    contactPanel->selection_table_row(1);
    QVERIFY(contacts->deleteAllRows());
    contactPanel->selection_table_row(-1);
    QCOMPARE(contactBox->title(), QString());
    QCOMPARE(contactPanel->nameEdit->text(), QString());
    QCOMPARE(contactPanel->typeCombo->currentIndex(), 0);
    QCOMPARE(contactPanel->dmrIdSpin->value(), 0);
    QVERIFY(!contactPanel->nameEdit->isEnabled());
    QVERIFY(!contactPanel->typeCombo->isEnabled());
    QVERIFY(!contactPanel->dmrIdSpin->isEnabled());
    QVERIFY(!contactPanel->applyButton()->isEnabled());
}

// ---- Tier III panel ----------------------------------------------------------------

void TestContacts::tierPanelShowsTheEditorOfTheType()
{
    // The panel has an IP editor for IP4 and a line editor for every other type; only one is
    // visible, and with no row shown the line editor is visible but disabled.
    QVERIFY(tierPanel->addressIp->isHidden());
    QVERIFY(!tierPanel->addressEdit->isHidden());
    QVERIFY(!tierPanel->addressEdit->isEnabled());
    QCOMPARE(tierPanel->typeCombo->count(), 6);

    tierPanel->selection_table_row(1);
    QCOMPARE(tierBox->title(), QString("Контакт № 2"));
    QVERIFY(!tierPanel->addressIp->isHidden());
    QVERIFY(tierPanel->addressEdit->isHidden());
    QVERIFY(tierPanel->addressIp->isEnabled());
    QCOMPARE(tierPanel->addressIp->text(), QString("10.1.2.3"));

    tierPanel->selection_table_row(0);
    QVERIFY(tierPanel->addressIp->isHidden());
    QVERIFY(!tierPanel->addressEdit->isHidden());
    // For the PABX row the line editor takes the 44-digit mask and shows "1".
    QCOMPARE(tierPanel->addressEdit->inputMask(), QString(44, QLatin1Char('0')));
    QCOMPARE(tierPanel->addressEdit->text(), QString("1"));

    tierPanel->selection_table_row(2);
    QCOMPARE(tierPanel->addressEdit->inputMask(), QString("hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh"));
    QCOMPARE(tierPanel->addressEdit->text(), QString("2001:db8:0:0:0:0:0:1"));
}

void TestContacts::tierPanelTypeChangeGoesThroughTheNewEditor_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("stored");
    QTest::newRow("PABX digits into IP6") << "123" << 5 << "123:::::::";
    QTest::newRow("PABX number into IP4 keeps octets in range") << "12345" << 4 << "255.0.0.0";
    QTest::newRow("PABX digits into DISPAT") << "123" << 3 << "123";
}

void TestContacts::tierPanelTypeChangeGoesThroughTheNewEditor()
{
    QFETCH(QString, address);
    QFETCH(int, picked);
    QFETCH(QString, stored);
    tier->setData(tier->index(0, 2), address);
    tierPanel->selection_table_row(0);
    tierPanel->nameEdit->setText("Новое");
    // setCurrentIndex does not emit activated, which Qt emits only for a user's pick, so the
    // signal is emitted by hand to run the panel's type-change handling.
    tierPanel->typeCombo->setCurrentIndex(picked);
    emit tierPanel->typeCombo->activated(picked);
    QCOMPARE(tierPanel->nameEdit->text(), QString("Новое")); // typing is kept
    const bool ip4 = picked == ExtendetContactRecord::Ip4;
    QCOMPARE(tierPanel->addressIp->isHidden(), !ip4);
    QCOMPARE(tierPanel->addressEdit->isHidden(), ip4);
    if (!ip4)
        QCOMPARE(tierPanel->addressEdit->inputMask(), ExtendetContactRecord::inputMask(quint8(picked)));
    // Nothing reaches the row before Apply.
    QCOMPARE(tier->data(tier->index(0, 1), RawValueRole).toInt(), 0);

    // Apply then writes the typed name, the picked type and the address converted through the new
    // editor, without any warning.
    tierPanel->applyButton()->click();
    QCOMPARE(watcher->count(), 0);
    QCOMPARE(tier->data(tier->index(0, 0)).toString(), QString("Новое"));
    QCOMPARE(tier->data(tier->index(0, 1), RawValueRole).toInt(), picked);
    QCOMPARE(tier->data(tier->index(0, 2)).toString(), stored);
}

void TestContacts::tierPanelSameTypeChangesNothing()
{
    tierPanel->selection_table_row(0);
    tierPanel->addressEdit->setText("777");
    // Picking the type the row already has keeps the typed address as it is.
    emit tierPanel->typeCombo->activated(0);
    QCOMPARE(tierPanel->addressEdit->text(), QString("777"));
}

void TestContacts::tierPanelFollowsATypeChangeInTheTable()
{
    tierPanel->selection_table_row(0);
    tier->setData(tier->index(0, 0), "Диспетчер");
    QCOMPARE(tierPanel->nameEdit->text(), QString("Диспетчер"));
    tier->setData(tier->index(0, 1), 4);
    QVERIFY(!tierPanel->addressIp->isHidden());
    QVERIFY(tierPanel->addressEdit->isHidden());
    QCOMPARE(tierPanel->addressIp->text(), QString("1.0.0.0"));
    QCOMPARE(tierPanel->typeCombo->currentIndex(), 4);
}

// With the model deleted while the panel shows row 1, Apply, choosing row 0 and picking a type
// must neither warn nor change the panel, so the title still names row 1.
void TestContacts::tierPanelWithoutModelDoesNothing()
{
    tierPanel->selection_table_row(1);
    delete tier;
    tier = nullptr;
    tierPanel->nameEdit->setText("Z");
    tierPanel->applyButton()->click();
    tierPanel->selection_table_row(0);
    emit tierPanel->typeCombo->activated(0);
    QCOMPARE(tierBox->title(), QString("Контакт № 2"));
    QCOMPARE(watcher->count(), 0);
}

// ---- references ------------------------------------------------------------------

void TestContacts::contactRefRenumbering_data()
{
    // The high byte is the row and the low byte the table, as ContactRef(Contacts, 5) giving
    // 0x0500 shows; removed rows before the row shift it down by their count, removing its own row
    // sets the row byte to 0xFF and keeps the table, rows inserted at or before it shift it up
    // (0..1 inserted moves 5 to 7), and changes to the other table are ignored.
    QTest::addColumn<quint16>("ref");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<quint16>("result");
    QTest::newRow("row 2 removed: row 5 moves to 4") << quint16(0x0500) << false << 0 << 2 << 2 << quint16(0x0400);
    QTest::newRow("its own row removed: none") << quint16(0x0500) << false << 0 << 5 << 5 << quint16(0xFF00);
    QTest::newRow("rows 3..6 removed around it: none") << quint16(0x0500) << false << 0 << 3 << 6 << quint16(0xFF00);
    QTest::newRow("a row after it removed") << quint16(0x0500) << false << 0 << 6 << 9 << quint16(0x0500);
    QTest::newRow("rows inserted before it") << quint16(0x0500) << true << 0 << 0 << 1 << quint16(0x0700);
    QTest::newRow("a row inserted at it") << quint16(0x0500) << true << 0 << 5 << 5 << quint16(0x0600);
    QTest::newRow("a row inserted after it") << quint16(0x0500) << true << 0 << 6 << 6 << quint16(0x0500);
    QTest::newRow("tier reference: contact removed") << quint16(0x0301) << false << 0 << 0 << 9 << quint16(0x0301);
    QTest::newRow("tier reference: contact inserted") << quint16(0x0301) << true << 0 << 0 << 0 << quint16(0x0301);
    QTest::newRow("tier reference: its row removed") << quint16(0x0301) << false << 1 << 3 << 3 << quint16(0xFF01);
    QTest::newRow("tier reference: tier row inserted") << quint16(0x0301) << true << 1 << 0 << 0 << quint16(0x0401);
    QTest::newRow("none stays on insert") << quint16(0xFF00) << true << 0 << 0 << 0 << quint16(0xFF00);
    QTest::newRow("none stays on remove") << quint16(0xFF00) << false << 0 << 0 << 99 << quint16(0xFF00);
    QTest::newRow("cleared tier reference stays") << quint16(0xFF01) << true << 1 << 0 << 3 << quint16(0xFF01);
    // Inserting one row before row 0xFE would give row 0xFF, the none row.
    QTest::newRow("a row past the byte is none") << quint16(0xFE00) << true << 0 << 0 << 0 << quint16(0xFF00);
}

void TestContacts::contactRefRenumbering()
{
    QFETCH(quint16, ref);
    QFETCH(bool, insert);
    QFETCH(int, table);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(quint16, result);
    ContactRef r(ref);
    // Both calls report whether the reference changed.
    const bool changed = insert ? r.rowsInserted(quint8(table), start, end) : r.rowsRemoved(quint8(table), start, end);
    // Values are compared as hex text so a failure prints readable numbers.
    QCOMPARE(QString::number(r.value(), 16), QString::number(result, 16));
    QCOMPARE(changed, ref != result);
    // The same through the shift a RowReference hands over.
    ContactRef shifted(ref);
    // renumber with a RowShift must give the same value and the same changed flag as the direct
    // calls.
    QCOMPARE(shifted.renumber(quint8(table), RowShift{insert ? RowShift::Inserted : RowShift::Removed, start, end}),
             ref != result);
    QCOMPARE(shifted, r);
    QCOMPARE(ContactRef(0x0301).table(), quint8(ContactRef::ExtendetContacts));
    QCOMPARE(ContactRef(0x0301).row(), quint8(3));
    QVERIFY(ContactRef().isNone());
    QCOMPARE(ContactRef().value(), ContactRef::kNone);
    QCOMPARE(ContactRef(ContactRef::Contacts, 5).value(), quint16(0x0500));
}

QTEST_MAIN(TestContacts)
#include "tst_contacts.moc"
