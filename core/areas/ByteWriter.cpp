/*
 * Appends little-endian numbers, sign-magnitude bytes and text to the caller's QByteArray. Each
 * multi-byte number is split into u8 calls that each take the low byte, so wider values are cut to
 * the field: u24(0x1234567) writes 67 45 23.
 */
#include "core/areas/ByteWriter.h"

#include "core/areas/LocalText.h"

void ByteWriter::u16(quint32 v)
{
    u8(v);
    u8(v >> 8);
}

void ByteWriter::u24(quint32 v)
{
    u8(v);
    u8(v >> 8);
    u8(v >> 16);
}

void ByteWriter::u32(quint32 v)
{
    u8(v);
    u8(v >> 8);
    u8(v >> 16);
    u8(v >> 24);
}

void ByteWriter::signMagnitude(int v)
{
    // For example, -5 writes 0x25. Magnitudes above 31 lose their high bits.
    u8(v < 0 ? 0x20 | (-v & 0x1F) : v & 0x1F);
}

void ByteWriter::fixedText(const QString &text, int width, char pad)
{
    // One byte per character, so cutting the bytes always cuts between characters.
    const QByteArray encoded = LocalText::encode(text).left(width);
    out.append(encoded);
    // The padding makes every fixed text exactly width bytes long.
    out.append(width - encoded.size(), pad);
}

void ByteWriter::utf16(const QString &text)
{
    for (const QChar c : text)
        u16(c.unicode());
}
