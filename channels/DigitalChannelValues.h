#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// DigitalChannelMode (u8): which fields of a digital channel mean anything.
enum DigitalChannelMode : quint8 {
    ModeStandard = 0, // "Стандарт"
    ModePrs = 1,      // "ПРС"
    ModeSrs = 2,      // "СРС"
    ModeTier3 = 3,    // "Tier 3"
    ModeSrg = 4,      // "СРГ"
    ModeOsr = 5,      // "ОСР"
    DigitalChannelModeCount = 6
};

// The 14 columns of the digital channel table.
enum DigitalChannelColumn {
    DchName,
    DchRegim,
    DchSlot,
    DchColour,
    DchReceiv,
    DchTransmit,
    DchPower,
    DchRssi,
    DchGps,
    DchAcs,
    DchCallAbonnent,
    DchReceivGroup,
    DchSendInfo,
    DchTimeSendInfo,
    DigitalChannelColumnCount
};

// The values of one digital channel and the rules of its mode: which columns the mode uses,
// what a change of mode resets, and how the two frequencies relate. Frequencies are indexes
// into the band's frequency list; callAbonnent is a contact reference (low byte the table, high
// byte the row, 255 none).
struct DigitalChannelValues
{
    static constexpr quint16 kNoContact = 0xFF00;
    static constexpr quint8 kNoGroup = 255;

    QString name;
    quint8 regim = ModeStandard;
    quint8 slot = 0;
    quint8 colour = 1;
    quint16 channelReceiv = 0;
    quint16 channelTransmit = 0;
    quint8 power = 1;
    quint8 rssi = 0;
    quint8 gps = 0;
    quint8 acs = 0;
    quint16 callAbonnent = kNoContact;
    quint8 receivGroup = kNoGroup;
    quint8 sendInfo = 1;
    quint8 timeSendInfoAbonnent = 1;

    // "Стандарт", "ПРС", "СРС", "Tier 3", "СРГ", "ОСР".
    static const QStringList &modeTexts();
    // Whether a mode's row of the enabling table uses the column, before the frequency and
    // send-info conditions.
    static bool modeUsesColumn(quint8 mode, int column);
    // The warning of a mode that keeps receive and transmit frequencies apart.
    static QString equalFrequencyWarning(quint8 mode);
    // One grid step below rx, one above at the bottom of the band.
    static quint16 shiftedTransmit(quint16 rx) { return rx == 0 ? 1 : quint16(rx - 1); }

    // Whether the column is usable in this channel's mode and state.
    bool columnEnabled(int column) const;
    // "Вкл. по IP" is offered: mode "ОСР", or "Стандарт" with different frequencies.
    bool offersSendInfoIp() const;
    // The called party may be a Tier III contact (mode "Tier 3").
    bool callsTier3Contacts() const;
    // Modes "Tier 3" and "ОСР" need different receive and transmit frequencies.
    bool keepsFrequenciesApart() const;

    // The resets of a change to newMode; regim itself is left to the caller. False (nothing
    // changed) when newMode is the current mode.
    bool applyModeChange(quint8 newMode, bool userEdit);
    // The current mode's resets once more, without the user's resets: a loaded row obeys its mode.
    void reapplyMode();
    // Mode "Стандарт" and a value that differs from the stored frequency of the column.
    bool changesFrequency(int column, quint16 value) const;
    // The frequency rule for a new rx (column 4) or tx (column 5): in "ПРС", "СРС" and "СРГ" tx
    // follows a new rx; false when the value would make the frequencies equal in "Tier 3" or
    // "ОСР" (the caller warns).
    bool applyFrequencyRule(int column, quint16 value);
    // Equal frequencies in "Tier 3" and "ОСР": tx moves one step off rx. True when it moved.
    bool separateFrequencies();

    // The columns whose stored values differ from `before`, in column order.
    std::vector<int> changedColumns(const DigitalChannelValues &before) const;
};
