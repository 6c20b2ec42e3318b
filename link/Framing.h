#pragma once

#include <QtGlobal>

// The link's framing, shared by the sender, the receive thread and the block layer.
namespace Framing {
constexpr quint8 kFlag = 0x7E;    // opens and closes a frame
constexpr quint8 kEscape = 0x65;  // the next byte is data, even a flag or an escape
constexpr int kPacketBytes = 128; // block-layer data in one 0x1C or 0x1D frame
} // namespace Framing
