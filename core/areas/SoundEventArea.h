#pragma once

#include <QByteArray>
#include <array>

// Block 2: the sound events; four of the 32 pairs are used.
// Version 0, exactly 3 + 2 x n bytes.
//  off   size  field
//    0      2  version
//    2      1  n: pairs written (those with present != 0, in index order)
//    3+2i   1  index of the pair, 0..31 (a larger one is skipped)
//    4+2i   1  events[index].value; present = 1
// Decoding starts from pairs 0..3 = {0, 1} and the rest {0, 0}.
struct SoundEventArea {
    static constexpr int kPairs = 32;

    struct Pair {
        quint8 value = 0; // 0 "Тихий режим", 1 "Вкл."
        quint8 present = 0;
        bool operator==(const Pair &o) const { return value == o.value && present == o.present; }
        bool operator!=(const Pair &o) const { return !(*this == o); }
    };

    std::array<Pair, kPairs> events{};

    SoundEventArea() { setDefaults(true); }
    // Clears all pairs, then pairs 0..3 = {on, 1}, {0, 1}, {on, 1}, {0, 1}.
    void setDefaults(bool on);

    bool operator==(const SoundEventArea &o) const { return events == o.events; }
    bool operator!=(const SoundEventArea &o) const { return !(*this == o); }

    static quint8 decode(SoundEventArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const SoundEventArea &area, quint16 version, QByteArray &out);
};
