#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 4: the digital channels.
// Versions 0, 1, 2; numbers little-endian; name 16 bytes Windows-1251 padded with NUL.
//  off  size  field
//    0     2  version
//    2     1  count; the block is exactly 3 + count x entry, entries past 100 are dropped
//    3        count entries of 29 (v0), 30 (v1), 31 (v2) bytes:
//   +0    16  name
//  +16     1  regim
//  +17     1  slot (bit 0), colour (bits 1..4)
//  +18     2  channelReceiv
//  +20     2  channelTransmit
//  +22     1  power
//  +23     1  rssi
//  +24     1  receivGroup
//  +25     1  callAbonnentKind
//  +26     1  callAbonnentIndex
//  +27     1  gps (read as 0/1)
//  +28     1  acs (read as 0/1)
//  +29     1  sendInfo               v1 adds; v0 reads 1
//  +30     1  timeSendInfoAbonnent   v2 adds; v0, v1 read 1
struct DigitalChannelArea {
    static constexpr int kCapacity = 100;

    struct Entry {
        QString name;
        quint8 regim = 0;
        quint8 slot = 0;
        quint8 colour = 1;
        quint16 channelReceiv = 1; // grid numbers
        quint16 channelTransmit = 1;
        quint8 power = 0;
        quint8 rssi = 0;
        quint8 receivGroup = 255;     // 0-based, 255 none
        quint8 callAbonnentKind = 0;  // 0 contacts, 1 Tier III contacts
        quint8 callAbonnentIndex = 255; // 0-based, 255 none
        quint8 gps = 0;
        quint8 acs = 0;
        quint8 sendInfo = 1;
        quint8 timeSendInfoAbonnent = 1;
        bool operator==(const Entry &o) const;
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const DigitalChannelArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const DigitalChannelArea &o) const { return !(*this == o); }

    static quint8 decode(DigitalChannelArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const DigitalChannelArea &area, quint16 version, QByteArray &out);
};
