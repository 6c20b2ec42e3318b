/*
 * Presents the sound-event switches as one row: each column is one byte indexing a single choice
 * list the owner holds. Edits are stored as saturated bytes, and clampToRanges keeps only 0 and 1.
 */
#include "parameters/SoundEventRecord.h"

#include "parameters/_SoundEventModel.h"

#include <QComboBox>

namespace {
bool isColumn(int column)
{
    return column >= 0 && column < SoundEventRecord::kColumns;
}
} // namespace

SoundEventRecord::SoundEventRecord(const _SoundEventModel *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
    // Columns 0 and 2 start at 1; the rest keep the array's initial values.
    switches[0] = 1;
    switches[2] = 1;
}

SoundEventRecord::SoundEventRecord(const SoundEventRecord &source, int flags)
    : SingleRecordRow(flags)
    , owner(source.owner)
    , switches(source.switches)
{
}

// A value past the list reads as position 0; roles other than RawValueRole and the value roles
// give null.
QVariant SoundEventRecord::columnData(int column, int role) const
{
    if (!isColumn(column))
        return QVariant();
    const QStringList &choices = owner->choiceList();
    const int value = switches[size_t(column)];
    const int shown = value < choices.size() ? value : 0;
    if (role == RawValueRole)
        return shown;
    if (isValueRole(role))
        return choices.value(shown);
    return QVariant();
}

bool SoundEventRecord::setColumnData(int column, const QVariant &value, int role)
{
    if (!isColumn(column) || !isValueRole(role))
        return false;
    switches[size_t(column)] = saturate<quint8>(value);
    return true;
}

void SoundEventRecord::copyColumn(const SoundEventRecord &source, int column)
{
    if (isColumn(column))
        switches[size_t(column)] = source.switches[size_t(column)];
}

// Any switch of 2 or more becomes 0.
void SoundEventRecord::clampToRanges()
{
    for (quint8 &s : switches)
        if (s >= 2)
            s = 0;
}

void SoundEventRecord::setupComboColumn(int column, QComboBox *combo) const
{
    if (isColumn(column) && combo)
        combo->insertItems(combo->count(), owner->choiceList());
}
