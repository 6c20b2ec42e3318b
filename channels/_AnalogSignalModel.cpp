/*
 * Keeps the call signals as a two-level tree model over a vector of shared records: top rows are
 * signals, and a manual signal's tones are its child rows, found again through the owning record
 * carried in each tone index. Every index the views, the panel and the plot hand in is first
 * turned into a signal row and tone row by resolve; an index that does not resolve is rejected.
 * Row changes go through insertRows and removeRows, or storeSignal when a signal's kind changes.
 * Each one is framed by the begin/end calls, so the tree's row counts always match what was
 * announced. Edits come from the panel through applyRecord, and loading and storing map the
 * records to and from the fixed-size AnalogSignalArea.
 */
#include "channels/_AnalogSignalModel.h"

#include "channels/_CurrentAnalogSignal.h"
#include "channels/_CurrentDrawAnalogSignal.h"
#include "core/RadioConfig.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTreeView>
#include <algorithm>

namespace {
// The starting frequency and the longest starting duration of a tone added by insertRows.
constexpr int kNewToneFrequency = 1000; // Hz
constexpr int kNewToneLongest = 1000;   // ms
// Durations given to new tones are rounded down to a multiple of this. For example, 2357 ms left
// becomes 2350.
constexpr int kStep = 10;               // ms

// Clamps the stored tone count into 0..kTones, so a corrupt count of 255 reads only kTones tones
// and never runs past the entry's tone array.
int tonesOf(const AnalogSignalArea::Entry &e) { return qBound(0, int(e.count), AnalogSignalArea::kTones); }
} // namespace

_AnalogSignalModel::_AnalogSignalModel(QWidget *owner, QObject *parent)
    : MyBaseAbstractModel(parent)
    , owner(owner)
{
    // The default record is the fallback of recordAt and the source of the panel's choice lists in
    // attachPanel.
    defaultRow = RecordPointer::create(this, defaultFlags, quint8(1));
}

// ---- tree indexes ------------------------------------------------------------------

int _AnalogSignalModel::rowOf(const AnalogSignalRecord *record) const
{
    // A linear search, so a tone index follows its signal to whatever row that signal holds now. A
    // signal that has been removed gives -1, and its tone indexes stop resolving.
    for (size_t s = 0; s < rows.size(); ++s)
        if (rows[s].data() == record)
            return int(s);
    return -1;
}

QModelIndex _AnalogSignalModel::signalItem(int row, int column) const
{
    // Signal items carry a null internal pointer, and resolve uses that null to tell them from
    // tone items.
    if (row < 0 || row >= signalCount() || column < 0 || column >= kColumns)
        return QModelIndex();
    return createIndex(row, column, nullptr);
}

QModelIndex _AnalogSignalModel::toneItem(int signal, int tone, int column) const
{
    if (signal < 0 || signal >= signalCount() || column < 0 || column >= kColumns)
        return QModelIndex();
    AnalogSignalRecord *r = rows[size_t(signal)].data();
    if (tone < 0 || tone >= r->childCount())
        return QModelIndex();
    // The tone item stores its signal's record, not the signal's row, so it stays right when
    // signals above it are inserted or removed.
    return createIndex(tone, column, r);
}

bool _AnalogSignalModel::resolve(const QModelIndex &index, int &signal, int &tone) const
{
    // Indexes from another model, or with a column outside 0..kColumns-1, never resolve.
    if (!index.isValid() || index.model() != this || index.column() < 0 || index.column() >= kColumns)
        return false;
    const auto *owning = static_cast<const AnalogSignalRecord *>(index.internalPointer());
    if (!owning) {
        if (index.row() < 0 || index.row() >= signalCount())
            return false;
        signal = index.row();
        tone = -1;
        return true;
    }
    // The row of a tone is checked against its signal's current child count, so a stale tone index
    // past the end fails instead of reading out of range.
    const int s = rowOf(owning);
    if (s < 0 || index.row() < 0 || index.row() >= owning->childCount())
        return false;
    signal = s;
    tone = index.row();
    return true;
}

QModelIndex _AnalogSignalModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!parent.isValid())
        return signalItem(row, column);
    int s = 0, t = 0;
    // Tones hang under column 0 of their signal only.
    if (!resolve(parent, s, t) || t >= 0 || parent.column() != 0)
        return QModelIndex();
    // The range checks in toneItem turn a row past the last tone into an invalid index.
    return toneItem(s, row, column);
}

QModelIndex _AnalogSignalModel::parent(const QModelIndex &child) const
{
    int s = 0, t = 0;
    if (!resolve(child, s, t) || t < 0)
        return QModelIndex();
    return signalItem(s);
}

int _AnalogSignalModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return signalCount();
    int s = 0, t = 0;
    if (!resolve(parent, s, t) || t >= 0 || parent.column() != 0)
        return 0;
    // A fixed signal reports its childCount here, which can differ from its toneCount (see
    // toneState).
    return rows[size_t(s)]->childCount();
}

int _AnalogSignalModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return kColumns;
}

QVariant _AnalogSignalModel::data(const QModelIndex &index, int role) const
{
    int s = 0, t = 0;
    if (!resolve(index, s, t))
        return QVariant();
    // The record answers for both its own row (t == -1) and its tone rows. The signal row s is
    // passed along, for example for the number column.
    return rows[size_t(s)]->columnData(t, index.column(), role, s);
}

bool _AnalogSignalModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    int s = 0, t = 0;
    if (!resolve(index, s, t))
        return false;
    // The edit is tried on a separate record first, so a value the record refuses leaves the
    // stored signal untouched.
    AnalogSignalRecord next(*rows[size_t(s)], rows[size_t(s)]->flags);
    if (!next.setColumn(t, index.column(), value, role))
        return false;
    if (t < 0) {
        // A new kind can make tone rows appear or vanish, so storeSignal announces those rows as
        // inserted or removed rather than just changed.
        storeSignal(s, next);
        // The kind decides the duration cell too.
        emit dataChanged(signalItem(s, 0), signalItem(s, kColumns - 1));
        return true;
    }
    // For a tone row only the two tone vectors are taken over, so the signal's type and duration
    // stay as they are.
    AnalogSignalRecord &r = *rows[size_t(s)];
    r.toneFrequencies = next.toneFrequencies;
    r.toneDurations = next.toneDurations;
    emit dataChanged(index, index);
    return true;
}

QVariant _AnalogSignalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < kColumns ? QVariant(headers[section]) : QVariant();
    // Signals are numbered from 1 in the vertical header.
    return section < signalCount() ? QVariant(QString::number(section + 1)) : QVariant();
}

Qt::ItemFlags _AnalogSignalModel::flags(const QModelIndex &index) const
{
    // The root item has no flags of its own.
    if (!index.isValid())
        return Qt::NoItemFlags;
    int s = 0, t = 0;
    if (!resolve(index, s, t))
        return Qt::ItemFlags(defaultFlags);
    return Qt::ItemFlags(rows[size_t(s)]->itemFlags(t, index.column()));
}

// ---- rows ------------------------------------------------------------------------

void _AnalogSignalModel::warnToneLimit() const
{
    QMessageBox::warning(owner, QStringLiteral("Ошибка"), QStringLiteral("Достигнуто максимальное количество сигналов"),
                         QMessageBox::Ok);
}

// Column 2 is the duration column of the signal row.
void _AnalogSignalModel::tonesChanged(int s)
{
    // The signal's total follows its tones.
    emit dataChanged(signalItem(s, 2), signalItem(s, 2));
}

bool _AnalogSignalModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (!parent.isValid()) {
        const int n = signalCount();
        // A row equal to n appends. A count of 0 or less succeeds without adding anything.
        if (row < 0 || row > n)
            return false;
        if (count <= 0)
            return true;
        // The count is cut to the free room. For example, with one slot left, a request for 3 adds
        // 1, and with no slot left the call fails.
        count = std::min(count, kSignals - n);
        if (count < 1)
            return false;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        std::vector<RecordPointer> added;
        for (int i = 0; i < count; ++i)
            added.push_back(RecordPointer::create(this, defaultFlags));
        rows.insert(rows.begin() + row, added.begin(), added.end());
        endInsertRows();
        return true;
    }
    int s = 0, t = 0;
    // Tones go only under a manual signal; a fixed signal keeps its one built-in tone.
    if (!resolve(parent, s, t) || t >= 0 || !rows[size_t(s)]->isManual())
        return false;
    AnalogSignalRecord &r = *rows[size_t(s)];
    if (count <= 0)
        return true;
    // The count check comes before the range check, so an empty request on a bad row still
    // succeeds.
    if (row < 0 || row > r.toneCount())
        return false;
    if (r.toneCount() >= kTones) {
        warnToneLimit();
        return false;
    }
    count = std::min(count, kTones - r.toneCount());
    beginInsertRows(signalItem(s), row, row + count - 1);
    // New tones start as frequency 0 and duration 0, and stay that way when no time is left for
    // them.
    r.toneFrequencies.insert(r.toneFrequencies.begin() + row, size_t(count), quint16(0));
    r.toneDurations.insert(r.toneDurations.begin() + row, size_t(count), quint16(0));
    int all = 0;
    // totalDuration returns -1 in some case and fills `all` with the summed duration. Time is
    // shared out only when it did not return -1 and the sum is below kSignalLimit.
    const int total = r.totalDuration(all);
    int rest = AnalogSignalRecord::kSignalLimit - all;
    if (total != -1 && all < AnalogSignalRecord::kSignalLimit && rest > AnalogSignalRecord::kMinToneDuration) {
        rest -= rest % kStep;
        // New tones share what is left of the minute; a rest below 100 ms makes no tone.
        for (int i = row; i < row + count && rest >= AnalogSignalRecord::kMinToneDuration; ++i) {
            // For example, with 2350 ms left and three new tones, they get 1000, 1000 and 350 ms.
            // With 2050 ms left, the third tone would get 50 ms, which is below the minimum, so it
            // keeps 0.
            const int d = std::min(rest, kNewToneLongest);
            r.toneFrequencies[size_t(i)] = kNewToneFrequency;
            r.toneDurations[size_t(i)] = quint16(d);
            rest -= d;
        }
    }
    endInsertRows();
    tonesChanged(s);
    return true;
}

bool _AnalogSignalModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!parent.isValid()) {
        const int n = signalCount();
        if (row < 0)
            return false;
        // Removing from past the end, or removing nothing, counts as done. The count is then
        // clamped so the erase never passes the last signal.
        if (row >= n || count <= 0)
            return true;
        count = std::min(count, n - row);
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        rows.erase(rows.begin() + row, rows.begin() + row + count);
        endRemoveRows();
        return true;
    }
    int s = 0, t = 0;
    if (!resolve(parent, s, t) || t >= 0)
        return false;
    AnalogSignalRecord &r = *rows[size_t(s)];
    if (count <= 0)
        return true;
    // The row is checked against childCount, so a fixed signal, which has no child rows, refuses
    // tone removal.
    if (row < 0 || row >= r.childCount())
        return false;
    count = std::min(count, r.toneCount() - row);
    beginRemoveRows(signalItem(s), row, row + count - 1);
    r.toneFrequencies.erase(r.toneFrequencies.begin() + row, r.toneFrequencies.begin() + row + count);
    r.toneDurations.erase(r.toneDurations.begin() + row, r.toneDurations.begin() + row + count);
    endRemoveRows();
    tonesChanged(s);
    return true;
}

void _AnalogSignalModel::storeSignal(int s, const AnalogSignalRecord &next)
{
    AnalogSignalRecord &r = *rows[size_t(s)];
    const QModelIndex item = signalItem(s);
    const int before = r.childCount();
    const int after = next.childCount();
    // When the kind and the child count both stay the same, the tone rows are overwritten in place
    // and no rows are announced.
    const bool sameRows = r.isManual() == next.isManual() && before == after;
    // Old rows are removed and announced before the new values arrive, so at no moment does the
    // tree show more or fewer child rows than were announced.
    if (!sameRows && before > 0) {
        beginRemoveRows(item, 0, before - 1);
        r.toneFrequencies.clear();
        r.toneDurations.clear();
        endRemoveRows();
    }
    const bool inserting = !sameRows && after > 0;
    // beginInsertRows must precede the vector assignment and endInsertRows must follow it. For
    // example, a fixed signal turning manual with 2 tones shows rows 0..1 appearing only after
    // they exist.
    if (inserting)
        beginInsertRows(item, 0, after - 1);
    r.type = next.type;
    r.duration = next.duration;
    r.toneFrequencies = next.toneFrequencies;
    r.toneDurations = next.toneDurations;
    if (inserting)
        endInsertRows();
}

bool _AnalogSignalModel::appendRow()
{
    return insertRows(signalCount(), 1);
}

bool _AnalogSignalModel::appendCopy(const QModelIndex &index)
{
    int s = 0, t = 0;
    // The index may be a tone. The whole owning signal is then duplicated, and a full table
    // refuses the copy.
    if (!resolve(index, s, t) || signalCount() >= kSignals)
        return false;
    const int n = signalCount();
    beginInsertRows(QModelIndex(), n, n);
    // The new record is built from the source signal's record and placed last, whatever the source
    // row was.
    rows.push_back(RecordPointer::create(*rows[size_t(s)], defaultFlags));
    endInsertRows();
    return true;
}

bool _AnalogSignalModel::deleteSignal(const QModelIndex &index)
{
    int s = 0, t = 0;
    if (!resolve(index, s, t))
        return false;
    // A tone index deletes its whole signal.
    return removeRows(s, 1);
}

bool _AnalogSignalModel::addTone(const QModelIndex &index)
{
    int s = 0, t = 0;
    if (!resolve(index, s, t) || !rows[size_t(s)]->isManual())
        return false;
    // The new tone goes last and passes through insertRows, so the tone limit warning and the
    // starting duration apply.
    return insertRows(rows[size_t(s)]->toneCount(), 1, signalItem(s));
}

bool _AnalogSignalModel::appendToneCopy(const QModelIndex &index)
{
    int s = 0, t = 0;
    if (!resolve(index, s, t) || t < 0)
        return false;
    AnalogSignalRecord &r = *rows[size_t(s)];
    const int m = r.toneCount();
    if (m >= kTones) {
        warnToneLimit();
        return false;
    }
    quint16 frequency = 0;
    quint16 duration = 0;
    int all = 0;
    const int total = r.totalDuration(all);
    const int rest = AnalogSignalRecord::kSignalLimit - all;
    // The new last tone takes tone t's frequency, and its duration is cut to the time left,
    // rounded to 10 ms. For example, tone t at 1000 ms with 437 ms left gives 430 ms. With no
    // usable time, or totalDuration returning -1, the new tone is 0/0.
    if (total != -1 && all < AnalogSignalRecord::kSignalLimit && rest > AnalogSignalRecord::kMinToneDuration) {
        frequency = r.toneFrequencies[size_t(t)];
        duration = quint16(std::min(int(r.toneDurations[size_t(t)]), rest - rest % kStep));
    }
    beginInsertRows(signalItem(s), m, m);
    r.toneFrequencies.push_back(frequency);
    r.toneDurations.push_back(duration);
    endInsertRows();
    tonesChanged(s);
    return true;
}

bool _AnalogSignalModel::deleteTone(const QModelIndex &index)
{
    int s = 0, t = 0;
    if (!resolve(index, s, t) || t < 0)
        return false;
    return removeRows(t, 1, signalItem(s));
}

void _AnalogSignalModel::deleteAllSignals()
{
    removeRows(0, signalCount());
}

void _AnalogSignalModel::deleteAllTones(const QModelIndex &index)
{
    int s = 0, t = 0;
    // Nothing is done for a signal without child rows, so no empty removal is announced.
    if (!resolve(index, s, t) || rows[size_t(s)]->childCount() == 0)
        return;
    removeRows(0, rows[size_t(s)]->childCount(), signalItem(s));
}

// ---- what the page and the panel ask -------------------------------------------------

int _AnalogSignalModel::toneState(const QModelIndex &index, bool &manual, bool &isTone) const
{
    int s = 0, t = 0;
    // On an unresolved index, manual and isTone keep whatever the caller put in them.
    if (!resolve(index, s, t))
        return 0;
    manual = rows[size_t(s)]->isManual();
    isTone = t >= 0;
    return rows[size_t(s)]->childCount();
}

int _AnalogSignalModel::locate(const QModelIndex &index, QModelIndex &signal) const
{
    int s = 0, t = 0;
    if (!resolve(index, s, t))
        return -1;
    signal = signalItem(s);
    return t < 0 ? 0 : 1;
}

_AnalogSignalModel::RecordPointer _AnalogSignalModel::recordAt(const QModelIndex &signal) const
{
    int s = 0, t = 0;
    // Tone indexes and unresolved indexes get the shared default record, never an empty pointer.
    if (!resolve(signal, s, t) || t >= 0)
        return defaultRow;
    return rows[size_t(s)];
}

bool _AnalogSignalModel::rangeCovers(const QModelIndex &item, const QModelIndex &topLeft,
                                     const QModelIndex &bottomRight) const
{
    int s = 0, t = 0, s1 = 0, t1 = 0, s2 = 0, t2 = 0;
    if (!resolve(item, s, t) || !resolve(topLeft, s1, t1) || !resolve(bottomRight, s2, t2))
        return false;
    // A signal row within s1..s2 is covered. A tone is covered, except when the range both starts
    // and ends on its own signal; then its row must lie between t1 and t2.
    if (s < s1 || s > s2)
        return false;
    if (s1 == s) {
        if (t < 0)
            return true;
        if (s2 == s)
            return t1 <= t && t <= t2;
        return true;
    }
    return true;
}

void _AnalogSignalModel::applyRecord(const QModelIndex &item, const RecordPointer &record)
{
    int s = 0, t = 0;
    if (!record || !resolve(item, s, t))
        return;
    AnalogSignalRecord &r = *rows[size_t(s)];
    if (t < 0) {
        // Type and duration choice only: the tones of a manual signal are edited on their own
        // rows, so tones added since the panel took its copy stay.
        AnalogSignalRecord next(r, r.flags);
        next.duration = record->duration;
        // Choosing manual on a signal that is already manual changes only the duration. Only a
        // switch from fixed to manual takes the record's tones.
        if (record->isManual()) {
            if (!r.isManual()) {
                next.type = AnalogSignalRecord::kManualType;
                next.toneFrequencies = record->isManual() ? record->toneFrequencies : std::vector<quint16>();
                next.toneDurations = record->toneDurations;
            }
        } else {
            next.type = record->type;
            // A fixed kind holds exactly one tone, derived from the kind and the duration choice,
            // which is capped at kActualChoice.
            next.duration = quint8(std::min(int(record->duration), int(AnalogSignalRecord::kActualChoice)));
            next.toneFrequencies.assign(1, AnalogSignalRecord::fixedToneFrequency(next.type));
            next.toneDurations.assign(1, AnalogSignalRecord::choiceCode(next.duration));
        }
        storeSignal(s, next);
        // Every column of the signal row is announced, because the type and the duration can
        // change the other cells too.
        for (int c = 0; c < kColumns; ++c)
            emit dataChanged(signalItem(s, c), signalItem(s, c));
        return;
    }
    // A tone the record does not have is ignored, for example one removed from the tree after the
    // panel took its record.
    if (!record->hasTone(t))
        return;
    int oldAll = 0;
    const int oldTotal = r.totalDuration(oldAll);
    const quint16 oldDuration = r.toneDurations[size_t(t)];
    // Snapshots of all tones before the edit, used below to tell whether the trim changed tones
    // other than t.
    const std::vector<quint16> frequenciesBefore = r.toneFrequencies;
    const std::vector<quint16> durationsBefore = r.toneDurations;
    r.toneFrequencies[size_t(t)] = record->toneFrequencies[size_t(t)];
    r.toneDurations[size_t(t)] = record->toneDurations[size_t(t)];
    int newAll = 0;
    const int newTotal = r.totalDuration(newAll);
    // Only a change that pushes the sum over kSignalLimit is corrected. If the old total was -1,
    // tone t gets its old duration back; otherwise trimToLimit fits the signal into the limit.
    if ((newTotal != oldTotal || newAll != oldAll) && newAll > AnalogSignalRecord::kSignalLimit) {
        if (oldTotal == -1)
            r.toneDurations[size_t(t)] = oldDuration;
        else
            r.trimToLimit(t, oldDuration, newTotal, newAll);
    }
    for (int c = 0; c < kColumns; ++c)
        emit dataChanged(toneItem(s, t, c), toneItem(s, t, c));
    bool othersChanged = false;
    // When any other tone differs from its snapshot after the trim, the whole tone block of the
    // signal is announced as changed.
    for (int i = 0; i < r.toneCount(); ++i) {
        if (i != t && (r.toneFrequencies[size_t(i)] != frequenciesBefore[size_t(i)]
                       || r.toneDurations[size_t(i)] != durationsBefore[size_t(i)]))
            othersChanged = true;
    }
    if (othersChanged)
        emit dataChanged(toneItem(s, 0, 0), toneItem(s, r.toneCount() - 1, kColumns - 1));
    tonesChanged(s);
}

// ---- editor hooks: nothing is edited in the view ----------------------------------------

void _AnalogSignalModel::setupComboEditor(const QModelIndex &, QComboBox *) const {}
void _AnalogSignalModel::setupSpinEditor(const QModelIndex &, QSpinBox *) const {}
void _AnalogSignalModel::setupDoubleSpinEditor(const QModelIndex &, QDoubleSpinBox *) const {}
void _AnalogSignalModel::setupLineEditor(const QModelIndex &, QLineEdit *) const {}
bool _AnalogSignalModel::useLineEditor(const QModelIndex &) const { return true; }

// Any index that resolves passes, and the value is not looked at, since the view edits nothing.
bool _AnalogSignalModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    int s = 0, t = 0;
    return resolve(index, s, t);
}

void _AnalogSignalModel::validateAll() {}
void _AnalogSignalModel::updateReferenceLists() {}

// ---- views, panel and plot ---------------------------------------------------------

void _AnalogSignalModel::attachView(QTreeView *view)
{
    if (view)
        view->setModel(this);
}

void _AnalogSignalModel::attachPanel(QSharedPointer<_CurrentAnalogSignal> &panel)
{
    if (!panel)
        return;
    // The panel is bound before its combos are filled, and reset_state runs last, once the choices
    // are in place.
    panel->bindModel(this);
    panel->setColumnWidgets();
    // The first argument picks the row kind: -1 fills from the signal-row columns (type, duration)
    // and 0 from a tone row's columns (frequency, duration).
    defaultRow->fillCombo(-1, 1, panel->comboSigType);
    defaultRow->fillCombo(-1, 2, panel->comboSigDuration);
    defaultRow->fillCombo(0, 1, panel->comboToneFrec);
    defaultRow->fillCombo(0, 2, panel->comboToneDuration);
    panel->reset_state();
}

void _AnalogSignalModel::attachPlot(QSharedPointer<_CurrentDrawAnalogSignal> &plot)
{
    if (!plot)
        return;
    plot->bindModel(this);
    plot->setUpAxes();
    plot->reset_state();
}

// ---- load and store ---------------------------------------------------------------

void _AnalogSignalModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.analogSignal);
}

void _AnalogSignalModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.analogSignal);
}

void _AnalogSignalModel::loadFromConfig(const AnalogSignalArea &area)
{
    // The rows are replaced without a model reset signal, so a view attached at that moment is not
    // told of the change.
    rows.clear();
    const int n = qBound(0, int(area.count), kSignals);
    for (int i = 0; i < n; ++i) {
        const AnalogSignalArea::Entry &e = area.entries[size_t(i)];
        auto r = RecordPointer::create(this, defaultFlags);
        const int tones = tonesOf(e);
        // Type codes from kManualChoice up all load as manual.
        if (e.type >= AnalogSignalRecord::kManualChoice) {
            // A manual signal keeps its kind even without tones.
            r->type = AnalogSignalRecord::kManualType;
            r->duration = e.duration;
            r->toneFrequencies.clear();
            r->toneDurations.clear();
            for (int t = 0; t < tones; ++t) {
                r->toneFrequencies.push_back(e.tones[size_t(t)].frequency);
                r->toneDurations.push_back(e.tones[size_t(t)].duration);
            }
        } else if (tones > 0) {
            // A fixed signal is one tone, whatever else the entry holds.
            r->type = e.type;
            r->duration = e.duration;
            r->toneFrequencies.assign(1, e.tones[0].frequency);
            r->toneDurations.assign(1, e.tones[0].duration);
        }
        // A fixed entry with no tones is kept as a new record with its default values.
        rows.push_back(r);
    }
}

void _AnalogSignalModel::storeToConfig(AnalogSignalArea &area) const
{
    // Entries past n in the area are left as they were. Only area.count tells how many are in use.
    const int n = std::min(signalCount(), kSignals);
    area.count = n;
    for (int i = 0; i < n; ++i) {
        const AnalogSignalRecord &r = *rows[size_t(i)];
        AnalogSignalArea::Entry &e = area.entries[size_t(i)];
        e.type = r.type;
        e.duration = r.duration;
        const int tones = std::min(r.toneCount(), kTones);
        e.count = tones;
        for (int t = 0; t < tones; ++t)
            e.tones[size_t(t)] = {r.toneFrequencies[size_t(t)], r.toneDurations[size_t(t)]};
    }
}
