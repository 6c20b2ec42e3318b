#pragma once

#include <QByteArray>
#include <array>

struct HardwareInfoArea;

// Block 15: the client power coefficients; read only, never encoded.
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
