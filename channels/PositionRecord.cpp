/*
 * Row logic of a selector position: it shows the mode and the chosen entry as texts from the
 * owning model's lists, stores edits as bytes and clamps loaded values. Column 1 reads from the
 * list of the current mode, so changeMode resets the index whenever the mode changes, keeping it
 * tied to the new mode's list.
 */
#include "channels/PositionRecord.h"

#include "channels/_PositionModel.h"

#include <QComboBox>

namespace {

// The value as an unsigned byte; 0 when it does not convert.
quint8 byteOf(const QVariant &value)
{
    bool ok = false;
    const uint v = value.toUInt(&ok);
    // quint8(v) keeps only the low byte, so 256 is stored as 0.
    return ok ? quint8(v) : quint8(0);
}

} // namespace

QVariant PositionRecord::columnData(int column, int role) const
{
    // Both text roles give the same text, RawValueRole gives the number, and every other role
    // gives an empty QVariant.
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if (!text && role != RawValueRole)
        return QVariant();
    if (column == ColTypePosition) {
        const QStringList &modes = model->modeList();
        // An out-of-range mode shows entry 0 and reports 0 as its raw value, but the stored byte
        // is kept until validate.
        const bool known = typePosition < modes.size();
        if (role == RawValueRole)
            return known ? int(typePosition) : 0;
        return modes.value(known ? typePosition : 0);
    }
    if (column == ColIndexList) {
        // The list depends on typePosition, so the same indexList shows a different text under
        // another mode.
        const QStringList &list = model->choiceList(typePosition);
        const bool known = indexList < list.size();
        if (role == RawValueRole)
            return known ? int(indexList) : 0;
        return list.value(known ? indexList : 0);
    }
    return QVariant();
}

bool PositionRecord::setColumn(int column, const QVariant &value, int role)
{
    // Only the text roles are stored; a raw-role write answers false.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    if (column == ColTypePosition)
        typePosition = byteOf(value);
    else if (column == ColIndexList)
        indexList = byteOf(value);
    else
        return false;
    return true;
}

void PositionRecord::copyColumn(const PositionRecord &other, int column)
{
    if (column == ColTypePosition)
        typePosition = other.typePosition;
    else if (column == ColIndexList)
        indexList = other.indexList;
}

void PositionRecord::validate()
{
    if (typePosition >= PositionModeCount) {
        typePosition = PositionOff;
        indexList = 0;
    } else if (typePosition != PositionOff && indexList >= model->choiceList(typePosition).size()) {
        typePosition = PositionOff;
        indexList = 0;
    }
}

void PositionRecord::setupCombo(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    if (column == ColTypePosition)
        combo->addItems(model->modeList());
    else if (column == ColIndexList)
        combo->addItems(model->choiceList(typePosition));
}

bool PositionRecord::changeMode(quint8 mode)
{
    if (mode == typePosition)
        return false;
    typePosition = mode;
    // The old index pointed into the previous mode's list, so it cannot carry over.
    indexList = 0;
    return true;
}
