/*
 * Maps one one-touch action to three combo columns whose choices come from the owning model's
 * lists: the action type, the call target and the text message. Display and edit roles give a
 * choice's text, the raw role its index, and edits arrive as indices that setColumn turns back
 * into a type, a ContactRef looked up by the model, or a message row. validate checks loaded
 * values against the current lists.
 */
#include "contacts/FastClickActionRecord.h"

#include "contacts/_FastClickActionModel.h"

#include <QComboBox>

QVariant FastClickActionRecord::columnData(int column, int role) const
{
    const bool asText = role == Qt::DisplayRole || role == Qt::EditRole;
    if (!asText && role != RawValueRole)
        return QVariant();
    int choice = 0;
    QStringList list;
    switch (column) {
    case ColumnType:
        choice = type < model->typeList.size() ? type : 0;
        list = model->typeList;
        break;
    case ColumnContact:
        choice = model->contactIndex(contact);
        list = model->callTargetList();
        break;
    case ColumnMessage:
        // Message row m is list index m+1, index 0 being the off entry; e.g. message 0 shows index
        // 1, and a row past the list shows index 0.
        choice = message != kNoMessage && message + 1 < model->messageList().size() ? message + 1 : 0;
        list = model->messageList();
        break;
    default:
        return QVariant();
    }
    return asText ? QVariant(list.value(choice)) : QVariant(choice);
}

bool FastClickActionRecord::setColumn(int column, const QVariant &value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    bool ok = false;
    const uint number = value.toUInt(&ok);
    switch (column) {
    case ColumnType:
        // Text that is not a number resets to a voice call; a number is kept unchecked until
        // validate.
        type = ok ? quint8(number) : quint8(VoiceCall);
        return true;
    case ColumnContact:
        // Only the low 16 bits go to the model's lookup; a non-number clears the contact.
        contact = ok ? model->contactAt(int(number & 0xFFFF)) : ContactRef();
        return true;
    case ColumnMessage:
        // Index 0 is "Откл.", and so is anything that is no index.
        message = ok && quint8(number) != 0 ? quint8(quint8(number) - 1) : kNoMessage;
        return true;
    default:
        return false;
    }
}

void FastClickActionRecord::copyColumn(const FastClickActionRecord &other, int column)
{
    switch (column) {
    case ColumnType: type = other.type; break;
    case ColumnContact: contact = other.contact; break;
    case ColumnMessage: message = other.message; break;
    default: break;
    }
}

void FastClickActionRecord::validate()
{
    if (type > TextMessage)
        type = VoiceCall;
    if (!contact.isNone() && !model->listsContact(contact))
        contact = ContactRef();
    // The same index rule as columnData: message row m needs list index m+1 to exist.
    if (message != kNoMessage && message + 1 >= model->messageList().size())
        message = kNoMessage;
    // Only text-message actions keep a message, so a voice or emergency action always loads with
    // none.
    if (!usesMessage(type))
        message = kNoMessage;
}

void FastClickActionRecord::setupCombo(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    switch (column) {
    case ColumnType: combo->addItems(model->typeList); break;
    case ColumnContact: combo->addItems(model->callTargetList()); break;
    case ColumnMessage: combo->addItems(model->messageList()); break;
    default: break;
    }
}
