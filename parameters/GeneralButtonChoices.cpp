/*
 * Owns the choice lists of the general button columns and keeps them, and the codes stored in
 * those columns, in step with the call-signal count and the contact names. Each change handler
 * checks its range and calls prepare for every affected column before anything changes. It then
 * updates its count or names, renumbers the affected codes, rebuilds the lists and returns the
 * affected columns. An empty result means nothing was done.
 */
#include "parameters/GeneralButtonChoices.h"

#include <algorithm>

namespace {
using K = ButtonFunctionKind;

const ButtonCodeRenumber::Kinds kSignalKinds{K::CallSignal, K::CallSignalA, K::CallSignalB};
const ButtonCodeRenumber::Kinds kContactKinds{K::Contact};
} // namespace

// The lists are placed in List enum order because forColumn indexes them by List value. The first
// list carries no code 0, so a code it cannot find falls back to whichever entry comes first.
GeneralButtonChoices::GeneralButtonChoices()
{
    // In List order: fixed built-in functions, then the generated kinds.
    lists.emplace_back(std::vector<ButtonFunctionCode>{4}, std::vector<K>{K::CallSignalA, K::CallSignalB});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 4}, std::vector<K>{K::CallSignalA, K::CallSignalB});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 4, 6, 7}, std::vector<K>{K::CallSignalA, K::CallSignalB});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 4},
                       std::vector<K>{K::CallSignal, K::CallSignalA, K::CallSignalB});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 4, 6, 7},
                       std::vector<K>{K::CallSignal, K::CallSignalA, K::CallSignalB});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 2}, std::vector<K>{K::CallSignal, K::Contact});
    lists.emplace_back(std::vector<ButtonFunctionCode>{0, 2, 1, 6, 7}, std::vector<K>{K::CallSignal, K::Contact});
}

GeneralButtonChoices::List GeneralButtonChoices::listOf(int column)
{
    if (column >= kFirstDigitalColumn) {
        // Digital mode: radio short 17..19, long 20..22; headset short 23..26, long 27..30.
        const int c = column - kFirstDigitalColumn;
        // With c counted from kFirstDigitalColumn, values 0..2 and 6..9 are short presses. For
        // example, kFirstDigitalColumn + 7 gives c = 7, which maps to DigitalShort.
        return (c < 3 || (c >= 6 && c < 10)) ? DigitalShort : DigitalLong;
    }
    switch (column) {
    case 3:
    case 5: return AnalogShort;
    case 4: return AnalogButton1Short;
    case 6:
    case 7:
    case 8: return AnalogLong;
    // listOf itself does not check the column: columns below 3 or from 9 to 12 land on
    // AnalogHeadsetShort, and 13 and above on AnalogHeadsetLong. forColumn filters non-button
    // columns first.
    default: return column <= 12 ? AnalogHeadsetShort : AnalogHeadsetLong;
    }
}

const ButtonChoiceList *GeneralButtonChoices::forColumn(int column) const
{
    return isButtonColumn(column) ? &lists[size_t(listOf(column))] : nullptr;
}

ButtonChoiceList::Sources GeneralButtonChoices::sources() const
{
    // Tier III names and the action count stay empty, so these lists can only generate call-signal
    // and contact entries.
    ButtonChoiceList::Sources s;
    s.signalCount = signalRows;
    s.contactNames = names;
    return s;
}

void GeneralButtonChoices::rebuildAll()
{
    const ButtonChoiceList::Sources s = sources();
    for (ButtonChoiceList &l : lists)
        l.rebuild(s);
}

void GeneralButtonChoices::rebuildDigital()
{
    const ButtonChoiceList::Sources s = sources();
    lists[DigitalShort].rebuild(s);
    lists[DigitalLong].rebuild(s);
}

void GeneralButtonChoices::reload(int signalCount, const QStringList &contactNames)
{
    signalRows = std::max(signalCount, 0);
    names = contactNames;
    rebuildAll();
}

std::vector<int> GeneralButtonChoices::allColumns()
{
    std::vector<int> columns;
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        columns.push_back(c);
    return columns;
}

std::vector<int> GeneralButtonChoices::digitalColumns()
{
    std::vector<int> columns;
    for (int c = kFirstDigitalColumn; c <= kLastColumn; ++c)
        columns.push_back(c);
    return columns;
}

void GeneralButtonChoices::prepareColumns(const std::vector<int> &columns, const Prepare &prepare)
{
    // An empty prepare is skipped, so callers may pass none.
    if (prepare)
        for (int c : columns)
            prepare(c);
}

void GeneralButtonChoices::renumber(Codes &codes, const std::vector<int> &columns,
                                    const ButtonCodeRenumber::Kinds &kinds, const RowShift &shift)
{
    // Codes holds one entry per column starting at kFirstColumn, so column c sits at c -
    // kFirstColumn, and codes must be at least that long.
    for (int c : columns)
        ButtonCodeRenumber::apply(codes[size_t(c - kFirstColumn)], kinds, shift);
}

std::vector<int> GeneralButtonChoices::signalsInserted(int start, int end, Codes &codes, const Prepare &prepare)
{
    if (end < start || start < 0)
        return {};
    // Signals feed both analog and digital lists, hence all columns; contact changes touch only
    // the digital columns.
    const std::vector<int> columns = allColumns();
    // prepare runs before the count and the codes change, so it sees every column in its old
    // state.
    prepareColumns(columns, prepare);
    signalRows += end - start + 1;
    renumber(codes, columns, kSignalKinds, {RowShift::Inserted, start, end});
    rebuildAll();
    return columns;
}

std::vector<int> GeneralButtonChoices::signalsRemoved(int start, int end, Codes &codes, const Prepare &prepare)
{
    if (end < start || start < 0 || signalRows <= 0 || start >= signalRows)
        return {};
    const std::vector<int> columns = allColumns();
    prepareColumns(columns, prepare);
    // An end past the last row is clipped. With 5 signals, removing 3..9 removes rows 3 and 4 and
    // leaves 3 signals.
    end = std::min(end, signalRows - 1);
    signalRows = std::max(0, signalRows - (end - start + 1));
    renumber(codes, columns, kSignalKinds, {RowShift::Removed, start, end});
    rebuildAll();
    return columns;
}

std::vector<int> GeneralButtonChoices::contactsInserted(int start, const QStringList &added, Codes &codes,
                                                        const Prepare &prepare)
{
    if (added.isEmpty() || start < 0)
        return {};
    const std::vector<int> columns = digitalColumns();
    prepareColumns(columns, prepare);
    // The address book appends at its end; an insertion elsewhere keeps the names in row order.
    const int at = std::min(start, int(names.size()));
    // Names go in at start, or at the end when start lies beyond it, while codes are renumbered
    // from start as given.
    for (int i = 0; i < added.size(); ++i)
        names.insert(at + i, added[i]);
    renumber(codes, columns, kContactKinds, {RowShift::Inserted, start, start + int(added.size()) - 1});
    rebuildDigital();
    return columns;
}

std::vector<int> GeneralButtonChoices::contactsRemoved(int start, int end, Codes &codes, const Prepare &prepare)
{
    if (names.isEmpty() || end < start || start < 0 || start >= names.size())
        return {};
    const std::vector<int> columns = digitalColumns();
    prepareColumns(columns, prepare);
    end = std::min(end, int(names.size()) - 1);
    names.erase(names.begin() + start, names.begin() + end + 1);
    renumber(codes, columns, kContactKinds, {RowShift::Removed, start, end});
    rebuildDigital();
    return columns;
}

std::vector<int> GeneralButtonChoices::contactsRenamed(int first, const QStringList &renamed, const Prepare &prepare)
{
    if (names.isEmpty() || first < 0 || first >= names.size() || renamed.isEmpty())
        return {};
    const std::vector<int> columns = digitalColumns();
    prepareColumns(columns, prepare);
    // Names past the end of the list are ignored. Renaming changes no code, because codes store
    // rows, not texts.
    for (int i = 0; i < renamed.size() && first + i < names.size(); ++i)
        names[first + i] = renamed[i];
    rebuildDigital();
    return columns;
}
