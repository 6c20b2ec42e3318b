#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Block 0: what the factory set in the station; read from it, kept in files, never written back.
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
