#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QVariant>
#include <vector>

class _ReceivGroupsModel;

// One receive group: the contacts (0-based rows of the address book) it listens to, in the
// order they were added. The list travels in a QVariant as std::vector<uchar>, a type Qt
// registers itself as "std::vector<uchar>".
struct ReceivGroupRecord {
    static constexpr int kMaxMembers = 64; // what block 7 holds per group

    _ReceivGroupsModel *owner = nullptr;
    int flags = kReadOnlyRowFlags;
    std::vector<uchar> members;

    ReceivGroupRecord(_ReceivGroupsModel *owner, int flags) : owner(owner), flags(flags) {}
    ReceivGroupRecord(const ReceivGroupRecord &source, int flags)
        : owner(source.owner), flags(flags), members(source.members) {}

    // Column 0: role 257 the member list, role 7 the alignment; the row's text is the model's.
    QVariant columnData(int column, int role) const;
    // Role 257 adds a member, role 258 removes the first equal one. An add that would repeat a
    // member or pass the 64 is refused here too, not only by the model's check.
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const ReceivGroupRecord &other, int column);
    // Repeated members go (the first stays), and no more than 64 are kept.
    void validate();

    bool hasMember(uchar contactRow) const;
};
