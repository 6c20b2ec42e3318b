#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 13: the prepared text messages.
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
