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
    combo->clear();
    combo->addItems(list->texts());
}

ChoiceListModel *QChoiceComboBox::choiceList() const
{
    return qobject_cast<ChoiceListModel *>(model());
}

QSize QChoiceComboBox::sizeHint() const
{
    return takesTheList(preferred) ? listHintOf(preferred) : QComboBox::sizeHint();
}

QSize QChoiceComboBox::minimumSizeHint() const
{
    // With no minimum contents length QComboBox measures both alike.
    return takesTheList(minimum) ? listHintOf(minimum) : QComboBox::minimumSizeHint();
}

bool QChoiceComboBox::takesTheList(Hint &kept) const
{
    if (kept.inBase || !measuresTheList()) {
        kept.inBase = true;
        return false;
    }
    return true;
}

QSize QChoiceComboBox::listHintOf(Hint &kept) const
{
    if (!kept.list.isValid())
        kept.list = listHint();
    return kept.list.expandedTo(QApplication::globalStrut());
}

void QChoiceComboBox::changeEvent(QEvent *event)
{
    // QComboBox measures again after these: the preferred size after a font or style change,
    // the minimum only after a style change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        preferred = Hint();
    if (event->type() == QEvent::StyleChange)
        minimum = Hint();
    QComboBox::changeEvent(event);
}

void QChoiceComboBox::showEvent(QShowEvent *event)
{
    if (!shownOnce && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
        preferred = Hint();
    shownOnce = true;
    QComboBox::showEvent(event);
}

bool QChoiceComboBox::measuresTheList() const
{
    // The one way these combos are set up: a whole non-empty list of texts, sized to contents.
    const ChoiceListModel *list = choiceList();
    return list && list->rowCount() > 0 && sizeAdjustPolicy() == AdjustToContentsOnFirstShow &&
           minimumContentsLength() == 0 && modelColumn() == 0 && !rootModelIndex().isValid();
}

QSize QChoiceComboBox::listHint() const
{
    // As QComboBox computes it for entries without icons.
    const QSize text(choiceList()->widestTextWidth(this), qMax(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}
