#pragma once

#include <QVariant>
#include <vector>

class _ScanChannelModel;

// A scan group: analog or digital channels scanned together, at most 32.
struct ScanChannelRecord
{
    enum Column { ColType, ColChannels, ColumnCount };
    enum Kind : quint8 { Analog = 0, Digital = 1, KindCount = 2 };
    static constexpr int kMembers = 32;

    _ScanChannelModel *owner = nullptr;
    int flags = 0;
    quint8 type = Analog;
    // Rows of the channel table of the group's kind, in the order they were added; in a QVariant
    // as std::vector<uchar>, a type Qt knows by itself.
    std::vector<uchar> channels;

    ScanChannelRecord(_ScanChannelModel *owner, int flags) : owner(owner), flags(flags) {}
    ScanChannelRecord(const ScanChannelRecord &source, int flags)
        : owner(source.owner), flags(flags), type(source.type), channels(source.channels)
    {
    }

    bool isDigital() const { return type != Analog; }
    bool hasMember(uchar row) const;

    QVariant columnData(int column, int role) const;
    // Column 0: the kind. Column 1: role 257 appends a member, role 258 removes one.
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const ScanChannelRecord &other, int column);
    void validate();
};
