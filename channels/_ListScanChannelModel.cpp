/*
 * Presents the members of one scan group as a read-only, single-column list, each item showing
 * "row+1: name" taken from a channel table. collectItems reads the group's member bytes from the
 * scan group model at groupRow, looks each one up in the channel model's nameColumn, and drops
 * those that give no valid name. Every refill happens between beginResetModel and endResetModel.
 * Nothing is listed until the scan model is set and showGroup names a group, because ready() needs
 * both models and a group row of zero or more. A reset of the scan model forgets the group, while
 * name edits in the channel table are patched into matching items in place.
 */
#include "channels/_ListScanChannelModel.h"

#include "channels/_ScanChannelModel.h"

#include <QListView>
#include <QMessageBox>

_ListScanChannelModel::_ListScanChannelModel(QWidget *owner, QObject *parent)
    : MyBaseAbstractModel(parent)
    , owner(owner)
{
}

// Only column 0 of the top level exists; any other column, a row out of range or a valid parent
// gives an invalid index.
QModelIndex _ListScanChannelModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex _ListScanChannelModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int _ListScanChannelModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items.size());
}

int _ListScanChannelModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant _ListScanChannelModel::data(const QModelIndex &index, int role) const
{
    if (index.column() != 0 || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ScanMemberItem &item = items[size_t(index.row())];
    // Rows show 1-based, so channel row 4 named "Base" reads "5: Base".
    return QStringLiteral("%1: %2").arg(item.channelRow + 1).arg(item.name);
}

bool _ListScanChannelModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QVariant _ListScanChannelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int sections = orientation == Qt::Horizontal ? columnCount() : rowCount();
    // Sections are checked against the column count horizontally and the row count vertically; the
    // base class supplies the text for those in range.
    if (role != Qt::DisplayRole || section < 0 || section >= sections)
        return QVariant();
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool _ListScanChannelModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool _ListScanChannelModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

Qt::ItemFlags _ListScanChannelModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemFlags(kReadOnlyRowFlags) : Qt::NoItemFlags;
}

void _ListScanChannelModel::setupComboEditor(const QModelIndex &, QComboBox *) const {}
void _ListScanChannelModel::setupSpinEditor(const QModelIndex &, QSpinBox *) const {}
void _ListScanChannelModel::setupDoubleSpinEditor(const QModelIndex &, QDoubleSpinBox *) const {}
void _ListScanChannelModel::setupLineEditor(const QModelIndex &, QLineEdit *) const {}

bool _ListScanChannelModel::useLineEditor(const QModelIndex &) const
{
    return true;
}

bool _ListScanChannelModel::checkEditValue(const QModelIndex &, const QVariant &, int) const
{
    return false;
}

void _ListScanChannelModel::validateAll() {}
void _ListScanChannelModel::updateReferenceLists() {}

void _ListScanChannelModel::attachView(QListView *view)
{
    if (view)
        view->setModel(this);
}

bool _ListScanChannelModel::ready() const
{
    // groupRow is -1 until showGroup sets it, and becomes -1 again after reset_state_group.
    return channelModel && scanChannelModel && groupRow >= 0;
}

std::vector<uchar> _ListScanChannelModel::members() const
{
    const QSharedPointer<ScanChannelRecord> group = scanChannelModel->sourceRecord(groupRow);
    // A null record for the group row gives an empty member list.
    return group ? group->channels : std::vector<uchar>();
}

QVariant _ListScanChannelModel::channelName(int channelRow) const
{
    return channelModel->data(channelModel->index(channelRow, nameColumn), Qt::DisplayRole);
}

std::vector<_ListScanChannelModel::ScanMemberItem> _ListScanChannelModel::collectItems() const
{
    std::vector<ScanMemberItem> listed;
    if (!ready())
        return listed;
    for (uchar member : members()) {
        const QVariant name = channelName(member);
        // A member whose name lookup is an invalid QVariant is skipped, so an item's row can
        // differ from the member's position in the group.
        if (name.isValid())
            listed.push_back({int(member), name.toString()});
    }
    return listed;
}

void _ListScanChannelModel::setScanChannelModel(_ScanChannelModel *model)
{
    // Filled inside the reset, so views see the members that are listed.
    beginResetModel();
    items.clear();
    if (scanChannelModel) {
        // The old model's connections are dropped first, so a replaced model's reset no longer
        // clears this list.
        disconnect(scanChannelModel, SIGNAL(destroyed()), this, SLOT(destroy_model_scan_channel()));
        disconnect(scanChannelModel, SIGNAL(modelReset()), this, SLOT(reset_state_group()));
    }
    scanChannelModel = model;
    if (scanChannelModel) {
        connect(scanChannelModel, SIGNAL(destroyed()), this, SLOT(destroy_model_scan_channel()));
        // A reset of the scan table invalidates groupRow, so reset_state_group forgets the shown
        // group.
        connect(scanChannelModel, SIGNAL(modelReset()), this, SLOT(reset_state_group()));
    }
    items = collectItems();
    endResetModel();
}

void _ListScanChannelModel::showGroup(MyBaseAbstractModel *newChannelModel, int newGroupRow, int newNameColumn)
{
    // Showing the same table, group and column again returns without a reset.
    if (newChannelModel == channelModel && newGroupRow == groupRow && newNameColumn == nameColumn)
        return;
    beginResetModel();
    items.clear();
    if (channelModel) {
        disconnect(channelModel, SIGNAL(destroyed()), this, SLOT(destroy_model_channel()));
        disconnect(channelModel, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), this,
                   SLOT(model_channel_change(QModelIndex,QModelIndex,QVector<int>)));
    }
    channelModel = newChannelModel;
    if (channelModel) {
        connect(channelModel, SIGNAL(destroyed()), this, SLOT(destroy_model_channel()));
        // Name edits arrive through dataChanged and are merged by model_channel_change without a
        // reset.
        connect(channelModel, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), this,
                SLOT(model_channel_change(QModelIndex,QModelIndex,QVector<int>)));
    }
    groupRow = newGroupRow;
    nameColumn = newNameColumn;
    items = collectItems();
    endResetModel();
}

void _ListScanChannelModel::clearItems()
{
    beginResetModel();
    items.clear();
    endResetModel();
}

void _ListScanChannelModel::fillItems()
{
    beginResetModel();
    items = collectItems();
    endResetModel();
}

void _ListScanChannelModel::refreshItems()
{
    if (!ready())
        return;
    // Members the channel table lacks are not listed: compare with what would be listed.
    std::vector<ScanMemberItem> wanted = collectItems();
    // Items are compared by row and name in order; only a difference resets the list.
    bool same = wanted.size() == items.size();
    for (size_t i = 0; same && i < items.size(); ++i)
        same = wanted[i].channelRow == items[i].channelRow && wanted[i].name == items[i].name;
    if (same)
        return;
    beginResetModel();
    items.swap(wanted);
    endResetModel();
}

void _ListScanChannelModel::addMember(int channelRow)
{
    if (!ready())
        return;
    const QVariant name = channelName(channelRow);
    // An unnamed channel is refused with a warning before the scan model is asked.
    if (!name.isValid() || name.toString().isEmpty()) {
        QMessageBox::warning(owner, QStringLiteral("Добавление канала"),
                             QStringLiteral("Отсутствует название добавляемого канала"), QMessageBox::Ok);
        return;
    }
    const QModelIndex idx = scanChannelModel->index(groupRow, ScanChannelRecord::ColChannels);
    // RawValueRole is the add request: the scan model's check warns and returns false for a
    // duplicate or a full group, and then setData is not reached.
    if (scanChannelModel->checkEditValue(idx, QVariant(channelRow), RawValueRole))
        scanChannelModel->setData(idx, QVariant(channelRow), RawValueRole);
}

void _ListScanChannelModel::removeMember(int itemRow)
{
    if (!ready() || itemRow < 0 || itemRow >= int(items.size()))
        return;
    // The list row is mapped to a channel row through items, because skipped members make the two
    // differ; ListTextRole is the removal request, accepted only when the group holds that
    // channel.
    const QVariant v(items[size_t(itemRow)].channelRow);
    const QModelIndex idx = scanChannelModel->index(groupRow, ScanChannelRecord::ColChannels);
    if (scanChannelModel->checkEditValue(idx, v, ListTextRole))
        scanChannelModel->setData(idx, v, ListTextRole);
}

void _ListScanChannelModel::destroy_model_scan_channel()
{
    scanChannelModel.clear();
}

void _ListScanChannelModel::destroy_model_channel()
{
    channelModel.clear();
}

void _ListScanChannelModel::model_channel_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                 const QVector<int> &)
{
    // Only ranges that start at the name column are taken; each item whose channel row lies inside
    // the range gets the new name and a dataChanged for its own cell.
    if (!channelModel || !topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != nameColumn)
        return;
    for (size_t i = 0; i < items.size(); ++i) {
        ScanMemberItem &item = items[i];
        if (item.channelRow < topLeft.row() || item.channelRow > bottomRight.row())
            continue;
        item.name = channelName(item.channelRow).toString();
        const QModelIndex cell = index(int(i), 0);
        emit dataChanged(cell, cell);
    }
}

void _ListScanChannelModel::reset_state_group()
{
    beginResetModel();
    items.clear();
    // With groupRow at -1, ready() stays false until showGroup names a group again.
    groupRow = -1;
    endResetModel();
}
