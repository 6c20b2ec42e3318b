/*
 * Moves a stored code's row to follow rows inserted into or removed from a referenced table. Off
 * codes, built-in codes and kinds not followed stay untouched. Kinds is a bitmask with one bit per
 * kind.
 */
#include "parameters/ButtonCodeRenumber.h"

ButtonCodeRenumber::Kinds::Kinds(std::initializer_list<ButtonFunctionKind> kinds)
{
    // Each kind sets the bit at its enum value.
    for (ButtonFunctionKind k : kinds)
        bits |= 1u << unsigned(k);
}

bool ButtonCodeRenumber::apply(ButtonFunctionCode &code, const Kinds &kinds, const RowShift &shift)
{
    const ButtonFunctionKind kind = ButtonFunction::kind(code);
    if (code == ButtonFunction::kOff || kind == ButtonFunctionKind::BuiltIn || !kinds.contains(kind))
        return false;
    const int row = ButtonFunction::row(code);
    if (shift.end < shift.start || row < shift.start)
        return false;
    const int count = shift.end - shift.start + 1;
    int moved = -1;
    // Inserting rows 2..4 (count 3) moves row 5 to 8. Removing 2..4 moves row 5 to 2 and leaves
    // row 3 at -1, which turns the code off.
    if (shift.kind == RowShift::Inserted)
        moved = row + count;
    else if (row > shift.end)
        moved = row - count;
    // A row that went, or that a byte can no longer name, leaves the button off.
    code = moved >= 0 && moved < ButtonFunction::kNoRow ? ButtonFunction::make(kind, quint8(moved))
                                                       : ButtonFunction::kOff;
    return true;
}
