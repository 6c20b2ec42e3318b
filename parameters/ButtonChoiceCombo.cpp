/*
 * Sizes a choice box to the text it currently shows, not to its widest entry, and widens only the
 * popup list to the widest entry. Every width goes through sizeForText, so the style adds the
 * frame and arrow around the text.
 */
#include "parameters/ButtonChoiceCombo.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

ButtonChoiceCombo::ButtonChoiceCombo(QWidget *parent) : QChoiceComboBox(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A new selection changes sizeHint, so the layout must be told to ask again.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { updateGeometry(); });
}

QSize ButtonChoiceCombo::sizeForText(const QString &text) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    // Never narrower than the shortest entry, "Откл.", with room to spare.
    const int width = qMax(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QLatin1Char('x')) * 12);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, metrics.height()), this);
}

QSize ButtonChoiceCombo::sizeHint() const
{
    // The height QComboBox gives, which does not depend on the entries' widths.
    return QSize(sizeForText(currentText()).width(), hintForTextWidth(0).height());
}

// The minimum equals the hint, so a layout cannot squeeze the box below the text it shows.
QSize ButtonChoiceCombo::minimumSizeHint() const
{
    return sizeHint();
}

void ButtonChoiceCombo::showPopup()
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, sizeForText(itemText(i)).width());
    // The popup is measured with the same rule as the box, so no entry in the list is cut.
    view()->setMinimumWidth(widest);
    QComboBox::showPopup();
}
