/*
 * Row logic of a scan group. The kind column reads through the owner's kind list. The members
 * column shows a count but takes edits one member at a time: the raw role appends a member and the
 * list-text role removes one. The member numbers are kept when the kind changes, and hasMember
 * does a linear search of the same vector.
 */
#include "channels/ScanChannelRecord.h"

#include "channels/_ScanChannelModel.h"

#include <algorithm>

bool ScanChannelRecord::hasMember(uchar row) const
{
    return std::find(channels.begin(), channels.end(), row) != channels.end();
}

QVariant ScanChannelRecord::columnData(int column, int role) const
{
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if (column == ColType) {
        const QStringList &kinds = owner->kindList();
        const bool known = type < kinds.size();
        // An unknown kind shows entry 0 of the list and a raw value of 0.
        if (text)
            return kinds.value(known ? type : 0);
        if (role == RawValueRole)
            return known ? int(type) : 0;
    } else if (column == ColChannels) {
        if (text)
            return int(channels.size());
        if (role == RawValueRole)
            return QVariant::fromValue(channels);
    }
    return QVariant();
}

bool ScanChannelRecord::setColumn(int column, const QVariant &value, int role)
{
    if (column == ColType && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        bool ok = false;
        const uint v = value.toUInt(&ok);
        // The members stay: after a change of kind the same numbers name rows of the other table.
        type = ok ? quint8(v) : quint8(0);
        return true;
    }
    if (column != ColChannels)
        return false;
    // The value goes through toInt and is narrowed to a byte before it is used to append or
    // remove.
    const uchar member = uchar(value.toInt());
    if (role == RawValueRole) {
        channels.push_back(member);
        return true;
    }
    if (role == ListTextRole) {
        // Only the first matching member is removed; an absent member answers false and leaves the
        // list unchanged.
        const auto it = std::find(channels.begin(), channels.end(), member);
        if (it == channels.end())
            return false;
        channels.erase(it);
        return true;
    }
    return false;
}

void ScanChannelRecord::copyColumn(const ScanChannelRecord &other, int column)
{
    if (column == ColType)
        type = other.type;
    else if (column == ColChannels)
        channels = other.channels;
}

void ScanChannelRecord::validate()
{
    // Only the kind is clamped; the member rows are not checked against any table here.
    if (type >= KindCount)
        type = Analog;
}
