/*
 * Converts block 0, the factory data, between bytes and fields across four versions of fixed size.
 * decode checks the exact length and reads the model codes, then month and year as two-digit
 * decimal text. It goes on to the serial and software texts, coefficients, factory byte and band,
 * then the version-gated signed values and calibration pairs. encode writes month, year and serial
 * as one 16-byte blank-padded text, and only version 3 gives the band byte a special mark.
 */
#include "core/areas/HardwareInfoArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
// Version 1 adds the two signed values, version 2 the calibration pairs; 3 changes the band byte.
constexpr int kBlockBytes[] = {61, 63, 129, 129};
// Versions above this are rejected before kBlockBytes is indexed.
constexpr quint16 kNewestVersion = 3;
constexpr int kDateDigits = 2;
constexpr int kDateAndSerialBytes = 16;
constexpr quint8 kUhfMarkV3 = 0xDD;

// Reads two bytes as decimal text, e.g. "07" gives 7; a text that is not a number gives 0.
int twoDigitNumber(ByteReader &r)
{
    bool ok = false;
    const int value = r.bytes(kDateDigits).toInt(&ok, 10);
    return ok ? value : 0;
}

// E.g. 2024 gives "24" and 5 gives "05".
QString twoDigits(int value)
{
    // Always two digits: a wider number would shift the serial number behind it.
    return QStringLiteral("%1").arg(value % 100, kDateDigits, 10, QLatin1Char('0'));
}
} // namespace

bool HardwareInfoArea::operator==(const HardwareInfoArea &o) const
{
    return std::tie(modelCode, month, year, serialNumber, softwareVersion, powerCoefficients, factoryByte, band,
                    signedValue1, signedValue2, calibration1, calibration2)
        == std::tie(o.modelCode, o.month, o.year, o.serialNumber, o.softwareVersion, o.powerCoefficients,
                    o.factoryByte, o.band, o.signedValue1, o.signedValue2, o.calibration1, o.calibration2);
}

quint8 HardwareInfoArea::decode(HardwareInfoArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    if (block.size() != kBlockBytes[version])
        return CodecBadLength;

    HardwareInfoArea result;
    ByteReader r(block, 2);
    for (quint16 &code : result.modelCode)
        code = r.u16();
    const int month = twoDigitNumber(r);
    // 0, including an unreadable month, becomes 1.
    result.month = month == 0 ? 1 : quint8(month);
    result.year = quint8(twoDigitNumber(r));
    result.serialNumber = r.fixedText(kSerialCharacters);
    result.softwareVersion = r.fixedText(kSoftwareCharacters);
    for (quint8 &c : result.powerCoefficients)
        c = r.u8();
    result.factoryByte = r.u8();
    const quint8 band = r.u8();
    // For version 3 only 0xDD reads as 1. Earlier versions keep bit 0, so 0x03 reads as 1.
    result.band = version == 3 ? (band == kUhfMarkV3 ? 1 : 0) : band & 1;
    if (version >= 1) {
        result.signedValue1 = r.signMagnitude();
        result.signedValue2 = r.signMagnitude();
    }
    if (version >= 2) {
        // The pairs interleave, calibration1[k] then calibration2[k], 6 bytes each: 63 + 11 x 6 =
        // 129.
        for (int k = 0; k < kCalibrationValues; ++k) {
            result.calibration1[k] = r.s24();
            result.calibration2[k] = r.s24();
        }
    }
    if (!r.ok())
        return CodecBadLength;
    area = result;
    return CodecOk;
}

quint8 HardwareInfoArea::encode(const HardwareInfoArea &area, quint16 version, QByteArray &out)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    ByteWriter w(out);
    w.u16(version);
    for (quint16 code : area.modelCode)
        w.u16(code);
    // E.g. month 3, year 24 and serial "AB12" form "0324AB12", padded with blanks to 16 bytes.
    w.fixedText(twoDigits(area.month) + twoDigits(area.year) + area.serialNumber, kDateAndSerialBytes, ' ');
    w.fixedText(area.softwareVersion, kSoftwareCharacters, ' ');
    for (quint8 c : area.powerCoefficients)
        w.u8(c);
    w.u8(area.factoryByte);
    // Only version 3 with band 1 writes 0xDD; otherwise the band value goes out as held.
    w.u8(version == 3 && area.band == 1 ? kUhfMarkV3 : area.band);
    if (version >= 1) {
        w.signMagnitude(area.signedValue1);
        w.signMagnitude(area.signedValue2);
    }
    if (version >= 2) {
        for (int k = 0; k < kCalibrationValues; ++k) {
            w.u24(quint32(area.calibration1[k]));
            w.u24(quint32(area.calibration2[k]));
        }
    }
    return CodecOk;
}
