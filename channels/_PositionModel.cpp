/*
 * Keeps the 16 fixed positions of the selector, each a mode plus an index in which 0 means off and
 * n means row n-1 of that mode's table. One RowReference per mode follows the digital, analog or
 * scan table. It shifts stored indices when rows move and triggers a rebuild of the choice list,
 * whose entry n matches index n. Lists are filled only by updateReferenceLists or by table
 * signals, not when a table is linked. Storing reads each scan position's group kind from the scan
 * table.
 */
#include "channels/_PositionModel.h"

#include "channels/_CurrentPosition.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"

#include <QComboBox>

namespace {
const QString kOff = QStringLiteral("Откл.");
}

_PositionModel::_PositionModel(QWidget *owner, QObject *parent)
    : ListModel<PositionRecord>(owner, kPositions, parent)
{
    modes = QStringList{kOff, QStringLiteral("Аналоговый канал"), QStringLiteral("Цифровой канал"),
                        QStringLiteral("Сканирование")};
    // lists[0] is never rebuilt, so it stays the lone "Откл." that choiceList returns for unknown
    // modes.
    for (QStringList &list : lists)
        list = QStringList{kOff};
    addColumn(QStringLiteral("Режим"), 180, Qt::AlignLeft | Qt::AlignVCenter, "Column_TypePosition", &modeDelegate);
    addColumn(QStringLiteral("Назв. канала/\n№ группы"), 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_IndexList",
              &indexDelegate);
    defaultRow = RowPointer::create(this, defaultFlags);
    // All sixteen rows exist from the start, and insertRows and removeRows refuse every change.
    for (int i = 0; i < kPositions; ++i)
        rows.push_back(newRowFrom(*defaultRow));
}

bool _PositionModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool _PositionModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

Qt::ItemFlags _PositionModel::flags(const QModelIndex &index) const
{
    // The root is no item of the table.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return ListModel<PositionRecord>::flags(index);
}

bool _PositionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!inTable(index) || index.column() != PositionRecord::ColTypePosition)
        return ListModel<PositionRecord>::setData(index, value, role);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    PositionRecord &row = *rows[size_t(index.row())];
    // A copy taken before the edit means only the cells that actually changed are signalled.
    const PositionRecord before(row, row.flags);
    row.setColumn(PositionRecord::ColTypePosition, value, role);
    // Another mode starts at "Откл.": both cells changed.
    if (row.typePosition != before.typePosition)
        row.indexList = 0;
    emit dataChanged(index, index);
    if (row.indexList != before.indexList) {
        const QModelIndex indexCell = this->index(index.row(), PositionRecord::ColIndexList);
        emit dataChanged(indexCell, indexCell);
    }
    return true;
}

void _PositionModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    if (inTable(index) && editor)
        rows[size_t(index.row())]->setupCombo(index.column(), editor);
}

bool _PositionModel::checkEditValue(const QModelIndex &index, const QVariant &, int) const
{
    return inTable(index);
}

void _PositionModel::updateReferenceLists()
{
    for (quint8 mode : {quint8(PositionDigital), quint8(PositionAnalog), quint8(PositionScan)})
        rebuildList(mode);
}

const QStringList &_PositionModel::choiceList(quint8 mode) const
{
    return lists[mode < PositionModeCount ? mode : 0];
}

bool _PositionModel::rebuildList(quint8 mode)
{
    QStringList list{kOff};
    QAbstractItemModel *table = references[mode] ? references[mode]->table() : nullptr;
    const int count = table ? table->rowCount() : 0;
    for (int r = 0; r < count; ++r)
        list << (mode == PositionScan ? QString::number(r + 1) : table->data(table->index(r, 0), RawValueRole).toString());
    // Returning false for an unchanged list lets tableChanged skip needless dataChanged signals.
    if (list == lists[mode])
        return false;
    lists[mode] = list;
    return true;
}

void _PositionModel::signalMode(quint8 mode)
{
    for (int r = 0; r < kPositions; ++r) {
        // Only positions of this mode show its list, so only their index cells are signalled.
        if (rows[size_t(r)]->typePosition == mode) {
            const QModelIndex cell = index(r, PositionRecord::ColIndexList);
            emit dataChanged(cell, cell);
        }
    }
}

void _PositionModel::tableShifted(quint8 mode, const RowShift &)
{
    // Taken again from the table, so a list that lost step with it cannot grow past its end.
    rebuildList(mode);
    signalMode(mode);
}

void _PositionModel::tableChanged(quint8 mode)
{
    // Only a new name (or group count) shows in the positions.
    if (rebuildList(mode))
        signalMode(mode);
}

void _PositionModel::follow(quint8 mode, QAbstractItemModel *model)
{
    // One RowReference is made per mode on first link; later calls only retarget it, so the
    // connections are never doubled.
    if (!references[mode]) {
        references[mode] = new RowReference(this, {}, [this, mode](int row, const RowShift &shift) {
            PositionRecord &r = *rows[size_t(row)];
            // Positions of another mode are left alone; for this mode the shift is applied to the
            // 1-based index, in which 0 means off.
            return r.typePosition == mode && shift.apply(r.indexList, quint8(0), 1);
        });
        connect(references[mode], &RowReference::shifted, this,
                [this, mode](const RowShift &shift) { tableShifted(mode, shift); });
        connect(references[mode], &RowReference::tableChanged, this, [this, mode] { tableChanged(mode); });
        // A reset is handled like a change: the list is rebuilt, and cells are signalled only when
        // its texts differ.
        connect(references[mode], &RowReference::tableReset, this, [this, mode] { tableChanged(mode); });
    }
    // Linking does not rebuild the list: the loader does.
    references[mode]->follow(model);
}

void _PositionModel::setDigitalChannelModel(MyBaseAbstractModel *model)
{
    follow(PositionDigital, model);
}

void _PositionModel::setAnalogChannelModel(MyBaseAbstractModel *model)
{
    follow(PositionAnalog, model);
}

void _PositionModel::setScanChannelModel(MyBaseAbstractModel *model)
{
    follow(PositionScan, model);
}

void _PositionModel::attachPanel(QSharedPointer<_CurrentPosition> &panel)
{
    if (panel)
        panel->attachModel(this);
}

void _PositionModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.position);
}

void _PositionModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.position);
}

void _PositionModel::loadFromConfig(const PositionArea &area)
{
    loadRows(kPositions, [&](int i) {
        RowPointer row = RowPointer::create(this, defaultFlags);
        row->typePosition = area.entries[size_t(i)].typePosition;
        row->indexList = area.entries[size_t(i)].indexList;
        return row;
    });
}

void _PositionModel::storeToConfig(PositionArea &area) const
{
    // Without a linked scan table, scanKind stays 0 for every position.
    QAbstractItemModel *scans = references[PositionScan] ? references[PositionScan]->table() : nullptr;
    for (int i = 0; i < kPositions; ++i) {
        const PositionRecord &row = *rows[size_t(i)];
        PositionArea::Entry &e = area.entries[size_t(i)];
        e.typePosition = row.typePosition;
        e.indexList = row.indexList;
        e.scanKind = 0;
        // The group's kind decides the block code; it is read at every store.
        if (row.typePosition == PositionScan && scans)
            e.scanKind = quint8(scans->data(scans->index(row.indexList - 1, 0), RawValueRole).toInt());
    }
}
