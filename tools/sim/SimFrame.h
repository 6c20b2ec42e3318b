#pragma once

#include <QByteArray>

// The station's side of the link framing, kept apart from the program's own codec so the
// simulator checks the program rather than agreeing with it.
class SimFrame
{
public:
    static constexpr char kFlag = 0x7E;
    static constexpr char kEscape = 0x65;

    // CRC-16/XMODEM: polynomial 0x1021, initial value 0, no final XOR.
    static quint16 crc16(const QByteArray &bytes);

    // 7E, escaped payload, escaped CRC low byte first, 7E.
    static QByteArray encode(const QByteArray &payload);

    // The same frame with its CRC broken (the low CRC byte inverted).
    static QByteArray encodeWithBadCrc(const QByteArray &payload);

private:
    static QByteArray encode(const QByteArray &payload, quint16 crc);
};
