#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 0: what the factory set in the station; read from it, kept in files, never written back.
// Versions 0..3, exactly 61 / 63 / 129 / 129 bytes; little-endian; texts Windows-1251, blank-padded.
//  off  size  field
//    0     2  version
//    2   3x2  modelCode[0..2]
//    8     2  month, two decimal digits, written value % 100 ("00" or no number reads as 1)
//   10     2  year - 2000, the same; 8..23 are written as one text: month, year, serial
//   12    12  serialNumber
//   24    32  softwareVersion
//   56     3  powerCoefficients[0..2]
//   59     1  factoryByte
//   60     1  band: v0..v2 bit 0; v3 0xDD = 1 (UHF), anything else 0
//   61     1  signedValue1, bit 5 sign, bits 0..4 magnitude   v1 adds
//   62     1  signedValue2, same                              v1 adds
//   63  11x6  k = 0..10: calibration1[k], calibration2[k], signed 24-bit each   v2 adds
// v3 has the v2 bytes; only the band byte changes.
struct HardwareInfoArea {
    static constexpr int kSerialCharacters = 12;
    static constexpr int kSoftwareCharacters = 32;
    static constexpr int kCalibrationValues = 11;

    std::array<quint16, 3> modelCode{};
    quint8 month = 1; // 1..12
    quint8 year = 0;  // year - 2000
    QString serialNumber = QString(kSerialCharacters, QLatin1Char(' '));
    QString softwareVersion = QString(kSoftwareCharacters, QLatin1Char(' '));
    std::array<quint8, 3> powerCoefficients{{10, 128, 255}};
    quint8 factoryByte = 0;
    quint8 band = 0; // StationBand
    qint8 signedValue1 = 0; // -31..31
    qint8 signedValue2 = 0;
    std::array<qint32, kCalibrationValues> calibration1{}; // signed 24-bit values
    std::array<qint32, kCalibrationValues> calibration2{};

    bool operator==(const HardwareInfoArea &o) const;
    bool operator!=(const HardwareInfoArea &o) const { return !(*this == o); }

    static quint8 decode(HardwareInfoArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const HardwareInfoArea &area, quint16 version, QByteArray &out);
};
