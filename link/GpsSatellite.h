#pragma once

#include <QtGlobal>

// One satellite in view, as the last GSV cycle reported it.
struct GpsSatellite {
    quint8 number = 0;    // PRN as sent
    quint8 elevation = 0; // degrees
    quint16 azimuth = 0;  // degrees
    quint8 snr = 0;       // dB-Hz

    bool operator==(const GpsSatellite &other) const
    {
        return number == other.number && elevation == other.elevation
            && azimuth == other.azimuth && snr == other.snr;
    }
};
