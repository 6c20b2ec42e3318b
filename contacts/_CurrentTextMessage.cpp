/*
 * Builds the text-message detail form: one line edit limited to TextMessageRecord::kMaxLength and
 * an apply button, both disabled at the start. Row handling is left to ListPanel with no name
 * column. After each display, rowShown and columnRefreshed put the cursor back at position 0.
 */
#include "contacts/_CurrentTextMessage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

_CurrentTextMessage::_CurrentTextMessage(QWidget *owner, QGroupBox *box)
    // No name column: the text is stored exactly as typed, blanks included.
    : ListPanel<TextMessageRecord>(owner, box, QStringLiteral("Текстовое сообщение № "), -1)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    lblMessage = new QLabel(QStringLiteral("Сообщение:"), box);
    layout->addWidget(lblMessage);
    edtMessage = new QLineEdit(box);
    edtMessage->setMaxLength(TextMessageRecord::kMaxLength);
    // The edit and the apply button both start disabled, before any row is shown.
    edtMessage->setEnabled(false);
    layout->addWidget(edtMessage);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(-1, 0, -1, -1); // the style's margins but at the top
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnSetMessage = new QPushButton(QStringLiteral("Применить"), box);
    btnSetMessage->setEnabled(false);
    buttons->addWidget(btnSetMessage);
    layout->addLayout(buttons);
    setApplyButton(btnSetMessage, SLOT(on_btnSetMessage_clicked()));
}

void _CurrentTextMessage::destroy_model_text_message()
{
    destroy_model();
}

void _CurrentTextMessage::on_btnSetMessage_clicked()
{
    applyEdits();
}

void _CurrentTextMessage::rowShown()
{
    // QLineEdit::setText leaves the cursor at the end of the text. Moving it to 0 scrolls a long
    // message back to its first characters.
    edtMessage->setCursorPosition(0);
}

void _CurrentTextMessage::columnRefreshed(int)
{
    edtMessage->setCursorPosition(0);
}
