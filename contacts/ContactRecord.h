#pragma once

#include "editing/ListModelBase.h"

#include <QString>
#include <QVariant>

class _ContactsModel;

// One row of the DMR address book.
struct ContactRecord {
    enum Column { ColumnName, ColumnType, ColumnDmrId, ColumnCount };
    static constexpr quint32 kMaxDmrId = 16777215; // 24 bits on the air

    _ContactsModel *owner = nullptr; // its type list names the types
    int flags = kEditableRowFlags;
    QString name;
    quint8 type = 0; // ContactType: 0 group, 1 individual, 2 broadcast
    quint32 dmrId = 0;

    ContactRecord(_ContactsModel *owner, int flags) : owner(owner), flags(flags) {}
    // A copy of the values; the name stays empty, a copy must be named anew.
    ContactRecord(const ContactRecord &source, int flags)
        : owner(source.owner), flags(flags), type(source.type), dmrId(source.dmrId) {}

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const ContactRecord &other, int column);
    // After a load: identifier, name and type into their ranges.
    void validate();

private:
    int typeIndex() const;
};
