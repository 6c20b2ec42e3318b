#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QString>
#include <QVariant>

class QLineEdit;
class _TextMessagesModel;

// One prepared text message.
struct TextMessageRecord {
    static constexpr int kMaxLength = 500; // UTF-16 code units, as block 13 holds them

    _TextMessagesModel *model = nullptr;
    int flags = kEditableRowFlags;
    QString text;

    TextMessageRecord(_TextMessagesModel *model, int flags) : model(model), flags(flags) {}
    TextMessageRecord(const TextMessageRecord &source, int flags)
        : model(source.model), flags(flags), text(source.text) {}

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const TextMessageRecord &other, int column);
    // A text longer than the station holds is cut.
    void validate();
    void setupLineEdit(int column, QLineEdit *edit) const;

    // The first kMaxLength code units, never half of a surrogate pair.
    static QString capped(const QString &text);
};
