/*
 * Keeps a packed contact reference in step with rows inserted into or removed from its own table,
 * moving or clearing the row byte while the table byte stays.
 */
#include "contacts/ContactRef.h"

#include "editing/RowReference.h"

bool ContactRef::rowsInserted(quint8 inTable, int start, int end)
{
    if (!refersTo(inTable) || end < start || start < 0 || row() < start)
        return false;
    // e.g. row 3 with rows 1..2 inserted becomes 5; row 254 with two inserted gives 256, which
    // becomes none.
    const int moved = row() + (end - start + 1);
    // A row the byte cannot hold is no contact rather than a wrapped one.
    setRow(moved < kNoRow ? moved : kNoRow);
    return true;
}

bool ContactRef::rowsRemoved(quint8 inTable, int start, int end)
{
    if (!refersTo(inTable) || end < start || start < 0 || row() < start)
        return false;
    // e.g. rows 2..4 removed: row 3 becomes none, row 7 becomes 4, and row 1 was already left
    // alone above.
    setRow(row() <= end ? kNoRow : row() - (end - start + 1));
    return true;
}

bool ContactRef::renumber(quint8 inTable, const RowShift &shift)
{
    return shift.kind == RowShift::Inserted ? rowsInserted(inTable, shift.start, shift.end)
                                            : rowsRemoved(inTable, shift.start, shift.end);
}
