/*
 * Answers a combo's size hints either from QComboBox or from its own cached measure, with the
 * source chosen separately for each hint at its first request. hint reads and fills the two
 * caches. changeEvent and showEvent drop the caches at the moments QComboBox drops its own.
 * measured and hintForTextWidth size the widest entry the way QComboBox does.
 */
#include "editing/QChoiceComboBox.h"

#include "editing/ChoiceListModel.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

QChoiceComboBox::QChoiceComboBox(QWidget *parent) : QComboBox(parent) {}

void QChoiceComboBox::setChoiceList(ChoiceListModel *list)
{
    setModel(list);
    // An empty list leaves no current entry; updateGeometry makes layouts ask for the hints again.
    setCurrentIndex(list->rowCount() > 0 ? 0 : -1);
    updateGeometry();
}

void QChoiceComboBox::showChoices(QComboBox *combo, ChoiceListModel *list)
{
    if (!combo)
        return;
    if (auto *choices = qobject_cast<QChoiceComboBox *>(combo)) {
        choices->setChoiceList(list);
        return;
    }
    // A plain QComboBox gets copies of the texts, not the shared model.
    combo->clear();
    combo->addItems(list->texts());
}

ChoiceListModel *QChoiceComboBox::choiceList() const
{
    return qobject_cast<ChoiceListModel *>(model());
}

QSize QChoiceComboBox::sizeHint() const
{
    return hint(preferred, true);
}

QSize QChoiceComboBox::minimumSizeHint() const
{
    return hint(minimum, false);
}

QSize QChoiceComboBox::hint(Hint &kept, bool preferredSize) const
{
    // A long list is measured here; short ones by QComboBox itself, unless its hint went stale.
    if (kept.source == Source::Unasked)
        kept.source = plainSetUp() && choiceList() && choiceList()->rowCount() > 0 ? Source::Own : Source::Base;
    // The source is fixed at the first request: Own only for a plain set-up with a non-empty
    // choice list. Any set-up that is no longer plain gets QComboBox's answer.
    if (kept.source == Source::Base || !plainSetUp())
        return preferredSize ? QComboBox::sizeHint() : QComboBox::minimumSizeHint();
    // An invalid value means the size was not yet measured, or an event dropped it.
    if (!kept.value.isValid())
        kept.value = measured();
    return kept.value.expandedTo(QApplication::globalStrut());
}

void QChoiceComboBox::changeEvent(QEvent *event)
{
    // QComboBox measures again after these: the preferred size after a font or style change,
    // the minimum only after a style change.
    switch (event->type()) {
    case QEvent::FontChange:
        if (!hasPopup() && plainSetUp()) {
            // QComboBox's own hint now stays as it was: this combo answers until it is dropped.
            preferred = Hint{Source::Own, QSize()};
            QWidget::changeEvent(event);
            return;
        }
        preferred = Hint();
        break;
    case QEvent::StyleChange:
        preferred = Hint();
        minimum = Hint();
        break;
    default:
        break;
    }
    QComboBox::changeEvent(event);
}

void QChoiceComboBox::showEvent(QShowEvent *event)
{
    // A combo sized on first show gets its preferred hint measured again at that show.
    if (!shownOnce && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
        preferred = Hint();
    shownOnce = true;
    QComboBox::showEvent(event);
}

bool QChoiceComboBox::plainSetUp() const
{
    // The one way the program sets up its combos: texts, not editable, sized to contents.
    return sizeAdjustPolicy() == AdjustToContentsOnFirstShow && minimumContentsLength() == 0 && !isEditable() &&
           modelColumn() == 0 && !rootModelIndex().isValid() && placeholderText().isEmpty();
}

bool QChoiceComboBox::hasPopup() const
{
    // The popup container is a private Qt class, found by its class name among the children.
    for (const QObject *child : children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

QSize QChoiceComboBox::measured() const
{
    // As QComboBox measures its entries.
    if (const ChoiceListModel *list = choiceList(); list && list->rowCount() > 0)
        return hintForTextWidth(list->widestTextWidth(this));
    const QFontMetrics metrics = fontMetrics();
    if (count() == 0)
        return hintForTextWidth(7 * metrics.horizontalAdvance(QLatin1Char('x')));
    int width = 0;
    bool withIcon = false;
    for (int i = 0; i < count(); ++i) {
        const bool icon = !itemIcon(i).isNull();
        withIcon |= icon;
        width = qMax(width, metrics.boundingRect(itemText(i)).width() + (icon ? iconSize().width() + 4 : 0));
    }
    return hintForTextWidth(width, withIcon);
}

QSize QChoiceComboBox::hintForTextWidth(int width, bool withIcon) const
{
    // Text height is the font height rounded up, at least 14, plus 2; the style then grows this
    // text box into the whole combo size.
    QSize text(width, qMax(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2);
    if (withIcon)
        text.setHeight(qMax(text.height(), iconSize().height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}
