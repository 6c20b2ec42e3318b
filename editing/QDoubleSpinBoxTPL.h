#pragma once

#include <QDoubleSpinBox>

class QComboBox;

// PL tone field; its companion combo lists the standard two-character PL codes.
class QDoubleSpinBoxTPL : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit QDoubleSpinBoxTPL(QWidget *parent = nullptr);

    void setComboBox(QComboBox *newCombo);
    QComboBox *comboBox() const { return combo; }

public slots:
    void on_spintpl_valueChanged(double value);
    void on_combotpl_currentIndexChanged(int index);

private:
    QComboBox *combo = nullptr;
};
