/*
 * Holds one message text in its single column, limits its length in the editor and on load, and
 * cuts long texts without splitting a surrogate pair.
 */
#include "contacts/TextMessageRecord.h"

#include <QLineEdit>

QVariant TextMessageRecord::columnData(int column, int role) const
{
    if (column != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == RawValueRole)
        return text;
    return QVariant();
}

bool TextMessageRecord::setColumn(int column, const QVariant &value, int role)
{
    if (column != 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    text = value.toString();
    return true;
}

void TextMessageRecord::copyColumn(const TextMessageRecord &other, int column)
{
    if (column == 0)
        text = other.text;
}

void TextMessageRecord::validate()
{
    text = capped(text);
}

void TextMessageRecord::setupLineEdit(int column, QLineEdit *edit) const
{
    // Limits typing to the same 500 that capped applies on load.
    if (column == 0 && edit)
        edit->setMaxLength(kMaxLength);
}

QString TextMessageRecord::capped(const QString &text)
{
    if (text.size() <= kMaxLength)
        return text;
    int n = kMaxLength;
    // A character outside the BMP takes two units: keep it whole or not at all.
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}
