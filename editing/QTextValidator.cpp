/*
 * A validator that matches the whole input against a settable regular expression.
 */
#include "editing/QTextValidator.h"

#include <QRegularExpression>

QTextValidator::QTextValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State QTextValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    // Anchoring makes partial matches fail.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(input).hasMatch() ? Acceptable : Invalid;
}
