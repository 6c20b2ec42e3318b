/*
 * Reads little-endian numbers and text from one block without going past its end. Every read goes
 * through take, which either returns a pointer to the next bytes and advances, or marks the reader
 * failed and moves to the end. Once failed, every later read also fails and yields zero or empty,
 * so a codec can read a whole entry and check ok() once afterwards.
 */
#include "core/areas/ByteReader.h"

#include "core/areas/LocalText.h"

ByteReader::ByteReader(const QByteArray &bytes, int start)
    : data(bytes.constData()), length(bytes.size()), position(start)
{
    // A start outside 0..size fails the reader at once.
    if (start < 0 || start > length) {
        failed = true;
        position = length;
    }
}

const char *ByteReader::take(int count)
{
    if (!has(count)) {
        failed = true;
        // Failure is sticky: has() refuses every later read.
        position = length;
        return nullptr;
    }
    const char *p = data + position;
    position += count;
    return p;
}

quint8 ByteReader::u8()
{
    const char *p = take(1);
    return p ? quint8(p[0]) : 0;
}

quint16 ByteReader::u16()
{
    const char *p = take(2);
    // For example, the bytes 34 12 give 0x1234.
    return p ? quint16(quint8(p[0]) | quint8(p[1]) << 8) : 0;
}

quint32 ByteReader::u24()
{
    const char *p = take(3);
    return p ? quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 : 0;
}

quint32 ByteReader::u32()
{
    const char *p = take(4);
    return p ? quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
                   | quint32(quint8(p[3])) << 24
             : 0;
}

qint32 ByteReader::s24()
{
    const quint32 v = u24();
    // Bit 23 is sign-extended, so 0xFFFFFE gives -2.
    return (v & 0x800000u) ? qint32(v | 0xFF000000u) : qint32(v);
}

qint8 ByteReader::signMagnitude()
{
    const quint8 b = u8();
    const qint8 magnitude = qint8(b & 0x1F);
    // For example, 0x25 gives -5. Bits 6 and 7 are ignored.
    return (b & 0x20) ? qint8(-magnitude) : magnitude;
}

void ByteReader::skip(int count)
{
    take(count);
}

QByteArray ByteReader::bytes(int count)
{
    const char *p = take(count);
    return p ? QByteArray(p, count) : QByteArray();
}

QString ByteReader::fixedText(int count)
{
    const char *p = take(count);
    return p ? LocalText::decode(p, count) : QString();
}

QString ByteReader::utf16(int units)
{
    // Checked before the text is allocated; -1 makes take() fail.
    const bool fits = units >= 0 && !failed && units <= (length - position) / 2;
    // Comparing units with half the remaining bytes, rather than units x 2 with the remaining
    // bytes, keeps a huge units from overflowing int.
    const char *p = take(fits ? units * 2 : -1);
    if (!p)
        return QString();
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = 0; i < units; ++i)
        out[i] = QChar(ushort(quint8(p[2 * i]) | quint8(p[2 * i + 1]) << 8));
    return text;
}
