#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QVariant>
#include <algorithm>
#include <limits>

class QComboBox;
class QLineEdit;
class QSpinBox;

// What every row record of a single-record model shares: its item flags and the hooks a set
// without per-column flags or editors of some kind leaves as they are. A record hides the ones
// it has:
//   struct SoundEventRecord : SingleRecordRow {
//       SoundEventRecord(const _SoundEventModel *owner, int flags);
//       SoundEventRecord(const SoundEventRecord &source, int flags);   // every field, flags replaced
//       QVariant columnData(int column, int role) const;               // roles 0, 2 and 257
//       bool setColumnData(int column, const QVariant &value, int role); // roles 0 and 2
//       void copyColumn(const SoundEventRecord &source, int column);
//       void clampToRanges();
//       void setupComboColumn(int column, QComboBox *combo) const;
//   };
struct SingleRecordRow {
    int flags = kEditableRowFlags;

    explicit SingleRecordRow(int flags) : flags(flags) {}

    int columnFlags(int column) const
    {
        Q_UNUSED(column);
        return flags;
    }
    void setupComboColumn(int column, QComboBox *combo) const
    {
        Q_UNUSED(column);
        Q_UNUSED(combo);
    }
    void setupSpinColumn(int column, QSpinBox *spin) const
    {
        Q_UNUSED(column);
        Q_UNUSED(spin);
    }
    void setupLineColumn(int column, QLineEdit *edit) const
    {
        Q_UNUSED(column);
        Q_UNUSED(edit);
    }

    static bool isValueRole(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    // A number narrowed into a field of type T keeps to T's range instead of wrapping.
    template <typename T>
    static T saturate(qint64 value)
    {
        return T(std::clamp<qint64>(value, qint64(std::numeric_limits<T>::min()),
                                    qint64(std::numeric_limits<T>::max())));
    }
    template <typename T>
    static T saturate(const QVariant &value)
    {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (ok)
            return saturate<T>(qint64(n));
        // Values beyond qlonglong (large unsigned or floating) still land on a bound.
        const double d = value.toDouble();
        return d > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
};
