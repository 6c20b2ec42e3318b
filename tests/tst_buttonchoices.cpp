// The programmable buttons' choice lists: how they are built and sorted, how a stored code is
// shown and repaired, and how codes follow the call-signal and contact tables.

#include "parameters/ButtonChoiceList.h"
#include "parameters/ButtonCodeRenumber.h"
#include "parameters/GeneralButtonChoices.h"

#include <QtTest>

namespace {

using Entries = QList<QPair<QString, int>>;
using ColumnCodes = QMap<int, int>;

// Flattens a list into (text, code) pairs in display order, so whole lists can be compared in one
// step.
Entries entriesOf(const ButtonChoiceList &list)
{
    Entries out;
    for (const ButtonFunctionChoice &c : list.choices())
        out << qMakePair(c.text, int(c.code));
    return out;
}

// These helpers rebuild the texts the lists generate for call signals, the two signal variants and
// contacts.
QString signalText(int n) { return QStringLiteral("Сигнал вызова № %1").arg(n); }
QString signalA(int n) { return QStringLiteral("Сигнал вызова \"А\" - № %1").arg(n); }
QString signalB(int n) { return QStringLiteral("Сигнал вызова \"Б\" - № %1").arg(n); }
QString contactText(const QString &name) { return QStringLiteral("Выбор на 15 с. абонента ") + name; }

const QString kOff = QStringLiteral("Откл.");
const QString kSquelch = QStringLiteral("Вкл/Откл подавитель шума");
const QString kMandown = QStringLiteral("Блокировка Mandown");
const QString kLocomotive = QStringLiteral("Остановка локомотива");
const QString kMicTest = QStringLiteral("Тестирование микрофона");
const QString kHeadsetMicTest = QStringLiteral("Тестирование микрофона манипулятора");

// Produces count contact names numbered from 0, in the form the contact table uses.
QStringList contactNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("АК:абонент %1").arg(i);
    return names;
}

// Stores each column's code at index column - kFirstColumn; columns missing from the map stay 0
// through value-initialisation.
GeneralButtonChoices::Codes codesOf(const ColumnCodes &set)
{
    GeneralButtonChoices::Codes codes{};
    for (auto it = set.begin(); it != set.end(); ++it)
        codes[size_t(it.key() - GeneralButtonChoices::kFirstColumn)] = ButtonFunctionCode(it.value());
    return codes;
}

} // namespace

// Registers the two aliases as metatypes so QFETCH can carry them as data columns.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(ColumnCodes)

class TestButtonChoices : public QObject
{
    Q_OBJECT

private slots:
    void buildsAndSortsLists_data();
    void buildsAndSortsLists();
    void keepsBuildOrderWhenNothingIsGenerated();
    void sortsWithAStrictWeakOrdering();
    void equalTextsKeepTheirRowsAndCodes();
    void showsAndStoresCodesNotPositions_data();
    void showsAndStoresCodesNotPositions();
    void renumbersCodesWhenTablesChange_data();
    void renumbersCodesWhenTablesChange();
    void listsFollowTheTables();
    void aRenameRefreshesTheDigitalTexts();
    void anUncommittedChoiceKeepsItsContact();
    void changesOutsideTheTablesAreIgnored();
    void aRowPastWhatACodeNamesTurnsTheButtonOff();
};

void TestButtonChoices::buildsAndSortsLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QStringList>("contacts");
    QTest::addColumn<Entries>("expected");

    // The expected headset list is off, then squelch, then the generated call signals. Quoted
    // variants sort before plain "№" texts, and numbers sort as text, so 10 follows 1. Codes are
    // kind << 8 | (n - 1): variant "Б" number 10 gives 0x0309.
    Entries headset{{kOff, 0}, {kSquelch, 4}};
    for (int kind : {2, 3, 1})
        for (int n : {1, 10, 2, 3, 4, 5, 6, 7, 8, 9}) {
            const QString text = kind == 1 ? signalText(n) : kind == 2 ? signalA(n) : signalB(n);
            headset << qMakePair(text, kind << 8 | (n - 1));
        }
    QTest::newRow("headset short press with 10 call signals")
        << int(GeneralButtonChoices::AnalogHeadsetShort) << 10 << QStringList() << headset;

    // Contacts sort by name but keep their table row in the code: Иванов is row 1 (0x0401) and
    // comes before Петров, row 0 (0x0400). Off stays first; the rest follow text order.
    QTest::newRow("digital long press with 2 call signals and two contacts")
        << int(GeneralButtonChoices::DigitalLong) << 2 << QStringList{"АК:Петров", "АК:Иванов"}
        << Entries{{kOff, 0},
                   {kMandown, 2},
                   {contactText("АК:Иванов"), 0x0401},
                   {contactText("АК:Петров"), 0x0400},
                   {kLocomotive, 1},
                   {signalText(1), 0x0100},
                   {signalText(2), 0x0101},
                   {kMicTest, 6},
                   {kHeadsetMicTest, 7}};

    QTest::newRow("analog short press with one call signal")
        << int(GeneralButtonChoices::AnalogShort) << 1 << QStringList()
        << Entries{{kOff, 0}, {kSquelch, 4}, {signalA(1), 0x0200}, {signalB(1), 0x0300}};
    QTest::newRow("digital short press with one call signal")
        << int(GeneralButtonChoices::DigitalShort) << 1 << QStringList()
        << Entries{{kOff, 0}, {kMandown, 2}, {signalText(1), 0x0100}};
    // The button 1 list has no off entry, so squelch leads it.
    QTest::newRow("button 1 short press has no off entry")
        << int(GeneralButtonChoices::AnalogButton1Short) << 1 << QStringList()
        << Entries{{kSquelch, 4}, {signalA(1), 0x0200}, {signalB(1), 0x0300}};
}

void TestButtonChoices::buildsAndSortsLists()
{
    QFETCH(int, list);
    QFETCH(int, signalCount);
    QFETCH(QStringList, contacts);
    QFETCH(Entries, expected);

    GeneralButtonChoices choices;
    choices.reload(signalCount, contacts);
    const ButtonChoiceList &l = choices.list(GeneralButtonChoices::List(list));
    QCOMPARE(entriesOf(l), expected);
    QStringList texts;
    for (const auto &e : expected)
        texts << e.first;
    // texts() must match the choice texts in the same order.
    QCOMPARE(l.texts(), texts);
}

void TestButtonChoices::keepsBuildOrderWhenNothingIsGenerated()
{
    // One expected build order per list index: with no call signals and no contacts, nothing is
    // generated, and every list keeps its fixed entries unsorted.
    const QList<Entries> buildOrder{
        {{kSquelch, 4}},
        {{kOff, 0}, {kSquelch, 4}},
        {{kOff, 0}, {kSquelch, 4}, {kMicTest, 6}, {kHeadsetMicTest, 7}},
        {{kOff, 0}, {kSquelch, 4}},
        {{kOff, 0}, {kSquelch, 4}, {kMicTest, 6}, {kHeadsetMicTest, 7}},
        {{kOff, 0}, {kMandown, 2}},
        {{kOff, 0}, {kMandown, 2}, {kLocomotive, 1}, {kMicTest, 6}, {kHeadsetMicTest, 7}},
    };
    GeneralButtonChoices fresh;
    GeneralButtonChoices reloaded;
    // The second reload, with no signals or contacts, must remove every generated entry left by
    // the first and give back exactly the fresh lists.
    reloaded.reload(2, {"АК:Петров"});
    reloaded.reload(0, {});
    for (int l = 0; l < GeneralButtonChoices::ListCount; ++l) {
        QCOMPARE(entriesOf(fresh.list(GeneralButtonChoices::List(l))), buildOrder[l]);
        QCOMPARE(entriesOf(reloaded.list(GeneralButtonChoices::List(l))), buildOrder[l]);
    }

    // A Tier III list from the same builder: fixed entries, then contacts, Tier III contacts
    // and one-touch actions.
    ButtonChoiceList longPress({0, 5, 6, 7}, {ButtonFunctionKind::Contact, ButtonFunctionKind::Tier3Contact,
                                              ButtonFunctionKind::OneTouchAction});
    QCOMPARE(entriesOf(longPress), (Entries{{kOff, 0}, {"Прерывание передачи", 5}, {kMicTest, 6}, {kHeadsetMicTest, 7}}));
    longPress.rebuild({0, {"АК:Петров"}, {"ТК:Сидоров"}, 2});
    // After rebuild, off stays first, and one contact, one Tier III contact and two one-touch
    // entries appear before the remaining fixed entries.
    QCOMPARE(entriesOf(longPress), (Entries{{kOff, 0},
                                            {contactText("АК:Петров"), 0x0400},
                                            {contactText("ТК:Сидоров"), 0x0500},
                                            {"Доступ одним нажатием № 1", 0x0600},
                                            {"Доступ одним нажатием № 2", 0x0601},
                                            {"Прерывание передачи", 5},
                                            {kMicTest, 6},
                                            {kHeadsetMicTest, 7}}));
}

void TestButtonChoices::sortsWithAStrictWeakOrdering()
{
    // std::sort needs the comparator to be irreflexive and asymmetric; each pair below is checked
    // in both directions.
    const ButtonFunctionChoice off{kOff, 0};
    const ButtonFunctionChoice squelch{kSquelch, 4};
    const ButtonFunctionChoice mandown{kMandown, 2};
    // Irreflexive: std::sort may compare an entry with itself.
    for (const ButtonFunctionChoice &c : {off, squelch, mandown})
        QVERIFY(!buttonChoiceLess(c, c));
    QVERIFY(buttonChoiceLess(off, squelch));
    QVERIFY(!buttonChoiceLess(squelch, off));
    // "Откл." goes first although "Блокировка" sorts before it by text.
    QVERIFY(buttonChoiceLess(off, mandown));
    QVERIFY(!buttonChoiceLess(mandown, off));
    // Apart from off, text order decides: "Блокировка" comes before "Вкл".
    QVERIFY(buttonChoiceLess(mandown, squelch));
    QVERIFY(!buttonChoiceLess(squelch, mandown));
}

void TestButtonChoices::equalTextsKeepTheirRowsAndCodes()
{
    GeneralButtonChoices choices;
    // Contact rows 0 and 2 share a name. Both entries stay, each with its own row code, and the
    // lower row comes first.
    choices.reload(0, {"АК:Петров", "АК:Иванов", "АК:Петров"});
    QCOMPARE(entriesOf(choices.list(GeneralButtonChoices::DigitalShort)),
             (Entries{{kOff, 0},
                      {kMandown, 2},
                      {contactText("АК:Иванов"), 0x0401},
                      {contactText("АК:Петров"), 0x0400},
                      {contactText("АК:Петров"), 0x0402}}));
}

void TestButtonChoices::showsAndStoresCodesNotPositions_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("storedCode");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<int>("repairedCode");

    // Column 9 shows code 0x0102, call signal row 2 ("№ 3"), at position 10 of its list, and keeps
    // the code unchanged.
    QTest::newRow("a call signal that exists") << 9 << 0x0102 << 10 << signalText(3) << 0x0102;
    // Only 3 signals exist, so row 5 is not in the list: it shows position 0 and repairs to 0.
    QTest::newRow("call signal row 5 of 3 shows the first entry") << 9 << 0x0105 << 0 << kOff << 0;
    QTest::newRow("a contact in an analog column is off") << 5 << 0x0402 << 0 << kOff << 0;
    // Column 4's list has no off entry, so code 0 shows its first entry, squelch, and repairs to
    // squelch's code 4.
    QTest::newRow("off in button 1 shows the squelch entry") << 4 << 0 << 0 << kSquelch << 4;
    // Column 18's list starts with off and Mandown, so contact row 1, Иванов, sits at position 2.
    QTest::newRow("a contact in a digital column") << 18 << 0x0401 << 2 << contactText("АК:Иванов") << 0x0401;
    QTest::newRow("code 3 is offered nowhere") << 20 << 3 << 0 << kOff << 0;
}

void TestButtonChoices::showsAndStoresCodesNotPositions()
{
    QFETCH(int, column);
    QFETCH(int, storedCode);

    GeneralButtonChoices choices;
    // Every row below assumes 3 call signals and 2 contacts.
    choices.reload(3, {"АК:Петров", "АК:Иванов"});
    const ButtonChoiceList *list = choices.forColumn(column);
    QVERIFY(list);
    // QTEST compares against the named column of the current data row.
    QTEST(list->choiceIndex(ButtonFunctionCode(storedCode)), "shownIndex");
    QTEST(list->choiceText(ButtonFunctionCode(storedCode)), "shownText");
    QTEST(int(list->repaired(ButtonFunctionCode(storedCode))), "repairedCode");

    // A position becomes the code of the entry there; outside the list it stores 0.
    QCOMPARE(list->choiceCode(list->choiceIndex(list->repaired(ButtonFunctionCode(storedCode)))),
             list->repaired(ButtonFunctionCode(storedCode)));
    // Positions before, at or far past the end of the list all map to code 0.
    for (int outside : {-1, list->size(), 65536})
        QCOMPARE(list->choiceCode(outside), ButtonFunctionCode(0));
    // Position 2 of column 18 is the third sorted entry, a contact, not function 2.
    QCOMPARE(choices.forColumn(18)->choiceCode(2), ButtonFunctionCode(0x0401));
}

void TestButtonChoices::renumbersCodesWhenTablesChange_data()
{
    // The change text picks which GeneralButtonChoices update runs. Touched and prepared columns
    // must both run from firstTouchedColumn to kLastColumn.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<ColumnCodes>("before");
    QTest::addColumn<ColumnCodes>("after");
    QTest::addColumn<int>("firstTouchedColumn");

    // Before every change: 3 call signals, 6 contacts.
    QTest::newRow("removing call signal 1 of 3")
        << "signals removed" << 1 << 1
        << ColumnCodes{{3, 0x0201}, {5, 0x0202}, {6, 0x0200}, {9, 0x0301}, {17, 0x0101}, {18, 0x0102}, {19, 0x0405}}
        << ColumnCodes{{3, 0}, {5, 0x0201}, {6, 0x0200}, {9, 0}, {17, 0}, {18, 0x0101}, {19, 0x0405}} << 3;
    // Contact 5 is the last of 6, so only 0x0405 is cleared; lower rows and signal codes keep
    // their values.
    QTest::newRow("deleting contact 5")
        << "contacts removed" << 5 << 5 << ColumnCodes{{17, 0x0405}, {18, 0x0100}, {30, 0x0404}, {4, 0x0200}}
        << ColumnCodes{{17, 0}, {18, 0x0100}, {30, 0x0404}, {4, 0x0200}} << 17;
    // Removing contact row 3 clears 0x0403 and moves 0x0405 down to 0x0404; row 2 stays.
    QTest::newRow("deleting contact 3")
        << "contacts removed" << 3 << 3 << ColumnCodes{{17, 0x0405}, {18, 0x0100}, {20, 0x0402}, {21, 0x0403}}
        << ColumnCodes{{17, 0x0404}, {18, 0x0100}, {20, 0x0402}, {21, 0}} << 17;
    // Removing rows 0 to 5 clears every contact code; off-row functions and signal codes stay.
    QTest::newRow("deleting all contacts")
        << "contacts removed" << 0 << 5 << ColumnCodes{{17, 0x0400}, {23, 0x0405}, {27, 2}, {28, 0x0102}}
        << ColumnCodes{{17, 0}, {23, 0}, {27, 2}, {28, 0x0102}} << 17;
    // Inserting at row 3, after the last of 3 signals, shifts nothing.
    QTest::newRow("an appended call signal changes no code")
        << "signals inserted" << 3 << 3 << ColumnCodes{{3, 0x0202}, {13, 0x0102}, {17, 0x0102}}
        << ColumnCodes{{3, 0x0202}, {13, 0x0102}, {17, 0x0102}} << 3;
    // Inserting at row 1 adds one to every signal row from 1 up (0x0101 to 0x0102, 0x0102 to
    // 0x0103); row 0 keeps its code.
    QTest::newRow("a call signal inserted before moves later ones")
        << "signals inserted" << 1 << 1 << ColumnCodes{{3, 0x0200}, {13, 0x0102}, {17, 0x0101}}
        << ColumnCodes{{3, 0x0200}, {13, 0x0103}, {17, 0x0102}} << 3;
    // The insert branch ignores end and adds two names at row 2, so row 2 moves to 4 (0x0402 to
    // 0x0404) and row 1 stays.
    QTest::newRow("a contact inserted before moves later ones")
        << "contacts inserted" << 2 << 3 << ColumnCodes{{17, 0x0401}, {18, 0x0402}, {19, 0x0102}}
        << ColumnCodes{{17, 0x0401}, {18, 0x0404}, {19, 0x0102}} << 17;
}

void TestButtonChoices::renumbersCodesWhenTablesChange()
{
    QFETCH(QString, change);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(ColumnCodes, before);
    QFETCH(ColumnCodes, after);
    QFETCH(int, firstTouchedColumn);

    GeneralButtonChoices choices;
    choices.reload(3, contactNames(6));
    GeneralButtonChoices::Codes codes = codesOf(before);
    std::vector<int> prepared;
    // Records every column the update hands to prepare, so the calls can be checked against the
    // returned list.
    const auto prepare = [&](int column) { prepared.push_back(column); };

    std::vector<int> touched;
    if (change == "signals removed")
        touched = choices.signalsRemoved(start, end, codes, prepare);
    else if (change == "signals inserted")
        touched = choices.signalsInserted(start, end, codes, prepare);
    else if (change == "contacts removed")
        touched = choices.contactsRemoved(start, end, codes, prepare);
    else
        touched = choices.contactsInserted(start, {"АК:новый", "АК:ещё"}, codes, prepare);

    // Every column is checked; a column missing from after must hold 0.
    for (int c = GeneralButtonChoices::kFirstColumn; c <= GeneralButtonChoices::kLastColumn; ++c)
        QCOMPARE(codes[size_t(c - GeneralButtonChoices::kFirstColumn)], ButtonFunctionCode(after.value(c, 0)));
    std::vector<int> expectedColumns;
    for (int c = firstTouchedColumn; c <= GeneralButtonChoices::kLastColumn; ++c)
        expectedColumns.push_back(c);
    QCOMPARE(touched, expectedColumns);
    QCOMPARE(prepared, expectedColumns);
}

void TestButtonChoices::listsFollowTheTables()
{
    GeneralButtonChoices choices;
    GeneralButtonChoices::Codes codes{};
    // With no signals and 2 contacts, the digital short list holds off, Mandown and the two
    // contacts.
    choices.reload(0, contactNames(2));
    QCOMPARE(choices.list(GeneralButtonChoices::DigitalShort).size(), 4);

    // With no prepare callback given, inserting at row 0 adds the first call signal, and the lists
    // rebuild at once.
    choices.signalsInserted(0, 0, codes);
    QCOMPARE(choices.signalCount(), 1);
    QCOMPARE(entriesOf(choices.list(GeneralButtonChoices::AnalogShort)),
             (Entries{{kOff, 0}, {kSquelch, 4}, {signalA(1), 0x0200}, {signalB(1), 0x0300}}));
    QCOMPARE(choices.list(GeneralButtonChoices::DigitalShort).size(), 5);

    // Removing rows 0 to 1 empties the contact table, and the contact entries leave the digital
    // lists.
    choices.contactsRemoved(0, 1, codes);
    QVERIFY(choices.contactNames().isEmpty());
    QCOMPARE(entriesOf(choices.list(GeneralButtonChoices::DigitalLong)),
             (Entries{{kOff, 0}, {kMandown, 2}, {kLocomotive, 1}, {signalText(1), 0x0100}, {kMicTest, 6},
                      {kHeadsetMicTest, 7}}));

    // With neither call signals nor contacts the digital lists fall back to build order.
    choices.signalsRemoved(0, 0, codes);
    QCOMPARE(choices.signalCount(), 0);
    QCOMPARE(entriesOf(choices.list(GeneralButtonChoices::DigitalLong)),
             (Entries{{kOff, 0}, {kMandown, 2}, {kLocomotive, 1}, {kMicTest, 6}, {kHeadsetMicTest, 7}}));
}

void TestButtonChoices::aRenameRefreshesTheDigitalTexts()
{
    GeneralButtonChoices choices;
    choices.reload(1, {"АК:Петров", "АК:Иванов"});
    GeneralButtonChoices::Codes codes{};
    // Column 18 stores contact row 0, whose name is about to change.
    codes[18 - GeneralButtonChoices::kFirstColumn] = 0x0400;
    const GeneralButtonChoices::Codes kept = codes;

    // A rename touches only the digital columns; the stored code still names row 0, so only the
    // shown text changes.
    const std::vector<int> touched = choices.contactsRenamed(0, {"АК:Сидоров"});
    QCOMPARE(touched, GeneralButtonChoices::digitalColumns());
    QCOMPARE(choices.contactNames(), (QStringList{"АК:Сидоров", "АК:Иванов"}));
    QCOMPARE(choices.forColumn(18)->choiceText(codes[18 - GeneralButtonChoices::kFirstColumn]),
             contactText("АК:Сидоров"));
    QVERIFY(choices.list(GeneralButtonChoices::DigitalLong).texts().contains(contactText("АК:Сидоров")));
    QVERIFY(!choices.list(GeneralButtonChoices::DigitalLong).texts().contains(contactText("АК:Петров")));
    QVERIFY(codes == kept);
}

void TestButtonChoices::anUncommittedChoiceKeepsItsContact()
{
    GeneralButtonChoices choices;
    choices.reload(0, contactNames(3));
    GeneralButtonChoices::Codes codes{};
    // The user picked "абонент 2" in column 23 but has not committed it.
    const int pending = choices.forColumn(23)->texts().indexOf(contactText("АК:абонент 2"));
    QVERIFY(pending > 0);

    // The callback turns the position into a code with the list as it was (0x0402); the insert
    // then moves it to 0x0403, so prepare runs before codes are renumbered.
    const auto prepare = [&](int column) {
        if (column == 23)
            codes[size_t(column - GeneralButtonChoices::kFirstColumn)] = choices.forColumn(column)->choiceCode(pending);
    };
    choices.contactsInserted(0, {"АК:абонент новый"}, codes, prepare);

    const ButtonFunctionCode code = codes[23 - GeneralButtonChoices::kFirstColumn];
    QCOMPARE(code, ButtonFunctionCode(0x0403));
    QCOMPARE(choices.forColumn(23)->choiceText(code), contactText("АК:абонент 2"));
}

void TestButtonChoices::changesOutsideTheTablesAreIgnored()
{
    GeneralButtonChoices choices;
    choices.reload(2, contactNames(2));
    GeneralButtonChoices::Codes codes{};
    codes[0] = 0x0201;
    int prepared = 0;
    const auto prepare = [&](int) { ++prepared; };

    // Each call here is out of range: start after end, removal starting at or after the 2 signals
    // or 2 contacts, or a rename at row 5. None of them changes a code, calls prepare or returns a
    // column.
    QVERIFY(choices.signalsInserted(3, 2, codes, prepare).empty());
    QVERIFY(choices.signalsRemoved(2, 4, codes, prepare).empty());
    QVERIFY(choices.contactsRemoved(2, 2, codes, prepare).empty());
    QVERIFY(choices.contactsRenamed(5, {"АК:x"}, prepare).empty());
    QCOMPARE(prepared, 0);
    QCOMPARE(choices.signalCount(), 2);
    QCOMPARE(codes[0], ButtonFunctionCode(0x0201));

    // A removal running past the signals is cut to them.
    QCOMPARE(choices.signalsRemoved(1, 9, codes, prepare).size(), size_t(GeneralButtonChoices::kButtons));
    QCOMPARE(choices.signalCount(), 1);
    QCOMPARE(codes[0], ButtonFunctionCode(0));
}

void TestButtonChoices::aRowPastWhatACodeNamesTurnsTheButtonOff()
{
    // Inserting one row before row 0xFD would move this code to 0xFE; apply sets 0 instead and
    // reports a change.
    ButtonFunctionCode code = 0x04FD;
    QVERIFY(ButtonCodeRenumber::apply(code, {ButtonFunctionKind::Contact}, {RowShift::Inserted, 0, 1}));
    QCOMPARE(code, ButtonFunctionCode(0));
    // Kind 5 is not among the kinds given, so the removal leaves the code alone and apply returns
    // false.
    code = 0x0502;
    QVERIFY(!ButtonCodeRenumber::apply(code, {ButtonFunctionKind::Contact}, {RowShift::Removed, 0, 5}));
    QCOMPARE(code, ButtonFunctionCode(0x0502));
}

// No widgets are built in this test, so no application object is created.
QTEST_APPLESS_MAIN(TestButtonChoices)
#include "tst_buttonchoices.moc"
