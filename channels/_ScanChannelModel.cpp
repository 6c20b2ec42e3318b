/*
 * Holds the scan groups, each an analog or digital kind plus a list of channel row bytes, and
 * converts them to and from the configuration area. In the table only the kind can be edited.
 * Members are added and removed through setData on the channel column, which checkEditValue gates
 * by role: RawValueRole to add and ListTextRole to remove. Two RowReferences follow the digital
 * and analog channel tables and renumber members only in groups of the matching kind.
 */
#include "channels/_ScanChannelModel.h"

#include "channels/_CurrentScanChannel.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

_ScanChannelModel::_ScanChannelModel(QWidget *owner, QObject *parent)
    : ListModel<ScanChannelRecord>(owner, kGroups, parent, kReadOnlyRowFlags)
{
    typeList = QStringList{QStringLiteral("Аналоговый"), QStringLiteral("Цифровой")};
    addColumn(QStringLiteral("Тип группы"), 0, Qt::AlignLeft | Qt::AlignVCenter, QByteArray(), &typeDelegate);
    addColumn(QStringLiteral("Количество\nканалов"), 0, Qt::AlignRight | Qt::AlignVCenter, QByteArray());
    defaultRow = RowPointer::create(this, defaultFlags);
}

Qt::ItemFlags _ScanChannelModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the kind is edited in the table; members come through the panel.
    if (inTable(index) && index.column() == ScanChannelRecord::ColType)
        return Qt::ItemFlags(kEditableRowFlags);
    return ListModel<ScanChannelRecord>::flags(index);
}

void _ScanChannelModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    if (inTable(index) && editor && index.column() == ScanChannelRecord::ColType)
        editor->addItems(typeList);
}

bool _ScanChannelModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    if (!inTable(index))
        return false;
    if (index.column() == ScanChannelRecord::ColType)
        return true;
    const ScanChannelRecord &group = *rows[size_t(index.row())];
    const uchar member = uchar(value.toInt());
    if (role == RawValueRole) {
        // A duplicate is named as such even in a full group.
        if (group.hasMember(member)) {
            warn(QStringLiteral("Канал уже добавлен в группу"), QStringLiteral("Добавление канала"));
            return false;
        }
        // A group already holding kMembers entries refuses another one.
        if (int(group.channels.size()) >= ScanChannelRecord::kMembers) {
            warn(QStringLiteral("Достигнуто максимальное количество каналов сканирования"));
            return false;
        }
        return true;
    }
    if (role == ListTextRole)
        return group.hasMember(member);
    return false;
}

bool _ScanChannelModel::deleteEmptyGroups()
{
    bool removed = false;
    int row = 0;
    // row is not advanced after a removal, because the next group has moved into its place; with
    // groups A, empty, empty, B, a single removal takes rows 1 to 2 and the scan resumes at B, now
    // row 1.
    while (row < rowCount()) {
        if (!rows[size_t(row)]->channels.empty()) {
            ++row;
            continue;
        }
        int last = row;
        while (last + 1 < rowCount() && rows[size_t(last + 1)]->channels.empty())
            ++last;
        beginRemoveRows(QModelIndex(), row, last);
        rows.erase(rows.begin() + row, rows.begin() + last + 1);
        endRemoveRows();
        removed = true;
    }
    return removed;
}

RowReference *_ScanChannelModel::followChannels(quint8 kind)
{
    return new RowReference(this, {ScanChannelRecord::ColChannels}, [this, kind](int row, const RowShift &shift) {
        ScanChannelRecord &group = *rows[size_t(row)];
        // Groups of the other kind keep their bytes, since their members name rows of the other
        // table.
        return group.isDigital() == (kind == ScanChannelRecord::Digital) && shift.applyMembers(group.channels);
    });
}

void _ScanChannelModel::setDigitalChannelModel(MyBaseAbstractModel *model)
{
    // Created on first link, then only retargeted on later calls.
    if (!digitalChannels)
        digitalChannels = followChannels(ScanChannelRecord::Digital);
    digitalChannels->follow(model);
}

void _ScanChannelModel::setAnalogChannelModel(MyBaseAbstractModel *model)
{
    if (!analogChannels)
        analogChannels = followChannels(ScanChannelRecord::Analog);
    analogChannels->follow(model);
}

void _ScanChannelModel::attachView(QTableView *view)
{
    if (!view)
        return;
    view->setModel(this);
    // Row heights are fixed, and the kind column gets the combo delegate, which is given this
    // model first.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    typeDelegate.setModel(this);
    view->setItemDelegateForColumn(ScanChannelRecord::ColType, &typeDelegate);
}

void _ScanChannelModel::attachPanel(QSharedPointer<_CurrentScanChannel> &panel)
{
    if (panel)
        panel->attachModel(this);
}

void _ScanChannelModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.scanChannel);
}

void _ScanChannelModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.scanChannel);
}

void _ScanChannelModel::loadFromConfig(const ScanChannelArea &area)
{
    loadRows(area.count, [&](int i) {
        const ScanChannelArea::Entry &e = area.entries[size_t(i)];
        RowPointer group = RowPointer::create(this, defaultFlags);
        // An oversized count keeps only the first kMembers bytes of the entry.
        const int members = qBound(0, int(e.count), ScanChannelRecord::kMembers);
        // A group without members is an empty analog group, whatever its kind.
        if (members > 0) {
            group->type = e.type;
            group->channels.assign(e.channels.begin(), e.channels.begin() + members);
        }
        return group;
    });
}

void _ScanChannelModel::storeToConfig(ScanChannelArea &area) const
{
    // area.count is set from storeRows, which fills entry i for each stored group.
    area.count = storeRows([&](int i, const ScanChannelRecord &group) {
        ScanChannelArea::Entry &e = area.entries[size_t(i)];
        // Any kind other than digital is stored as 0.
        e.type = group.isDigital() ? 1 : 0;
        const int members = std::min(int(group.channels.size()), ScanChannelRecord::kMembers);
        e.count = members;
        // Bytes behind the members keep what the area held.
        std::copy(group.channels.begin(), group.channels.begin() + members, e.channels.begin());
    });
}
