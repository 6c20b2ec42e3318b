#pragma once

#include "channels/AnalogSignalRecord.h"
#include "core/areas/AnalogSignalArea.h"
#include "editing/ChoiceListModel.h"
#include "editing/MyBaseAbstractModel.h"

#include <QSharedPointer>
#include <QStringList>
#include <vector>

class QTreeView;
class QWidget;
class _CurrentAnalogSignal;
class _CurrentDrawAnalogSignal;

// The call signals as a tree: top rows are the signals, the child rows of a manual signal its
// tones. Nothing is edited in the view; the panel writes a working copy back with applyRecord.
// A tone item carries its signal's record as internal pointer, so persistent indexes of tones
// stay right when signals above them come and go.
class _AnalogSignalModel : public MyBaseAbstractModel
{
    Q_OBJECT

public:
    static constexpr int kSignals = AnalogSignalArea::kCapacity;
    static constexpr int kTones = AnalogSignalArea::kTones;
    static constexpr int kColumns = 3;

    using RecordPointer = QSharedPointer<AnalogSignalRecord>;

    _AnalogSignalModel(QWidget *owner, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override;
    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;
    bool useLineEditor(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void validateAll() override;
    void updateReferenceLists() override;

    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;
    void loadFromConfig(const AnalogSignalArea &area);
    void storeToConfig(AnalogSignalArea &area) const;

    // List operations of the call-signal page, on the tree's current index.
    bool appendRow();
    bool appendCopy(const QModelIndex &index);
    bool deleteSignal(const QModelIndex &index);
    bool addTone(const QModelIndex &index);
    bool appendToneCopy(const QModelIndex &index);
    bool deleteTone(const QModelIndex &index);
    void deleteAllSignals();
    void deleteAllTones(const QModelIndex &index);

    // Tone count of the index's signal (0 when fixed); the flags only for an index that resolves.
    int toneState(const QModelIndex &index, bool &manual, bool &isTone) const;
    // 0 a signal, 1 a tone (signal = its signal's item in column 0), -1 neither.
    int locate(const QModelIndex &index, QModelIndex &signal) const;
    RecordPointer recordAt(const QModelIndex &signal) const;
    bool rangeCovers(const QModelIndex &item, const QModelIndex &topLeft, const QModelIndex &bottomRight) const;
    void applyRecord(const QModelIndex &item, const RecordPointer &record);

    void attachView(QTreeView *view);
    void attachPanel(QSharedPointer<_CurrentAnalogSignal> &panel);
    void attachPlot(QSharedPointer<_CurrentDrawAnalogSignal> &plot);

    int signalCount() const { return int(rows.size()); }
    QModelIndex signalItem(int row, int column = 0) const;
    QModelIndex toneItem(int signal, int tone, int column = 0) const;
    int defaultItemFlags() const { return defaultFlags; }
    const RecordPointer &defaultRecord() const { return defaultRow; }
    QWidget *ownerWindow() const { return owner; }

    const QStringList typeList = AnalogSignalRecord::typeTexts();
    const QStringList durationList = AnalogSignalRecord::durationTexts();
    const ChoiceTexts toneFrequencyList{AnalogSignalRecord::toneFrequencyChoices()};
    const ChoiceTexts toneDurationList{AnalogSignalRecord::toneDurationChoices()};

private:
    // The signal row and tone row (-1 for the signal itself) an index of this table names.
    bool resolve(const QModelIndex &index, int &signal, int &tone) const;
    int rowOf(const AnalogSignalRecord *record) const;
    // Puts `next`'s values into signal s; tone rows that appear or go are signalled as such.
    void storeSignal(int s, const AnalogSignalRecord &next);
    void tonesChanged(int s);
    void warnToneLimit() const;

    QWidget *owner;
    RecordPointer defaultRow;
    std::vector<RecordPointer> rows;
    const QStringList headers = {QStringLiteral("№"), QStringLiteral("Тип"), QStringLiteral("Длительность")};
    const int defaultFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
};
