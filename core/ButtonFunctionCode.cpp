/*
 * Splits a button code into its kind and row and joins them back, so Contact with row 2 gives
 * 0x0402.
 */
#include "core/ButtonFunctionCode.h"

ButtonFunctionKind ButtonFunction::kind(ButtonFunctionCode code)
{
    return ButtonFunctionKind(code >> 8);
}

quint8 ButtonFunction::row(ButtonFunctionCode code)
{
    return quint8(code & 0xFF);
}

ButtonFunctionCode ButtonFunction::make(ButtonFunctionKind kind, quint8 row)
{
    return ButtonFunctionCode(quint8(kind) << 8 | row);
}
