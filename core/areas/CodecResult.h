#pragma once

#include <QtGlobal>

// Results of every block decoder and encoder; the dispatcher shows them as "Код ошибки №%2".
enum CodecResult : quint8 {
    CodecOk = 0,
    CodecUnknownVersion = 3,
    CodecBadLength = 4,
};

// What an encoder may write: a table count within the table's array...
inline bool countFits(int count, int capacity)
{
    return count >= 0 && count <= capacity;
}

// ...and, for nested lists (members, tones), each used entry's own count within its array.
template <typename Entries>
bool entryCountsFit(const Entries &entries, int used, int limit)
{
    for (int i = 0; i < used; ++i)
        if (!countFits(entries[i].count, limit))
            return false;
    return true;
}
