#pragma once

#include "editing/QChoiceComboBox.h"

// A button's choice box: as wide as the choice it shows, so a long contact entry is never cut
// (the page scrolls instead), and its list as wide as its longest entry.
class ButtonChoiceCombo : public QChoiceComboBox
{
    Q_OBJECT

public:
    explicit ButtonChoiceCombo(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

private:
    QSize sizeForText(const QString &text) const;
};
