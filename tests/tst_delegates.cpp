// The cell delegates, driven through a real table view, and the name trimming rule.

#include "tst_editing_fixture.h"

#include "core/TrimName.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>
#include <clocale>

namespace {

// Key events carrying any text, Cyrillic included (QTest::keyClicks goes through Latin-1).
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as its own press and release pair with key code 0, so only the
    // event's text tells the editor what to insert.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// Runs every cell delegate through a real QTableView over a two-row TestModel that is rebuilt
// before each test, with a MessageBoxWatcher that records the message boxes the delegates raise.
class TestDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nameCellStoresTheTrimmedName_data();
    void nameCellStoresTheTrimmedName();
    void nameCellRefusesABadName_data();
    void nameCellRefusesABadName();
    void refusedNameShowsTheStoredNameAgain();
    void comboCellStoresTheChoice();
    void comboCellRefusalLeavesTheRow();
    void comboWithoutCurrentItemStoresNothing();
    void spinCellStoresTheTypedValue();
    void spinCellKeepsItsRange();
    void doubleSpinCellStoresTheTypedValue();
    void textCellStoresAsTyped();
    void textCellRefusalKeepsTheTypedText();
    void addressCellUsesALineEditWhereTheModelSays();
    void addressCellEditsAnIPv4Address();
    void addressCellRefusalLeavesTheRow();
    void delegateWithoutModelMakesNoAddressEditor();

    void trimNameRemovesTrailingNonGraphic_data();
    void trimNameRemovesTrailingNonGraphic();

private:
    QWidget *openEditor(int row, int column);
    void commit(QWidget *editor);

    QWidget *owner = nullptr;
    TestModel *model = nullptr;
    QTableView *view = nullptr;
    MessageBoxWatcher *watcher = nullptr;
};

// QtTest runs this once before all tests, while init and cleanup run around each test function and
// each data row.
void TestDelegates::initTestCase()
{
    // Graphic or not must not depend on the C library's locale.
    std::setlocale(LC_ALL, "C");
}

void TestDelegates::init()
{
    owner = new QWidget;
    model = new TestModel(owner);
    // The tests read these back as row 0 holding choice 0 and number 10, and row 1 holding choice
    // index 1.
    TestArea area;
    area.count = 2;
    area.entries[0] = {"A", 0, 10};
    area.entries[1] = {"B", 1, 20};
    model->loadFromConfig(area);
    // Only row 1 gets an IPv4 address and row 0's stays empty; the address tests expect an IPCtrl
    // editor on row 1 and a plain QLineEdit on row 0.
    model->setData(model->index(1, ColAddress), "192.168.1.7");
    view = new QTableView(owner);
    model->attachView(view);
    owner->resize(1200, 400);
    // The window is shown and made active so that focus and the key events sent to editors take
    // effect; the test stops here if activation never comes.
    owner->show();
    QApplication::setActiveWindow(owner);
    QVERIFY(QTest::qWaitForWindowActive(owner));
    // A new watcher for each test, so every count starts at zero.
    watcher = new MessageBoxWatcher;
}

void TestDelegates::cleanup()
{
    delete watcher;
    delete owner; // the view and its editors with it
    delete model;
    model = nullptr;
}

// Opens the delegate's editor as an edit trigger would and returns it, or null if the view opened
// none; focus is set so the key events that follow reach it.
QWidget *TestDelegates::openEditor(int row, int column)
{
    const QModelIndex index = model->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    QWidget *editor = view->indexWidget(index);
    if (editor)
        editor->setFocus();
    return editor;
}

void TestDelegates::commit(QWidget *editor)
{
    // Composite editors such as IPCtrl keep focus in an inner field, so Return goes to whatever
    // holds focus and falls back to the editor itself.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
    QTest::keyClick(target, Qt::Key_Return);
    // The delegate commits through a queued call.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TestDelegates::nameCellStoresTheTrimmedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Петров" << "Петров";
    QTest::newRow("two trailing blanks") << "Иван  " << "Иван";
    QTest::newRow("leading blanks stay") << "  Иван" << "  Иван";
}

void TestDelegates::nameCellStoresTheTrimmedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto *edit = qobject_cast<QLineEdit *>(openEditor(0, ColName));
    QVERIFY(edit);
    // The editor starts on the stored name "A", and selecting all makes the typed text replace it
    // rather than add to it.
    QCOMPARE(edit->text(), QString("A"));
    QCOMPARE(edit->maxLength(), 16);
    edit->selectAll();
    typeText(edit, typed);
    commit(edit);
    QCOMPARE(model->data(model->index(0, ColName)).toString(), stored);
    QCOMPARE(watcher->count(), 0);
    // No index widget left means the view closed the editor after the commit.
    QVERIFY(!view->indexWidget(model->index(0, ColName)));
}

void TestDelegates::nameCellRefusesABadName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // "B " trims to "B", which is row 1's name, so it is refused as a duplicate; "   " trims to an
    // empty name.
    QTest::newRow("forbidden") << "Откл." << "Название \"Откл.\" недопустимо.";
    QTest::newRow("three blanks") << "   " << "Название контакта не может быть пустым";
    QTest::newRow("another row's name") << "B " << "Название контакта уже существует";
}

void TestDelegates::nameCellRefusesABadName()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    auto *edit = qobject_cast<QLineEdit *>(openEditor(0, ColName));
    QVERIFY(edit);
    edit->selectAll();
    typeText(edit, typed);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    commit(edit);
    QCOMPARE(watcher->count(), 1);
    QCOMPARE(watcher->boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(watcher->boxes().at(0).title, QString("Ошибка"));
    QCOMPARE(watcher->boxes().at(0).text, message);
    // The box is parented to owner, the view's top window.
    QCOMPARE(watcher->boxes().at(0).parent, owner);
    // A refusal writes nothing, so the spy sees no dataChanged and row 0 keeps "A".
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(0, ColName)).toString(), QString("A"));
}

void TestDelegates::refusedNameShowsTheStoredNameAgain()
{
    // Calls setModelData directly with a standalone editor; after the refusal the delegate puts
    // row 1's stored name "B" back into it.
    QLineEdit edit;
    edit.setText("Откл.");
    model->nameDelegate.setModelData(&edit, model, model->index(1, ColName));
    QCOMPARE(watcher->count(), 1);
    QCOMPARE(edit.text(), QString("B"));
}

void TestDelegates::comboCellStoresTheChoice()
{
    auto *combo = qobject_cast<QComboBox *>(openEditor(1, ColChoice));
    QVERIFY(combo);
    // Row 1 holds raw choice 1, so the editor opens on index 1; Key_Up moves it to index 0, which
    // is stored as its text "Первый".
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 1);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 0);
    commit(combo);
    QCOMPARE(model->data(model->index(1, ColChoice)).toString(), QString("Первый"));
    QCOMPARE(watcher->count(), 0);
}

void TestDelegates::comboCellRefusalLeavesTheRow()
{
    auto *combo = qobject_cast<QComboBox *>(openEditor(0, ColChoice));
    QVERIFY(combo);
    // Index 2 is refused with a box naming it, and row 0's raw value stays 0.
    combo->setCurrentIndex(2);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    commit(combo);
    QCOMPARE(watcher->count(), 1);
    QCOMPARE(watcher->boxes().at(0).text, QString("Третий недоступен"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(0, ColChoice), RawValueRole).toInt(), 0);
}

void TestDelegates::comboWithoutCurrentItemStoresNothing()
{
    // A combo with no items has current index -1; setModelData stores nothing for it and raises no
    // box.
    QComboBox empty;
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    model->choiceDelegate.setModelData(&empty, model, model->index(0, ColChoice));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(watcher->count(), 0);
}

void TestDelegates::spinCellStoresTheTypedValue()
{
    auto *spin = qobject_cast<QSpinBox *>(openEditor(0, ColNumber));
    QVERIFY(spin);
    QCOMPARE(spin->value(), 10);
    // The maximum comes from the editor; "750" typed over the selected 10 is stored as 750.
    QCOMPARE(spin->maximum(), 1000);
    spin->selectAll();
    QTest::keyClicks(spin, "750");
    commit(spin);
    QCOMPARE(model->data(model->index(0, ColNumber)).toUInt(), 750u);
}

void TestDelegates::spinCellKeepsItsRange()
{
    // No message: the editor's range is the only limit of a number cell.
    auto *spin = qobject_cast<QSpinBox *>(openEditor(0, ColNumber));
    QVERIFY(spin);
    spin->selectAll();
    // "5000" is above the maximum, and the test only asks that what reaches the model stays within
    // 1000, however the spin box dealt with the extra digit.
    QTest::keyClicks(spin, "5000");
    commit(spin);
    QVERIFY(model->data(model->index(0, ColNumber)).toUInt() <= 1000u);
    QCOMPARE(watcher->count(), 0);
}

void TestDelegates::doubleSpinCellStoresTheTypedValue()
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(1, ColDecimal));
    QVERIFY(spin);
    // One decimal place, so "2.5" fits and is stored exactly.
    QCOMPARE(spin->decimals(), 1);
    spin->selectAll();
    QTest::keyClicks(spin, "2.5");
    commit(spin);
    QCOMPARE(model->data(model->index(1, ColDecimal)).toDouble(), 2.5);
}

void TestDelegates::textCellStoresAsTyped()
{
    auto *edit = qobject_cast<QLineEdit *>(openEditor(0, ColText));
    QVERIFY(edit);
    // "текст  " is 7 characters, within the limit of 8, and it is stored with its trailing blanks,
    // unlike the name cell.
    QCOMPARE(edit->maxLength(), 8);
    typeText(edit, "текст  ");
    commit(edit);
    QCOMPARE(model->data(model->index(0, ColText)).toString(), QString("текст  "));
}

void TestDelegates::textCellRefusalKeepsTheTypedText()
{
    auto *edit = qobject_cast<QLineEdit *>(openEditor(0, ColText));
    QVERIFY(edit);
    // No selectAll is needed because row 0's text cell starts empty, as the last check after the
    // refusal shows.
    typeText(edit, "bad");
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    commit(edit);
    QCOMPARE(watcher->count(), 1);
    QCOMPARE(watcher->boxes().at(0).text, QString("Текст недопустим"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(0, ColText)).toString(), QString());

    // Unlike the name cell, a refused text stays in the editor rather than being replaced by the
    // stored value.
    QLineEdit standalone;
    standalone.setText("bad");
    model->textDelegate.setModelData(&standalone, model, model->index(0, ColText));
    QCOMPARE(standalone.text(), QString("bad"));
}

void TestDelegates::addressCellUsesALineEditWhereTheModelSays()
{
    // Row 0 has no address, so the model asks for a plain line edit, and any text such as "x.y" is
    // stored as typed.
    QWidget *editor = openEditor(0, ColAddress);
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    typeText(editor, "x.y");
    commit(editor);
    QCOMPARE(model->data(model->index(0, ColAddress)).toString(), QString("x.y"));
}

void TestDelegates::addressCellEditsAnIPv4Address()
{
    auto *address = qobject_cast<IPCtrl *>(openEditor(1, ColAddress));
    QVERIFY(address);
    QCOMPARE(address->text(), QString("192.168.1.7"));
    // The editor opens on the stored address with focus in its first octet field.
    QCOMPARE(QApplication::focusWidget(), address->octetField(0));

    for (int i = 0; i < IPCtrl::kOctets; ++i)
        address->octetField(i)->clear();
    address->octetField(0)->setFocus();
    // A lone 0 completes its field by itself, so no dot follows it.
    for (QChar c : QString("10.02.33")) {
        // Each key goes to the field in focus at that moment, because completing a field moves
        // focus on: "10" and "." fill the first field, "0" fills the second on its own, "2" starts
        // the third, "." moves to the fourth and "33" fills it, giving 10.0.2.33.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
    commit(address);
    QCOMPARE(watcher->count(), 0);
    QCOMPARE(model->data(model->index(1, ColAddress)).toString(), QString("10.0.2.33"));
    QVERIFY(!view->indexWidget(model->index(1, ColAddress)));
}

void TestDelegates::addressCellRefusalLeavesTheRow()
{
    auto *address = qobject_cast<IPCtrl *>(openEditor(1, ColAddress));
    QVERIFY(address);
    address->setText("0.0.0.0");
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    commit(address);
    QCOMPARE(watcher->count(), 1);
    QCOMPARE(watcher->boxes().at(0).text, QString("Адрес недопустим"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(1, ColAddress)).toString(), QString("192.168.1.7"));
}

void TestDelegates::delegateWithoutModelMakesNoAddressEditor()
{
    // A delegate with no model linked makes no editor, even for the row whose address gets an
    // IPCtrl in the view.
    QIPEditItem delegate;
    QWidget parent;
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), model->index(1, ColAddress)));
}

void TestDelegates::trimNameRemovesTrailingNonGraphic_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("trimmed");
    // Every trailing character that is not graphic is removed: blanks, tab, CR, LF, a control
    // character and the no-break space. Leading and inner blanks and a character outside the BMP
    // stay.
    QTest::newRow("Cyrillic kept") << "Привет" << "Привет";
    QTest::newRow("trailing blanks") << "Иван  " << "Иван";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("inner and leading kept") << "  Ив ан \t" << "  Ив ан";
    QTest::newRow("line breaks and controls") << QString("Имя\r\n\x01") << "Имя";
    QTest::newRow("no-break space") << QString("Имя\u00A0") << "Имя";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("outside the BMP kept") << QString::fromUtf8("Имя \xF0\x9F\x98\x80") << QString::fromUtf8("Имя \xF0\x9F\x98\x80");
}

void TestDelegates::trimNameRemovesTrailingNonGraphic()
{
    QFETCH(QString, name);
    QFETCH(QString, trimmed);
    // trimName changes its argument in place.
    trimName(name);
    QCOMPARE(name, trimmed);
}

QTEST_MAIN(TestDelegates)
#include "tst_delegates.moc"
#include "moc_tst_editing_fixture.cpp"
