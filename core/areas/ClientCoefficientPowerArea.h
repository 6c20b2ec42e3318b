#pragma once

#include <QByteArray>
#include <array>

struct HardwareInfoArea;

// Block 15: the client power coefficients; read only, never encoded.
// Versions 0, 1, exactly 6 / 5 bytes; flag is not on the wire.
//  off  size  field
//    0     2  version
//    2     1  not used
//    3     3  coefficients[0..2]
// v1 drops the last byte: coefficients[2] is HardwareInfoArea::powerCoefficients[2].
struct ClientCoefficientPowerArea {
    quint8 flag = 0;
    std::array<quint8, 3> coefficients{{10, 128, 255}};

    bool operator==(const ClientCoefficientPowerArea &o) const
    {
        return flag == o.flag && coefficients == o.coefficients;
    }
    bool operator!=(const ClientCoefficientPowerArea &o) const { return !(*this == o); }

    // Version 1 lacks the third coefficient; it comes from the factory ones of block 0.
    static quint8 decode(ClientCoefficientPowerArea &area, quint16 version, const QByteArray &block,
                         const HardwareInfoArea &hardwareInfo);
};
