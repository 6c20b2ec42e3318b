#pragma once

#include <QByteArray>
#include <array>

// Block 7: the receive groups, each a list of group contacts.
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
