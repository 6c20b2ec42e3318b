#pragma once

#include <QFrame>
#include <array>

class QLineEdit;

// IPv4 address editor: four octet fields with dots between them, typed like an address
// on a keyboard (digits, then a dot, comma or blank to move on; arrows and Backspace cross
// the field borders).
class IPCtrl : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kOctets = 4;

    explicit IPCtrl(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &address);
    // Canonical dotted quad of any text: blanks removed, missing octets 0, octets above 255
    // kept at 255, parts after the fourth ignored.
    static QString normalizeAddress(const QString &address);

    QLineEdit *octetField(int i) const { return fields.at(i); }

    bool eventFilter(QObject *watched, QEvent *event) override;

    void focusNextOctet(int i);
    void focusPrevOctet(int i);

    // Runs through a queued connection, after the key press has reached the field.
    void slotTextChanged(QLineEdit *field);

signals:
    void signalTextChanged(QLineEdit *pEdit);

private:
    int fieldIndex(const QObject *watched) const;
    bool handleKey(int i, QKeyEvent *event);

    std::array<QLineEdit *, kOctets> fields{};
};
