#pragma once

#include <QByteArray>
#include <QString>

// Bounded little-endian reader over one block. A read past the end yields zeros and marks the
// reader failed; codecs check ok() and answer CodecBadLength instead of reading further.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &data, int start = 0);

    bool ok() const { return !failed; }
    int pos() const { return position; }
    int size() const { return length; }
    int remaining() const { return failed ? 0 : length - position; }
    bool has(int count) const { return !failed && count >= 0 && count <= length - position; }

    quint8 u8();
    quint16 u16();
    quint32 u24();
    quint32 u32();
    qint32 s24();
    // Bit 5 sign, bits 0..4 magnitude.
    qint8 signMagnitude();
    void skip(int count);
    QByteArray bytes(int count);
    // Windows-1251 text of a fixed width, converted as it stands (NUL bytes included).
    QString fixedText(int count);
    QString utf16(int units);

private:
    const char *take(int count);

    const char *data;
    int length;
    int position;
    bool failed = false;
};
