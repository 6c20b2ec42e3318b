#pragma once

#include "contacts/ContactRef.h"
#include "editing/MyBaseAbstractModel.h"

#include <QVariant>

class QComboBox;
class _FastClickActionModel;

// One one-touch action: what a programmed key starts, whom it calls and which message it sends.
struct FastClickActionRecord {
    enum Column { ColumnType, ColumnContact, ColumnMessage, ColumnCount };
    enum Type : quint8 { VoiceCall = 0, EmergencyCall = 1, TextMessage = 2 };
    static constexpr quint8 kNoMessage = 255;

    _FastClickActionModel *model = nullptr; // its lists name the choices
    int flags = kEditableRowFlags;
    quint8 type = VoiceCall;
    ContactRef contact;               // none: row 255
    quint8 message = kNoMessage;      // 0-based row of the text messages

    FastClickActionRecord(_FastClickActionModel *model, int flags) : model(model), flags(flags) {}
    FastClickActionRecord(const FastClickActionRecord &source, int flags)
        : model(source.model), flags(flags), type(source.type), contact(source.contact), message(source.message) {}

    // Roles 0 and 2 the choice's text, 257 its index in the column's list.
    QVariant columnData(int column, int role) const;
    // Roles 0 and 2: the column's choice index (the type, the call-target index, the message index).
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const FastClickActionRecord &other, int column);
    // After a load: type, contact and message into the current lists.
    void validate();
    // Appends the column's list to a combo.
    void setupCombo(int column, QComboBox *combo) const;

    static bool usesMessage(quint8 type) { return type == TextMessage; }
};
