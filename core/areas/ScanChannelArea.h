#pragma once

#include <QByteArray>
#include <array>

// Block 8: the scan groups, each a list of analog or of digital channels.
// Version 0.
//  off  size  field
//    0     2  version
//    2     1  count, 0..64
//    3        count entries of 2 + m bytes, each inside the block; trailing bytes ignored:
//   +0     1  type: 0 analog, 1 digital; any other reads as an empty group
//   +1     1  count (m, 0..32)
//   +2     m  channels[0..m-1]
struct ScanChannelArea {
    static constexpr int kCapacity = 64;
    static constexpr int kMembers = 32;

    struct Entry {
        quint8 type = 0; // 0 analog, 1 digital
        qint32 count = 0;
        std::array<quint8, kMembers> channels{}; // 0-based channel rows
        bool operator==(const Entry &o) const
        {
            return type == o.type && count == o.count && channels == o.channels;
        }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const ScanChannelArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const ScanChannelArea &o) const { return !(*this == o); }

    static quint8 decode(ScanChannelArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ScanChannelArea &area, quint16 version, QByteArray &out);
};
