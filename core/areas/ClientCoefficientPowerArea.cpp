/*
 * Reads the client power coefficient block; it has no encoder. The block length must match its
 * version exactly, and then two or three coefficient bytes are read. In version 1 the third
 * coefficient is taken from the hardware info area, so that area must already be decoded. The area
 * changes only on success, and flag is never touched.
 */
#include "core/areas/ClientCoefficientPowerArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/CodecResult.h"
#include "core/areas/HardwareInfoArea.h"

namespace {
constexpr int kBlockBytes[] = {6, 5};
constexpr quint16 kNewestVersion = 1;
} // namespace

quint8 ClientCoefficientPowerArea::decode(ClientCoefficientPowerArea &area, quint16 version,
                                          const QByteArray &block, const HardwareInfoArea &hardwareInfo)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // Only versions 0 and 1 reach this point, so the size table is never indexed past its end.
    if (block.size() != kBlockBytes[version])
        return CodecBadLength;
    ByteReader r(block, 2);
    r.skip(1); // not used
    std::array<quint8, 3> coefficients;
    coefficients[0] = r.u8();
    coefficients[1] = r.u8();
    // The hardware info's third factory coefficient stands in for the byte that version 1 lacks.
    coefficients[2] = version == 0 ? r.u8() : hardwareInfo.powerCoefficients[2];
    if (!r.ok())
        return CodecBadLength;
    area.coefficients = coefficients;
    return CodecOk;
}
