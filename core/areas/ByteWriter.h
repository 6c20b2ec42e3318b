#pragma once

#include <QByteArray>
#include <QString>

// Little-endian writer that appends to one block.
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray &out) : out(out) {}

    void u8(quint32 v) { out.append(char(v & 0xFF)); }
    void u16(quint32 v);
    void u24(quint32 v);
    void u32(quint32 v);
    // Bit 5 sign, bits 0..4 magnitude.
    void signMagnitude(int v);
    void zeros(int count) { out.append(count, '\0'); }
    void bytes(const QByteArray &b) { out.append(b); }
    // Windows-1251 text cut to width bytes and padded with pad (NUL for names, blank for the
    // hardware texts).
    void fixedText(const QString &text, int width, char pad);
    void utf16(const QString &text);

    int size() const { return out.size(); }

private:
    QByteArray &out;
};
