// The detail-panel pattern of the editing framework, on the small test table.

#include "tst_editing_fixture.h"

#include "support/MessageBoxWatcher.h"

#include <QtTest>

// Runs the TestPanel detail panel against a TestModel. Each test gets a fresh model and panel from
// init() and loses them in cleanup(), so no selection or edit carries over from one test to the
// next.
class TestEditingPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attachedPanelStartsEmpty();
    void selectingARowShowsItsCopy();
    void applyStoresTheFormIntoTheRow();
    void applyTrimsTheName();
    void applyWithARefusedNameChangesNothing_data();
    void applyWithARefusedNameChangesNothing();
    void unappliedEditsAreDroppedOnReselect();
    void cellChangedInTheTableShowsInThePanel();
    void selectingPastTheEndEmptiesThePanel();
    void rowsInsertedAboveMoveTheShownRow();
    void rowsRemovedAboveMoveTheShownRow();
    void removingTheShownRowEmptiesThePanel();
    void modelResetEmptiesThePanel();
    void destroyedModelIsForgotten();

private:
    // The panel writes its heading into the group box, so the box's title is where the shown row
    // number can be read.
    QString title() const { return box->title(); }
    QPushButton *apply() const { return panel->applyButton(); }

    // Parents the group box and the model, and is the parent the panel is expected to give its
    // error boxes.
    QWidget *owner = nullptr;
    QGroupBox *box = nullptr;
    TestModel *model = nullptr;
    // Held as a shared pointer because that is the form attachPanel() takes.
    QSharedPointer<TestPanel> panel;
};

// Loads three rows, each with name, choice and number: A/0/10, B/1/20 and C/0/30. The later tests
// compare against these values. The panel is attached only after the rows are loaded.
void TestEditingPanel::init()
{
    owner = new QWidget;
    box = new QGroupBox(owner);
    model = new TestModel(owner);
    TestArea area;
    area.count = 3;
    area.entries[0] = {"A", 0, 10};
    area.entries[1] = {"B", 1, 20};
    area.entries[2] = {"C", 0, 30};
    model->loadFromConfig(area);
    panel = QSharedPointer<TestPanel>::create(owner, box);
    model->attachPanel(panel);
}

// Drops the panel first, then deletes the model, then deletes the owner and its remaining
// children. This way the panel never outlives the box and model it was attached to.
void TestEditingPanel::cleanup()
{
    panel.reset();
    delete model;
    model = nullptr;
    delete owner;
    owner = nullptr;
}

// Until a row is selected the editors and Apply are disabled and the title is empty. The choice
// combo is still filled with its three entries, and the name is limited to 16 characters.
void TestEditingPanel::attachedPanelStartsEmpty()
{
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!panel->nameEdit->isEnabled());
    QVERIFY(!panel->numberSpin->isEnabled());
    QVERIFY(!apply()->isEnabled());
    QCOMPARE(title(), QString());
    QCOMPARE(panel->choiceCombo->count(), 3);
    QCOMPARE(panel->nameEdit->maxLength(), 16);
}

// Title numbers count from one, so table row 1 shows as "Контакт № 2". The form edits a working
// record that the panel owns, so typing changes nothing in the table until Apply.
void TestEditingPanel::selectingARowShowsItsCopy()
{
    panel->selection_table_row(1);
    QCOMPARE(panel->nameEdit->text(), QString("B"));
    QCOMPARE(panel->choiceCombo->currentIndex(), 1);
    QCOMPARE(panel->numberSpin->value(), 20);
    QVERIFY(panel->nameEdit->isEnabled());
    QVERIFY(apply()->isEnabled());
    QCOMPARE(title(), QString("Контакт № 2"));
    QVERIFY(panel->workingRecord());
    QVERIFY(panel->workingRecord() != model->rowAt(1)); // a copy, never the row itself

    // A row of -1 means no selection: the form is cleared and Apply is disabled again.
    panel->selection_table_row(-1);
    QCOMPARE(title(), QString());
    QCOMPARE(panel->nameEdit->text(), QString());
    QVERIFY(!apply()->isEnabled());
}

// One Apply writes every column of the shown row and sends one dataChanged per column, which is
// TestColumnCount in all. The other rows stay as they were.
void TestEditingPanel::applyStoresTheFormIntoTheRow()
{
    panel->selection_table_row(0);
    panel->nameEdit->setText("Петров");
    panel->choiceCombo->setCurrentIndex(2);
    panel->numberSpin->setValue(999);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    apply()->click();
    QCOMPARE(model->data(model->index(0, ColName)).toString(), QString("Петров"));
    QCOMPARE(model->data(model->index(0, ColChoice), RawValueRole).toInt(), 2);
    QCOMPARE(model->data(model->index(0, ColNumber)).toUInt(), 999u);
    QCOMPARE(changed.count(), int(TestColumnCount));
    QCOMPARE(model->data(model->index(1, ColName)).toString(), QString("B"));
}

// Only trailing blanks are cut, so "  Иван  " is stored as "  Иван". The cut name is also written
// back into the form.
void TestEditingPanel::applyTrimsTheName()
{
    panel->selection_table_row(0);
    panel->nameEdit->setText("  Иван  ");
    apply()->click();
    QCOMPARE(model->data(model->index(0, ColName)).toString(), QString("  Иван"));
    QCOMPARE(panel->nameEdit->text(), QString("  Иван"));

    // The row's own name is not a duplicate of itself.
    MessageBoxWatcher watcher;
    // Applying a second time keeps the same name. No box appears, because a row's own name is not
    // compared against itself.
    apply()->click();
    QCOMPARE(watcher.count(), 0);
}

// Each row is a name that Apply refuses, paired with the error text expected. "C  " loses its
// trailing blanks and then equals row 2's "C". Three blanks become an empty name.
void TestEditingPanel::applyWithARefusedNameChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("forbidden") << "Откл." << "Название \"Откл.\" недопустимо.";
    QTest::newRow("blanks only") << "   " << "Название контакта не может быть пустым";
    QTest::newRow("duplicate") << "C  " << "Название контакта уже существует";
}

// A refused name rejects the whole Apply. The number typed alongside it (555) is not stored
// either, so row 0 keeps 10, and no dataChanged is sent. The error box is parented to the owner
// widget given to the panel.
void TestEditingPanel::applyWithARefusedNameChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MessageBoxWatcher watcher;
    panel->selection_table_row(0);
    panel->nameEdit->setText(typed);
    panel->numberSpin->setValue(555);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    apply()->click();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.boxes().at(0).title, QString("Ошибка"));
    QCOMPARE(watcher.boxes().at(0).text, message);
    QCOMPARE(watcher.boxes().at(0).parent, owner);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->data(model->index(0, ColNumber)).toUInt(), 10u);
    QCOMPARE(panel->nameEdit->text(), typed); // the form keeps what was typed
}

// The changed choice lived only in the working copy. Selecting row 1 and then row 0 again rebuilds
// the copy from the table row, so the choice is back to 0.
void TestEditingPanel::unappliedEditsAreDroppedOnReselect()
{
    panel->selection_table_row(0);
    panel->choiceCombo->setCurrentIndex(2);
    panel->selection_table_row(1);
    panel->selection_table_row(0);
    QCOMPARE(panel->choiceCombo->currentIndex(), 0);
    QCOMPARE(model->data(model->index(0, ColChoice), RawValueRole).toInt(), 0);
}

// A dataChanged on the shown row reloads the panel from that row. Changes to rows 0 and 2 leave
// the form alone.
void TestEditingPanel::cellChangedInTheTableShowsInThePanel()
{
    panel->selection_table_row(1);
    model->setData(model->index(1, ColNumber), 77);
    QCOMPARE(panel->numberSpin->value(), 77);
    model->setData(model->index(0, ColNumber), 88);
    model->setData(model->index(2, ColName), "Z");
    QCOMPARE(panel->numberSpin->value(), 77);
    QCOMPARE(panel->nameEdit->text(), QString("B"));
}

void TestEditingPanel::selectingPastTheEndEmptiesThePanel()
{
    panel->selection_table_row(1);
    // Row 3 equals the row count, so it is past the end and is treated like -1.
    panel->selection_table_row(3);
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!apply()->isEnabled());
    QVERIFY(!panel->nameEdit->isEnabled());
    QCOMPARE(title(), QString());
}

// With row 1 (B) shown, a row inserted at 0 pushes B to row 2. The panel follows it and the title
// changes. The working copy is not reloaded, so the 444 typed earlier is kept.
void TestEditingPanel::rowsInsertedAboveMoveTheShownRow()
{
    panel->selection_table_row(1);
    panel->numberSpin->setValue(444);
    QVERIFY(model->insertRows(0, 1));
    QCOMPARE(panel->shownRow(), 2);
    QCOMPARE(title(), QString("Контакт № 3"));
    QCOMPARE(panel->numberSpin->value(), 444); // the edit in progress stays

    // Apply goes to row 2, where B now is. Row 1, which now holds A, still reads 10.
    apply()->click();
    QCOMPARE(model->data(model->index(2, ColName)).toString(), QString("B"));
    QCOMPARE(model->data(model->index(2, ColNumber)).toUInt(), 444u);
    QCOMPARE(model->data(model->index(1, ColNumber)).toUInt(), 10u);

    // Removing row 3 or inserting at row 3 happens below the shown row 2, so the shown index does
    // not change.
    QVERIFY(model->deleteRow(3)); // below: nothing moves
    QCOMPARE(panel->shownRow(), 2);
    QVERIFY(model->insertRows(3, 1));
    QCOMPARE(panel->shownRow(), 2);
}

// With row 2 (C) shown, deleting row 0 moves C to row 1. Apply then writes there, and row 0, now
// B, keeps its 20.
void TestEditingPanel::rowsRemovedAboveMoveTheShownRow()
{
    panel->selection_table_row(2);
    QVERIFY(model->deleteRow(0));
    QCOMPARE(panel->shownRow(), 1);
    QCOMPARE(title(), QString("Контакт № 2"));
    panel->numberSpin->setValue(321);
    apply()->click();
    QCOMPARE(model->data(model->index(1, ColName)).toString(), QString("C"));
    QCOMPARE(model->data(model->index(1, ColNumber)).toUInt(), 321u);
    QCOMPARE(model->data(model->index(0, ColNumber)).toUInt(), 20u);
}

void TestEditingPanel::removingTheShownRowEmptiesThePanel()
{
    panel->selection_table_row(1);
    // removeRows(0, 2) takes in the shown row 1, so the panel empties instead of moving to another
    // row.
    QVERIFY(model->removeRows(0, 2));
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!apply()->isEnabled());
    QCOMPARE(title(), QString());

    panel->selection_table_row(0);
    // deleteAllRows() also empties a panel that was showing row 0.
    QVERIFY(model->deleteAllRows());
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!panel->nameEdit->isEnabled());
}

// Loading an empty area between beginReset() and endReset() resets the model, and the reset clears
// any shown row.
void TestEditingPanel::modelResetEmptiesThePanel()
{
    panel->selection_table_row(1);
    model->beginReset();
    model->loadFromConfig(TestArea());
    model->endReset();
    QCOMPARE(panel->shownRow(), -1);
    QVERIFY(!apply()->isEnabled());
    QCOMPARE(title(), QString());
}

// When the model is destroyed, the panel forgets it: listModel() turns null.
void TestEditingPanel::destroyedModelIsForgotten()
{
    panel->selection_table_row(0);
    delete model;
    model = nullptr;
    QVERIFY(!panel->listModel());
    // With no model the new selection is ignored: row 0 stays shown and the form still holds A.
    // Apply then has no row to write into.
    panel->selection_table_row(1);
    QCOMPARE(panel->shownRow(), 0);
    apply()->click(); // nothing to write into, and no crash
    QCOMPARE(panel->nameEdit->text(), QString("A"));
}

QTEST_MAIN(TestEditingPanel)
#include "tst_editing_panel.moc"
#include "moc_tst_editing_fixture.cpp"
