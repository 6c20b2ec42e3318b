#pragma once

#include <QtGlobal>

struct RowShift;

// A reference to one row of an address book, as the station keeps it in 16 bits: the low
// byte names the table, the high byte the 0-based row. Row 255 is no contact, whatever the
// table: 0xFF00 is a new or cleared reference, 0xFF01 a cleared Tier III one.
class ContactRef
{
public:
    enum Table : quint8 {
        Contacts = 0,         // _ContactsModel
        ExtendetContacts = 1, // _ExtendetContactsModel
    };
    static constexpr quint8 kNoRow = 0xFF;
    static constexpr quint16 kNone = 0xFF00;

    constexpr ContactRef() = default;
    constexpr explicit ContactRef(quint16 code) : code(code) {}
    constexpr ContactRef(quint8 table, quint8 row) : code(quint16(row << 8 | table)) {}

    constexpr quint16 value() const { return code; }
    constexpr quint8 table() const { return quint8(code & 0xFF); }
    constexpr quint8 row() const { return quint8(code >> 8); }
    constexpr bool isNone() const { return row() == kNoRow; }
    // A row of that table (never true for none).
    constexpr bool refersTo(quint8 inTable) const { return !isNone() && table() == inTable; }

    // Rows start..end of `inTable` were inserted: a reference at or after start moves up by
    // their count. References into the other table and none stay. Answers whether it changed.
    bool rowsInserted(quint8 inTable, int start, int end);
    // Rows start..end of `inTable` were removed: a reference into them becomes none (the table
    // byte kept), one after them moves down. Answers whether it changed.
    bool rowsRemoved(quint8 inTable, int start, int end);
    // Either of the two, as a RowReference hands it over.
    bool renumber(quint8 inTable, const RowShift &shift);

    constexpr bool operator==(const ContactRef &o) const { return code == o.code; }
    constexpr bool operator!=(const ContactRef &o) const { return code != o.code; }

private:
    void setRow(int newRow) { code = quint16(quint8(newRow) << 8 | table()); }

    quint16 code = kNone;
};
