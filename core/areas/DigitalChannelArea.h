#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 4: the digital channels.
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
