#pragma once

#include <QComboBox>

class ChoiceListModel;

// A combo showing a shared choice list. Its size hints take the list's widest entry, measured
// once per font, instead of measuring every entry as QComboBox does; the hints come out the
// same, and are kept and dropped at the same moments as QComboBox keeps and drops its own.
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

private:
    // One of the two hints: what QComboBox holds from before the list came, else the list's.
    struct Hint {
        QSize list;          // measured from the list, while valid
        bool inBase = false; // QComboBox holds a hint it measured itself
    };
    bool takesTheList(Hint &kept) const;
    QSize listHintOf(Hint &kept) const;
    bool measuresTheList() const;
    QSize listHint() const;

    mutable Hint preferred;
    mutable Hint minimum;
    bool shownOnce = false;
};
