#pragma once

#include "editing/SingleRecordModelBase.h"

#include <QSharedPointer>

// The record machinery of a single-record parameter model over its row record (see
// SingleRecordRow for what a Record provides). The model keeps two records: the construction
// defaults, which panels show for no row or a row other than 0, and the one live row. A
// concrete model is its lists, its record and its load/store against its area:
//   class _SoundEventModel : public SingleRecordModel<SoundEventRecord> {
//       Q_OBJECT
//   public:
//       _SoundEventModel(QWidget *owner, QObject *parent = nullptr)
//           : SingleRecordModel<SoundEventRecord>(owner, 4, parent) {
//           choices = {...};
//           setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
//       }
//       void loadFromConfig(const SoundEventArea &area);
//       void storeToConfig(SoundEventArea &area) const;
//       void loadFromRecord(const RadioConfig &c) override { loadFromConfig(c.soundEvent); }
//       void storeToRecord(RadioConfig &c) const override { storeToConfig(c.soundEvent); }
//       void attachPanel(const QSharedPointer<_CurrentSoundEvent> &panel);
//   };
template <class Record>
class SingleRecordModel : public SingleRecordModelBase
{
public:
    using RecordPointer = QSharedPointer<Record>;

    using SingleRecordModelBase::SingleRecordModelBase;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        return inRange(index) ? currentRecord->columnData(index.column(), role) : QVariant();
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (!inRange(index) || !currentRecord->setColumnData(index.column(), value, role))
            return false;
        emit dataChanged(index, index);
        return true;
    }

    // The root carries no flags, as item views and Qt's model checks expect of every model.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemFlags(inRange(index) ? currentRecord->columnFlags(index.column()) : defaultFlags);
    }

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override
    {
        if (inRange(index) && editor)
            currentRecord->setupComboColumn(index.column(), editor);
    }
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override
    {
        if (inRange(index) && editor)
            currentRecord->setupSpinColumn(index.column(), editor);
    }
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override
    {
        if (inRange(index) && editor)
            currentRecord->setupLineColumn(index.column(), editor);
    }

    void validateAll() override { currentRecord->clampToRanges(); }

    // A panel's working copy written into the live row, then one dataChanged per column.
    void setRecord(int row, const RecordPointer &record)
    {
        if (row != 0 || !record)
            return;
        for (int c = 0; c < columnCount(); ++c)
            currentRecord->copyColumn(*record, c);
        for (int c = 0; c < columnCount(); ++c)
            emit dataChanged(index(0, c), index(0, c));
    }

    const RecordPointer &defaults() const { return defaultRecord; }
    const RecordPointer &current() const { return currentRecord; }
    // What a panel shows for a row: the live row for 0, the defaults for any other.
    const RecordPointer &sourceFor(int row) const { return row == 0 ? currentRecord : defaultRecord; }
    // A copy made with the model's default flags, never with the source's.
    RecordPointer copyOf(const Record &source) const { return RecordPointer::create(source, defaultFlags); }

protected:
    // Called once by the concrete constructor, after its lists.
    void setRecords(RecordPointer defaults, RecordPointer live)
    {
        defaultRecord = std::move(defaults);
        currentRecord = std::move(live);
    }

    RecordPointer defaultRecord;
    RecordPointer currentRecord;
};
