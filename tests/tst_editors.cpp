// The editor widgets: IPv4 address, duration, PL tone and DCS code.

#include "editing/ColumnBinding.h"
#include "editing/IPCtrl.h"
#include "editing/QDoubleSpinBoxTPL.h"
#include "editing/QIntervalTime.h"
#include "editing/QLineEditDCS.h"
#include "editing/QTextValidator.h"
#include "editing/ScreenScale.h"
#include "editing/ToneCodeTables.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>


// Covers four editor widgets, each driven the way a user would drive it. The IPCtrl cases depend
// on keyboard focus, so init() puts the address control in a window that is shown and active.
class TestEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // IPCtrl
    void digitsAdvanceAfterThreeOrAfterZero_data();
    void digitsAdvanceAfterThreeOrAfterZero();
    void leadingZeroAndValuesAbove255CannotBeTyped();
    void separatorsMoveToTheNextField_data();
    void separatorsMoveToTheNextField();
    void arrowsCrossFieldBorders();
    void backspaceInAnEmptyFieldGoesBack();
    void backspaceAtTheStartGoesBackAndDeletesNothing();
    void leavingAnEmptyFieldFillsZero();
    void setTextNormalises_data();
    void setTextNormalises();
    void addressBindingShowsAndReadsTheCanonicalText();

    // QIntervalTime
    void unitWordsAgreeWithTheNumber_data();
    void unitWordsAgreeWithTheNumber();
    void setValueShowsTheTotalAsDaysHoursMinutesSeconds_data();
    void setValueShowsTheTotalAsDaysHoursMinutesSeconds();
    void setValueTakesOnlyFourParts();
    void typedDaysAreClampedToTheRange_data();
    void typedDaysAreClampedToTheRange();
    void setRangeIgnoresEmptyAndSameRanges();
    void setEnabledGreysOnlyTheSpinBoxes();
    void widthsFollowTheScreenScale();

    // PL and DCS
    void plToneAndCodeFollowEachOther_data();
    void plToneAndCodeFollowEachOther();
    void plValueThatIsNoStandardToneSelectsTheEmptyItem();
    void plCodesRoundTrip();
    void dcsTextAndCodeFollowEachOther_data();
    void dcsTextAndCodeFollowEachOther();
    void dcsTextThatIsNoStandardCodeSelectsTheEmptyItem();
    void secondComboReplacesTheFirst();
    void dcsValidatorAcceptsThreeOctalDigits_data();
    void dcsValidatorAcceptsThreeOctalDigits();
    void dcsCodeTextConversions();

private:
    // Index 0 is the first octet field and IPCtrl::kOctets - 1 is the last.
    QLineEdit *field(int i) const { return address->octetField(i); }
    // Sends the keys to field i itself, whatever widget has the focus.
    void type(int i, const QString &keys);

    QWidget *window = nullptr;
    IPCtrl *address = nullptr;
};

// Focus checks through QApplication::focusWidget() only work once the window is active. That is
// why the test waits for activation before any keys are sent.
void TestEditors::init()
{
    window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    address = new IPCtrl(window);
    layout->addWidget(address);
    // leavingAnEmptyFieldFillsZero moves the focus here to take it out of the address control.
    layout->addWidget(new QLineEdit(window)); // somewhere else to click
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    field(0)->setFocus();
}

// Puts the global screenScaleFactor back to 1.0 after widthsFollowTheScreenScale has raised it.
// Later editors would otherwise be built wider.
void TestEditors::cleanup()
{
    delete window;
    window = nullptr;
    screenScaleFactor = 1.0;
}

// Each character goes out as its Latin-1 key. The event loop runs after every key, because the
// move to the next field is delivered later; without this a focus check would still see the old
// field.
void TestEditors::type(int i, const QString &keys)
{
    for (QChar c : keys) {
        QTest::keyClick(field(i), c.toLatin1());
        QCoreApplication::processEvents(); // the queued advance
    }
}

// A field moves on after its third digit, or after a lone 0, since a leading zero admits no
// further digit. "10" and "100" show the difference: "10" stays because a third digit still fits.
void TestEditors::digitsAdvanceAfterThreeOrAfterZero_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("focus");
    QTest::newRow("three digits") << "192" << "192" << 1;
    QTest::newRow("two digits stay") << "19" << "19" << 0;
    QTest::newRow("one digit stays") << "7" << "7" << 0;
    QTest::newRow("a zero") << "0" << "0" << 1;
    QTest::newRow("ten") << "10" << "10" << 0;
    QTest::newRow("hundred") << "100" << "100" << 1;
}

void TestEditors::digitsAdvanceAfterThreeOrAfterZero()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, focus);
    type(0, keys);
    QCOMPARE(field(0)->text(), shown);
    QCOMPARE(QApplication::focusWidget(), field(focus));
}

// The 5 after a 0 is refused, and so is the 6 that would make 256. Field 1 keeps "25" and keeps
// the focus, because it is not complete.
void TestEditors::leadingZeroAndValuesAbove255CannotBeTyped()
{
    type(0, "05");
    QCOMPARE(field(0)->text(), QString("0"));
    field(1)->setFocus();
    type(1, "256");
    QCOMPARE(field(1)->text(), QString("25"));
    QCOMPARE(QApplication::focusWidget(), field(1));
}

// Dot, comma and blank all act as separators.
void TestEditors::separatorsMoveToTheNextField_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("dot") << int(Qt::Key_Period);
    QTest::newRow("comma") << int(Qt::Key_Comma);
    QTest::newRow("blank") << int(Qt::Key_Space);
}

// A separator is swallowed and moves the focus one field on. Sent to the last field, it moves
// nothing.
void TestEditors::separatorsMoveToTheNextField()
{
    QFETCH(int, key);
    field(1)->setFocus();
    type(1, "12");
    QTest::keyClick(field(1), Qt::Key(key));
    QCOMPARE(field(1)->text(), QString("12")); // the separator is not typed
    QCOMPARE(QApplication::focusWidget(), field(2));
    QTest::keyClick(field(3), Qt::Key(key)); // the last field has nowhere to go
    QCOMPARE(QApplication::focusWidget(), field(2));

    // After a completed field a dot moves on once more.
    field(0)->setFocus();
    type(0, "192");
    QCOMPARE(QApplication::focusWidget(), field(1));
    QTest::keyClick(field(1), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), field(2));
}

// Right only leaves a field when the cursor is at its end, and the next field is entered with its
// text selected. Left at position 0 enters the previous field with the cursor at its end and
// nothing selected.
void TestEditors::arrowsCrossFieldBorders()
{
    address->setText("1.22.3.4");
    field(1)->setFocus();
    field(1)->setCursorPosition(1);
    QTest::keyClick(field(1), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), field(1)); // moved inside the field
    QCOMPARE(field(1)->cursorPosition(), 2);
    QTest::keyClick(field(1), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), field(2));
    QCOMPARE(field(2)->selectedText(), QString("3"));

    field(1)->setFocus();
    field(1)->setCursorPosition(0);
    QTest::keyClick(field(1), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), field(0));
    QCOMPARE(field(0)->cursorPosition(), 1);
    QVERIFY(!field(0)->hasSelectedText());
}

// Backspace in an empty field moves to the end of the previous field without deleting there, so
// field 1 keeps "22".
void TestEditors::backspaceInAnEmptyFieldGoesBack()
{
    address->setText("1.22.3.4");
    field(2)->clear();
    field(2)->setFocus();
    QTest::keyClick(field(2), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), field(1));
    QCOMPARE(field(1)->text(), QString("22"));
    QCOMPARE(field(1)->cursorPosition(), 2);
    // The first field has nowhere to go back to.
    field(0)->clear();
    field(0)->setFocus();
    QTest::keyClick(field(0), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), field(0));
}

// Backspace at position 0 of a filled field only moves back. Both "33" and "22" stay whole.
void TestEditors::backspaceAtTheStartGoesBackAndDeletesNothing()
{
    address->setText("1.22.33.4");
    field(2)->setFocus();
    field(2)->setCursorPosition(0);
    QTest::keyClick(field(2), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), field(1));
    QCOMPARE(field(2)->text(), QString("33"));
    QCOMPARE(field(1)->text(), QString("22"));
}

// text() reads an empty field as 0. Losing the focus writes the 0 into the field, but only for the
// field that had the focus; field 2 stays empty.
void TestEditors::leavingAnEmptyFieldFillsZero()
{
    for (int i = 0; i < IPCtrl::kOctets; ++i)
        field(i)->clear();
    QCOMPARE(address->text(), QString("0.0.0.0"));
    field(1)->setFocus();
    window->findChildren<QLineEdit *>().last()->setFocus(); // the line edit outside
    QCOMPARE(field(1)->text(), QString("0"));
    QCOMPARE(field(2)->text(), QString());
}

// From the rows, normalising does the following. It strips blanks, clamps values above 255 to 255,
// reads negatives and non-numbers as 0, fills missing parts with 0, drops parts past the fourth
// and drops leading zeros. An overflowing number also clamps to 255.
void TestEditors::setTextNormalises_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("blanks, above 255, missing part") << "10. 1 .300" << "10.1.255.0";
    QTest::newRow("letters without dots") << "abc" << "0.0.0.0";
    QTest::newRow("five parts") << "1.2.3.4.5" << "1.2.3.4";
    QTest::newRow("no dots") << "7" << "7.0.0.0";
    QTest::newRow("empty") << "" << "0.0.0.0";
    QTest::newRow("leading zeros") << "010.001.0.9" << "10.1.0.9";
    QTest::newRow("negative and huge") << "-5.99999999999999999999.256.x" << "0.255.255.0";
    QTest::newRow("already canonical") << "192.168.0.1" << "192.168.0.1";
}

// setText() and the static normalizeAddress() must agree, and each field must show its own part of
// the canonical text.
void TestEditors::setTextNormalises()
{
    QFETCH(QString, given);
    QFETCH(QString, canonical);
    address->setText(given);
    QCOMPARE(address->text(), canonical);
    QCOMPARE(IPCtrl::normalizeAddress(given), canonical);
    const QStringList parts = canonical.split('.');
    for (int i = 0; i < IPCtrl::kOctets; ++i)
        QCOMPARE(field(i)->text(), parts.at(i));
}

void TestEditors::addressBindingShowsAndReadsTheCanonicalText()
{
    const ColumnBinding binding = ColumnBinding::ipAddress(address);
    binding.setter(binding.widget, QString("10.0.0.300"));
    QCOMPARE(field(3)->text(), QString("255"));
    field(1)->setText("7");
    QCOMPARE(binding.getter(binding.widget).toString(), QString("10.7.0.255"));
}

namespace {

// QIntervalTime is installed as the host's layout. shown() and labels() both list the parts as
// days, hours, minutes and seconds, in the order the widgets appear.
struct DurationEditor {
    QWidget host;
    QIntervalTime *editor;
    DurationEditor() : editor(new QIntervalTime(&host, QFont())) { host.setLayout(editor); }
    QStringList shown() const
    {
        return {QString::number(editor->daySpin()->value()), QString::number(editor->hourSpin()->value()),
                QString::number(editor->minuteSpin()->value()), QString::number(editor->secondSpin()->value())};
    }
    QStringList labels() const
    {
        return {editor->dayLabelWidget()->text(), editor->hourLabelWidget()->text(),
                editor->minuteLabelWidget()->text(), editor->secondLabelWidget()->text()};
    }
};

} // namespace

// Follows Russian number agreement. Numbers ending in 1, such as 1 and 21 but not 11, take the
// singular. Numbers ending in 2 to 4 outside 12 to 14 take the second form, and all others take
// the plural. Within each unit, the shorter words are padded with leading blanks to the length of
// the longest, for example "  час", " часа" and "часов".
void TestEditors::unitWordsAgreeWithTheNumber_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<quint32>("n");
    QTest::addColumn<QString>("word");
    const int d = DurationDays, h = DurationHours, m = DurationMinutes, s = DurationSeconds;
    QTest::newRow("1 day") << d << 1u << "день";
    QTest::newRow("2 days") << d << 2u << " дня";
    QTest::newRow("5 days") << d << 5u << "дней";
    QTest::newRow("11 days") << d << 11u << "дней";
    QTest::newRow("21 days") << d << 21u << "день";
    QTest::newRow("22 days") << d << 22u << " дня";
    QTest::newRow("112 days") << d << 112u << "дней";
    QTest::newRow("0 days") << d << 0u << "дней";
    QTest::newRow("1 hour") << h << 1u << "  час";
    QTest::newRow("2 hours") << h << 2u << " часа";
    QTest::newRow("5 hours") << h << 5u << "часов";
    QTest::newRow("11 hours") << h << 11u << "часов";
    QTest::newRow("21 hours") << h << 21u << "  час";
    QTest::newRow("22 hours") << h << 22u << " часа";
    QTest::newRow("1 minute") << m << 1u << "минута";
    QTest::newRow("2 minutes") << m << 2u << "минуты";
    QTest::newRow("5 minutes") << m << 5u << " минут";
    QTest::newRow("11 minutes") << m << 11u << " минут";
    QTest::newRow("21 minutes") << m << 21u << "минута";
    QTest::newRow("22 minutes") << m << 22u << "минуты";
    QTest::newRow("1 second") << s << 1u << "секунда";
    QTest::newRow("2 seconds") << s << 2u << "секунды";
    QTest::newRow("5 seconds") << s << 5u << " секунд";
    QTest::newRow("11 seconds") << s << 11u << " секунд";
    QTest::newRow("21 seconds") << s << 21u << "секунда";
    QTest::newRow("22 seconds") << s << 22u << "секунды";
}

// Only the chosen part is non-zero, so the label of that part is the one tested. value() must
// return the same four numbers that were given.
void TestEditors::unitWordsAgreeWithTheNumber()
{
    QFETCH(int, part);
    QFETCH(quint32, n);
    QFETCH(QString, word);
    DurationEditor e;
    std::vector<quint32> value(4, 0);
    value[size_t(part)] = n;
    // 112 days lies above the default maximum of 99 days.
    e.editor->setRange(0, 4000000000u);
    e.editor->setValue(value);
    const int labelOf[4] = {1, 2, 3, 0}; // hours, minutes, seconds, days -> label position
    QCOMPARE(e.labels().at(labelOf[part]), word);
    QCOMPARE(e.editor->value(), value);
}

// The given vector is ordered hours, minutes, seconds, days. It is summed to seconds, clamped to
// the range and split again. For example, 90 min + 75 s = 5475 s, which is 1 h 31 min 15 s. Every
// part at 0xFFFFFFFF is expected to show the maximum, not a wrapped-around sum.
void TestEditors::setValueShowsTheTotalAsDaysHoursMinutesSeconds_data()
{
    QTest::addColumn<std::vector<quint32>>("given");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("1 h 30 min") << std::vector<quint32>{1, 30, 0, 0} << QStringList{"0", "1", "30", "0"}
                                << QStringList{"дней", "  час", " минут", " секунд"};
    QTest::newRow("25 hours") << std::vector<quint32>{25, 0, 0, 0} << QStringList{"1", "1", "0", "0"}
                              << QStringList{"день", "  час", " минут", " секунд"};
    QTest::newRow("90 min 75 s") << std::vector<quint32>{0, 90, 75, 0} << QStringList{"0", "1", "31", "15"}
                                 << QStringList{"дней", "  час", "минута", " секунд"};
    QTest::newRow("above the maximum") << std::vector<quint32>{0, 0, 0, 200} << QStringList{"99", "23", "59", "59"}
                                       << QStringList{"дней", " часа", " минут", " секунд"};
    QTest::newRow("every part at its largest") << std::vector<quint32>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}
                                               << QStringList{"99", "23", "59", "59"}
                                               << QStringList{"дней", " часа", " минут", " секунд"};
}

// setValue() must not send the day box's valueChanged, which the spy counts.
void TestEditors::setValueShowsTheTotalAsDaysHoursMinutesSeconds()
{
    QFETCH(std::vector<quint32>, given);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, labels);
    DurationEditor e;
    QSignalSpy days(e.editor->daySpin(), SIGNAL(valueChanged(int)));
    e.editor->setValue(given);
    QCOMPARE(e.shown(), shown);
    QCOMPARE(e.labels(), labels);
    QCOMPARE(days.count(), 0); // written with the spin boxes' signals blocked
}

// Vectors of three or five numbers are ignored, so {1, 2, 3, 4} stays shown. As hours, minutes,
// seconds and days, that reads 4 d 1 h 2 min 3 s.
void TestEditors::setValueTakesOnlyFourParts()
{
    DurationEditor e;
    e.editor->setValue({1, 2, 3, 4});
    e.editor->setValue({5, 6, 7});
    e.editor->setValue({5, 6, 7, 8, 9});
    QCOMPARE(e.shown(), (QStringList{"4", "1", "2", "3"}));

    // With a minimum of 1 s, nothing at all shows 1 second.
    e.editor->setRange(1, QIntervalTime::kDefaultMaximum);
    e.editor->setValue({0, 0, 0, 0});
    QCOMPARE(e.shown(), (QStringList{"0", "0", "0", "1"}));
    QCOMPARE(e.labels().at(3), QString("секунда"));
}

// The day box allows more than the total range does. Its value is then clamped through the total,
// to the maximum of 99 d 23 h 59 min 59 s.
void TestEditors::typedDaysAreClampedToTheRange_data()
{
    QTest::addColumn<int>("days");
    QTest::newRow("100 days") << 100;
    QTest::newRow("50000 days") << 50000;
}

void TestEditors::typedDaysAreClampedToTheRange()
{
    QFETCH(int, days);
    DurationEditor e;
    e.editor->daySpin()->setValue(days);
    QCOMPARE(e.shown(), (QStringList{"99", "23", "59", "59"}));
    QCOMPARE(e.labels(), (QStringList{"дней", " часа", " минут", " секунд"}));

    // The labels follow a value typed into a box, not just values given through setValue().
    e.editor->daySpin()->setValue(2);
    QCOMPARE(e.labels().at(0), QString(" дня"));
}

// A range whose ends are equal or reversed is dropped whole, so the defaults stay in force.
void TestEditors::setRangeIgnoresEmptyAndSameRanges()
{
    DurationEditor e;
    e.editor->setRange(5, 5);
    e.editor->setRange(10, 3);
    QCOMPARE(e.editor->minimumSeconds(), 0u);
    QCOMPARE(e.editor->maximumSeconds(), QIntervalTime::kDefaultMaximum);
    e.editor->setValue({0, 0, 30, 0});
    // 30 s lies below the new minimum of 60 s, so it is raised to 1 min and the minute label
    // changes to match.
    e.editor->setRange(60, 120); // re-clamps what is shown
    QCOMPARE(e.shown(), (QStringList{"0", "0", "1", "0"}));
    QCOMPARE(e.labels().at(2), QString("минута"));
    // 50 is below the minimum of 60, so the maximum stays 120.
    e.editor->setMaximum(50); // not above the minimum
    QCOMPARE(e.editor->maximumSeconds(), 120u);
}

// Only the spin boxes are disabled. The unit labels stay enabled.
void TestEditors::setEnabledGreysOnlyTheSpinBoxes()
{
    DurationEditor e;
    e.editor->setEnabled(false);
    QVERIFY(!e.editor->daySpin()->isEnabled());
    QVERIFY(!e.editor->secondSpin()->isEnabled());
    QVERIFY(e.editor->dayLabelWidget()->isEnabled());
    e.editor->setEnabled(true);
    QVERIFY(e.editor->hourSpin()->isEnabled());
}

// Widths are the base widths times the factor, cut to an integer: 40 × 1.5 = 60 and 45 × 1.5 =
// 67.5, which gives 67. A new editor is built after the factor changes.
void TestEditors::widthsFollowTheScreenScale()
{
    {
        DurationEditor e;
        QCOMPARE(e.editor->daySpin()->maximumWidth(), 40);
        QCOMPARE(e.editor->secondLabelWidget()->maximumWidth(), 45);
    }
    screenScaleFactor = 1.5;
    DurationEditor e;
    QCOMPARE(e.editor->daySpin()->maximumWidth(), 60);
    QCOMPARE(e.editor->dayLabelWidget()->minimumWidth(), 60);
    QCOMPARE(e.editor->secondLabelWidget()->maximumWidth(), 67);
}

namespace {

// A PL spin box linked to a combo of standard tones. Changing either one updates the other.
struct PlPair {
    QWidget host;
    QDoubleSpinBoxTPL *spin = new QDoubleSpinBoxTPL(&host);
    QComboBox *combo = new QComboBox(&host);
    PlPair()
    {
        // What the analog channel model sets.
        spin->setRange(67.0, 255.0);
        spin->setDecimals(1);
        spin->setSingleStep(0.1);
        spin->setComboBox(combo);
    }
};

// A DCS code line edit linked to a combo of standard codes, in the same way.
struct DcsPair {
    QWidget host;
    QLineEditDCS *edit = new QLineEditDCS(&host);
    QComboBox *combo = new QComboBox(&host);
    DcsPair() { edit->setComboBox(combo); }
};

} // namespace

// Entry 0 of the table is the empty item, so each row starts at 1. The row's position is also its
// combo index.
void TestEditors::plToneAndCodeFollowEachOther_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("hz");
    const auto &entries = ToneCodeTables::plEntries();
    for (size_t i = 1; i < entries.size(); ++i)
        QTest::newRow(qPrintable(entries[i].code)) << int(i) << entries[i].code << entries[i].hz;
}

// The combo holds the empty item plus one item per tone. Typing over a selected 100.1 makes the
// value whatever the typed text parses to, and the combo must follow it.
void TestEditors::plToneAndCodeFollowEachOther()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(double, hz);
    PlPair pair;
    QCOMPARE(pair.combo->count(), 43);
    QCOMPARE(pair.combo->itemText(index), code);

    // Typed as the user types it, so the value is whatever the text parses to.
    pair.spin->setValue(100.1);
    pair.spin->selectAll();
    QTest::keyClicks(pair.spin, QString::number(hz, 'f', 1));
    QCOMPARE(pair.combo->currentIndex(), index);

    // Starting from 67.0 with the empty item, picking an item writes that item's tone into the
    // spin box.
    pair.combo->setCurrentIndex(0);
    pair.spin->setValue(67.0);
    pair.combo->setCurrentIndex(index);
    QCOMPARE(QString::number(pair.spin->value(), 'f', 1), QString::number(hz, 'f', 1));
    QCOMPARE(ToneCodeTables::plIndexOfCode(ToneCodeTables::plCodeFromHz(hz)), index);
}

// 100.0 is a standard tone and selects item "1Z". 100.1 is not, so it selects the empty item.
// Picking item 1 writes 254.1.
void TestEditors::plValueThatIsNoStandardToneSelectsTheEmptyItem()
{
    PlPair pair;
    pair.spin->setValue(100.0);
    QCOMPARE(pair.combo->currentText(), QString("1Z"));
    pair.spin->setValue(100.1);
    QCOMPARE(pair.combo->currentIndex(), 0);
    pair.spin->setValue(100.0);
    pair.combo->setCurrentIndex(0); // the empty item leaves the value alone
    QCOMPARE(pair.spin->value(), 100.0);
    pair.combo->setCurrentIndex(1);
    QCOMPARE(pair.spin->value(), 254.1);
}

// Codes count tenths of a hertz above 67.0: 254.1 gives (254.1 - 67.0) × 10 = 1871. 255.0 gives
// the largest code. Every code must survive the trip to hertz and back.
void TestEditors::plCodesRoundTrip()
{
    QCOMPARE(ToneCodeTables::plCodeFromHz(67.0), 0);
    QCOMPARE(ToneCodeTables::plCodeFromHz(255.0), ToneCodeTables::kPlCodeMax);
    QCOMPARE(ToneCodeTables::plCodeFromHz(254.1), 1871);
    QCOMPARE(ToneCodeTables::plCodeFromHz(67.05), 1); // halves away from zero
    for (int code = 0; code <= ToneCodeTables::kPlCodeMax; ++code)
        QCOMPARE(ToneCodeTables::plCodeFromHz(ToneCodeTables::plHzFromCode(code)), code);
    // The no-tone frequency maps to combo index 0.
    QCOMPARE(ToneCodeTables::plIndexOfCode(ToneCodeTables::plCodeFromHz(ToneCodeTables::kNoToneHz)), 0);
}

void TestEditors::dcsTextAndCodeFollowEachOther_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    const QStringList &entries = ToneCodeTables::dcsEntries();
    for (int i = 1; i < entries.size(); ++i)
        QTest::newRow(qPrintable(entries.at(i))) << i << entries.at(i);
}

// Typed code text selects the matching item. "000" is not in the list, so it selects the empty
// item.
void TestEditors::dcsTextAndCodeFollowEachOther()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    DcsPair pair;
    QCOMPARE(pair.combo->count(), 84);
    QTest::keyClicks(pair.edit, code);
    QCOMPARE(pair.combo->currentIndex(), index);

    pair.edit->setText("000");
    QCOMPARE(pair.combo->currentIndex(), 0);
    pair.combo->setCurrentIndex(index);
    QCOMPARE(pair.edit->text(), code);
}

// "754" is the last of the 84 items, so it is index 83. "75" is not a full code, so it selects the
// empty item. Picking the empty item leaves the typed text as it is.
void TestEditors::dcsTextThatIsNoStandardCodeSelectsTheEmptyItem()
{
    DcsPair pair;
    pair.edit->setText("754");
    QCOMPARE(pair.combo->currentIndex(), 83);
    pair.edit->setText("75");
    QCOMPARE(pair.combo->currentIndex(), 0);
    pair.edit->setText("023");
    pair.combo->setCurrentIndex(0);
    QCOMPARE(pair.edit->text(), QString("023"));
}

// A second setComboBox() replaces the link both ways. The first combo keeps its filled items but
// no longer follows the editor, and its choices no longer reach the editor.
void TestEditors::secondComboReplacesTheFirst()
{
    PlPair pl;
    QComboBox second(&pl.host);
    pl.spin->setComboBox(&second);
    pl.spin->setValue(100.0);
    QCOMPARE(second.currentText(), QString("1Z"));
    QCOMPARE(pl.combo->count(), 43);
    pl.combo->setCurrentIndex(1);
    QCOMPARE(pl.spin->value(), 100.0);

    DcsPair dcs;
    QComboBox other(&dcs.host);
    dcs.edit->setComboBox(&other);
    dcs.edit->setText("023");
    QCOMPARE(other.currentIndex(), 1);
    QCOMPARE(dcs.combo->currentIndex(), 0);
    QCOMPARE(dcs.combo->count(), 84);
    dcs.combo->setCurrentIndex(5);
    QCOMPARE(dcs.edit->text(), QString("023"));
}

void TestEditors::dcsValidatorAcceptsThreeOctalDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("017") << "017" << int(QValidator::Acceptable);
    QTest::newRow("777") << "777" << int(QValidator::Acceptable);
    QTest::newRow("018") << "018" << int(QValidator::Invalid);
    QTest::newRow("01") << "01" << int(QValidator::Invalid);
    QTest::newRow("0170") << "0170" << int(QValidator::Invalid);
    QTest::newRow("empty") << "" << int(QValidator::Invalid);
    QTest::newRow("x17") << "x17" << int(QValidator::Invalid);
}

// The whole text must match the pattern. Shorter input such as "01" is Invalid, not Intermediate,
// and validate() leaves the cursor position as it was.
void TestEditors::dcsValidatorAcceptsThreeOctalDigits()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QTextValidator validator;
    validator.setPattern("[0-7]{3}");
    int pos = 2;
    QCOMPARE(int(validator.validate(text, pos)), state);
    QCOMPARE(pos, 2);
}

// Code text is the code as three octal digits: 19 = 2 × 8 + 3 gives "023". Text that is not valid
// octal, or not three digits, gives -1.
void TestEditors::dcsCodeTextConversions()
{
    QCOMPARE(ToneCodeTables::dcsTextFromCode(0), QString("000"));
    QCOMPARE(ToneCodeTables::dcsTextFromCode(19), QString("023"));
    QCOMPARE(ToneCodeTables::dcsTextFromCode(ToneCodeTables::kDcsCodeMax), QString("777"));
    for (int code = 0; code <= ToneCodeTables::kDcsCodeMax; ++code)
        QCOMPARE(ToneCodeTables::dcsCodeFromText(ToneCodeTables::dcsTextFromCode(code)), code);
    QCOMPARE(ToneCodeTables::dcsCodeFromText("8"), -1);
    QCOMPARE(ToneCodeTables::dcsCodeFromText("018"), -1);
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
