/*
 * Builds the Tier III contact form and keeps its address editor in step with the type of the
 * working record. The address column is bound through addressBinding. Its setter writes the value
 * into both the line edit and the IPCtrl, and its getter reads from the IPCtrl when the combo
 * shows Ip4 and from the line edit otherwise. showAddressEditor puts the record's mask on the line
 * edit, can reload the address, and shows exactly one of the two editors. It runs when a row is
 * shown, when the type column is refreshed, and when the user picks a type. formReset goes back to
 * showing the line edit alone.
 */
#include "contacts/_CurrentExtendetContact.h"

#include "editing/IPCtrl.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

_CurrentExtendetContact::_CurrentExtendetContact(QWidget *owner, QGroupBox *box)
    : ListPanel<ExtendetContactRecord>(owner, box, QStringLiteral("Контакт № "), ExtendetContactRecord::ColumnName)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(new QLabel(QStringLiteral("Название:"), box));
    nameEdit = new QLineEdit(box);
    layout->addWidget(nameEdit);
    layout->addWidget(new QLabel(QStringLiteral("Тип:"), box));
    typeCombo = new QChoiceComboBox(box);
    layout->addWidget(typeCombo);
    layout->addWidget(new QLabel(QStringLiteral("Адрес:"), box));
    auto *addressRow = new QHBoxLayout;
    addressRow->setSpacing(0);
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressEdit = new QLineEdit(box);
    addressIp = new IPCtrl(box);
    addressRow->addWidget(addressEdit);
    addressRow->addWidget(addressIp);
    layout->addLayout(addressRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(-1, 0, -1, -1);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *apply = new QPushButton(QStringLiteral("Применить"), box);
    buttonRow->addWidget(apply);
    layout->addLayout(buttonRow);

    // activated fires only on a user's choice, so a binding that sets the combo's index does not
    // reach the type slot.
    connect(typeCombo, SIGNAL(activated(int)), this, SLOT(on_comboExtendetContactType_activated(int)));
    setApplyButton(apply, SLOT(on_btnSetValuesExtendetContact_clicked()));
}

ColumnBinding _CurrentExtendetContact::addressBinding()
{
    // The IPCtrl always gets the raw text, and for Ip6 the line edit gets the expanded form. Both
    // parts test the combo's index, not the record, so the combo must already show the record's
    // type when the address is written or read.
    return ColumnBinding::custom(
        addressEdit,
        [this](QWidget *, const QVariant &value) {
            const QString text = value.toString();
            addressIp->setText(text);
            const bool ip6 = typeCombo->currentIndex() == ExtendetContactRecord::Ip6;
            addressEdit->setText(ip6 ? ExtendetContactRecord::expandedIp6(text) : text);
        },
        [this](QWidget *) -> QVariant {
            return typeCombo->currentIndex() == ExtendetContactRecord::Ip4 ? addressIp->text() : addressEdit->text();
        });
}

void _CurrentExtendetContact::showAddressEditor(bool withText)
{
    // Without a working record there is no type or mask, so the editors stay as formReset left
    // them.
    if (!working)
        return;
    const int column = ExtendetContactRecord::ColumnAddress;
    // A new mask reformats the text the editor holds: the address goes in after it.
    working->setupAddressEditor(column, addressEdit);
    const ColumnBinding *b = binding(column);
    // With withText false the line edit keeps whatever text the new mask left it. columnRefreshed
    // relies on this, since the address column arrives on its own.
    if (withText && b && b->bound() && b->setter)
        b->setter(addressEdit, working->columnData(column, RawValueRole));
    // The record's Qt::ItemIsEnabled flag decides whether both editors are enabled. The type alone
    // decides which editor is visible.
    const bool enabled = working->flags & Qt::ItemIsEnabled;
    const bool lineEditor = working->usesLineEditor(column);
    addressEdit->setEnabled(enabled);
    addressEdit->setVisible(lineEditor);
    addressIp->setEnabled(enabled);
    addressIp->setVisible(!lineEditor);
}

void _CurrentExtendetContact::rowShown()
{
    showAddressEditor(true);
}

void _CurrentExtendetContact::formReset()
{
    addressEdit->setVisible(true);
    addressIp->setEnabled(false);
    addressIp->setVisible(false);
}

void _CurrentExtendetContact::columnRefreshed(int column)
{
    // A type changed in the table switches the editor; the address follows with its own column.
    if (column == ExtendetContactRecord::ColumnType)
        showAddressEditor(false);
}

void _CurrentExtendetContact::destroy_model_extendet_contact()
{
    destroy_model();
}

void _CurrentExtendetContact::on_comboExtendetContactType_activated(int index)
{
    // This skips the case with no model, no shown row or no working record, a negative index, and
    // picking the type already held. In that last case the address is not reloaded.
    if (!model || currentRow < 0 || !working || index < 0 || index == working->type)
        return;
    // The stored address goes through the new type's editor; what the user typed as the name stays.
    working->type = quint8(index);
    showAddressEditor(true);
}

void _CurrentExtendetContact::on_btnSetValuesExtendetContact_clicked()
{
    applyEdits();
}
