#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 5: the analog channels.
struct AnalogChannelArea {
    static constexpr int kCapacity = 100;

    struct Entry {
        QString name;
        quint16 channelReceiv = 1; // grid numbers
        quint16 channelTransmit = 1;
        quint8 power = 0;
        quint8 signalCalling1 = 0; // 1-based call-signal rows, 0 none
        quint8 signalCalling2 = 0;
        quint8 freqStep = 0;
        quint8 corrVoice = 0;
        quint8 receivCanon = 0;
        quint16 receivTpl = 0;
        quint16 receivDcs = 0;
        quint8 receivInvDcs = 0;
        quint8 transmitSubton = 0;
        quint16 transmitTpl = 0;
        quint16 transmitDcs = 0;
        quint8 transmitInvDcs = 0;
        bool operator==(const Entry &o) const;
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

    qint32 count = 0;
    std::array<Entry, kCapacity> entries{};

    bool operator==(const AnalogChannelArea &o) const { return count == o.count && entries == o.entries; }
    bool operator!=(const AnalogChannelArea &o) const { return !(*this == o); }

    static quint8 decode(AnalogChannelArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const AnalogChannelArea &area, quint16 version, QByteArray &out);
};
