#pragma once

#include "editing/ColumnBinding.h"

class QObject;

// One entry of a parameter panel's binding table: a ColumnBinding (setter, getter, editor)
// with what the single-record panels add. The setter and getter close over the auxiliary
// editor where they need it.
struct PanelBinding : ColumnBinding
{
    // A second editor of the column: a check box standing for the value 0, or an editor that
    // is no widget (QIntervalTime, a layout). It is enabled and disabled with the column.
    QObject *auxWidget = nullptr;
    // A combo box whose list is cleared and filled again from the model before each setter.
    bool refillList = false;
    // A spin box whose range is set again from the model before each setter.
    bool rerangeSpin = false;

    PanelBinding() = default;
    PanelBinding(ColumnBinding binding) : ColumnBinding(std::move(binding)) {}

    bool bound() const { return widget != nullptr || auxWidget != nullptr; }
    void setWidgetEnabled(bool on) const;
    void setAuxEnabled(bool on) const;

    PanelBinding &withAux(QObject *aux)
    {
        auxWidget = aux;
        return *this;
    }
    PanelBinding &refilled()
    {
        refillList = true;
        return *this;
    }
    PanelBinding &reranged()
    {
        rerangeSpin = true;
        return *this;
    }
};
