#pragma once

#include "link/GpsSatellite.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <array>

// GPS/GLONASS receiver state, filled from the station's NMEA reports.
// Has no lock of its own: every access holds the link's answer lock.
class GpsState
{
public:
    static constexpr int kLogCapacity = 100;
    // Display ticks a value survives without a fresh sentence.
    static constexpr int kFreshTicks = 3;

    GpsState();

    // payload: a whole answer 0x15, code byte included.
    void parseNmea(const QByteArray &payload);
    // Puts every field back to its initial state; the NMEA log is kept.
    void reset();
    // One display tick: clears what no sentence has refreshed for kFreshTicks ticks.
    void ageGpsData();

    bool isSatelliteUsed(quint8 number) const;

    const QString &latitude() const { return m_latitude; }
    const QString &longitude() const { return m_longitude; }
    bool north() const { return m_north; }
    bool west() const { return m_west; }
    double altitude() const { return m_altitude; }
    QTime fixTime() const { return m_fixTime; }
    QDate fixDate() const { return m_fixDate; }
    double speed() const { return m_speed; } // km/h
    bool valid() const { return m_valid; }
    const QVector<GpsSatellite> &gpsInView() const { return m_gpsInView; }
    const QVector<GpsSatellite> &glonassInView() const { return m_glonassInView; }
    const QStringList &nmeaLog() const { return m_nmeaLog; }
    int reportsParsed() const { return reports; }

    static quint8 nmeaChecksum(const QByteArray &body);

private:
    struct GsvSequence {
        bool started = false;
        quint8 total = 0;
        quint8 last = 0;
        quint8 inView = 0;
    };
    // A satellite used in the fix, with the ticks left before it counts as unused.
    struct UsedSatellite {
        quint8 number = 0;
        int ticksLeft = 0;
    };
    enum Counter { CounterGga, CounterGsa, CounterGpsGsv, CounterGlonassGsv, CounterRmc, CounterVtg,
                   CounterCount };

    void appendNmeaLine(const QString &line);
    void parseGga(const QStringList &fields);
    void parseGsa(const QStringList &fields);
    void parseGsv(const QStringList &fields, GsvSequence &sequence, QVector<GpsSatellite> &inView,
                  QVector<GpsSatellite> &collecting, Counter counter);
    void parseRmc(const QStringList &fields);
    void parseVtg(const QStringList &fields);
    void clearRmc();

    QString m_latitude;
    QString m_longitude;
    bool m_north = true;
    bool m_west = false;
    double m_altitude = 0;
    QTime m_fixTime;
    QDate m_fixDate;
    double m_speed = 0;
    bool m_valid = false;
    GsvSequence gpsSequence;
    QVector<GpsSatellite> m_gpsInView;
    QVector<GpsSatellite> gpsCollecting;
    GsvSequence glonassSequence;
    QVector<GpsSatellite> m_glonassInView;
    QVector<GpsSatellite> glonassCollecting;
    QVector<UsedSatellite> usedSatellites;
    QStringList m_nmeaLog;
    std::array<int, CounterCount> counters{};
    int reports = 0;
};
