#pragma once

#include <QByteArray>
#include <array>

// Block 14: the one-touch actions.
// Version 0; keep is not on the wire.
//  off  size  field
//    0     2  version
//    2     1  count; the block is exactly 3 + count x 4, entries past 16 are dropped
//    3        count entries of 4 bytes:
//   +0     1  type
//   +1     1  contactTable
//   +2     1  contactRow
//   +3     1  message
struct FastClickActionArea {
    static constexpr int kCapacity = 16;

    struct Entry {
        quint8 type = 0;         // FastClickActionType: 0 voice call, 1 emergency call, 2 text message
        quint8 contactTable = 0; // 0 contacts, 1 Tier III contacts
        quint8 contactRow = 255; // 0-based, 255 none
        quint8 message = 255;    // 0-based text message, 255 none
        quint8 keep = 0;         // set by the clean-up before encoding; never on the wire
        bool operator==(const Entry &o) const
        {
            return type == o.type && contactTable == o.contactTable && contactRow == o.contactRow
                && message == o.message && keep == o.keep;
        }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const FastClickActionArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const FastClickActionArea &o) const { return !(*this == o); }

    static quint8 decode(FastClickActionArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const FastClickActionArea &area, quint16 version, QByteArray &out);
};
