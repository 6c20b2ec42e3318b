// libFuzzer target: NMEA answers 0x15 into GpsState, with display ticks and resets between them.
#include "link/GpsState.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkSatellites(const QVector<GpsSatellite> &satellites)
{
    require(satellites.size() <= 255);
    QSet<quint8> seen;
    for (const GpsSatellite &s : satellites) {
        require(!seen.contains(s.number));
        seen.insert(s.number);
    }
}

} // namespace

// The input is a list of steps cut at 0xFF bytes; a step's first byte chooses what it does:
// 0 a display tick, 1 a reset, anything else one answer 0x15 carrying the rest of the step.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    GpsState state;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &step : input.split('\xFF')) {
        const quint8 op = step.isEmpty() ? 0 : quint8(step.at(0));
        if (op == 0)
            state.ageGpsData();
        else if (op == 1)
            state.reset();
        else
            state.parseNmea(QByteArray(1, '\x15') + step.mid(1));
    }

    // What the page copies under the lock.
    const GpsState shown = state;
    require(shown.nmeaLog().size() <= GpsState::kLogCapacity);
    checkSatellites(shown.gpsInView());
    checkSatellites(shown.glonassInView());
    require(shown.latitude().contains(QChar(0x00B0)));
    require(shown.longitude().contains(QChar(0x00B0)));
    require(shown.altitude() == shown.altitude() && shown.speed() == shown.speed());
    int used = 0;
    for (int n = 0; n < 256; ++n)
        used += shown.isSatelliteUsed(quint8(n)) ? 1 : 0;
    (void)used;
    (void)shown.fixTime().toString(QStringLiteral("hh:mm:ss"));
    (void)shown.fixDate().toString(QStringLiteral("dd.MM.yyyy"));
    return 0;
}
