#pragma once

#include <QByteArray>
#include <array>

// Block 8: the scan groups, each a list of analog or of digital channels.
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
