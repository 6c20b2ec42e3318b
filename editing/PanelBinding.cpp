#include "editing/PanelBinding.h"

#include "editing/QIntervalTime.h"

#include <QWidget>

void PanelBinding::setWidgetEnabled(bool on) const
{
    if (widget)
        widget->setEnabled(on);
}

void PanelBinding::setAuxEnabled(bool on) const
{
    // The interval editor is a layout: its own setEnabled reaches its spin boxes.
    if (auto *interval = qobject_cast<QIntervalTime *>(auxWidget))
        interval->setEnabled(on);
    else if (auto *aux = qobject_cast<QWidget *>(auxWidget))
        aux->setEnabled(on);
}
