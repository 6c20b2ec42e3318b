/*
 * Table model for the Tier III contacts. It has three columns with their own delegates, loads from
 * and stores to ExtendetContactsArea, and sets up editors by asking each row for its address mask
 * and editor kind. A type edit in setData normalizes the row's address and reports a change that
 * spans from the type to the address, so views and the panel redraw both. attachPanel binds a
 * _CurrentExtendetContact, fills its type combo, gives its address edit the default row's mask and
 * then resets the panel.
 */
#include "contacts/_ExtendetContactsModel.h"

#include "contacts/_CurrentExtendetContact.h"
#include "core/RadioConfig.h"

#include <QComboBox>
#include <QLineEdit>

_ExtendetContactsModel::_ExtendetContactsModel(QWidget *owner, QObject *parent)
    : ListModel<ExtendetContactRecord>(owner, ExtendetContactsArea::kCapacity, parent)
{
    addColumn(QStringLiteral("Название"), 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name", &nameDelegate);
    addColumn(QStringLiteral("Тип"), 70, Qt::AlignRight | Qt::AlignVCenter, "Column_Type", &typeDelegate);
    // Wide enough for the longest forms, 44 digits or eight IPv6 groups.
    addColumn(QStringLiteral("Адрес"), kAddressWidth, Qt::AlignRight | Qt::AlignVCenter, "Column_Address",
              &addressDelegate);
    // The default row provides the mask that attachPanel puts on the panel's address edit before
    // any row is shown.
    defaultRow = RowPointer::create(this, defaultFlags);
}

bool _ExtendetContactsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only type edits on rows inside the table take the path below. Everything else goes to the
    // base.
    if (!inTable(index) || index.column() != ExtendetContactRecord::ColumnType)
        return ListModel::setData(index, value, role);
    ExtendetContactRecord &row = *rows[size_t(index.row())];
    const quint8 before = row.type;
    if (!row.setColumn(index.column(), value, role))
        return false;
    // Picking the same type reports only the type cell and leaves the address as it was.
    if (row.type == before) {
        emit dataChanged(index, index);
        return true;
    }
    row.normalizeAddress();
    // The address changed with the type: the view and the panel show both.
    emit dataChanged(index, this->index(index.row(), ExtendetContactRecord::ColumnAddress));
    return true;
}

void _ExtendetContactsModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    // The position in this list is the stored type number. The panel compares combo indices with
    // Ip4 and Ip6 in the same way.
    if (editor && index.column() == ExtendetContactRecord::ColumnType)
        editor->addItems(typeList);
}

void _ExtendetContactsModel::setupLineEditor(const QModelIndex &index, QLineEdit *editor) const
{
    // Rows outside the table get no address setup.
    if (inTable(index))
        rows[size_t(index.row())]->setupAddressEditor(index.column(), editor);
}

bool _ExtendetContactsModel::useLineEditor(const QModelIndex &index) const
{
    // For an index outside the table, the answer is the line editor.
    return !inTable(index) || rows[size_t(index.row())]->usesLineEditor(index.column());
}

bool _ExtendetContactsModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(role);
    // Every edit goes through checkName, which receives the empty-name and duplicate-name messages
    // and the name column.
    return checkName(index, value.toString(), QStringLiteral("Название контакта не может быть пустым"),
                     QStringLiteral("Название контакта уже существует"), ExtendetContactRecord::ColumnName);
}

void _ExtendetContactsModel::loadFromConfig(const ExtendetContactsArea &area)
{
    // Values as stored; validateAll brings them into range and form after the whole load.
    loadRows(area.count, [&](int i) {
        const ExtendetContactsArea::Entry &e = area.entries[size_t(i)];
        auto row = RowPointer::create(this, defaultFlags);
        row->name = e.name;
        row->type = e.type;
        row->address = e.address;
        return row;
    });
}

void _ExtendetContactsModel::storeToConfig(ExtendetContactsArea &area) const
{
    // storeRows hands each record with its position, and its return value becomes the stored
    // count.
    area.count = storeRows([&](int i, const ExtendetContactRecord &r) {
        area.entries[size_t(i)] = {r.name, r.type, r.address};
    });
}

void _ExtendetContactsModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.extendetContacts);
}

void _ExtendetContactsModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.extendetContacts);
}

void _ExtendetContactsModel::attachPanel(QSharedPointer<_CurrentExtendetContact> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this, SLOT(destroy_model_extendet_contact()));
    panel->setBindings({ColumnBinding::lineEdit(panel->nameEdit), ColumnBinding::comboBox(panel->typeCombo),
                        panel->addressBinding()});
    // The panel's name edit gets the same length limit as the table's name column, and its type
    // combo the same list.
    panel->nameEdit->setMaxLength(kNameLength);
    panel->typeCombo->addItems(typeList);
    defaultRow->setupAddressEditor(ExtendetContactRecord::ColumnAddress, panel->addressEdit);
    panel->reset_state();
}

void _ExtendetContactsModel::ClearSelect()
{
    // This acts only when the slot is reached through a signal from a QLineEdit. For example, a
    // 3-character selection shrinks to the first character, while a 1-character selection stays as
    // it is.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->selectedText().size() >= 2)
        edit->setSelection(0, 1);
}
