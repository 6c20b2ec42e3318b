#pragma once

#include <QLineEdit>

class QComboBox;

// DCS code field (three octal digits); its companion combo lists the standard codes.
class QLineEditDCS : public QLineEdit
{
    Q_OBJECT

public:
    explicit QLineEditDCS(QWidget *parent = nullptr);

    void setComboBox(QComboBox *newCombo);
    QComboBox *comboBox() const { return combo; }

public slots:
    void on_edtdcs_textChanged(const QString &text);
    void on_combodcs_currentIndexChanged(const QString &text);

private:
    QComboBox *combo = nullptr;
};
