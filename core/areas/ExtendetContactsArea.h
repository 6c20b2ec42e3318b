#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 12: the Tier III address book.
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
