#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 13: the prepared text messages.
// Version 0; numbers and text little-endian.
//  off  size  field
//    0     2  version
//    2     1  count, 0..16
//    3        count entries of 2 + 2 x n bytes, each inside the block; trailing bytes ignored:
//   +0     2  n: length in UTF-16 code units, 0..500
//   +2   2xn  messages[i], UTF-16
struct TextMessagesArea {
    static constexpr int kCapacity = 16;
    static constexpr int kMaxCharacters = 500; // UTF-16 code units

    qint32 count = 0;
    std::array<QString, kCapacity> messages{};

    bool operator==(const TextMessagesArea &o) const { return count == o.count && messages == o.messages; }
    bool operator!=(const TextMessagesArea &o) const { return !(*this == o); }

    static quint8 decode(TextMessagesArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const TextMessagesArea &area, quint16 version, QByteArray &out);
};
