/*
 * Implements the IPv4 editor as four line edits in a frame, each validated to 0..255 without
 * leading zeros. The frame filters their key and focus events to move between octets. A queued
 * self-signal lets slotTextChanged look at a field after the key has been applied to it. Reading
 * and writing go through parseOctet and joinOctets, so both always yield a full dotted quad, even
 * from partial input.
 */
#include "editing/IPCtrl.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

#include <algorithm>

namespace {

// One octet as the user wrote it; anything that is not a number counts 0.
int parseOctet(QString part)
{
    // Blanks are dropped before parsing, so " 1 2" reads as 12.
    part.remove(QLatin1Char(' '));
    bool ok = false;
    const qlonglong value = part.toLongLong(&ok);
    // Numbers outside 0..255 are clamped: "300" reads as 255 and "-5" as 0.
    if (ok)
        return static_cast<int>(qBound<qlonglong>(0, value, 255));
    // Too many digits for a number are still far above 255.
    if (!part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); }))
        return 255;
    return 0;
}

std::array<int, IPCtrl::kOctets> parseAddress(const QString &address)
{
    // Empty parts are kept so positions stay aligned: "10..3" gives octets 10, 0, 3, 0.
    const QStringList parts = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    std::array<int, IPCtrl::kOctets> octets{};
    for (int i = 0; i < IPCtrl::kOctets; ++i)
        octets[i] = i < parts.size() ? parseOctet(parts.at(i)) : 0;
    return octets;
}

QString joinOctets(const std::array<int, IPCtrl::kOctets> &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

} // namespace

IPCtrl::IPCtrl(QWidget *parent)
    : QFrame(parent)
{
    // A queued connection needs its argument type known to the meta-type system, and
    // signalTextChanged passes a QLineEdit pointer.
    qRegisterMetaType<QLineEdit *>("QLineEdit*");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->setSpacing(0);

    // Accepts 7, 42, 199 or 255 but not 256 or 07; an empty field remains possible while typing.
    const QRegularExpression octetPattern(
        QStringLiteral("^(0|[1-9]|[1-9][0-9]|1[0-9][0-9]|2([0-4][0-9]|5[0-5]))$"));
    for (int i = 0; i < kOctets; ++i) {
        auto *field = new QLineEdit(this);
        fields.at(i) = field;
        field->installEventFilter(this);
        layout->addWidget(field, 1);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        QFont font = field->font();
        font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
        font.setFixedPitch(true);
        field->setFont(font);
        field->setValidator(new QRegularExpressionValidator(octetPattern, field));
        if (i < kOctets - 1)
            layout->addWidget(new QLabel(QStringLiteral("."), this), 0);
    }

    // Focus given to the editor (an item view opening it) lands in the first octet.
    setFocusProxy(fields.at(0));

    // Queued, so the slot runs after the key press the filter let through has changed the field's
    // text.
    connect(this, &IPCtrl::signalTextChanged, this, &IPCtrl::slotTextChanged, Qt::QueuedConnection);
}

QString IPCtrl::text() const
{
    std::array<int, kOctets> octets{};
    for (int i = 0; i < kOctets; ++i)
        octets[i] = parseOctet(fields.at(i)->text());
    return joinOctets(octets);
}

void IPCtrl::setText(const QString &address)
{
    const std::array<int, kOctets> octets = parseAddress(address);
    for (int i = 0; i < kOctets; ++i)
        fields.at(i)->setText(QString::number(octets[i]));
}

QString IPCtrl::normalizeAddress(const QString &address)
{
    return joinOctets(parseAddress(address));
}

int IPCtrl::fieldIndex(const QObject *watched) const
{
    for (int i = 0; i < kOctets; ++i) {
        if (fields.at(i) == watched)
            return i;
    }
    return -1;
}

bool IPCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // Events of objects other than the four fields go to the base filter unchanged.
    const int i = fieldIndex(watched);
    if (i < 0)
        return QFrame::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress)
        return handleKey(i, static_cast<QKeyEvent *>(event));

    if (event->type() == QEvent::FocusOut) {
        auto *focusEvent = dynamic_cast<QFocusEvent *>(event);
        if (!focusEvent)
            return QFrame::eventFilter(watched, event);
        QLineEdit *field = fields.at(i);
        if (field->text().isEmpty())
            field->setText(QStringLiteral("0"));
        // Whoever watches the whole editor (an item view's delegate) must see the focus leave.
        QCoreApplication::postEvent(this, new QFocusEvent(focusEvent->type(), focusEvent->reason()));
        // Returning false lets the field itself still receive its focus-out.
        return false;
    }
    return QFrame::eventFilter(watched, event);
}

bool IPCtrl::handleKey(int i, QKeyEvent *event)
{
    QLineEdit *field = fields.at(i);
    switch (event->key()) {
    case Qt::Key_0:
        // No valid octet goes on after a leading 0, so a 0 typed into an empty field or one
        // holding just "0" fixes the octet at 0 and moves to the next field.
        if (field->text().isEmpty() || field->text() == QLatin1String("0")) {
            field->setText(QStringLiteral("0"));
            focusNextOctet(i);
        }
        emit signalTextChanged(field);
        return false;
    case Qt::Key_Period:
    case Qt::Key_Comma:
    // Separators only move focus; the key still reaches the field, whose validator refuses it as a
    // character.
    case Qt::Key_Space:
        focusNextOctet(i);
        return false;
    case Qt::Key_Right:
        // Right leaves the field only when the cursor sits after its last digit.
        if (field->text().isEmpty() || field->cursorPosition() == field->text().size())
            focusNextOctet(i);
        return false;
    case Qt::Key_Left:
        if (field->cursorPosition() == 0)
            focusPrevOctet(i);
        return false;
    case Qt::Key_Backspace:
        // An empty field has nothing to delete, so Backspace is consumed and only moves to the
        // previous field, with the cursor at its end.
        if (field->text().isEmpty()) {
            focusPrevOctet(i);
            return true;
        }
        if (field->cursorPosition() == 0)
            focusPrevOctet(i);
        return false;
    default:
        // Any other key, digits included, queues a look at the field once the key has been
        // applied.
        emit signalTextChanged(field);
        return false;
    }
}

void IPCtrl::focusNextOctet(int i)
{
    // The last field has no next one, so separators typed there do nothing.
    if (i >= kOctets - 1)
        return;
    QLineEdit *next = fields.at(i + 1);
    next->setFocus(Qt::OtherFocusReason);
    next->setCursorPosition(0);
    // Selecting everything lets the next digit typed replace the old octet.
    next->selectAll();
}

void IPCtrl::focusPrevOctet(int i)
{
    if (i <= 0)
        return;
    QLineEdit *prev = fields.at(i - 1);
    prev->setFocus(Qt::OtherFocusReason);
    prev->setCursorPosition(prev->text().size());
}

void IPCtrl::slotTextChanged(QLineEdit *field)
{
    const int i = fieldIndex(field);
    // The last octet never advances on its own.
    if (i < 0 || i >= kOctets - 1)
        return;
    const QString text = field->text();
    // A field moves on after three digits with the cursor at the end, or when it holds just "0":
    // typing 1, 9, 2 in the first field moves focus to the second.
    if ((text.size() == 3 && field->cursorPosition() == text.size()) || text == QLatin1String("0")) {
        QLineEdit *next = fields.at(i + 1);
        next->setFocus(Qt::OtherFocusReason);
        next->selectAll();
    }
}
