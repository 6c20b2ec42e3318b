/*
 * Maps one DMR contact row to table cells. columnData answers per role, setColumn takes edits,
 * copyColumn copies one field between rows, and validate pulls loaded values into range. The type
 * is shown by name through the owning model's typeList, so a row without an owner shows no type
 * text.
 */
#include "contacts/ContactRecord.h"

#include "contacts/_ContactsModel.h"

// An out-of-list type, or a row without an owner, reads as 0, so the raw role and the shown name
// always agree; e.g. type 5 with three names gives 0.
int ContactRecord::typeIndex() const
{
    return owner && type < owner->typeList.size() ? type : 0;
}

QVariant ContactRecord::columnData(int column, int role) const
{
    // The list and quoted roles prefix only the name column; other columns in those roles fall
    // through to the plain value below.
    if (role == ListTextRole && column == ColumnName)
        return QStringLiteral("АК:") + name;
    if (role == QuotedTextRole && column == ColumnName)
        return QStringLiteral("АК: \"%1\"").arg(name);
    if (role == RawValueRole && column == ColumnType)
        return typeIndex();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != RawValueRole && role != ListTextRole
        && role != QuotedTextRole)
        return QVariant();
    switch (column) {
    case ColumnName:
        return name;
    case ColumnType:
        return owner ? owner->typeList.value(typeIndex()) : QVariant();
    case ColumnDmrId:
        return dmrId;
    default:
        return QVariant();
    }
}

bool ContactRecord::setColumn(int column, const QVariant &value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    switch (column) {
    case ColumnName:
        name = value.toString();
        return true;
    case ColumnType:
        // Stored without a range check; typeIndex guards every read until validate folds it to 0.
        type = quint8(value.toUInt());
        return true;
    case ColumnDmrId:
        dmrId = value.toUInt();
        return true;
    default:
        return false;
    }
}

void ContactRecord::copyColumn(const ContactRecord &other, int column)
{
    switch (column) {
    case ColumnName:
        name = other.name;
        break;
    case ColumnType:
        type = other.type;
        break;
    case ColumnDmrId:
        dmrId = other.dmrId;
        break;
    default:
        break;
    }
}

void ContactRecord::validate()
{
    // Clamps to the 24-bit maximum: 20000000 becomes 16777215.
    dmrId = qMin(dmrId, kMaxDmrId);
    name.truncate(ListModelBase::kNameLength);
    if (!owner || type >= owner->typeList.size())
        type = 0;
}
