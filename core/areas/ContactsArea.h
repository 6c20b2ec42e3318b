#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 6: the DMR address book.
// Versions 0, 1; numbers little-endian; name 16 bytes Windows-1251 padded with NUL; keep is not on the wire.
//  off  size  field
//    0     2  version
//    2     1  count; the block is exactly 3 + count x 20, entries past 100 are dropped
//    3        count entries of 20 bytes:
//   +0    16  name (read as it stands; the clean-up drops the NULs and trims)
//  +16     1  type: v0 0..1, v1 0..2; above that reads as 0 (v0 also writes 0)
//  +17     3  dmrId (u24)
struct ContactsArea {
    static constexpr int kCapacity = 100;

    struct Entry {
        QString name;
        quint8 type = 0; // 0 group, 1 individual, 2 broadcast
        quint32 dmrId = 0; // 24 bits used
        quint8 keep = 0;   // set by the clean-up before encoding; never on the wire
        bool operator==(const Entry &o) const;
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const ContactsArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const ContactsArea &o) const { return !(*this == o); }

    static quint8 decode(ContactsArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ContactsArea &area, quint16 version, QByteArray &out);
};
