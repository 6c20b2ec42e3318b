/*
 * Writes and reads the column-width payload and maps the stored widths onto a table's column
 * names. widthsFor parses the entries, matches each name with matchColumn and clamps its width.
 */
#include "core/ColumnWidthBlob.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"

QByteArray ColumnWidthBlob::build(const std::vector<Entry> &entries)
{
    QByteArray out;
    ByteWriter writer(out);
    for (const Entry &entry : entries) {
        writer.u16(quint16(entry.name.size()));
        writer.bytes(entry.name);
        writer.u16(entry.width);
    }
    return out;
}

std::vector<ColumnWidthBlob::Entry> ColumnWidthBlob::parse(const QByteArray &payload)
{
    std::vector<Entry> entries;
    ByteReader in(payload);
    // Two bytes or fewer cannot hold an entry.
    while (in.remaining() > 2) {
        const int nameLength = in.u16();
        // For a name "Col" with width 100 the entry takes 7 bytes: 2 of length, 3 of name and 2 of
        // width. A payload cut inside an entry stops parsing there.
        if (!in.has(nameLength + 2))
            break;
        Entry entry;
        entry.name = in.bytes(nameLength);
        entry.width = in.u16();
        entries.push_back(entry);
    }
    return entries;
}

int ColumnWidthBlob::matchColumn(const QByteArray &stored, const std::vector<QByteArray> &columnNames)
{
    for (size_t column = 0; column < columnNames.size(); ++column) {
        const QByteArray &name = columnNames[column];
        // Stored "Col" against column "Column" compares 3 bytes and matches. Stored "Column1"
        // compares 7 bytes, meets the zero at position 6 and fails.
        const int compared = qMin(stored.size(), name.size() + 1);
        bool same = true;
        for (int i = 0; i < compared && same; ++i) {
            const char expected = i < name.size() ? name.at(i) : '\0';
            same = stored.at(i) == expected;
        }
        if (same)
            return int(column);
    }
    return -1;
}

int ColumnWidthBlob::clampWidth(int width)
{
    // A stored width of 3 becomes 5, and 2000 becomes 1024.
    return qBound(kMinWidth, width, kMaxWidth);
}

std::vector<std::pair<int, int>> ColumnWidthBlob::widthsFor(const QByteArray &payload,
                                                            const std::vector<QByteArray> &columnNames)
{
    std::vector<std::pair<int, int>> widths;
    for (const Entry &entry : parse(payload)) {
        const int column = matchColumn(entry.name, columnNames);
        if (column >= 0)
            widths.emplace_back(column, clampWidth(entry.width));
    }
    return widths;
}
