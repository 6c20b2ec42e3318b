#pragma once

#include <QByteArray>
#include <array>

// Block 1: the general parameters.
struct GeneralParametrArea {
    static constexpr int kButtonCodes = 28; // 0..13 analog mode, 14..27 digital mode
    static constexpr int kAnalogButtons = 14;

    quint32 dmrId = 1; // 24 bits used
    quint8 gpsPollTime = 0;   // s, 0 = off
    quint8 accelPollTime = 0; // s, 0 = off
    std::array<quint16, kButtonCodes> buttonCodes{}; // ButtonFunctionCode
    quint8 longPressTime = 255; // units of 10 ms
    // Block form 20 - gain until the clean-up after decoding, dB (0..20) while models hold them.
    quint8 micGain = 20;
    quint8 headsetMicGain = 20;
    quint8 squelchThreshold = 160;
    quint8 uneditedByte = 0; // 0..9, no editor
    quint8 recorder = 0;
    quint8 dmrAttenuator = 0;
    quint8 agc = 1;

    bool operator==(const GeneralParametrArea &o) const;
    bool operator!=(const GeneralParametrArea &o) const { return !(*this == o); }

    static quint8 decode(GeneralParametrArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const GeneralParametrArea &area, quint16 version, QByteArray &out);
};
