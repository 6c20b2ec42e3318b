/*
 * Decodes and encodes the digital channel table, in the same block shape as the analog one:
 * version, count, then fixed-width entries whose width depends on the version, with entries past
 * 100 ignored after the length check. Slot and colour share one byte: bit 0 holds the slot and
 * bits 1..4 the colour. decode copies its result to the caller only on full success. encode writes
 * the fields of the chosen version in decode's order.
 */
#include "core/areas/DigitalChannelArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
constexpr int kNameBytes = 16;
constexpr int kHeadBytes = 3; // version, count
// Version 1 adds sendInfo, version 2 timeSendInfoAbonnent.
constexpr int kEntryBytes[] = {29, 30, 31};
constexpr quint16 kNewestVersion = 2;
constexpr quint8 kSlotMask = 0x01;
constexpr quint8 kColourMask = 0x1E;
} // namespace

bool DigitalChannelArea::Entry::operator==(const Entry &o) const
{
    return std::tie(name, regim, slot, colour, channelReceiv, channelTransmit, power, rssi, receivGroup,
                    callAbonnentKind, callAbonnentIndex, gps, acs, sendInfo, timeSendInfoAbonnent)
        == std::tie(o.name, o.regim, o.slot, o.colour, o.channelReceiv, o.channelTransmit, o.power, o.rssi,
                    o.receivGroup, o.callAbonnentKind, o.callAbonnentIndex, o.gps, o.acs, o.sendInfo,
                    o.timeSendInfoAbonnent);
}

quint8 DigitalChannelArea::decode(DigitalChannelArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    DigitalChannelArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // For example, 4 v1 entries need exactly 3 + 4 x 30 = 123 bytes.
        if (block.size() != stored * kEntryBytes[version] + kHeadBytes)
            return CodecBadLength;
        result.count = qMin(stored, kCapacity);
        for (int i = 0; i < result.count; ++i) {
            Entry &e = result.entries[i];
            e.name = r.fixedText(kNameBytes);
            e.regim = r.u8();
            const quint8 slotColour = r.u8();
            e.slot = slotColour & kSlotMask;
            // For example, byte 0x0B gives slot 1 and colour 5. Bits 5..7 are ignored.
            e.colour = (slotColour & kColourMask) >> 1;
            e.channelReceiv = r.u16();
            e.channelTransmit = r.u16();
            e.power = r.u8();
            e.rssi = r.u8();
            e.receivGroup = r.u8();
            e.callAbonnentKind = r.u8();
            e.callAbonnentIndex = r.u8();
            // Any non-zero byte reads as 1.
            e.gps = r.u8() != 0;
            e.acs = r.u8() != 0;
            // A v0 block leaves sendInfo at its default, and a v1 block leaves
            // timeSendInfoAbonnent at its default.
            if (version >= 1)
                e.sendInfo = r.u8();
            if (version >= 2)
                e.timeSendInfoAbonnent = r.u8();
        }
        if (!r.ok())
            return CodecBadLength;
    }
    area = result;
    return CodecOk;
}

quint8 DigitalChannelArea::encode(const DigitalChannelArea &area, quint16 version, QByteArray &out)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // A count outside 0..100 is refused before anything is appended.
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        w.fixedText(e.name, kNameBytes, '\0');
        w.u8(e.regim);
        // Colour 5 with slot 1 writes 0x0B. A colour above 15 loses its high bits, so colour 17 is
        // written as 1.
        w.u8(((e.colour * 2) & kColourMask) | (e.slot & kSlotMask));
        w.u16(e.channelReceiv);
        w.u16(e.channelTransmit);
        w.u8(e.power);
        w.u8(e.rssi);
        w.u8(e.receivGroup);
        w.u8(e.callAbonnentKind);
        w.u8(e.callAbonnentIndex);
        w.u8(e.gps);
        w.u8(e.acs);
        // Encoding to an older version drops the fields that version lacks.
        if (version >= 1)
            w.u8(e.sendInfo);
        if (version >= 2)
            w.u8(e.timeSendInfoAbonnent);
    }
    return CodecOk;
}
