#pragma once

#include <QByteArray>
#include <QStringList>

// GPS/GLONASS receiver state, filled from the station's NMEA reports.
// Has no lock of its own: every access holds the link's answer lock.
class GpsState
{
public:
    static constexpr int kLogCapacity = 100;

    // payload: a whole answer 0x15, code byte included.
    void parseNmea(const QByteArray &payload);
    // Puts every field back to its initial state; the NMEA log is kept.
    void reset();

    const QStringList &nmeaLog() const { return log; }
    int reportsParsed() const { return reports; }

private:
    QStringList log;
    int reports = 0;
};
