#pragma once

#include <QtGlobal>

// The 16-bit value of a programmable-button setting: high byte the kind, low byte the 0-based
// row of the table the kind refers to (for a built-in function, its number). 0 is "Откл.".
using ButtonFunctionCode = quint16;

enum class ButtonFunctionKind : quint8 {
    BuiltIn = 0,
    CallSignal = 1,
    CallSignalA = 2,
    CallSignalB = 3,
    Contact = 4,
    Tier3Contact = 5,
    OneTouchAction = 6,
};

namespace ButtonFunction {
constexpr quint8 kNoRow = 0xFF;
constexpr ButtonFunctionCode kOff = 0;

ButtonFunctionKind kind(ButtonFunctionCode code);
quint8 row(ButtonFunctionCode code);
ButtonFunctionCode make(ButtonFunctionKind kind, quint8 row);
} // namespace ButtonFunction
