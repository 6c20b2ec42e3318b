/*
 * Implements the mode rules of one digital channel: a per-mode table of used columns, the extra
 * "Стандарт" conditions that tie the send-info columns to distinct frequencies, the resets a
 * change of mode makes, and the checks on a new receive or transmit frequency. applyModeChange
 * holds the resets. reapplyMode runs it against the row's own mode by setting another mode for the
 * call. The frequency helpers let a caller test a new rx or tx before storing it, and
 * changedColumns compares against an earlier copy so the caller learns which columns a rule
 * touched.
 */
#include "channels/DigitalChannelValues.h"

namespace {

// One row per mode, one byte per column: 1 = the mode uses the column.
constexpr quint8 kModeColumnEnabled[DigitalChannelModeCount][DigitalChannelColumnCount] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}, // "Стандарт"
    {1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0}, // "ПРС"
    {1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}, // "СРС"
    {1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0}, // "Tier 3"
    {1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 1}, // "СРГ"
    {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}, // "ОСР"
};

// A mode outside the list is read as "Стандарт" until validation puts it there.
quint8 knownMode(quint8 mode)
{
    return mode < DigitalChannelModeCount ? mode : quint8(ModeStandard);
}

// A called party that is not an ordinary contact: a Tier III contact (or a foreign table).
bool callsNonContact(quint16 ref)
{
    // A nonzero low byte picks a table other than 0, and a high byte of 0xFF means no row.
    // kNoContact (0xFF00) fails both tests, and 0x0203 passes both.
    return (ref & 0xFF) != 0 && (ref >> 8) != 0xFF;
}

} // namespace

const QStringList &DigitalChannelValues::modeTexts()
{
    static const QStringList texts{QStringLiteral("Стандарт"), QStringLiteral("ПРС"), QStringLiteral("СРС"),
                                   QStringLiteral("Tier 3"),   QStringLiteral("СРГ"), QStringLiteral("ОСР")};
    return texts;
}

bool DigitalChannelValues::modeUsesColumn(quint8 mode, int column)
{
    if (column < 0 || column >= DigitalChannelColumnCount)
        return false;
    // The mode is clamped first, so an out-of-range regim reads row 0 of the table instead of
    // indexing past it.
    return kModeColumnEnabled[knownMode(mode)][column] != 0;
}

QString DigitalChannelValues::equalFrequencyWarning(quint8 mode)
{
    return QStringLiteral("В режиме ") + modeTexts().value(knownMode(mode))
        + QStringLiteral(" значения частот приема и передачи должны различаться.\n Частота автоматически откорректирована");
}

bool DigitalChannelValues::columnEnabled(int column) const
{
    const quint8 mode = knownMode(regim);
    // Columns 9 (acs) and 13 (send period) share one condition: they only matter while information
    // is sent.
    const bool sendPeriodColumn = column == DchAcs || column == DchTimeSendInfo;
    // In "Стандарт" sending subscriber information needs a transmit frequency of its own.
    if (mode == ModeStandard && (sendPeriodColumn || column == DchSendInfo)) {
        // This branch returns before the table is read, so in "Стандарт" acs is enabled here even
        // though that mode's row marks column 9 unused. Example: rx 5, tx 4, sendInfo 0 enables
        // column 12 and disables 9 and 13; rx 5, tx 5 disables all three.
        if (channelReceiv == channelTransmit)
            return false;
        return column == DchSendInfo || sendInfo != 0;
    }
    if (!modeUsesColumn(mode, column))
        return false;
    // Of the modes that get here, only "СРГ" and "ОСР" mark column 13 used; there acs and the
    // period follow sendInfo, and elsewhere the table alone decides.
    if (sendPeriodColumn && modeUsesColumn(mode, DchTimeSendInfo))
        return sendInfo != 0;
    return true;
}

bool DigitalChannelValues::offersSendInfoIp() const
{
    return regim == ModeOsr || (regim == ModeStandard && channelReceiv != channelTransmit);
}

bool DigitalChannelValues::callsTier3Contacts() const
{
    return regim == ModeTier3;
}

bool DigitalChannelValues::keepsFrequenciesApart() const
{
    return regim == ModeTier3 || regim == ModeOsr;
}

bool DigitalChannelValues::applyModeChange(quint8 newMode, bool userEdit)
{
    if (regim == newMode)
        return false;
    // The shift happens before `equal` is taken, so for these two modes `equal` is always false.
    // Example: rx 10 gives tx 9, and rx 0 gives tx 1.
    if ((newMode == ModeTier3 || newMode == ModeOsr) && channelReceiv == channelTransmit)
        channelTransmit = shiftedTransmit(channelReceiv);
    const bool equal = channelReceiv == channelTransmit;
    switch (newMode) {
    case ModeStandard:
        // With equal frequencies gps is cleared on every path; the send-info fields are reset only
        // for an edit by the user.
        if (equal) {
            gps = 0;
            if (userEdit) {
                acs = 0;
                sendInfo = 0;
                timeSendInfoAbonnent = 1;
            }
        } else if (userEdit) {
            acs = 0;
        }
        // "Стандарт" keeps ordinary contacts but drops a Tier III or other-table reference.
        if (callsNonContact(callAbonnent))
            callAbonnent = kNoContact;
        break;
    case ModePrs:
    case ModeSrs:
        // "ПРС" and "СРС" tie tx to rx and clear slot, colour, the called party, the group and
        // sending; only "ПРС" also clears acs.
        slot = 0;
        channelTransmit = channelReceiv;
        colour = 0;
        if (newMode == ModePrs)
            acs = 0;
        callAbonnent = kNoContact;
        receivGroup = kNoGroup;
        sendInfo = 0;
        timeSendInfoAbonnent = 1;
        break;
    case ModeTier3:
        slot = 0;
        acs = 0;
        receivGroup = kNoGroup;
        sendInfo = 0;
        timeSendInfoAbonnent = 1;
        break;
    case ModeSrg:
        slot = 0;
        channelTransmit = channelReceiv;
        callAbonnent = kNoContact;
        receivGroup = kNoGroup;
        if (sendInfo > 1)
            sendInfo = 1;
        break;
    case ModeOsr:
        slot = 0;
        // A user edit clears the called party entirely, while a loaded row keeps an ordinary
        // contact and drops only a non-contact reference.
        if (userEdit) {
            acs = 0;
            callAbonnent = kNoContact;
        } else if (callsNonContact(callAbonnent)) {
            callAbonnent = kNoContact;
        }
        break;
    default:
        break;
    }
    // True means only that the mode differs; it does not report whether any field changed.
    return true;
}

void DigitalChannelValues::reapplyMode()
{
    const quint8 mode = regim;
    // Any other mode makes the rules run; the row keeps its own mode.
    regim = quint8(mode + 1);
    applyModeChange(mode, false);
    regim = mode;
}

bool DigitalChannelValues::changesFrequency(int column, quint16 value) const
{
    if (regim != ModeStandard)
        return false;
    if (column == DchReceiv)
        return value != channelReceiv;
    if (column == DchTransmit)
        return value != channelTransmit;
    return false;
}

bool DigitalChannelValues::applyFrequencyRule(int column, quint16 value)
{
    // Nothing is stored here. Example: with tx 9, a new rx of 9 answers false and a new rx of 8
    // answers true.
    if (keepsFrequenciesApart()) {
        if (column == DchReceiv)
            return value != channelTransmit;
        if (column == DchTransmit)
            return value != channelReceiv;
        return true;
    }
    // tx copies the new rx at once; storing rx itself is left to the caller.
    if ((regim == ModePrs || regim == ModeSrs || regim == ModeSrg) && column == DchReceiv)
        channelTransmit = value;
    return true;
}

bool DigitalChannelValues::separateFrequencies()
{
    if (!keepsFrequenciesApart() || channelReceiv != channelTransmit)
        return false;
    channelTransmit = shiftedTransmit(channelReceiv);
    return true;
}

std::vector<int> DigitalChannelValues::changedColumns(const DigitalChannelValues &before) const
{
    // The entries must stay in the order of DigitalChannelColumn, because the index into this
    // array is reported as the column number.
    const bool differs[DigitalChannelColumnCount] = {
        name != before.name,
        regim != before.regim,
        slot != before.slot,
        colour != before.colour,
        channelReceiv != before.channelReceiv,
        channelTransmit != before.channelTransmit,
        power != before.power,
        rssi != before.rssi,
        gps != before.gps,
        acs != before.acs,
        callAbonnent != before.callAbonnent,
        receivGroup != before.receivGroup,
        sendInfo != before.sendInfo,
        timeSendInfoAbonnent != before.timeSendInfoAbonnent,
    };
    std::vector<int> columns;
    for (int c = 0; c < DigitalChannelColumnCount; ++c)
        if (differs[c])
            columns.push_back(c);
    return columns;
}
