#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 5: the analog channels.
// Versions 0, 1, 2; numbers little-endian; name 16 bytes Windows-1251 padded with NUL.
//  off  size  field
//    0     2  version
//    2     1  count; the block is exactly 3 + count x entry, entries past 100 are dropped
//    3        count entries of 26 (v0), 36 (v1), 37 (v2) bytes; v2 entry:
//   +0    16  name
//  +16     2  channelReceiv
//  +18     2  channelTransmit
//  +20     1  power
//  +21     1  freqStep (read as 0/1)
//  +22     1  signalCalling1
//  +23     1  signalCalling2
//  +24     1  corrVoice (read as 0/1)   v2 adds; in v1 everything below is 1 byte lower
//  +25     1  receivCanon
//  +26     2  receivTpl
//  +28     2  receivDcs
//  +30     1  receivInvDcs (read as 0/1)
//  +31     1  transmitSubton
//  +32     2  transmitTpl
//  +34     2  transmitDcs
//  +36     1  transmitInvDcs (read as 0/1)
// v0 entry: +0 name, +16 channelReceiv, +18 channelTransmit, +20 power, +21 3 zero bytes,
//           +24 signalCalling1, +25 signalCalling2; the other fields read 0.
struct AnalogChannelArea {
    static constexpr int kCapacity = 100;

    struct Entry {
        QString name;
        quint16 channelReceiv = 1; // grid numbers
        quint16 channelTransmit = 1;
        quint8 power = 0;
        quint8 signalCalling1 = 0; // 1-based call-signal rows, 0 none
        quint8 signalCalling2 = 0;
        quint8 freqStep = 0;
        quint8 corrVoice = 0;
        quint8 receivCanon = 0;
        quint16 receivTpl = 0;
        quint16 receivDcs = 0;
        quint8 receivInvDcs = 0;
        quint8 transmitSubton = 0;
        quint16 transmitTpl = 0;
        quint16 transmitDcs = 0;
        quint8 transmitInvDcs = 0;
        bool operator==(const Entry &o) const;
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const AnalogChannelArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const AnalogChannelArea &o) const { return !(*this == o); }

    static quint8 decode(AnalogChannelArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const AnalogChannelArea &area, quint16 version, QByteArray &out);
};
