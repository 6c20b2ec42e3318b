/*
 * Splits incoming link bytes into frames for a callback, keeping escape bytes in place; a frame
 * holds what follows a flag up to and including the closing flag, and state carries across calls.
 */
#include "link/FrameCollector.h"

#include "link/Framing.h"

using Framing::kEscape;
using Framing::kFlag;

void FrameCollector::collect(const QByteArray &bytes, const FrameHandler &frameDone)
{
    for (const char c : bytes) {
        const quint8 b = quint8(c);
        if (b == kFlag && inFrame) {
            if (previousByte == kEscape) {
                frame.append(c);
            } else {
                inFrame = false;
                frame.append(c);
                frameDone(frame);
                frame.clear();
            }
        } else if (b != kFlag) {
            inFrame = true;
            frame.append(c);
        }
        // An escaped 0x65 is data, so a 0x7E right after it still ends the frame.
        previousByte = (b == kEscape && previousByte == kEscape) ? 0 : b;
        // Only the buffered bytes are dropped; inFrame stays set.
        if (frame.size() > kMaxCollected)
            frame.clear();
    }
}

void FrameCollector::reset()
{
    frame.clear();
    inFrame = false;
    previousByte = 0;
}
