#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 12: the Tier III address book.
// Version 0; name 16 bytes Windows-1251 padded with NUL.
//  off  size  field
//    0     2  version
//    2     1  count, 0..100
//    3        count entries of 18 + address bytes, each inside the block; trailing bytes ignored:
//   +0    16  name (read as it stands; the clean-up drops the NULs and trims)
//  +16     1  type: 0..3 as in the area, 4 for both IP4 and IP6
//  +17     1  L: address length
//  +18        address: types 0..3: L digits (0..44) in (L + 1) / 2 bytes, first digit in the high nibble;
//             IP4: L = 4, one byte per part; IP6 (area type 5): L = 16, eight groups high byte first
struct ExtendetContactsArea {
    static constexpr int kCapacity = 100;

    struct Entry {
        QString name;
        quint8 type = 0; // ExtendetContactType: 0 PABX, 1 PSTN, 2 LINE, 3 DISPAT, 4 IP4, 5 IP6
        QString address = QStringLiteral("0");
        bool operator==(const Entry &o) const { return name == o.name && type == o.type && address == o.address; }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const ExtendetContactsArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const ExtendetContactsArea &o) const { return !(*this == o); }

    static quint8 decode(ExtendetContactsArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ExtendetContactsArea &area, quint16 version, QByteArray &out);
};
