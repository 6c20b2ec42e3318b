/*
 * Renumbers 0-based member lists. Removing rows 2..3 from {1,3,5} gives {1,3}: 1 stays, 3 is
 * dropped and 5 becomes 3.
 */
#include "editing/RowRenumber.h"

bool RowRenumber::insertedMembers(std::vector<uchar> &members, int start, int end)
{
    bool changed = false;
    for (uchar &member : members) {
        // Inserting rows 2..3 into {1,4} gives {1,6}, and an empty range changes nothing.
        if (end >= start && member >= start) {
            member = uchar(member + (end - start + 1));
            changed = true;
        }
    }
    return changed;
}

bool RowRenumber::removedMembers(std::vector<uchar> &members, int start, int end)
{
    if (end < start)
        return false;
    bool changed = false;
    std::vector<uchar> kept;
    kept.reserve(members.size());
    for (uchar member : members) {
        if (member < start) {
            kept.push_back(member);
        } else if (member <= end) {
            changed = true;
        } else {
            kept.push_back(uchar(member - (end - start + 1)));
            changed = true;
        }
    }
    // The survivors keep their order in the swapped-in list.
    members.swap(kept);
    return changed;
}
