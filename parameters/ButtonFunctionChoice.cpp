/*
 * Puts kOff before every other code and orders the rest by text; two kOff entries compare equal.
 */
#include "parameters/ButtonFunctionChoice.h"

bool buttonChoiceLess(const ButtonFunctionChoice &a, const ButtonFunctionChoice &b)
{
    const bool aOff = a.code == ButtonFunction::kOff;
    const bool bOff = b.code == ButtonFunction::kOff;
    if (aOff || bOff)
        return aOff && !bOff;
    return a.text < b.text;
}
