#pragma once

#include "core/ButtonFunctionCode.h"

#include <QString>

// One entry of a button choice list: what the combo box shows and the code it stores.
struct ButtonFunctionChoice
{
    QString text;
    ButtonFunctionCode code = ButtonFunction::kOff;

    bool operator==(const ButtonFunctionChoice &o) const { return text == o.text && code == o.code; }
};

// "Откл." first, the rest by text (UTF-16 code units). A strict weak ordering: sorted with a
// stable sort, entries with equal texts keep their row order.
bool buttonChoiceLess(const ButtonFunctionChoice &a, const ButtonFunctionChoice &b);
