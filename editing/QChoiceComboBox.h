#pragma once

#include <QComboBox>

class ChoiceListModel;

// The program's choice combo. A long list comes as a shared model whose widest entry is
// measured once per font, instead of every entry on every size request. A font given before
// the popup exists does not build the popup (QComboBox builds it only to hand it the font; a
// popup made later takes the font from the combo). The size hints come out as QComboBox's,
// and are kept and dropped at the same moments.
class QChoiceComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit QChoiceComboBox(QWidget *parent = nullptr);

    // Shows the list: the current index becomes 0 (or -1 for an empty list).
    void setChoiceList(ChoiceListModel *list);
    ChoiceListModel *choiceList() const;
    // Replaces what any combo offers by the list: a QChoiceComboBox shows the shared model,
    // another combo gets items of its own. The current index becomes 0.
    static void showChoices(QComboBox *combo, ChoiceListModel *list);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The hint QComboBox gives for entries of the given text width, without icons.
    QSize hintForTextWidth(int width, bool withIcon = false) const;

private:
    // Who answers a hint until QComboBox drops its own: QComboBox, or this combo.
    enum class Source { Unasked, Base, Own };
    struct Hint {
        Source source = Source::Unasked;
        QSize value; // this combo's answer, while valid
    };
    QSize hint(Hint &kept, bool preferredSize) const;
    bool plainSetUp() const;
    bool hasPopup() const;
    QSize measured() const;

    mutable Hint preferred;
    mutable Hint minimum;
    bool shownOnce = false;
};
