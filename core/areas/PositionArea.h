#pragma once

#include <QByteArray>
#include <array>

// Block 3: the 16 positions of the channel selector.
// Version 0, 51 bytes (longer is accepted; version only = all off); scanKind is not on the wire.
//  off   size  field
//    0      2  version
//    2      1  1 (entries are read only when not 0)
//    3+3k   1  position number k, 0..15 (a larger one leaves position k off)
//    4+3k   1  typePosition: 0 off, 2 analog channel, 3 digital, 4 analog scan, 5 digital scan
//    5+3k   1  indexList, 0-based row
// 16 entries of 3 bytes, k = 0..15.
struct PositionArea {
    static constexpr int kPositions = 16;

    struct Entry {
        // Between load and store: mode (0 off, 1 analog, 2 digital, 3 scan group) and 1-based row;
        // in the block: position code and 0-based row (the clean-ups convert).
        quint8 typePosition = 0;
        quint8 indexList = 0;
        quint8 scanKind = 0;
        bool operator==(const Entry &o) const;
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    std::array<Entry, kPositions> entries{};

    bool operator==(const PositionArea &o) const { return entries == o.entries; }
    bool operator!=(const PositionArea &o) const { return !(*this == o); }

    static quint8 decode(PositionArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const PositionArea &area, quint16 version, QByteArray &out);
};
