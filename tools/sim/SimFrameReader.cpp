/*
 * Splits the received stream into payloads, keeping the partial frame and a pending escape across
 * feed calls so a frame may arrive in any number of pieces. Each completed frame is returned if
 * its trailing CRC matches, otherwise counted.
 */
#include "SimFrameReader.h"

#include "SimFrame.h"

QList<QByteArray> SimFrameReader::feed(const QByteArray &bytes)
{
    QList<QByteArray> payloads;
    for (char c : bytes) {
        if (escaped) {
            escaped = false;
            if (frame.size() < kMaxFrameBytes)
                frame.append(c);
            continue;
        }
        if (c == SimFrame::kEscape) {
            escaped = true;
            continue;
        }
        if (c != SimFrame::kFlag) {
            // An unescaped byte arriving at the cap discards the whole frame collected so far, and
            // collection starts over.
            if (frame.size() < kMaxFrameBytes)
                frame.append(c);
            else
                frame.clear();
            continue;
        }
        // A flag ends a frame; one with fewer than three bytes is the gap between frames.
        if (frame.size() >= 3) {
            const QByteArray payload = frame.left(frame.size() - 2);
            const quint16 crc = quint16(quint8(frame.at(frame.size() - 2)))
                | quint16(quint8(frame.at(frame.size() - 1)) << 8);
            if (SimFrame::crc16(payload) == crc)
                payloads.append(payload);
            else
                ++badCount;
        }
        frame.clear();
    }
    return payloads;
}

void SimFrameReader::clear()
{
    // badCount is left as it is.
    frame.clear();
    escaped = false;
}
