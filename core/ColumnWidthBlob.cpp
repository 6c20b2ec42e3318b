#include "core/ColumnWidthBlob.h"

#include <QtEndian>

namespace {

void appendU16(QByteArray &out, quint16 value)
{
    const char bytes[2] = {char(value & 0xFF), char(value >> 8)};
    out.append(bytes, 2);
}

quint16 readU16(const QByteArray &data, int pos)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(data.constData()) + pos);
}

} // namespace

QByteArray ColumnWidthBlob::build(const std::vector<Entry> &entries)
{
    QByteArray out;
    for (const Entry &entry : entries) {
        appendU16(out, quint16(entry.name.size()));
        out.append(entry.name);
        appendU16(out, entry.width);
    }
    return out;
}

std::vector<ColumnWidthBlob::Entry> ColumnWidthBlob::parse(const QByteArray &payload)
{
    std::vector<Entry> entries;
    const int size = payload.size();
    if (size <= 2)
        return entries;
    int pos = 0;
    for (;;) {
        const int nameLength = readU16(payload, pos);
        const int left = size - pos - 2;
        if (left < nameLength + 2)
            break;
        Entry entry;
        entry.name = payload.mid(pos + 2, nameLength);
        entry.width = readU16(payload, pos + 2 + nameLength);
        entries.push_back(entry);
        pos += 4 + nameLength;
        if (size - pos <= 2)
            break;
    }
    return entries;
}

int ColumnWidthBlob::matchColumn(const QByteArray &stored, const std::vector<QByteArray> &columnNames)
{
    for (size_t column = 0; column < columnNames.size(); ++column) {
        const QByteArray &name = columnNames[column];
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
    return qBound(kMinWidth, width, kMaxWidth);
}
