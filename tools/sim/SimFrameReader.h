#pragma once

#include <QByteArray>
#include <QList>

// Cuts the byte stream the program writes into payloads: frames between 0x7E flags, 0x65
// escaping the next byte, the last two bytes a CRC-16/XMODEM, low byte first.
class SimFrameReader
{
public:
    // Longer frames are garbage on the line; a station would drop them too.
    static constexpr int kMaxFrameBytes = 4096;

    // Feeds received bytes; returns the payloads of the frames completed by them.
    QList<QByteArray> feed(const QByteArray &bytes);

    // Frames that ended with a wrong CRC (fewer than three bytes count as empty gaps).
    int badFrames() const { return badCount; }

    void clear();

private:
    QByteArray frame;
    bool escaped = false;
    int badCount = 0;
};
