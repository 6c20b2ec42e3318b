/*
 * Decodes and encodes the analog channel table: a two-byte version, a one-byte count, then
 * fixed-width entries whose width grows with the version. decode builds a local area and copies it
 * to the caller only when the version is known, the length matches exactly and no read ran short,
 * so a failed decode leaves the caller's area as it was. encode appends the version, the count and
 * each entry to out in the same field order decode reads them. Fields a version does not carry are
 * dropped on encode and keep their Entry defaults on decode.
 */
#include "core/areas/AnalogChannelArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
constexpr int kNameBytes = 16;
constexpr int kHeadBytes = 3; // version, count
// Version 0 has only name, frequencies, power and the call signals; version 1 adds the
// bandwidth and the subtone settings; version 2 adds voice correction.
constexpr int kEntryBytes[] = {26, 36, 37};
constexpr int kUnusedBytesV0 = 3;
constexpr quint16 kNewestVersion = 2;
} // namespace

bool AnalogChannelArea::Entry::operator==(const Entry &o) const
{
    return std::tie(name, channelReceiv, channelTransmit, power, signalCalling1, signalCalling2, freqStep,
                    corrVoice, receivCanon, receivTpl, receivDcs, receivInvDcs, transmitSubton, transmitTpl,
                    transmitDcs, transmitInvDcs)
        == std::tie(o.name, o.channelReceiv, o.channelTransmit, o.power, o.signalCalling1, o.signalCalling2,
                    o.freqStep, o.corrVoice, o.receivCanon, o.receivTpl, o.receivDcs, o.receivInvDcs,
                    o.transmitSubton, o.transmitTpl, o.transmitDcs, o.transmitInvDcs);
}

quint8 AnalogChannelArea::decode(AnalogChannelArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    AnalogChannelArea result;
    if (block.size() > 2) {
        ByteReader r(block, 2);
        const int stored = r.u8();
        // A block of exactly 2 bytes has no count and decodes as an empty table. For example, 3
        // stored v2 entries need 3 x 37 + 3 = 114 bytes, and any other size is refused.
        if (block.size() != stored * kEntryBytes[version] + kHeadBytes)
            return CodecBadLength;
        // The length check uses the stored count, not the capped one. So 120 v1 entries (3 + 120 x
        // 36 = 4323 bytes) pass, the first 100 are read and the rest of the block is left unread.
        result.count = qMin(stored, kCapacity);
        for (int i = 0; i < result.count; ++i) {
            Entry &e = result.entries[i];
            e.name = r.fixedText(kNameBytes);
            e.channelReceiv = r.u16();
            e.channelTransmit = r.u16();
            e.power = r.u8();
            if (version == 0) {
                // In v0 the call signals follow three unused bytes. freqStep and every later field
                // keep the Entry defaults.
                r.skip(kUnusedBytesV0);
                e.signalCalling1 = r.u8();
                e.signalCalling2 = r.u8();
                continue;
            }
            // Any non-zero byte reads as 1.
            e.freqStep = r.u8() != 0;
            e.signalCalling1 = r.u8();
            e.signalCalling2 = r.u8();
            if (version >= 2)
                e.corrVoice = r.u8() != 0;
            e.receivCanon = r.u8();
            e.receivTpl = r.u16();
            e.receivDcs = r.u16();
            e.receivInvDcs = r.u8() != 0;
            e.transmitSubton = r.u8();
            e.transmitTpl = r.u16();
            e.transmitDcs = r.u16();
            e.transmitInvDcs = r.u8() != 0;
        }
        if (!r.ok())
            return CodecBadLength;
    }
    // The caller's area is replaced whole, only after every check has passed.
    area = result;
    return CodecOk;
}

quint8 AnalogChannelArea::encode(const AnalogChannelArea &area, quint16 version, QByteArray &out)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // A count outside 0..100 is refused before the writer appends anything, so out is unchanged on
    // this failure. A count in range always fits the one-byte count field.
    if (!countFits(area.count, kCapacity))
        return CodecBadLength;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.count);
    for (int i = 0; i < area.count; ++i) {
        const Entry &e = area.entries[i];
        // The name is cut to 16 encoded bytes and padded with NUL up to 16.
        w.fixedText(e.name, kNameBytes, '\0');
        w.u16(e.channelReceiv);
        w.u16(e.channelTransmit);
        w.u8(e.power);
        if (version == 0) {
            // v0 writes zeros in place of its three unused bytes. It drops freqStep, corrVoice and
            // all subtone fields.
            w.zeros(kUnusedBytesV0);
            w.u8(e.signalCalling1);
            w.u8(e.signalCalling2);
            continue;
        }
        // The flag bytes are written as held, but decode maps them to 0/1. A stored freqStep of 2
        // therefore reads back as 1.
        w.u8(e.freqStep);
        w.u8(e.signalCalling1);
        w.u8(e.signalCalling2);
        if (version >= 2)
            w.u8(e.corrVoice);
        w.u8(e.receivCanon);
        w.u16(e.receivTpl);
        w.u16(e.receivDcs);
        w.u8(e.receivInvDcs);
        w.u8(e.transmitSubton);
        w.u16(e.transmitTpl);
        w.u16(e.transmitDcs);
        w.u8(e.transmitInvDcs);
    }
    return CodecOk;
}
