/*
 * Keeps a receive group's member list and changes it one member per edit: the raw role adds, the
 * list-text role removes, and validate cleans a loaded list.
 */
#include "contacts/ReceivGroupRecord.h"

#include <algorithm>

QVariant ReceivGroupRecord::columnData(int column, int role) const
{
    if (column != 0)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == RawValueRole)
        return QVariant::fromValue(members);
    return QVariant();
}

bool ReceivGroupRecord::setColumn(int column, const QVariant &value, int role)
{
    if (column != 0)
        return false;
    // The value is cut to a byte, so 256 adds or removes row 0.
    const uchar member = uchar(value.toInt());
    if (role == RawValueRole) {
        // A repeat or a 65th member returns false and leaves the list unchanged.
        if (hasMember(member) || int(members.size()) >= kMaxMembers)
            return false;
        members.push_back(member);
        return true;
    }
    if (role == ListTextRole) {
        const auto it = std::find(members.begin(), members.end(), member);
        if (it == members.end())
            return false;
        members.erase(it);
        return true;
    }
    return false;
}

void ReceivGroupRecord::copyColumn(const ReceivGroupRecord &other, int column)
{
    if (column == 0)
        members = other.members;
}

void ReceivGroupRecord::validate()
{
    // e.g. members 3,5,3,7 become 3,5,7; once 64 are kept, every later value is dropped, and the
    // order stays.
    std::vector<uchar> kept;
    for (uchar m : members) {
        if (int(kept.size()) < kMaxMembers && std::find(kept.begin(), kept.end(), m) == kept.end())
            kept.push_back(m);
    }
    members.swap(kept);
}

bool ReceivGroupRecord::hasMember(uchar contactRow) const
{
    return std::find(members.begin(), members.end(), contactRow) != members.end();
}
