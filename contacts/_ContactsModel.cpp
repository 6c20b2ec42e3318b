/*
 * Builds the contact table: three columns with their delegates, editors limited to the type list
 * and the DMR ID range, a name check, copying rows between the table and the config's contacts
 * area, and wiring of a current-contact panel. Loading makes rows from the stored values as they
 * are; storing writes each row back and takes the area's count from storeRows.
 */
#include "contacts/_ContactsModel.h"

#include "contacts/_CurrentContact.h"
#include "core/RadioConfig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

_ContactsModel::_ContactsModel(QWidget *owner, QObject *parent)
    : ListModel<ContactRecord>(owner, ContactsArea::kCapacity, parent)
{
    addColumn(QStringLiteral("Название"), 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name", &nameDelegate);
    addColumn(QStringLiteral("Тип"), 170, Qt::AlignRight | Qt::AlignVCenter, "Column_Type", &typeDelegate);
    addColumn(QStringLiteral("Идентификатор\nDMR"), 150, Qt::AlignRight | Qt::AlignVCenter, "Column_DMR_ID",
              &dmrIdDelegate);
    defaultRow = RowPointer::create(this, defaultFlags);
}

void _ContactsModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    if (editor && index.column() == ContactRecord::ColumnType)
        editor->addItems(typeList);
}

void _ContactsModel::setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const
{
    if (editor && index.column() == ContactRecord::ColumnDmrId)
        editor->setRange(0, int(ContactRecord::kMaxDmrId));
}

bool _ContactsModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(role);
    // The role is ignored; checkName decides, given the name column and the messages for an empty
    // and a repeated name.
    return checkName(index, value.toString(), QStringLiteral("Название контакта не может быть пустым"),
                     QStringLiteral("Название контакта уже существует"), ContactRecord::ColumnName);
}

void _ContactsModel::loadFromConfig(const ContactsArea &area)
{
    // Values as stored; validateAll brings them into range after the whole load.
    loadRows(area.count, [&](int i) {
        const ContactsArea::Entry &e = area.entries[size_t(i)];
        auto row = RowPointer::create(this, defaultFlags);
        row->name = e.name;
        row->type = e.type;
        row->dmrId = e.dmrId;
        return row;
    });
}

void _ContactsModel::storeToConfig(ContactsArea &area) const
{
    // The lambda fills one entry per stored row, and the area's count is the value storeRows
    // returns.
    area.count = storeRows([&](int i, const ContactRecord &r) {
        ContactsArea::Entry &e = area.entries[size_t(i)];
        e.name = r.name;
        e.type = r.type;
        e.dmrId = r.dmrId;
    });
}

void _ContactsModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.contacts);
}

void _ContactsModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.contacts);
}

void _ContactsModel::attachPanel(QSharedPointer<_CurrentContact> &panel)
{
    if (!panel)
        return;
    // The bindings follow the column order name, type, DMR ID.
    panel->bindModel(this, SLOT(destroy_model_contact()));
    panel->setBindings({ColumnBinding::lineEdit(panel->nameEdit), ColumnBinding::comboBox(panel->typeCombo),
                        ColumnBinding::spinBox(panel->dmrIdSpin)});
    // The panel's limits match the table's (name length, type list, DMR ID range); reset_state
    // comes after the widgets are set up.
    panel->nameEdit->setMaxLength(kNameLength);
    panel->typeCombo->addItems(typeList);
    panel->dmrIdSpin->setRange(0, int(ContactRecord::kMaxDmrId));
    panel->reset_state();
}
