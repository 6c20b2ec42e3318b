#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <utility>
#include <vector>

// Column-width payload of the settings file: per column {u16 name length; name; u16 width},
// little-endian, no count and no terminator.
class ColumnWidthBlob
{
public:
    struct Entry {
        QByteArray name;
        quint16 width = 0;
    };

    static constexpr int kMinWidth = 5;
    static constexpr int kMaxWidth = 1024;

    static QByteArray build(const std::vector<Entry> &entries);
    // The entries that fit whole; a truncated last entry is dropped. Widths as stored.
    static std::vector<Entry> parse(const QByteArray &payload);
    // The first column whose name begins with the stored name (compared with the column
    // name's terminating zero, so a longer stored name matches nothing); -1 when none.
    static int matchColumn(const QByteArray &stored, const std::vector<QByteArray> &columnNames);
    static int clampWidth(int width);
    // The stored widths of the named columns, clamped, in stored order: {column, width} pairs.
    // Names the table does not know are skipped.
    static std::vector<std::pair<int, int>> widthsFor(const QByteArray &payload,
                                                      const std::vector<QByteArray> &columnNames);
};
