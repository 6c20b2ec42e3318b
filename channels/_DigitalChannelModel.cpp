/*
 * Table model of digital channels, one DigitalChannelRecord per row, with the fourteen columns set
 * up in the constructor. Edits to the mode and to the two frequencies go through the record's
 * rules and announce every cell those rules changed, so the form beside the table can follow.
 * Three RowReference helpers watch the address book, the extended contacts and the receive groups.
 * They rewrite stored references when rows there are inserted or removed and rebuild the choice
 * lists used by the combos. loadFromConfig and storeToConfig convert between the rows and the
 * configuration area.
 */
#include "channels/_DigitalChannelModel.h"

#include "channels/_CurrentDigitalChannel.h"
#include "contacts/ContactRef.h"
#include "contacts/_ContactsModel.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>

namespace {
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kCenter = Qt::AlignCenter;
} // namespace

_DigitalChannelModel::_DigitalChannelModel(QWidget *owner, QObject *parent)
    : ListModel<DigitalChannelRecord>(owner, DigitalChannelArea::kCapacity, parent)
{
    addColumn(QStringLiteral("Название канала"), 300, kLeft, "Column_Name", &nameDelegate);
    addColumn(QStringLiteral("Режим"), 100, kCenter, "Column_Regim", &regimDelegate);
    addColumn(QStringLiteral("№ слота"), 100, kCenter, "Column_Slot", &slotDelegate);
    addColumn(QStringLiteral("Цветовой\nкод"), 100, kRight, "Column_Colour", &colourDelegate);
    addColumn(QStringLiteral("Частота\nприема"), 150, kRight, "Column_ChannelReceiv", &receivDelegate);
    addColumn(QStringLiteral("Частота\nпередачи"), 150, kRight, "Column_ChannelTransmit", &transmitDelegate);
    addColumn(QStringLiteral("Уровень\nмощности"), 100, kRight, "Column_Power", &powerDelegate);
    addColumn(QStringLiteral("Уровень\nRSSI"), 100, kRight, "Column_RSSI", &rssiDelegate);
    addColumn(QStringLiteral("GPS"), 80, kCenter, "Column_GPS", &gpsDelegate);
    addColumn(QStringLiteral("Акселе-\nрометр"), 80, kCenter, "Column_Acs", &acsDelegate);
    addColumn(QStringLiteral("Вызываемый\nабонент"), 300, kLeft, "Column_CallAbonnent", &callAbonnentDelegate);
    addColumn(QStringLiteral("№ группы\nопрашиваемых\nадресов"), 150, kRight, "Column_ReceivGroup",
              &receivGroupDelegate);
    addColumn(QStringLiteral("Посылка\nинформации\nоб абоненте"), 80, kCenter, "Column_SendInfo", &sendInfoDelegate);
    addColumn(QStringLiteral("Период\nпосылки инф.\nоб абоненте"), 100, kRight, "Column_TimeSendInfoAbonnent",
              &timeSendInfoDelegate);
    // defaultRow holds the values for a new row, built with the same flags as every loaded row.
    defaultRow = RowPointer::create(this, defaultFlags);
}

Qt::ItemFlags _DigitalChannelModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells outside the table get the default flags; table rows take per-column flags from their
    // own record.
    if (!inTable(index))
        return Qt::ItemFlags(defaultFlags);
    return Qt::ItemFlags(rows[size_t(index.row())]->itemFlags(index.column()));
}

void _DigitalChannelModel::emitChanged(int row, const std::vector<int> &changed)
{
    // One dataChanged per cell, since the changed columns need not be adjacent.
    for (int column : changed) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
}

bool _DigitalChannelModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int column = index.column();
    // Only the mode and the two frequency columns have rules. Other columns, other roles and cells
    // outside the table go to the base setData.
    const bool ruled = column == DchRegim || column == DchReceiv || column == DchTransmit;
    if (!inTable(index) || !ruled || (role != Qt::DisplayRole && role != Qt::EditRole))
        return ListModel<DigitalChannelRecord>::setData(index, value, role);
    DigitalChannelRecord &row = *rows[size_t(index.row())];
    // A copy of the values before the edit, compared at the end to find every column the rules
    // touched.
    const DigitalChannelValues before = row;
    if (column == DchRegim) {
        // The value is first parsed in a copy, reusing setColumn's conversion. The mode rules then
        // run on the real row with the new mode, and only afterwards is the mode stored.
        DigitalChannelRecord edited(row);
        edited.setColumn(DchRegim, value, role);
        row.applyModeChange(edited.regim, true);
        row.regim = edited.regim;
    } else {
        DigitalChannelRecord edited(row);
        edited.setColumn(column, value, role);
        // The frequency number comes from the copy, after setColumn's conversion of the edited
        // value.
        const quint16 frequency = column == DchReceiv ? edited.channelReceiv : edited.channelTransmit;
        // The warning came with the edit check; here tx follows rx or moves off it.
        row.applyFrequencyRule(column, frequency);
        // The number is stored and separateFrequencies runs last, so the changed-column scan below
        // sees its result.
        row.setColumn(column, frequency, role);
        row.separateFrequencies();
    }
    // The edited cell first, then every cell the mode's rules changed, so a panel showing the
    // row takes them over.
    emit dataChanged(index, index);
    std::vector<int> others = row.changedColumns(before);
    // The edited cell was already signalled, so it is removed from the list of others.
    others.erase(std::remove(others.begin(), others.end(), column), others.end());
    emitChanged(index.row(), others);
    return true;
}

void _DigitalChannelModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    // The row's record fills the editor for its column; for cells outside the table, or a null
    // editor, the editor stays as it was created.
    if (inTable(index) && editor)
        rows[size_t(index.row())]->setupCombo(index.column(), editor);
}

void _DigitalChannelModel::setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const
{
    if (inTable(index) && editor)
        rows[size_t(index.row())]->setupSpin(index.column(), editor);
}

bool _DigitalChannelModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    if (!inTable(index))
        return false;
    const int column = index.column();
    // Names are refused when empty or already used, with the matching message.
    if (column == DchName)
        return checkName(index, value.toString(), QStringLiteral("Название канала не может быть пустым"),
                         QStringLiteral("Название канала уже существует"));
    if (column == DchReceiv || column == DchTransmit) {
        // Equal frequencies are not refused: the warning says they are corrected.
        DigitalChannelRecord probe(*rows[size_t(index.row())]);
        probe.setColumn(column, value, role == RawValueRole ? int(Qt::EditRole) : role);
        probe.checkFrequencyRule(column, column == DchReceiv ? probe.channelReceiv : probe.channelTransmit);
    }
    // Every other column, and any frequency value, passes.
    return true;
}

void _DigitalChannelModel::rebuildContactLists()
{
    // The contact list begins with "Откл.", then the address book's entries; tier3ContactList
    // appends the extended contacts. For example, two contacts and one extended contact give lists
    // of three, one and four entries.
    contactList = QStringList{QStringLiteral("Откл.")};
    if (contacts)
        contactList << contacts->choiceTexts();
    extendetContactList = extendetContacts ? extendetContacts->choiceTexts() : QStringList();
    tier3ContactList = contactList + extendetContactList;
}

void _DigitalChannelModel::rebuildGroupList()
{
    receivGroupList = QStringList{QStringLiteral("Откл.")};
    // Labels are "Откл." followed by 1..N for N receive groups, so three groups give Откл., 1, 2,
    // 3; a missing model gives only "Откл.".
    const int groups = receivGroups ? receivGroups->tableRows() : 0;
    for (int g = 1; g <= groups; ++g)
        receivGroupList << QString::number(g);
}

void _DigitalChannelModel::updateReferenceLists()
{
    rebuildContactLists();
    rebuildGroupList();
}

void _DigitalChannelModel::signalColumn(int column, const std::vector<int> &renumbered)
{
    // A mode that does not use the column may keep its reference ("ОСР" keeps its group):
    // a panel showing such a row must take the new number, or its Apply writes the old one back.
    for (int r = 0; r < rowCount(); ++r) {
        // binary_search needs renumbered to be sorted. A row is signalled when its reference was
        // renumbered or when its mode uses the column.
        if (std::binary_search(renumbered.begin(), renumbered.end(), r)
            || DigitalChannelValues::modeUsesColumn(rows[size_t(r)]->regim, column)) {
            const QModelIndex cell = index(r, column);
            emit dataChanged(cell, cell);
        }
    }
}

void _DigitalChannelModel::setContactsModel(_ContactsModel *model)
{
    if (!contacts) {
        // The helper is created once and afterwards only follows another model, so the connections
        // below are made a single time. Its callback rewrites one row's contact reference after
        // address-book rows are inserted or removed, and reports whether that reference changed.
        contacts = new RowReference(this, {}, [this](int row, const RowShift &shift) {
            ContactRef ref(rows[size_t(row)]->callAbonnent);
            const bool changed = shift.kind == RowShift::Inserted
                ? ref.rowsInserted(ContactRef::Contacts, shift.start, shift.end)
                : ref.rowsRemoved(ContactRef::Contacts, shift.start, shift.end);
            rows[size_t(row)]->callAbonnent = ref.value();
            return changed;
        });
        // The lists are taken again from the address book, never patched past their end.
        connect(contacts, &RowReference::shifted, this, [this] {
            rebuildContactLists();
            signalColumn(DchCallAbonnent, contacts->changedRows());
        });
        // The column is signalled only when the combined list really differs, so edits that leave
        // the texts unchanged cause no repaint.
        connect(contacts, &RowReference::tableChanged, this, [this] {
            const QStringList before = tier3ContactList;
            rebuildContactLists();
            if (tier3ContactList != before)
                signalColumn(DchCallAbonnent);
        });
    }
    contacts->follow(model);
}

void _DigitalChannelModel::setExtendetContactsModel(_ExtendetContactsModel *model)
{
    if (!extendetContacts) {
        // Same as for the address book, but for references into the extended contacts table.
        extendetContacts = new RowReference(this, {}, [this](int row, const RowShift &shift) {
            ContactRef ref(rows[size_t(row)]->callAbonnent);
            const bool changed = shift.kind == RowShift::Inserted
                ? ref.rowsInserted(ContactRef::ExtendetContacts, shift.start, shift.end)
                : ref.rowsRemoved(ContactRef::ExtendetContacts, shift.start, shift.end);
            rows[size_t(row)]->callAbonnent = ref.value();
            return changed;
        });
        connect(extendetContacts, &RowReference::shifted, this, [this] {
            rebuildContactLists();
            signalColumn(DchCallAbonnent, extendetContacts->changedRows());
        });
        connect(extendetContacts, &RowReference::tableChanged, this, [this] {
            const QStringList before = tier3ContactList;
            rebuildContactLists();
            if (tier3ContactList != before)
                signalColumn(DchCallAbonnent);
        });
    }
    extendetContacts->follow(model);
}

void _DigitalChannelModel::setReceivGroupsModel(_ReceivGroupsModel *model)
{
    if (!receivGroups) {
        receivGroups = new RowReference(this, {}, [this](int row, const RowShift &shift) {
            // RowShift::apply adjusts the stored group number for the shift, with kNoGroup given
            // as the no-group value.
            return shift.apply(rows[size_t(row)]->receivGroup, DigitalChannelValues::kNoGroup);
        });
        // The labels are positions: only the number of groups changes them.
        connect(receivGroups, &RowReference::shifted, this, [this] {
            rebuildGroupList();
            signalColumn(DchReceivGroup, receivGroups->changedRows());
        });
    }
    receivGroups->follow(model);
}

void _DigitalChannelModel::attachPanel(QSharedPointer<_CurrentDigitalChannel> &panel)
{
    if (panel)
        panel->attachModel(this);
}

void _DigitalChannelModel::applyRecord(int row, const RowPointer &record)
{
    // Out-of-range rows and null records are ignored.
    if (row < 0 || row >= rowCount() || !record)
        return;
    // A received frequency that breaks the rule sets the transmit frequency to the shifted value
    // derived from it before the record is stored.
    if (!record->checkFrequencyRule(DchReceiv, record->channelReceiv))
        record->channelTransmit = DigitalChannelValues::shiftedTransmit(record->channelReceiv);
    ListModel<DigitalChannelRecord>::applyRecord(row, record);
}

void _DigitalChannelModel::loadFromRecord(const RadioConfig &config)
{
    // The band comes from the hardware info, beside the channel area.
    loadFromConfig(config.digitalChannel, config.hardwareInfo.band);
}

void _DigitalChannelModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.digitalChannel);
}

void _DigitalChannelModel::loadFromConfig(const DigitalChannelArea &area, quint8 newBand)
{
    band = newBand;
    loadRows(area.count, [&](int i) {
        const DigitalChannelArea::Entry &e = area.entries[size_t(i)];
        RowPointer row = RowPointer::create(this, defaultFlags);
        row->name = e.name;
        row->regim = e.regim;
        row->slot = e.slot;
        row->colour = e.colour;
        // Grid numbers from 1; a 0 wraps past the list and validation brings it to the first entry.
        row->channelReceiv = quint16(e.channelReceiv - 1);
        row->channelTransmit = quint16(e.channelTransmit - 1);
        row->power = e.power;
        row->rssi = e.rssi;
        // The stored table kind and index are combined into the row's single callAbonnent value;
        // storeToConfig splits it again with table() and row().
        row->callAbonnent = ContactRef(e.callAbonnentKind, e.callAbonnentIndex).value();
        row->receivGroup = e.receivGroup;
        row->gps = e.gps;
        row->acs = e.acs;
        row->sendInfo = e.sendInfo;
        row->timeSendInfoAbonnent = e.timeSendInfoAbonnent;
        return row;
    });
}

void _DigitalChannelModel::storeToConfig(DigitalChannelArea &area) const
{
    // storeRows returns the number of rows written, which becomes the area's count.
    area.count = storeRows([&](int i, const DigitalChannelRecord &row) {
        DigitalChannelArea::Entry &e = area.entries[size_t(i)];
        e.name = row.name;
        e.regim = row.regim;
        e.slot = row.slot;
        e.colour = row.colour;
        // Back to numbering from 1, so a row value of 0 is written as 1.
        e.channelReceiv = quint16(row.channelReceiv + 1);
        e.channelTransmit = quint16(row.channelTransmit + 1);
        e.power = row.power;
        e.rssi = row.rssi;
        const ContactRef ref(row.callAbonnent);
        e.callAbonnentKind = ref.table();
        e.callAbonnentIndex = ref.row();
        e.receivGroup = row.receivGroup;
        e.gps = row.gps;
        e.acs = row.acs;
        e.sendInfo = row.sendInfo;
        e.timeSendInfoAbonnent = row.timeSendInfoAbonnent;
    });
}
