#pragma once

#include <QByteArray>
#include <array>

// Block 7: the receive groups, each a list of group contacts.
// Version 0; keep is not on the wire.
//  off  size  field
//    0     2  version
//    2     1  count, 0..100
//    3        count entries of 1 + m bytes, each inside the block; trailing bytes ignored:
//   +0     1  count (m, 0..64)
//   +1     m  contacts[0..m-1]
struct ReceivGroupsArea {
    static constexpr int kCapacity = 100;
    static constexpr int kMembers = 64;

    struct Entry {
        qint32 count = 0;
        std::array<quint8, kMembers> contacts{}; // 0-based contact rows
        quint8 keep = 0; // set by the clean-up before encoding; never on the wire
        bool operator==(const Entry &o) const
        {
            return count == o.count && contacts == o.contacts && keep == o.keep;
        }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const ReceivGroupsArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const ReceivGroupsArea &o) const { return !(*this == o); }

    static quint8 decode(ReceivGroupsArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ReceivGroupsArea &area, quint16 version, QByteArray &out);
};
