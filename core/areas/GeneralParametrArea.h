#pragma once

#include <QByteArray>
#include <array>

// Block 1: the general parameters.
// Versions 0, 1, 2, exactly 69 / 70 / 71 bytes; numbers little-endian.
//  off  size  field
//    0     2  version
//    2     3  dmrId (u24)
//    5     1  gpsPollTime
//    6     1  accelPollTime
//    7  28x2  buttonCodes[0..27]
//   63     1  longPressTime
//   64     1  micGain (20 - gain on the wire)
//   65     1  headsetMicGain (20 - gain on the wire)
//   66     1  squelchThreshold
//   67     1  uneditedByte (above 9 reads as 0)
//   68     1  recorder
//   69     1  dmrAttenuator   v1 adds; v0 reads 0
//   70     1  agc             v2 adds; v0, v1 read 0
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
