#pragma once

#include <QString>
#include <QValidator>

// Accepts a text only when the pattern matches all of it; never Intermediate.
class QTextValidator : public QValidator
{
    Q_OBJECT

public:
    explicit QTextValidator(QObject *parent = nullptr);

    void setPattern(const QString &newPattern) { pattern = newPattern; }
    QString getPattern() const { return pattern; }

    State validate(QString &input, int &pos) const override;

private:
    QString pattern;
};
