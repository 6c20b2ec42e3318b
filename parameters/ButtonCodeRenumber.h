#pragma once

#include "core/ButtonFunctionCode.h"
#include "editing/RowReference.h"

#include <initializer_list>

// Keeps stored button codes pointing at the same rows when rows of a referenced table are
// inserted or removed: a code of a followed kind into removed rows becomes "Откл.", one
// after them moves down, one at or after inserted rows moves up. Other kinds stay.
class ButtonCodeRenumber
{
public:
    // The kinds that refer to the changed table.
    class Kinds
    {
    public:
        Kinds(std::initializer_list<ButtonFunctionKind> kinds);
        bool contains(ButtonFunctionKind kind) const { return bits & (1u << unsigned(kind)); }

    private:
        unsigned bits = 0;
    };

    // True when the code changed.
    static bool apply(ButtonFunctionCode &code, const Kinds &kinds, const RowShift &shift);
};
