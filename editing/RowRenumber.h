#pragma once

#include <QtGlobal>
#include <vector>

// Keeps stored references to rows of a followed table in step with its insertions and
// removals. A reference is a row number `base`-based (0 or 1); `none` is never touched.
// Each function answers whether the reference changed, so the caller knows what to signal.
class RowRenumber
{
public:
    // Rows start..end inserted: a reference at or after start moves up by their count.
    template <typename T>
    static bool inserted(T &ref, int start, int end, T none, int base = 0)
    {
        const int row = int(ref) - base;
        if (ref == none || row < 0 || row < start || end < start)
            return false;
        ref = T(int(ref) + (end - start + 1));
        return true;
    }

    // Rows start..end removed: a reference into them becomes none, one after them moves down.
    template <typename T>
    static bool removed(T &ref, int start, int end, T none, int base = 0)
    {
        const int row = int(ref) - base;
        if (ref == none || row < 0 || row < start || end < start)
            return false;
        ref = row <= end ? none : T(int(ref) - (end - start + 1));
        return true;
    }

    // Member lists (0-based rows): inserted moves members up, removed drops the members in
    // the removed rows and moves later ones down.
    static bool insertedMembers(std::vector<uchar> &members, int start, int end);
    static bool removedMembers(std::vector<uchar> &members, int start, int end);
};
