/*
 * Builds outgoing frames: a CRC-16 of the payload is appended low byte first, then the body is
 * escaped between two flags. The bad-CRC variant only passes a different CRC to the shared
 * encoder.
 */
#include "SimFrame.h"

quint16 SimFrame::crc16(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (char c : bytes) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray SimFrame::encode(const QByteArray &payload)
{
    return encode(payload, crc16(payload));
}

QByteArray SimFrame::encodeWithBadCrc(const QByteArray &payload)
{
    return encode(payload, quint16(crc16(payload) ^ 0x00FF));
}

QByteArray SimFrame::encode(const QByteArray &payload, quint16 crc)
{
    QByteArray body = payload;
    body.append(char(crc & 0xFF));
    body.append(char(crc >> 8));

    QByteArray frame;
    frame.reserve(body.size() * 2 + 2);
    frame.append(kFlag);
    for (char c : body) {
        // Each flag or escape byte is preceded by 0x65 and kept unchanged, so a payload byte 7E
        // goes out as 65 7E.
        if (c == kFlag || c == kEscape)
            frame.append(kEscape);
        frame.append(c);
    }
    frame.append(kFlag);
    return frame;
}
