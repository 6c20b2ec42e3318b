/*
 * Converts block 1, the general parameters, whose fixed layout grows by one byte per version.
 * decode checks the exact length for the version and reads the fields in wire order; an older
 * version leaves the attenuator and AGC at 0. encode writes the same order and adds the
 * version-gated bytes.
 */
#include "core/areas/GeneralParametrArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
// Version 1 adds the DMR attenuator, version 2 the AGC.
constexpr int kBlockBytes[] = {69, 70, 71};
// Versions above this are rejected before kBlockBytes is indexed.
constexpr quint16 kNewestVersion = 2;
// A stored value above 9 is read as 0.
constexpr quint8 kHighestUneditedByte = 9;
} // namespace

bool GeneralParametrArea::operator==(const GeneralParametrArea &o) const
{
    return std::tie(dmrId, gpsPollTime, accelPollTime, buttonCodes, longPressTime, micGain, headsetMicGain,
                    squelchThreshold, uneditedByte, recorder, dmrAttenuator, agc)
        == std::tie(o.dmrId, o.gpsPollTime, o.accelPollTime, o.buttonCodes, o.longPressTime, o.micGain,
                    o.headsetMicGain, o.squelchThreshold, o.uneditedByte, o.recorder, o.dmrAttenuator, o.agc);
}

quint8 GeneralParametrArea::decode(GeneralParametrArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // The version check above keeps this index within the three sizes.
    if (block.size() != kBlockBytes[version])
        return CodecBadLength;

    GeneralParametrArea result;
    ByteReader r(block, 2);
    result.dmrId = r.u24();
    result.gpsPollTime = r.u8();
    result.accelPollTime = r.u8();
    for (quint16 &code : result.buttonCodes)
        code = r.u16();
    result.longPressTime = r.u8();
    result.micGain = r.u8();
    result.headsetMicGain = r.u8();
    result.squelchThreshold = r.u8();
    result.uneditedByte = r.u8();
    if (result.uneditedByte > kHighestUneditedByte)
        result.uneditedByte = 0;
    result.recorder = r.u8();
    // Version 0 reads the attenuator as 0 and versions 0 and 1 read the AGC as 0, not the struct
    // default of 1.
    result.dmrAttenuator = version >= 1 ? r.u8() : 0;
    result.agc = version >= 2 ? r.u8() : 0;
    if (!r.ok())
        return CodecBadLength;
    area = result;
    return CodecOk;
}

quint8 GeneralParametrArea::encode(const GeneralParametrArea &area, quint16 version, QByteArray &out)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // Writes 2 + 3 + 1 + 1 + 28 x 2 + 6 = 69 bytes for version 0, plus one byte for each later
    // version; values are written as held, unchecked.
    ByteWriter w(out);
    w.u16(version);
    w.u24(area.dmrId);
    w.u8(area.gpsPollTime);
    w.u8(area.accelPollTime);
    for (quint16 code : area.buttonCodes)
        w.u16(code);
    w.u8(area.longPressTime);
    w.u8(area.micGain);
    w.u8(area.headsetMicGain);
    w.u8(area.squelchThreshold);
    w.u8(area.uneditedByte);
    w.u8(area.recorder);
    if (version >= 1)
        w.u8(area.dmrAttenuator);
    if (version >= 2)
        w.u8(area.agc);
    return CodecOk;
}
