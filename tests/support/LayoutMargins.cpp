/*
 * Reports layout margins as comparable text, read either from a fresh layout on a throwaway widget
 * or from an existing row moved onto a probe widget.
 */
#include "support/LayoutMargins.h"

#include <QHBoxLayout>
#include <QWidget>

QString marginsText(const QMargins &m)
{
    return QStringLiteral("%1, %2, %3, %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

QString onAWidget(const QMargins &given)
{
    QWidget widget;
    auto *layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(given);
    return marginsText(layout->contentsMargins());
}

QString givenMargins(QLayout *row, QWidget *probe)
{
    // The row is detached from its outer layout first so the probe can take it.
    if (auto *outer = qobject_cast<QLayout *>(row->parent()))
        outer->removeItem(row);
    row->setParent(nullptr);
    probe->setLayout(row);
    return marginsText(row->contentsMargins());
}
