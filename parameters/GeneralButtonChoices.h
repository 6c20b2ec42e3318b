#pragma once

#include "parameters/ButtonChoiceList.h"
#include "parameters/ButtonCodeRenumber.h"

#include <array>
#include <functional>
#include <vector>

// The seven choice lists of the general parameters' 28 button columns (3..16 analog mode,
// 17..30 digital mode), what they were built from (call-signal count, contact names), and
// the renumbering of the stored codes when those tables change.
class GeneralButtonChoices
{
public:
    static constexpr int kFirstColumn = 3;
    static constexpr int kFirstDigitalColumn = 17;
    static constexpr int kLastColumn = 30;
    static constexpr int kButtons = kLastColumn - kFirstColumn + 1;

    // Column c's code is codes[c - kFirstColumn].
    using Codes = std::array<ButtonFunctionCode, kButtons>;
    // Called for each affected column before anything changes, so that a choice the panel
    // holds but has not committed is written into the codes and renumbered with them.
    using Prepare = std::function<void(int column)>;

    enum List {
        AnalogButton1Short,
        AnalogShort,
        AnalogLong,
        AnalogHeadsetShort,
        AnalogHeadsetLong,
        DigitalShort,
        DigitalLong,
        ListCount
    };

    GeneralButtonChoices();

    static bool isButtonColumn(int column) { return column >= kFirstColumn && column <= kLastColumn; }
    static List listOf(int column);
    const ButtonChoiceList &list(List which) const { return lists[size_t(which)]; }
    // Null outside the button columns.
    const ButtonChoiceList *forColumn(int column) const;

    int signalCount() const { return signalRows; }
    const QStringList &contactNames() const { return names; }

    // The tables read again and all seven lists rebuilt (every read and load).
    void reload(int signalCount, const QStringList &contactNames);

    // Top-level rows of the call-signal table, rows of the contacts: each change renumbers
    // `codes`, rebuilds the lists it touches and answers the columns it touched, in ascending
    // order (none when there was nothing to do).
    std::vector<int> signalsInserted(int start, int end, Codes &codes, const Prepare &prepare = Prepare());
    std::vector<int> signalsRemoved(int start, int end, Codes &codes, const Prepare &prepare = Prepare());
    // `added`: the role-258 texts of the new rows start.. .
    std::vector<int> contactsInserted(int start, const QStringList &added, Codes &codes,
                                      const Prepare &prepare = Prepare());
    std::vector<int> contactsRemoved(int start, int end, Codes &codes, const Prepare &prepare = Prepare());
    // `renamed`: the role-258 texts of rows first.. as they now read; rows past the cached
    // ones are left out.
    std::vector<int> contactsRenamed(int first, const QStringList &renamed, const Prepare &prepare = Prepare());

    static std::vector<int> allColumns();
    static std::vector<int> digitalColumns();

private:
    ButtonChoiceList::Sources sources() const;
    void rebuildAll();
    void rebuildDigital();
    static void prepareColumns(const std::vector<int> &columns, const Prepare &prepare);
    static void renumber(Codes &codes, const std::vector<int> &columns, const ButtonCodeRenumber::Kinds &kinds,
                         const RowShift &shift);

    std::vector<ButtonChoiceList> lists;
    int signalRows = 0;
    QStringList names;
};
