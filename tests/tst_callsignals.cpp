// The call-signal tree, its signal and tone editor and its plot.
#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogSignal.h"
#include "channels/_CurrentDrawAnalogSignal.h"
#include "core/RadioConfig.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeView>
#include <QWidget>
#include <QtTest>
#include <qcustomplot.h>
#include <memory>

namespace {

using Tones = QVector<QPair<int, int>>; // {Hz, ms}

// Duration value the tests store for the "фактическое" choice. The duration list maps it to its
// last index, 1992, and a manual signal that holds it shows "фактическое" as its total.
constexpr quint16 kActual = 0xFFFF;

// Builds a manual config entry from {Hz, ms} pairs. count takes the full list size even though the
// copy loop stops at AnalogSignalArea::kTones, so count can claim more tones than were written.
AnalogSignalArea::Entry manualEntry(const Tones &tones)
{
    AnalogSignalArea::Entry e;
    e.type = AnalogSignalArea::kManualType;
    e.count = tones.size();
    for (int t = 0; t < tones.size() && t < AnalogSignalArea::kTones; ++t)
        e.tones[size_t(t)] = {quint16(tones[t].first), quint16(tones[t].second)};
    return e;
}

// Builds a fixed entry. type picks the frequency through AnalogSignalArea::fixedFrequency, and
// duration is the choice number. Choices 0 to 3 are copied into the tone as they are, while 4 and
// above store kActual. For example, fixedEntry(2, 4) reads back as 2100 Hz with the "фактическое"
// duration.
AnalogSignalArea::Entry fixedEntry(quint8 type, quint8 duration)
{
    AnalogSignalArea::Entry e;
    e.type = type;
    e.duration = duration;
    // A fixed entry carries one tone in its record, but the model shows no tone rows under a fixed
    // signal, as modelRefusesRowsPastItsLimits checks.
    e.count = 1;
    e.tones[0] = {AnalogSignalArea::fixedFrequency(type), duration < 4 ? quint16(duration) : kActual};
    return e;
}

// Fills slots from 0 upward, so count ends at the number of entries passed. Slots past it keep
// their default values.
AnalogSignalArea areaOf(std::initializer_list<AnalogSignalArea::Entry> entries)
{
    AnalogSignalArea area;
    for (const AnalogSignalArea::Entry &e : entries)
        area.entries[size_t(area.count++)] = e;
    return area;
}

// Reads a signal's tones from the model's record rather than from display text, so checks compare
// the stored Hz and ms, including kActual and silent {0, 0} tones.
Tones tonesOf(const _AnalogSignalModel &model, int signal)
{
    const auto r = model.recordAt(model.signalItem(signal));
    Tones tones;
    for (int t = 0; t < r->toneCount(); ++t)
        tones << qMakePair(int(r->toneFrequencies[size_t(t)]), int(r->toneDurations[size_t(t)]));
    return tones;
}

QString text(const _AnalogSignalModel &model, const QModelIndex &index)
{
    return model.data(index, Qt::DisplayRole).toString();
}

// A model, its panel and its plot as the call-signal page wires them.
struct SignalBench {
    // owner is the parent given to the model, panel and plot, and host holds the layout the panel
    // places its widgets into. Members are built in declaration order and destroyed in reverse, so
    // plot and panel go first, then the model, and the two widgets last.
    QWidget owner;
    QWidget host;
    QHBoxLayout *row = new QHBoxLayout(&host);
    _AnalogSignalModel model{&owner};
    // Held through QSharedPointer because the constructor hands these same pointers to the model.
    QSharedPointer<_CurrentAnalogSignal> panel{new _CurrentAnalogSignal(&owner, &host, row)};
    QSharedPointer<_CurrentDrawAnalogSignal> plot{new _CurrentDrawAnalogSignal(&owner, &host)};

    // Attaching both views is what lets the panel and plot follow row moves and deletions, which
    // panelFollowsRowsAboveItAndResetsWhenItsRowGoes relies on.
    SignalBench()
    {
        model.attachPanel(panel);
        model.attachPlot(plot);
    }
    // Feeds the same index to both views, as a selection change on the page would. An invalid
    // index sends both back to their empty state.
    void select(const QModelIndex &index)
    {
        panel->selection_signal(index);
        plot->selection_signal(index);
    }
    // Returns the first graph's data as (seconds, Hz) points. It returns nothing when the plot has
    // no graph, which is how an empty or default selection shows.
    QVector<QPointF> points() const
    {
        QVector<QPointF> out;
        if (plot->plot->graphCount() == 0)
            return out;
        const QSharedPointer<QCPGraphDataContainer> data = plot->plot->graph(0)->data();
        for (auto it = data->constBegin(); it != data->constEnd(); ++it)
            out << QPointF(it->key, it->value);
        return out;
    }
};

// Compares point lists pointwise. qFuzzyCompare does not work against 0, so 1 is added to each
// coordinate first. With that offset, x = 0 and x = 0.0001 still count as different.
bool samePoints(const QVector<QPointF> &a, const QVector<QPointF> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!qFuzzyCompare(a[i].x() + 1, b[i].x() + 1) || !qFuzzyCompare(a[i].y() + 1, b[i].y() + 1))
            return false;
    return true;
}

QString describe(const QVector<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 8).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Lets AnalogSignalArea travel through QTest data columns and QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(AnalogSignalArea)

class TestCallSignals : public QObject
{
    Q_OBJECT

private slots:
    void treeStaysSoundThroughEveryCommand();
    void newSignalShowsItsDefaults();
    // Each slot ending in _data fills the rows for the slot of the same name.
    void signalCells_data();
    void signalCells();
    void listsAndConversions();
    void fixedManualSwitchSignalsItsToneRows();
    void sixtySecondRule_data();
    void sixtySecondRule();
    void modelRefusesRowsPastItsLimits();
    void rowArgumentsAreChecked();
    void deleteCommandsTakeTheRightRows();
    void loadStoreRoundTrip_data();
    void loadStoreRoundTrip();
    void loadKeepsToCapacity();

    // These slots drive the panel form through SignalBench, setting combos and clicking its
    // buttons.
    void panelShowsTheSelectedItem();
    void signalApplyKeepsTonesAddedSinceSelection();
    void manualToFixedApplyLeavesOneTone();
    void fixedToManualApplyLeavesNoTones();
    void toneEditOverTheMinuteComesBack();
    void panelFollowsRowsAboveItAndResetsWhenItsRowGoes();

    void plotPoints_data();
    void plotPoints();
    void plotAxes();
};

void TestCallSignals::treeStaysSoundThroughEveryCommand()
{
    QWidget owner;
    MessageBoxWatcher boxes;
    _AnalogSignalModel model(&owner);
    {
        // Column 0 numbers the rows, so the tester, which expects the row after a change to
        // keep its data, watches only changes at the end; the others are checked afterwards.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Two default signals are added. Signal 1 is then made manual and gets two added tones
        // plus a copy of its first, three in all.
        QVERIFY(model.appendRow());
        QVERIFY(model.appendRow());
        QVERIFY(model.setData(model.signalItem(1, 1), 4)); // manual
        QVERIFY(model.addTone(model.signalItem(1)));
        QVERIFY(model.addTone(model.signalItem(1)));
        QVERIFY(model.appendToneCopy(model.toneItem(1, 0)));
        QCOMPARE(model.rowCount(model.signalItem(1)), 3);
        // Copying from a tone row copies that tone's whole signal, appended as signal 2 with the
        // same three tones.
        QVERIFY(model.appendCopy(model.toneItem(1, 2)));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rowCount(model.signalItem(2)), 3);
        // Signal 2 drops to two tones. The switch to fixed and back to manual leaves it with none,
        // so addTone gives it one.
        QVERIFY(model.deleteTone(model.toneItem(2, 2)));
        QVERIFY(model.setData(model.signalItem(2, 1), 1)); // manual -> fixed
        QVERIFY(model.setData(model.signalItem(2, 1), 4)); // fixed -> manual
        QVERIFY(model.addTone(model.signalItem(2)));
        QVERIFY(model.appendRow());
        QVERIFY(model.deleteSignal(model.signalItem(3)));
    }
    // Outside the tester, signal 1 goes from three tones to two. Deleting signal 0 then renumbers
    // the rest, so the two survivors hold two tones and one, as checked below.
    QVERIFY(model.deleteTone(model.toneItem(1, 1)));
    QVERIFY(model.deleteSignal(model.signalItem(0)));
    QAbstractItemModelTester afterwards(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Signal rows have no parent; tones hang under column 0 of their signal.
    QCOMPARE(model.rowCount(), 2);
    for (int s = 0; s < model.rowCount(); ++s) {
        const QModelIndex signal = model.index(s, 0);
        QVERIFY(!model.parent(signal).isValid());
        // Only column 0 of a signal has tone children; column 1 reports none.
        QCOMPARE(model.rowCount(model.index(s, 1)), 0);
        for (int t = 0; t < model.rowCount(signal); ++t)
            QCOMPARE(model.parent(model.index(t, 2, signal)), signal);
    }
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    QCOMPARE(model.rowCount(model.index(1, 0)), 1);

    // The load runs between beginReset and endReset, as a full replace does. The empty manual
    // entry loads as a signal with no tone rows.
    model.beginReset();
    model.loadFromConfig(areaOf({fixedEntry(2, 1), manualEntry({{1000, 500}, {700, 300}}), manualEntry({})}));
    model.endReset();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.rowCount(model.index(1, 0)), 2);
    // None of the commands above reached a limit, so no message box appeared.
    QCOMPARE(boxes.count(), 0);
}

void TestCallSignals::newSignalShowsItsDefaults()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    QVERIFY(model.appendRow());
    // Column 0 shows the 1-based row number, and a new signal defaults to 1000 Гц for 1.00 сек.
    // with no tone rows.
    QCOMPARE(text(model, model.index(0, 0)), QStringLiteral("1"));
    QCOMPARE(text(model, model.index(0, 1)), QStringLiteral("1000 Гц"));
    QCOMPARE(text(model, model.index(0, 2)), QStringLiteral("1.00 сек."));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QVERIFY(!model.hasChildren(model.index(0, 0)));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Тип"));
    QVERIFY(!model.data(model.index(0, 1), Qt::TextAlignmentRole).isValid());
    // 33 is Qt::ItemIsSelectable | Qt::ItemIsEnabled, so the number column is not editable.
    QCOMPARE(int(model.flags(model.index(0, 0))), 33);
    // A real row is not the default record. An invalid index still yields a record, flagged
    // isDefault = 1, which the test dereferences.
    QCOMPARE(model.recordAt(model.index(0, 0))->isDefault, quint8(0));
    QCOMPARE(model.recordAt(QModelIndex())->isDefault, quint8(1));
}

void TestCallSignals::signalCells_data()
{
    QTest::addColumn<AnalogSignalArea>("area");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("durationFlags");

    // The fixed duration cell is 33 (selectable, enabled). Every manual row gets 3, which is
    // Qt::ItemIsSelectable | Qt::ItemIsEditable.
    QTest::newRow("fixed, actual duration") << areaOf({fixedEntry(3, 4)}) << "1400 Гц" << "фактическое" << 33;
    // One kActual tone makes the whole manual total "фактическое".
    QTest::newRow("manual with an actual tone")
        << areaOf({manualEntry({{1000, 1000}, {700, kActual}})}) << "Вручную" << "фактическое" << 3;
    // A manual total adds tone durations: 1000 + 500 ms shows "1.50 сек". This summed form has no
    // trailing dot, while a signal without tones shows "0 сек.".
    QTest::newRow("manual of 1000 and 500 ms") << areaOf({manualEntry({{1000, 1000}, {700, 500}})}) << "Вручную"
                                               << "1.50 сек" << 3;
    QTest::newRow("manual of two silent tones") << areaOf({manualEntry({{0, 0}, {0, 0}})}) << "Вручную"
                                                << "0.00 сек" << 3;
    QTest::newRow("manual without tones") << areaOf({manualEntry({})}) << "Вручную" << "0 сек." << 3;
}

void TestCallSignals::signalCells()
{
    QFETCH(AnalogSignalArea, area);
    QFETCH(QString, type);
    QFETCH(QString, duration);
    QFETCH(int, durationFlags);
    QWidget owner;
    _AnalogSignalModel model(&owner);
    model.loadFromConfig(area);
    QCOMPARE(text(model, model.index(0, 1)), type);
    QCOMPARE(text(model, model.index(0, 2)), duration);
    QCOMPARE(int(model.flags(model.index(0, 2))), durationFlags);
}

void TestCallSignals::listsAndConversions()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    // 391 frequencies in 10 Hz steps from 0 to 3900 Hz, so a frequency index is Hz / 10.
    QCOMPARE(model.toneFrequencyList.size(), 391);
    QCOMPARE(model.toneFrequencyList.first(), QStringLiteral("0 Гц"));
    QCOMPARE(model.toneFrequencyList.last(), QStringLiteral("3900 Гц"));
    // 1993 durations. Index 0 is 0 ms, indexes 1 to 1991 run from 100 ms to 20 000 ms in 10 ms
    // steps, and 1992 is the actual choice.
    QCOMPARE(model.toneDurationList.size(), 1993);
    QCOMPARE(model.toneDurationList[0], QStringLiteral("0.00 сек."));
    QCOMPARE(model.toneDurationList[1], QStringLiteral("0.10 сек."));
    QCOMPARE(model.toneDurationList[1991], QStringLiteral("20.00 сек."));
    QCOMPARE(model.toneDurationList[1992], QStringLiteral("фактическое"));

    // {stored ms, list index, ms the index stores}
    const struct {
        quint16 ms;
        int index;
        quint16 back;
    } durations[] = {{0, 0, 0}, {100, 1, 100}, {12345, 1225, 12340}, {20000, 1991, 20000},
                     {20010, 1992, kActual}, {kActual, 1992, kActual}};
    // 12345 ms lands on index 1225 because (12345 - 100) / 10 + 1 truncates to 1225, and that
    // index reads back as 12340 ms. Anything above 20 000 ms, such as 20010, maps to 1992 and
    // reads back as kActual.
    for (const auto &d : durations) {
        QCOMPARE(AnalogSignalRecord::durationIndex(d.ms), d.index);
        QCOMPARE(AnalogSignalRecord::durationOfIndex(uint(d.index)), d.back);
    }
    // An index past the list also reads back as kActual.
    QCOMPARE(AnalogSignalRecord::durationOfIndex(5000), kActual);
    const struct {
        quint16 hz;
        int index;
    } frequencies[] = {{0, 0}, {1000, 100}, {1005, 100}, {3900, 390}, {3910, 0}};
    // Frequencies truncate to their 10 Hz step (1005 gives index 100). 3910 Hz is past the list
    // and falls back to index 0, and index 391 likewise reads back as 0 Hz.
    for (const auto &f : frequencies)
        QCOMPARE(AnalogSignalRecord::frequencyIndex(f.hz), f.index);
    QCOMPARE(AnalogSignalRecord::frequencyOfIndex(390), quint16(3900));
    QCOMPARE(AnalogSignalRecord::frequencyOfIndex(391), quint16(0));

    // Stored through the cells and shown back.
    model.loadFromConfig(areaOf({manualEntry({{1000, 1000}})}));
    // tone keeps pointing at tone 0 of signal 0 through the edits, because setData changes values,
    // not rows.
    const QModelIndex tone = model.toneItem(0, 0);
    // Tone cells take list indexes: duration 1992 stores kActual, 1991 stores 20 000 ms, and
    // frequency 44 stores 440 Hz. RawValueRole hands back the index, not the Hz.
    QVERIFY(model.setData(model.index(0, 2, model.index(0, 0)), 1992));
    QCOMPARE(tonesOf(model, 0), (Tones{{1000, kActual}}));
    QVERIFY(model.setData(model.index(0, 2, model.index(0, 0)), 1991));
    QCOMPARE(text(model, model.index(0, 2, model.index(0, 0))), QStringLiteral("20.00 сек."));
    QVERIFY(model.setData(model.index(0, 1, model.index(0, 0)), 44));
    QCOMPARE(tonesOf(model, 0), (Tones{{440, 20000}}));
    QCOMPARE(text(model, tone.sibling(0, 1)), QStringLiteral("440 Гц"));
    QCOMPARE(model.data(tone.sibling(0, 1), RawValueRole).toInt(), 44);
}

void TestCallSignals::fixedManualSwitchSignalsItsToneRows()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.loadFromConfig(areaOf({manualEntry({{1000, 500}, {700, 300}, {1500, 200}})}));
    QSignalSpy removed(&model, SIGNAL(rowsRemoved(QModelIndex,int,int)));
    QSignalSpy inserted(&model, SIGNAL(rowsInserted(QModelIndex,int,int)));
    QVERIFY(model.setData(model.signalItem(0, 2), 4) == false); // a manual signal has no duration choice

    // Switching manual to fixed type 2 removes the three tone rows in one rowsRemoved(signal 0, 0,
    // 2). The record keeps one 2100 Hz tone with duration choice 0.
    QVERIFY(model.setData(model.signalItem(0, 1), 2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][0].value<QModelIndex>(), model.signalItem(0));
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(removed[0][2].toInt(), 2);
    QCOMPARE(model.rowCount(model.signalItem(0)), 0);
    QCOMPARE(tonesOf(model, 0), (Tones{{2100, 0}}));

    // Duration choice 4 on a fixed signal stores kActual.
    QVERIFY(model.setData(model.signalItem(0, 2), 4));
    QCOMPARE(tonesOf(model, 0), (Tones{{2100, kActual}}));
    // Back to manual, no rows are inserted, and the total shows "0 сек." with flags 3.
    QVERIFY(model.setData(model.signalItem(0, 1), 4));
    QCOMPARE(text(model, model.signalItem(0, 2)), QStringLiteral("0 сек."));
    QCOMPARE(int(model.flags(model.signalItem(0, 2))), 3);
    QCOMPARE(model.rowCount(model.signalItem(0)), 0);
    // Fixed again with no rows to remove, so the spies stay at one removal and no insertion, and
    // the tone reads {2100, kActual} again.
    QVERIFY(model.setData(model.signalItem(0, 1), 2));
    QCOMPARE(tonesOf(model, 0), (Tones{{2100, kActual}}));
    QCOMPARE(text(model, model.signalItem(0, 2)), QStringLiteral("фактическое"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 0);
}

void TestCallSignals::sixtySecondRule_data()
{
    QTest::addColumn<Tones>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tone");
    QTest::addColumn<int>("frequencyIndex");
    QTest::addColumn<int>("durationIndex");
    QTest::addColumn<Tones>("after");

    // Totals are held to 60 000 ms. 20000 + 20000 + 19950 = 59 950 ms leaves 50 ms, so insert adds
    // a silent {0, 0} tone.
    const Tones nearlyFull{{1500, 20000}, {1500, 20000}, {1500, 19950}};
    QTest::newRow("insert at 59 950 ms makes a silent tone")
        << nearlyFull << "insert" << 0 << 0 << 0 << (nearlyFull + Tones{{0, 0}});
    // A total of 58 000 ms leaves 2000 ms, room for the default 1000 Hz, 1 s tone. At 59 500 ms
    // only 500 ms remain, so the new tone is 1000 Hz for 500 ms.
    QTest::newRow("insert at 58 000 ms makes 1000 Hz for 1 s")
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 18000}} << "insert" << 0 << 0 << 0
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 18000}, {1000, 1000}};
    QTest::newRow("insert at 59 500 ms takes the rest")
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19500}} << "insert" << 0 << 0 << 0
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19500}, {1000, 500}};
    QTest::newRow("insert after an actual tone is silent")
        << Tones{{1500, 1000}, {1500, kActual}} << "insert" << 0 << 0 << 0
        << Tones{{1500, 1000}, {1500, kActual}, {0, 0}};
    // Copying tone 0 (800 Hz): 3000 + 40 000 + 15 770 = 58 770 ms leaves 1230 ms, so the copy is
    // cut to 1230. With 16 900 the total is 59 900, and the 100 ms left yield a silent tone.
    QTest::newRow("copy with 1 230 ms left is cut to them")
        << Tones{{800, 3000}, {1500, 20000}, {1500, 20000}, {1500, 15770}} << "copy" << 0 << 0 << 0
        << Tones{{800, 3000}, {1500, 20000}, {1500, 20000}, {1500, 15770}, {800, 1230}};
    QTest::newRow("copy with 100 ms left is silent")
        << Tones{{800, 3000}, {1500, 20000}, {1500, 20000}, {1500, 16900}} << "copy" << 0 << 0 << 0
        << Tones{{800, 3000}, {1500, 20000}, {1500, 20000}, {1500, 16900}, {0, 0}};
    // Apply rows edit one tone through the panel. Frequency index f means f × 10 Hz, and duration
    // index d ≥ 1 means 100 + (d − 1) × 10 ms. Index 191 is 2000 ms, which would make 61 000, so
    // the duration stays 1000 while index 70 still sets 700 Hz. Index 41 is 500 ms and is kept.
    QTest::newRow("lengthening past the minute is undone, the frequency stays")
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19000}, {1500, 1000}} << "apply" << 3 << 70 << 191
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19000}, {700, 1000}};
    QTest::newRow("shortening within the minute is kept")
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19000}, {1500, 1000}} << "apply" << 3 << 150 << 41
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 19000}, {1500, 500}};
    // Sixteen 20 s tones total 320 s. Setting tone 0 to index 991 (10 000 ms) still overruns, so
    // trimming works back from the end. After 10 000 + 20 000 + 20 000, only 10 000 ms remain for
    // tone 3, and the rest become {0, 0}.
    Tones sixteenLong(16, {1500, 20000});
    Tones trimmed(16, {0, 0});
    trimmed[0] = {1500, 10000};
    trimmed[1] = trimmed[2] = {1500, 20000};
    trimmed[3] = {1500, 10000};
    QTest::newRow("16 tones of 20 s are trimmed from the last one")
        << sixteenLong << "apply" << 0 << 150 << 991 << trimmed;
    // Index 1990 is 19 990 ms, which makes 60 140. Taking 140 from the last 150 ms tone would
    // leave 10 ms, so that tone becomes silent instead and the total ends at 59 990.
    QTest::newRow("a cut never leaves a tone under 100 ms")
        << Tones{{1500, 20000}, {1500, 20000}, {1500, 20000}, {1500, 150}} << "apply" << 1 << 150 << 1990
        << Tones{{1500, 20000}, {1500, 19990}, {1500, 20000}, {0, 0}};
    // Index 1991 (20 000 ms) would lengthen tone 1 from 19 000. Because the signal holds a kActual
    // tone, the edit keeps 19 000.
    QTest::newRow("a signal with an actual tone keeps the edited tone's duration")
        << Tones{{1500, 20000}, {1500, 19000}, {1500, 20000}, {1500, 1000}, {1500, kActual}} << "apply" << 1 << 150
        << 1991 << Tones{{1500, 20000}, {1500, 19000}, {1500, 20000}, {1500, 1000}, {1500, kActual}};
}

void TestCallSignals::sixtySecondRule()
{
    QFETCH(Tones, before);
    QFETCH(QString, command);
    QFETCH(int, tone);
    QFETCH(int, frequencyIndex);
    QFETCH(int, durationIndex);
    QFETCH(Tones, after);
    SignalBench bench;
    bench.model.loadFromConfig(areaOf({manualEntry(before)}));
    // insert and copy go straight to the model, while apply goes through the panel form as a user
    // would.
    if (command == QLatin1String("insert")) {
        QVERIFY(bench.model.addTone(bench.model.signalItem(0)));
    } else if (command == QLatin1String("copy")) {
        QVERIFY(bench.model.appendToneCopy(bench.model.toneItem(0, tone)));
    } else {
        // Selecting a tone row must bring up the tone page before its combos are set.
        bench.select(bench.model.toneItem(0, tone));
        QCOMPARE(bench.panel->stack->currentIndex(), int(_CurrentAnalogSignal::PageTone));
        bench.panel->comboToneFrec->setCurrentIndex(frequencyIndex);
        bench.panel->comboToneDuration->setCurrentIndex(durationIndex);
        bench.panel->btnSetToneFrecSignalType->click();
        // What was stored comes back into the form.
        const Tones stored = tonesOf(bench.model, 0);
        // The duration combo must match the stored value, also where the sixty-second rule changed
        // what was chosen.
        QCOMPARE(bench.panel->comboToneDuration->currentIndex(), AnalogSignalRecord::durationIndex(quint16(stored[tone].second)));
    }
    QCOMPARE(tonesOf(bench.model, 0), after);
    // totalDuration fills its argument. Whatever the command, the stored total must stay within 60
    // 000 ms.
    int all = 0;
    bench.model.recordAt(bench.model.signalItem(0))->totalDuration(all);
    QVERIFY2(all <= 60000, qPrintable(QString::number(all)));
}

void TestCallSignals::modelRefusesRowsPastItsLimits()
{
    QWidget owner;
    MessageBoxWatcher boxes;
    _AnalogSignalModel model(&owner);
    // 16 signals is the limit. The next append, a three-row insert and a copy are all refused
    // without rowsInserted, and these signal-limit refusals raise no message box.
    for (int i = 0; i < 16; ++i)
        QVERIFY(model.appendRow());
    QSignalSpy inserted(&model, SIGNAL(rowsInserted(QModelIndex,int,int)));
    QVERIFY(!model.appendRow());
    QVERIFY(!model.insertRows(0, 3));
    QVERIFY(!model.appendCopy(model.signalItem(0)));
    QCOMPARE(model.rowCount(), 16);

    // No tone under a fixed signal, whatever the way in.
    QVERIFY(!model.addTone(model.signalItem(3)));
    QVERIFY(!model.insertRows(0, 1, model.signalItem(3)));
    // The default fixed signal's record still holds its one tone.
    QCOMPARE(model.recordAt(model.signalItem(3))->toneCount(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(boxes.count(), 0);

    // Signal 5 is made manual, which leaves it without tone rows, and is then filled to 16 tones.
    QVERIFY(model.setData(model.signalItem(5, 1), 4));
    for (int i = 0; i < 16; ++i)
        QVERIFY(model.addTone(model.signalItem(5)));
    QCOMPARE(model.rowCount(model.signalItem(5)), 16);
    inserted.clear();
    // At 16 tones, both an add from a tone row and a tone copy are refused. Each raises one
    // warning box parented to owner, two in all.
    QVERIFY(!model.addTone(model.toneItem(5, 0)));
    QVERIFY(!model.appendToneCopy(model.toneItem(5, 3)));
    QCOMPARE(model.rowCount(model.signalItem(5)), 16);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(boxes.count(), 2);
    for (const MessageBoxWatcher::Box &box : boxes.boxes()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QCOMPARE(box.text, QStringLiteral("Достигнуто максимальное количество сигналов"));
        QCOMPARE(box.parent, &owner);
    }
    // Copying the sixteenth tone's signal copies all of them.
    model.deleteSignal(model.signalItem(0));
    QVERIFY(model.appendCopy(model.toneItem(4, 15)));
    QCOMPARE(model.rowCount(model.signalItem(15)), 16);
}

void TestCallSignals::rowArgumentsAreChecked()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    // Signal 0 is manual with one tone; signal 1 is fixed.
    model.loadFromConfig(areaOf({manualEntry({{1000, 500}}), fixedEntry(0, 0)}));
    // Negative rows, rows past the end, inserts under a tone, and removals under a fixed signal or
    // past the last tone are all refused.
    QVERIFY(!model.insertRows(-1, 1));
    QVERIFY(!model.insertRows(3, 1));
    QVERIFY(!model.insertRows(2, 1, model.signalItem(0)));
    QVERIFY(!model.insertRows(-1, 1, model.signalItem(0)));
    QVERIFY(!model.insertRows(0, 1, model.toneItem(0, 0)));
    QVERIFY(!model.removeRows(-1, 1));
    QVERIFY(!model.removeRows(1, 1, model.signalItem(0)));
    QVERIFY(!model.removeRows(0, 1, model.signalItem(1)));
    // A zero count and a start past the end report success but change nothing, as the counts below
    // confirm.
    QVERIFY(model.removeRows(0, 0));
    QVERIFY(model.removeRows(5, 1));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowCount(model.signalItem(0)), 1);
    // Indexes outside the tree are answered, never followed.
    QVERIFY(!model.index(0, 0, model.signalItem(1)).isValid());
    QVERIFY(!model.index(1, 0, model.signalItem(0)).isValid());
    QVERIFY(!model.index(0, 3).isValid());
    QVERIFY(!model.data(model.index(5, 0)).isValid());
    QVERIFY(!model.setData(QModelIndex(), 1));
    QCOMPARE(int(model.flags(QModelIndex())), 0);
    // Tone column 1 reports 33. checkEditValue accepts a value for tone column 2 but rejects an
    // invalid index.
    QCOMPARE(int(model.flags(model.toneItem(0, 0, 1))), 33);
    QVERIFY(!model.checkEditValue(QModelIndex(), 1, Qt::EditRole));
    QVERIFY(model.checkEditValue(model.toneItem(0, 0, 2), 1, Qt::EditRole));
}

void TestCallSignals::deleteCommandsTakeTheRightRows()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    model.loadFromConfig(areaOf({fixedEntry(0, 0), manualEntry({{1000, 500}, {700, 300}}), fixedEntry(1, 2)}));
    // deleteTone refuses a signal row and leaves its tones.
    QVERIFY(!model.deleteTone(model.signalItem(1)));
    QCOMPARE(model.rowCount(model.signalItem(1)), 2);
    QVERIFY(model.deleteTone(model.toneItem(1, 0)));
    QCOMPARE(tonesOf(model, 1), (Tones{{700, 300}}));
    // deleteSignal given a tone row removes that tone's whole signal, so the fixed type-1 signal
    // moves up to row 1 and shows 700 Гц.
    QVERIFY(model.deleteSignal(model.toneItem(1, 0)));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(text(model, model.index(1, 1)), QStringLiteral("700 Гц"));
    QVERIFY(!model.deleteSignal(QModelIndex()));
    model.deleteAllSignals();
    QCOMPARE(model.rowCount(), 0);
}

void TestCallSignals::loadStoreRoundTrip_data()
{
    QTest::addColumn<AnalogSignalArea>("area");
    // A default area exercises loading and storing with no signals.
    QTest::newRow("empty") << AnalogSignalArea();
    // Types 0 to 3 and duration choices 0 to 4, so each fixed frequency and each duration choice
    // appears.
    QTest::newRow("fixed signals of every choice")
        << areaOf({fixedEntry(0, 0), fixedEntry(1, 1), fixedEntry(2, 2), fixedEntry(3, 3), fixedEntry(0, 4)});
    QTest::newRow("manual signals, one without tones")
        << areaOf({manualEntry({{1000, 500}, {0, 0}, {3900, kActual}}), manualEntry({}), fixedEntry(2, 4)});
    // Full capacity: 16 signals of 16 tones. Frequencies differ per signal (400 + 10t + s Hz) and
    // durations are 100 + 10t ms, so a swapped or shifted tone would show.
    AnalogSignalArea full;
    for (int s = 0; s < 16; ++s) {
        Tones tones;
        for (int t = 0; t < 16; ++t)
            tones << qMakePair(400 + 10 * t + s, 100 + 10 * t);
        full.entries[size_t(s)] = manualEntry(tones);
    }
    full.count = 16;
    QTest::newRow("16 signals of 16 tones") << full;
}

void TestCallSignals::loadStoreRoundTrip()
{
    QFETCH(AnalogSignalArea, area);
    QWidget owner;
    _AnalogSignalModel model(&owner);
    RadioConfig config;
    config.analogSignal = area;
    // Loaded and stored through the base the configuration loader uses.
    MyBaseAbstractModel *base = &model;
    base->loadFromRecord(config);
    RadioConfig stored;
    base->storeToRecord(stored);
    // Only the first count entries are compared, and within each only its first count tones. Slots
    // past them are not compared.
    QCOMPARE(stored.analogSignal.count, area.count);
    for (int s = 0; s < area.count; ++s) {
        const AnalogSignalArea::Entry &want = area.entries[size_t(s)];
        const AnalogSignalArea::Entry &got = stored.analogSignal.entries[size_t(s)];
        const QByteArray where = QByteArray("signal ") + QByteArray::number(s);
        QVERIFY2(got.type == want.type, where + " type");
        QVERIFY2(got.duration == want.duration, where + " duration");
        QVERIFY2(got.count == want.count, where + " tone count");
        for (int t = 0; t < want.count; ++t)
            QVERIFY2(got.tones[size_t(t)] == want.tones[size_t(t)], where + " tone " + QByteArray::number(t));
    }
}

void TestCallSignals::loadKeepsToCapacity()
{
    QWidget owner;
    _AnalogSignalModel model(&owner);
    AnalogSignalArea area;
    // An area claiming 40 signals, one with 300 tones and one with -5, loads as 16 signals. The
    // first has 16 tones and the second none.
    area.count = 40;
    area.entries[0] = manualEntry(Tones(16, {1000, 100}));
    area.entries[0].count = 300;
    area.entries[1] = manualEntry({{700, 100}});
    area.entries[1].count = -5;
    model.loadFromConfig(area);
    QCOMPARE(model.rowCount(), 16);
    QCOMPARE(model.rowCount(model.signalItem(0)), 16);
    QCOMPARE(model.rowCount(model.signalItem(1)), 0);
    AnalogSignalArea stored;
    // Storing writes back the clamped counts, and the test expects encode of the stored area to
    // return 0.
    model.storeToConfig(stored);
    QCOMPARE(stored.count, 16);
    QCOMPARE(stored.entries[0].count, 16);
    QByteArray block;
    QCOMPARE(int(AnalogSignalArea::encode(stored, 0, block)), 0);

    // A negative signal count loads as an empty tree.
    area.count = -3;
    model.loadFromConfig(area);
    QCOMPARE(model.rowCount(), 0);
}

void TestCallSignals::panelShowsTheSelectedItem()
{
    SignalBench bench;
    bench.model.loadFromConfig(
        areaOf({fixedEntry(2, 2), manualEntry({{1000, 1000}, {700, kActual}}), manualEntry({{440, 250}})}));
    _CurrentAnalogSignal &panel = *bench.panel;
    // Before any selection the panel shows no page. Its type combo has five choices, and its tone
    // duration combo holds the full 1993-entry list.
    QCOMPARE(panel.stack->currentIndex(), int(_CurrentAnalogSignal::PageNone));
    QCOMPARE(panel.comboSigType->count(), 5);
    QCOMPARE(panel.comboToneDuration->count(), 1993);

    // Selecting column 1 of a fixed signal opens the signal page. Fixed type 2 with choice 2 reads
    // "2100 Гц" and "3.00 сек.", with both combos enabled and duration not editable.
    bench.select(bench.model.signalItem(0, 1));
    QCOMPARE(panel.stack->currentIndex(), int(_CurrentAnalogSignal::PageSignal));
    QCOMPARE(panel.comboSigType->currentText(), QStringLiteral("2100 Гц"));
    QCOMPARE(panel.comboSigDuration->currentText(), QStringLiteral("3.00 сек."));
    QVERIFY(panel.comboSigType->isEnabled());
    QVERIFY(panel.comboSigDuration->isEnabled());
    QVERIFY(!panel.comboSigDuration->isEditable());

    // A manual signal greys the duration combo, which shows the summed total. Here that is
    // "фактическое" because of the kActual tone.
    bench.select(bench.model.signalItem(1));
    QVERIFY(!panel.comboSigDuration->isEnabled());
    QCOMPARE(panel.comboSigDuration->currentText(), QStringLiteral("фактическое"));

    // Selecting tone 0 of signal 2 opens the tone page with 440 Гц and 0.25 сек.
    bench.select(bench.model.toneItem(2, 0, 2));
    QCOMPARE(panel.stack->currentIndex(), int(_CurrentAnalogSignal::PageTone));
    QCOMPARE(panel.comboToneFrec->currentText(), QStringLiteral("440 Гц"));
    QCOMPARE(panel.comboToneDuration->currentText(), QStringLiteral("0.25 сек."));

    // "Вручную" for a fixed signal greys the duration and shows nothing in it yet.
    bench.select(bench.model.signalItem(0));
    // Both the combo change and its activated handler are called, as a user pick would do. The
    // record keeps type 2 because the form is not applied.
    panel.comboSigType->setCurrentIndex(4);
    panel.on_comboSigType_activated(4);
    QVERIFY(!panel.comboSigDuration->isEnabled());
    QCOMPARE(panel.comboSigDuration->currentText(), QStringLiteral("0 сек."));
    QCOMPARE(bench.model.recordAt(bench.model.signalItem(0))->type, quint8(2));

    // An invalid index returns the panel to the empty page.
    bench.select(QModelIndex());
    QCOMPARE(panel.stack->currentIndex(), int(_CurrentAnalogSignal::PageNone));
}

void TestCallSignals::signalApplyKeepsTonesAddedSinceSelection()
{
    SignalBench bench;
    QAbstractItemModelTester tester(&bench.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    bench.model.loadFromConfig(areaOf({manualEntry({{1000, 500}, {700, 300}})}));
    // The signal is selected before a tone is added through the model. Applying the signal form
    // must not drop that tone, so three tones remain.
    bench.select(bench.model.signalItem(0));
    QVERIFY(bench.model.addTone(bench.model.signalItem(0)));
    // change_typed_signal fires once for this apply.
    QSignalSpy typed(bench.panel.data(), SIGNAL(change_typed_signal(QModelIndex,int,int)));
    bench.panel->btnSetFrecSignalType->click();
    QCOMPARE(tonesOf(bench.model, 0), (Tones{{1000, 500}, {700, 300}, {1000, 1000}}));
    QCOMPARE(bench.model.rowCount(bench.model.signalItem(0)), 3);
    QCOMPARE(typed.count(), 1);
    // The form shows the signal as stored, new tone included.
    QCOMPARE(bench.panel->comboSigDuration->currentText(), QStringLiteral("1.80 сек"));
}

void TestCallSignals::manualToFixedApplyLeavesOneTone()
{
    SignalBench bench;
    QAbstractItemModelTester tester(&bench.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    bench.model.loadFromConfig(areaOf({fixedEntry(0, 0), manualEntry({{1000, 500}, {700, 300}, {440, 100}})}));
    // A tone is selected first and then its signal, so the panel moves from the tone page to the
    // signal page.
    bench.select(bench.model.toneItem(1, 1));
    bench.select(bench.model.signalItem(1));
    QSignalSpy removed(&bench.model, SIGNAL(rowsRemoved(QModelIndex,int,int)));
    QSignalSpy typed(bench.panel.data(), SIGNAL(change_typed_signal(QModelIndex,int,int)));
    // Type index 1 with duration index 4 turns the manual signal fixed. Rows 0 to 2 go in one
    // removal, and the record keeps one 700 Hz tone with kActual.
    bench.panel->comboSigType->setCurrentIndex(1);
    bench.panel->on_comboSigType_activated(1);
    QVERIFY(bench.panel->comboSigDuration->isEnabled());
    bench.panel->comboSigDuration->setCurrentIndex(4);
    bench.panel->btnSetFrecSignalType->click();

    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][0].value<QModelIndex>(), bench.model.signalItem(1));
    QCOMPARE(removed[0][2].toInt(), 2);
    QCOMPARE(tonesOf(bench.model, 1), (Tones{{700, kActual}}));
    QCOMPARE(text(bench.model, bench.model.signalItem(1, 1)), QStringLiteral("700 Гц"));
    QCOMPARE(text(bench.model, bench.model.signalItem(1, 2)), QStringLiteral("фактическое"));
    QCOMPARE(typed.count(), 1);
    QVERIFY(!typed[0][0].value<QModelIndex>().isValid());
    QCOMPARE(typed[0][1].toInt(), 1);
    QCOMPARE(typed[0][2].toInt(), 1);
}

void TestCallSignals::fixedToManualApplyLeavesNoTones()
{
    SignalBench bench;
    QAbstractItemModelTester tester(&bench.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    bench.model.loadFromConfig(areaOf({fixedEntry(3, 1)}));
    bench.select(bench.model.signalItem(0));
    QSignalSpy typed(bench.panel.data(), SIGNAL(change_typed_signal(QModelIndex,int,int)));
    // Choosing index 4 and applying leaves a manual signal with no tones in the record and no tone
    // rows, and the plot draws nothing.
    bench.panel->comboSigType->setCurrentIndex(4);
    bench.panel->on_comboSigType_activated(4);
    bench.panel->btnSetFrecSignalType->click();
    const auto r = bench.model.recordAt(bench.model.signalItem(0));
    QVERIFY(r->isManual());
    QCOMPARE(r->toneCount(), 0);
    QCOMPARE(bench.model.rowCount(bench.model.signalItem(0)), 0);
    QCOMPARE(typed.count(), 1);
    QVERIFY(bench.points().isEmpty());
}

void TestCallSignals::toneEditOverTheMinuteComesBack()
{
    SignalBench bench;
    bench.model.loadFromConfig(areaOf({manualEntry({{1500, 20000}, {1500, 20000}, {1500, 19000}, {1500, 1000}})}));
    bench.select(bench.model.toneItem(0, 3));
    // 5000 ms for the last tone would make 20 000 + 20 000 + 19 000 + 5000 = 64 000 ms. The model
    // keeps 1000 ms, and the form is set back to "1.00 сек.".
    bench.panel->comboToneDuration->setCurrentIndex(AnalogSignalRecord::durationIndex(5000));
    bench.panel->btnSetToneFrecSignalType->click();
    QCOMPARE(bench.panel->comboToneDuration->currentText(), QStringLiteral("1.00 сек."));
    QCOMPARE(bench.model.recordAt(bench.model.signalItem(0))->toneDurations[3], quint16(1000));
}

void TestCallSignals::panelFollowsRowsAboveItAndResetsWhenItsRowGoes()
{
    SignalBench bench;
    bench.model.loadFromConfig(
        areaOf({fixedEntry(0, 0), manualEntry({{1000, 500}, {700, 300}, {440, 100}}), fixedEntry(1, 1)}));
    // Tone 2 of signal 1 (440 Hz) is selected. Deleting signal 0 and then tone 0 of the new signal
    // 0 moves it to row 1 of signal 0, and the panel keeps showing it.
    bench.select(bench.model.toneItem(1, 2));
    QVERIFY(bench.model.deleteSignal(bench.model.signalItem(0)));
    QVERIFY(bench.model.deleteTone(bench.model.toneItem(0, 0)));
    QCOMPARE(bench.panel->stack->currentIndex(), int(_CurrentAnalogSignal::PageTone));
    QCOMPARE(bench.panel->selectedItem().row(), 1);
    // Apply still goes into the tone that is shown: 440 Hz, now the second tone of the first signal.
    bench.panel->comboToneFrec->setCurrentIndex(50);
    bench.panel->btnSetToneFrecSignalType->click();
    QCOMPARE(tonesOf(bench.model, 0), (Tones{{700, 300}, {500, 100}}));
    QVERIFY(bench.plot->shownSignal() == bench.model.signalItem(0));
    QCOMPARE(bench.points().size(), 4);

    // Deleting the shown signal drops the panel to the empty page with no working record and
    // clears the plot. A later apply changes nothing, so the remaining fixed signal still reads
    // 700 Гц.
    QVERIFY(bench.model.deleteSignal(bench.model.signalItem(0)));
    QCOMPARE(bench.panel->stack->currentIndex(), int(_CurrentAnalogSignal::PageNone));
    QVERIFY(bench.panel->workingRecord().isNull());
    QVERIFY(bench.points().isEmpty());
    bench.panel->btnSetToneFrecSignalType->click();
    QCOMPARE(text(bench.model, bench.model.signalItem(0, 1)), QStringLiteral("700 Гц"));
}

void TestCallSignals::plotPoints_data()
{
    QTest::addColumn<AnalogSignalArea>("area");
    QTest::addColumn<QVector<QPointF>>("points");
    // x is seconds and y is Hz. Each tone draws a start and an end point, starting 0.0001 s after
    // the previous end, so the first starts at 0.0001. Fixed choice 2 draws 3 s.
    QTest::newRow("fixed 2100 Hz for 3 s") << areaOf({fixedEntry(2, 2)})
                                           << QVector<QPointF>{{0.0001, 2100}, {3, 2100}};
    // A kActual duration draws out to 60 s.
    QTest::newRow("fixed 2100 Hz, actual duration") << areaOf({fixedEntry(2, 4)})
                                                    << QVector<QPointF>{{0.0001, 2100}, {60, 2100}};
    // The silent {0, 0} tone adds no points, so 700 Hz starts at 0.5001, right after the 0.5 s
    // tone.
    QTest::newRow("three tones, one of them silent")
        << areaOf({manualEntry({{1000, 500}, {0, 0}, {700, 1000}})})
        << QVector<QPointF>{{0.0001, 1000}, {0.5, 1000}, {0.5001, 700}, {1.5, 700}};
    // A kActual first tone runs to 60 s, and the tones after it are not drawn.
    QTest::newRow("an actual first tone ends the walk")
        << areaOf({manualEntry({{1200, kActual}, {700, 1000}})}) << QVector<QPointF>{{0.0001, 1200}, {60, 1200}};
    // 20 + 20 + 19.9 = 59.9 s, so the 20 s fourth tone is cut at the 60 s mark.
    QTest::newRow("tones end at the minute")
        << areaOf({manualEntry({{1000, 20000}, {1100, 20000}, {1200, 19900}, {1300, 20000}})})
        << QVector<QPointF>{{0.0001, 1000}, {20, 1000}, {20.0001, 1100}, {40, 1100},
                            {40.0001, 1200}, {59.9, 1200}, {59.9001, 1300}, {60, 1300}};
    QTest::newRow("manual without tones") << areaOf({manualEntry({})}) << QVector<QPointF>();
}

void TestCallSignals::plotPoints()
{
    QFETCH(AnalogSignalArea, area);
    QFETCH(QVector<QPointF>, points);
    SignalBench bench;
    bench.model.loadFromConfig(area);
    // Column 2 of the signal row is selected. The x range must span exactly from the first point
    // to the last.
    bench.select(bench.model.signalItem(0, 2));
    QVERIFY2(samePoints(bench.points(), points), qPrintable(describe(bench.points())));
    if (!points.isEmpty()) {
        const QCPRange x = bench.plot->plot->xAxis->range();
        QVERIFY(qFuzzyCompare(x.lower, points.first().x()));
        QVERIFY(qFuzzyCompare(x.upper, points.last().x()));
    }
    // A tone row draws its whole signal.
    if (bench.model.rowCount(bench.model.signalItem(0)) > 0) {
        // Only a signal with tone rows has a tone to select, and selecting it must give the same
        // points as the signal.
        bench.select(bench.model.toneItem(0, 0));
        QVERIFY(samePoints(bench.points(), points));
    }
}

void TestCallSignals::plotAxes()
{
    SignalBench bench;
    QCustomPlot *plot = bench.plot->plot;
    // Axis setup is checked before any signal is loaded: labels, two x ticks, top and right axes
    // shown without tick labels, y up to 3900 Hz and a 300 px minimum width.
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Длительность сигнала(сек.)"));
    QCOMPARE(plot->yAxis->label(), QStringLiteral("Частота(Гц)"));
    QCOMPARE(plot->xAxis->ticker()->tickCount(), 2);
    QVERIFY(plot->xAxis2->visible() && !plot->xAxis2->tickLabels());
    QVERIFY(plot->yAxis2->visible() && !plot->yAxis2->tickLabels());
    QCOMPARE(plot->yAxis->range().upper, 3900.0);
    QCOMPARE(plot->minimumWidth(), 300);

    bench.model.loadFromConfig(areaOf({fixedEntry(1, 0)}));
    bench.select(bench.model.signalItem(0));
    // Selecting a signal adds one graph, blue with a translucent blue fill, and y stays 0 to 3900
    // Hz.
    QCOMPARE(plot->graphCount(), 1);
    QCOMPARE(plot->yAxis->range().lower, 0.0);
    QCOMPARE(plot->yAxis->range().upper, 3900.0);
    QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(plot->graph(0)->brush().color(), QColor(0, 0, 255, 20));
    // Dragging, zooming and selecting plottables are the enabled interactions.
    QCOMPARE(int(plot->interactions()), int(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables));
    // Top and right axes follow the bottom and left ones, also when the user drags.
    plot->xAxis->setRange(0.5, 7.5);
    plot->yAxis->setRange(100, 2000);
    QCOMPARE(plot->xAxis2->range().lower, 0.5);
    QCOMPARE(plot->xAxis2->range().upper, 7.5);
    QCOMPARE(plot->yAxis2->range().upper, 2000.0);

    // The default row and an invalid selection draw nothing.
    bench.select(QModelIndex());
    QCOMPARE(plot->graphCount(), 0);
    // Reloading an empty area inside a reset also leaves no graph.
    bench.model.beginReset();
    bench.model.loadFromConfig(AnalogSignalArea());
    bench.model.endReset();
    QCOMPARE(plot->graphCount(), 0);
}

QTEST_MAIN(TestCallSignals)
#include "tst_callsignals.moc"
