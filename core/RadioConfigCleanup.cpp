// The two clean-ups of RadioConfig: after decoding (blocks as a station or file left them, made
// consistent for the models) and before encoding (entries the blocks cannot carry dropped, every
// reference renumbered). Both repair silently and never fail.
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/TrimName.h"
#include "core/ButtonFunctionCode.h"

#include <array>

namespace {

constexpr quint8 kNone = 255;
constexpr int kGainLimit = 20;            // dB; blocks hold 20 - gain
constexpr int kSignalTimeLimit = 60000;   // ms of one manual call signal
constexpr int kShortestTone = 100;        // ms
constexpr int kContactsBlock = 6;

// Position codes of block 3 and the models' modes.
constexpr quint8 kCodeOff = 0;
constexpr quint8 kCodeAnalogChannel = 2;
constexpr quint8 kCodeDigitalChannel = 3;
constexpr quint8 kCodeAnalogScan = 4;
constexpr quint8 kModeOff = 0;
constexpr quint8 kModeAnalog = 1;
constexpr quint8 kModeDigital = 2;
constexpr quint8 kModeScan = 3;

// The used part of a table, whatever its count holds.
template <typename Area>
int used(const Area &area)
{
    return qBound(0, int(area.count), int(area.entries.size()));
}

int used(const TextMessagesArea &area)
{
    return qBound(0, int(area.count), TextMessagesArea::kCapacity);
}

template <typename Entry>
int members(const Entry &entry, int capacity)
{
    return qBound(0, int(entry.count), capacity);
}

// Decoded names keep their filler: NUL characters go, then the trailing characters that are
// not graphic.
void cleanDecodedName(QString &name)
{
    name.remove(QChar(0));
    if (!name.isEmpty())
        trimName(name);
}

// The address books' names lose white space at both ends as well.
void cleanDecodedContactName(QString &name)
{
    name = name.remove(QChar(0)).trimmed();
    cleanDecodedName(name);
}

// Removes, in order, the members for which drop() holds.
template <typename Entry, typename Array, typename Drop>
void removeMembers(Entry &entry, Array &rows, int capacity, Drop drop)
{
    const int n = members(entry, capacity);
    int kept = 0;
    for (int m = 0; m < n; ++m) {
        if (!drop(rows[m]))
            rows[kept++] = rows[m];
    }
    for (int m = kept; m < n; ++m)
        rows[m] = 0;
    entry.count = kept;
}

bool signalUsable(const AnalogSignalArea &callSignals, int row)
{
    return row < used(callSignals) && callSignals.entries[row].count >= 1;
}

// Call signals A and B are 1-based, 0 = none.
void clearMissingCallSignals(AnalogChannelArea::Entry &channel, const AnalogSignalArea &callSignals)
{
    for (quint8 *signal : {&channel.signalCalling1, &channel.signalCalling2}) {
        if (*signal != 0 && !signalUsable(callSignals, *signal - 1))
            *signal = 0;
    }
}

bool groupUsable(const ReceivGroupsArea &groups, int row)
{
    return row < used(groups) && groups.entries[row].count >= 1;
}

// Members of a scan group are rows of the channel table of the group's kind (0 analog).
void keepScanMembersThatExist(ScanChannelArea &groups, const AnalogChannelArea &analog,
                              const DigitalChannelArea &digital)
{
    for (int g = 0; g < used(groups); ++g) {
        ScanChannelArea::Entry &group = groups.entries[g];
        const int channels = group.type == 0 ? used(analog) : used(digital);
        removeMembers(group, group.channels, ScanChannelArea::kMembers, [channels](quint8 r) { return r >= channels; });
    }
}

// Position in a table after compaction: rows whose keep mark is 0 are removed.
class Renumbering
{
public:
    template <typename Area>
    explicit Renumbering(const Area &area)
    {
        int next = 0;
        for (int row = 0; row < used(area); ++row) {
            kept[row] = area.entries[row].keep != 0;
            target[row] = next;
            next += kept[row];
        }
        rows = used(area);
    }

    bool keeps(int row) const { return row < rows && kept[row]; }
    quint8 moved(int row) const { return row < rows ? quint8(target[row]) : quint8(row); }

private:
    std::array<bool, 100> kept{};
    std::array<int, 100> target{};
    int rows = 0;
};

template <typename Area>
void compact(Area &area)
{
    using Entry = typename decltype(area.entries)::value_type;
    int kept = 0;
    const int n = used(area);
    for (int row = 0; row < n; ++row) {
        if (area.entries[row].keep != 0) {
            if (kept != row)
                area.entries[kept] = area.entries[row];
            ++kept;
        }
    }
    for (int row = kept; row < n; ++row)
        area.entries[row] = Entry{};
    area.count = kept;
}

void holdSignalToOneMinute(AnalogSignalArea::Entry &signal)
{
    int total = 0;
    for (int t = 0; t < members(signal, AnalogSignalArea::kTones); ++t) {
        AnalogSignalArea::Tone &tone = signal.tones[t];
        if (total >= kSignalTimeLimit) {
            tone = {0, 0};
        } else if (tone.duration == AnalogSignalArea::kActualDuration) {
            total = kSignalTimeLimit;
        } else if (total + tone.duration > kSignalTimeLimit) {
            // What is left of the minute, unless that is shorter than the shortest tone.
            const int rest = kSignalTimeLimit - total;
            tone = rest < kShortestTone ? AnalogSignalArea::Tone{0, 0} : AnalogSignalArea::Tone{tone.frequency, quint16(rest)};
            total = kSignalTimeLimit;
        } else {
            total += tone.duration;
        }
    }
}

} // namespace

void RadioConfig::fixReferencesAfterDecode()
{
    using ButtonFunction::kind;
    using ButtonFunction::row;

    // 1, 2: names; only group contacts can be members of a receive group.
    for (int i = 0; i < used(contacts); ++i)
        cleanDecodedContactName(contacts.entries[i].name);
    for (int g = 0; g < used(receivGroups); ++g) {
        ReceivGroupsArea::Entry &group = receivGroups.entries[g];
        removeMembers(group, group.contacts, ReceivGroupsArea::kMembers, [this](quint8 r) {
            return r >= used(contacts) || contacts.entries[r].type != 0;
        });
    }

    // 3: call signals held to one minute, then the general buttons that use them.
    for (int s = 0; s < used(analogSignal); ++s) {
        AnalogSignalArea::Entry &signal = analogSignal.entries[s];
        if (signal.type == AnalogSignalArea::kManualType)
            holdSignalToOneMinute(signal);
    }
    for (int k = 0; k < GeneralParametrArea::kButtonCodes; ++k) {
        quint16 &code = generalParametr.buttonCodes[k];
        if (code == 0)
            continue;
        const ButtonFunctionKind codeKind = kind(code);
        const bool analogMode = k < GeneralParametrArea::kAnalogButtons;
        const bool callsSignal = codeKind == ButtonFunctionKind::CallSignal
            || (analogMode && (codeKind == ButtonFunctionKind::CallSignalA || codeKind == ButtonFunctionKind::CallSignalB));
        if (callsSignal && !signalUsable(analogSignal, row(code)))
            code = 0;
        if (!analogMode && codeKind == ButtonFunctionKind::Contact
            && (row(code) == kNone || row(code) >= used(contacts)))
            code = 0;
    }

    // 4, 5: Tier III contacts and digital channels.
    for (int i = 0; i < used(extendetContacts); ++i) {
        ExtendetContactsArea::Entry &e = extendetContacts.entries[i];
        cleanDecodedContactName(e.name);
        if (e.type > 5)
            e.type = 0;
    }
    for (int i = 0; i < used(digitalChannel); ++i) {
        DigitalChannelArea::Entry &e = digitalChannel.entries[i];
        cleanDecodedName(e.name);
        if (e.callAbonnentKind == 0) {
            if (e.callAbonnentIndex != kNone && e.callAbonnentIndex >= used(contacts))
                e.callAbonnentIndex = kNone;
        } else if (e.callAbonnentKind != 1
                   || (e.callAbonnentIndex != kNone && e.callAbonnentIndex >= used(extendetContacts))) {
            e.callAbonnentKind = 0;
            e.callAbonnentIndex = kNone;
        }
        if (e.receivGroup != kNone && !groupUsable(receivGroups, e.receivGroup))
            e.receivGroup = kNone;
    }

    // 6: both call signals of every analog channel, whatever the buttons hold.
    for (int i = 0; i < used(analogChannel); ++i) {
        AnalogChannelArea::Entry &e = analogChannel.entries[i];
        cleanDecodedName(e.name);
        clearMissingCallSignals(e, analogSignal);
    }

    // 7: scan-group members must be channels of the group's kind.
    keepScanMembersThatExist(scanChannel, analogChannel, digitalChannel);

    // 8: selector positions from block codes to the models' modes and 1-based rows.
    for (PositionArea::Entry &p : position.entries) {
        const int g = (p.typePosition >> 1) & 0x1F;
        const int b = p.typePosition & 1;
        const int r = p.indexList;
        quint8 mode = kModeOff;
        if (g == 1 && b == 0 && r < used(analogChannel))
            mode = kModeAnalog;
        else if (g == 1 && b == 1 && r < used(digitalChannel))
            mode = kModeDigital;
        else if (g >= 2 && r < used(scanChannel) && scanChannel.entries[r].count >= 1
                 && scanChannel.entries[r].type == b)
            mode = kModeScan;
        p.typePosition = mode;
        p.indexList = mode == kModeOff ? 0 : quint8(r + 1);
        // The kind of the chosen scan group, so a record written back without the models keeps it.
        p.scanKind = mode == kModeScan ? quint8(b) : 0;
    }

    // 9: Tier III parameters.
    if (tier3.receiveGroup != kNone && !groupUsable(receivGroups, tier3.receiveGroup))
        tier3.receiveGroup = kNone;
    for (quint16 &code : tier3.buttonCodes) {
        const int r = row(code);
        switch (kind(code)) {
        case ButtonFunctionKind::Contact:
            if (r == kNone || r >= used(contacts))
                code = 0;
            break;
        case ButtonFunctionKind::Tier3Contact:
            if (r == kNone || r >= used(extendetContacts))
                code = 0;
            break;
        case ButtonFunctionKind::OneTouchAction:
            if (r == kNone || r >= used(fastClickAction))
                code = 0;
            break;
        default:
            break;
        }
    }

    // 10, 11: messages and one-touch actions.
    for (int m = 0; m < used(textMessages); ++m) {
        if (textMessages.messages[m].size() > TextMessagesArea::kMaxCharacters)
            textMessages.messages[m].clear();
    }
    for (int i = 0; i < used(fastClickAction); ++i) {
        FastClickActionArea::Entry &e = fastClickAction.entries[i];
        if (e.type > 2)
            e.type = 0;
        if (e.contactTable == 0) {
            if (e.contactRow != kNone && e.contactRow >= used(contacts))
                e.contactRow = kNone;
        } else if (e.contactTable != 1 || (e.contactRow != kNone && e.contactRow >= used(extendetContacts))) {
            e.contactTable = 0;
            e.contactRow = kNone;
        }
        if (e.message != kNone && e.message >= used(textMessages))
            e.message = kNone;
    }

    // 12: microphone gains from block form to dB.
    for (quint8 *gain : {&generalParametr.micGain, &generalParametr.headsetMicGain})
        *gain = *gain > kGainLimit ? 0 : quint8(kGainLimit - *gain);
}

void RadioConfig::fixReferencesBeforeEncode(const ListVersionBlocks &table)
{
    using ButtonFunction::kind;
    using ButtonFunction::row;

    // 1: gains to block form; a gain above 20 dB is held at 20, never wrapped.
    for (quint8 *gain : {&generalParametr.micGain, &generalParametr.headsetMicGain})
        *gain = quint8(kGainLimit - qMin<int>(*gain, kGainLimit));

    // 2: the contacts the station's contacts format can carry.
    const quint8 highestType = table.entry(kContactsBlock).workVersion == 0 ? 1 : 2;
    for (int i = 0; i < used(contacts); ++i)
        contacts.entries[i].keep = contacts.entries[i].type <= highestType;

    // 3: receive groups keep kept group contacts; an empty group is dropped.
    for (int g = 0; g < used(receivGroups); ++g) {
        ReceivGroupsArea::Entry &group = receivGroups.entries[g];
        removeMembers(group, group.contacts, ReceivGroupsArea::kMembers, [this](quint8 r) {
            return r >= used(contacts) || !contacts.entries[r].keep || contacts.entries[r].type != 0;
        });
        group.keep = group.count > 0;
    }

    // 4: an action whose contact or message is gone is dropped.
    for (int i = 0; i < used(fastClickAction); ++i) {
        FastClickActionArea::Entry &e = fastClickAction.entries[i];
        if (e.message != kNone && e.message >= used(textMessages))
            e.message = kNone;
        bool keep = e.type <= 2 && e.contactRow != kNone && e.contactTable <= 1;
        if (keep && e.type == 2 && e.message == kNone)
            keep = false;
        if (keep && e.contactTable == 0)
            keep = e.contactRow < used(contacts) && contacts.entries[e.contactRow].keep;
        if (keep && e.contactTable == 1)
            keep = e.contactRow < used(extendetContacts);
        e.keep = keep;
    }

    const Renumbering contactRows(contacts);
    const Renumbering groupRows(receivGroups);
    const Renumbering actionRows(fastClickAction);

    // 5, 6: button codes. A code whose row is gone becomes "Откл."; codes into compacted tables
    // follow their rows.
    auto fixButton = [&](quint16 &code) {
        if (code == 0)
            return;
        const int r = row(code);
        switch (kind(code)) {
        case ButtonFunctionKind::CallSignal:
        case ButtonFunctionKind::CallSignalA:
        case ButtonFunctionKind::CallSignalB:
            if (!signalUsable(analogSignal, r))
                code = 0;
            break;
        case ButtonFunctionKind::Contact:
            code = contactRows.keeps(r) ? ButtonFunction::make(ButtonFunctionKind::Contact, contactRows.moved(r)) : 0;
            break;
        case ButtonFunctionKind::Tier3Contact:
            if (r >= used(extendetContacts))
                code = 0;
            break;
        case ButtonFunctionKind::OneTouchAction:
            code = actionRows.keeps(r) ? ButtonFunction::make(ButtonFunctionKind::OneTouchAction, actionRows.moved(r))
                                       : 0;
            break;
        default:
            break;
        }
    };
    for (quint16 &code : generalParametr.buttonCodes)
        fixButton(code);
    for (quint16 &code : tier3.buttonCodes)
        fixButton(code);
    auto fixGroup = [&](quint8 &group) {
        if (group != kNone)
            group = groupRows.keeps(group) ? groupRows.moved(group) : kNone;
    };
    fixGroup(tier3.receiveGroup);

    // 7: digital channels.
    for (int i = 0; i < used(digitalChannel); ++i) {
        DigitalChannelArea::Entry &e = digitalChannel.entries[i];
        fixGroup(e.receivGroup);
        if (e.callAbonnentKind == 0) {
            if (e.callAbonnentIndex != kNone)
                e.callAbonnentIndex =
                    contactRows.keeps(e.callAbonnentIndex) ? contactRows.moved(e.callAbonnentIndex) : kNone;
        } else if (e.callAbonnentKind != 1
                   || (e.callAbonnentIndex != kNone && e.callAbonnentIndex >= used(extendetContacts))) {
            // A Tier III contact that is gone, or a table the station does not know: none.
            e.callAbonnentKind = 0;
            e.callAbonnentIndex = kNone;
        }
    }

    // Analog channels and scan groups name only rows that exist.
    for (int i = 0; i < used(analogChannel); ++i)
        clearMissingCallSignals(analogChannel.entries[i], analogSignal);
    keepScanMembersThatExist(scanChannel, analogChannel, digitalChannel);

    // 8: selector positions to block codes and 0-based rows; a position whose target is gone is off.
    for (PositionArea::Entry &p : position.entries) {
        if (p.typePosition == kModeOff)
            continue;
        const int r = p.indexList - 1;
        quint8 code = kCodeOff;
        if (p.typePosition == kModeAnalog && r >= 0 && r < used(analogChannel))
            code = kCodeAnalogChannel;
        else if (p.typePosition == kModeDigital && r >= 0 && r < used(digitalChannel))
            code = kCodeDigitalChannel;
        else if (p.typePosition == kModeScan && r >= 0 && r < used(scanChannel))
            code = quint8(kCodeAnalogScan + (p.scanKind & 1));
        p.typePosition = code;
        p.indexList = code == kCodeOff ? 0 : quint8(r);
    }

    // 9, 10: drop what is not kept; the references above already point at the new rows.
    for (int g = 0; g < used(receivGroups); ++g) {
        ReceivGroupsArea::Entry &group = receivGroups.entries[g];
        for (int m = 0; m < members(group, ReceivGroupsArea::kMembers); ++m)
            group.contacts[m] = contactRows.moved(group.contacts[m]);
    }
    for (int i = 0; i < used(fastClickAction); ++i) {
        FastClickActionArea::Entry &e = fastClickAction.entries[i];
        if (e.keep && e.contactTable == 0)
            e.contactRow = contactRows.moved(e.contactRow);
    }
    compact(contacts);
    compact(receivGroups);
    compact(fastClickAction);
}
