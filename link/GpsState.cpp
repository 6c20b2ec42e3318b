/*
 * Turns the station's NMEA payloads into the GPS fix, satellite lists and sentence log shown to
 * the user. parseNmea cuts a payload at each '$', drops sentences failing the XOR checksum, logs
 * the rest and hands GGA, GSA, GSV, RMC and VTG sentences to parsers that store their values and
 * set that sentence's counter to kFreshTicks. Each ageGpsData call counts those counters and the
 * used-satellite entries down and clears whatever reaches zero; reset restores all defaults.
 */
#include "link/GpsState.h"

#include <algorithm>
#include <cmath>

namespace {

const QChar kDegree(0x00B0);
const QChar kMinute(0x2019);

// NMEA integers: unsigned decimal; empty, malformed or out-of-range text reads as 0.
quint32 readUnsigned(const QString &text)
{
    // Ten digits can still pass 32 bits, so "4294967296" is caught below and reads as 0; the cap
    // keeps the quint64 from overflowing.
    if (text.isEmpty() || text.size() > 10)
        return 0;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + quint64(c.unicode() - '0');
    }
    return value > 0xFFFFFFFFu ? 0 : quint32(value);
}

quint8 readU8(const QString &text)
{
    // Keeps only the low byte: "300" reads as 44.
    return quint8(readUnsigned(text) & 0xFF);
}

double readReal(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool isDigits(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "ddmm", "ddmm.m", "ddmm.mmmm", ... (degreeDigits 2 for latitude, 3 for longitude).
bool isAngle(const QString &text, int degreeDigits)
{
    // Latitude "4807.038" has four digits, a '.', then digits, so it passes; "4807." fails, as a
    // '.' needs a decimal after it.
    const int whole = degreeDigits + 2;
    if (text.size() < whole || !isDigits(text, 0, whole))
        return false;
    if (text.size() == whole)
        return true;
    return text.size() > whole + 1 && text.at(whole) == QLatin1Char('.')
        && isDigits(text, whole + 1, text.size());
}

QString angleText(const QString &field, int degreeDigits, const char *none)
{
    // A malformed field is replaced by the caller's zero text; the degree sign then goes after the
    // degree digits, so "4807.038" becomes "48°07.038".
    QString text = isAngle(field, degreeDigits) ? field : QString::fromLatin1(none);
    text.insert(degreeDigits, kDegree);
    return text;
}

// "hhmmss" with any number of decimals of a second; anything else is an invalid time.
QTime readFixTime(const QString &text)
{
    if (text.size() < 6 || !isDigits(text, 0, 6))
        return QTime();
    int ms = 0;
    if (text.size() > 6) {
        if (text.at(6) != QLatin1Char('.') || !isDigits(text, 7, text.size()))
            return QTime();
        // Up to three decimals become milliseconds, padded on the right: ".5" gives 500 ms,
        // ".12345" gives 123 ms.
        const QString fraction = text.mid(7, 3).leftJustified(3, QLatin1Char('0'));
        ms = fraction.toInt();
    }
    // Out-of-range parts such as hour 25 make the QTime invalid, as malformed text does.
    return QTime(text.midRef(0, 2).toInt(), text.midRef(2, 2).toInt(), text.midRef(4, 2).toInt(), ms);
}

// "ddmmyy", years of this century.
QDate readFixDate(const QString &text)
{
    if (text.size() != 6 || !isDigits(text, 0, 6))
        return QDate();
    // "230394" becomes 23 March 2094; an impossible day or month gives an invalid QDate.
    return QDate(2000 + text.midRef(4, 2).toInt(), text.midRef(2, 2).toInt(), text.midRef(0, 2).toInt());
}

// The checksum after "*": at most two hexadecimal digits; anything unreadable reads as 0.
quint32 readChecksum(const QByteArray &piece, int from)
{
    quint32 value = 0;
    int digits = 0;
    // At most two digits are read, stopping at a NUL: "*4A" gives 0x4A.
    for (int i = from; i < piece.size() && digits < 2; ++i, ++digits) {
        const char c = piece.at(i);
        if (c == '\0')
            break;
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            return 0;
        value = value * 16 + quint32(nibble);
    }
    return value;
}

} // namespace

GpsState::GpsState()
{
    reset();
}

quint8 GpsState::nmeaChecksum(const QByteArray &body)
{
    // XOR of every byte between '$' and '*', NULs included.
    quint8 sum = 0;
    for (const char c : body)
        sum ^= quint8(c);
    return sum;
}

void GpsState::parseNmea(const QByteArray &payload)
{
    ++reports;
    const QList<QByteArray> pieces = payload.split('$');
    for (const QByteArray &piece : pieces) {
        // Takes the checksum after the last '*'; a piece lacking '*' or starting with it is
        // skipped.
        const int star = piece.lastIndexOf('*');
        if (star < 1)
            continue;
        const QByteArray body = piece.left(star);
        if (nmeaChecksum(body) != (readChecksum(piece, star + 1) & 0xFF))
            continue;

        // Text from the first NUL on still counts in the checksum but is not logged or parsed.
        const int nul = body.indexOf('\0');
        const QString line = QString::fromLatin1(nul < 0 ? body : body.left(nul));
        appendNmeaLine(line);

        const QStringList fields = line.split(QLatin1Char(','));
        const QString &name = fields.first();
        // GSV is taken only from GP and GL talkers, each into its own sequence, satellite list and
        // counter.
        if (name == QLatin1String("GPGGA") || name == QLatin1String("GLGGA") || name == QLatin1String("GNGGA"))
            parseGga(fields);
        else if (name == QLatin1String("GPGSA") || name == QLatin1String("GLGSA") || name == QLatin1String("GNGSA"))
            parseGsa(fields);
        else if (name == QLatin1String("GPGSV"))
            parseGsv(fields, gpsSequence, m_gpsInView, gpsCollecting, CounterGpsGsv);
        else if (name == QLatin1String("GLGSV"))
            parseGsv(fields, glonassSequence, m_glonassInView, glonassCollecting, CounterGlonassGsv);
        else if (name == QLatin1String("GPRMC") || name == QLatin1String("GLRMC") || name == QLatin1String("GNRMC"))
            parseRmc(fields);
        else if (name == QLatin1String("GPVTG") || name == QLatin1String("GLVTG") || name == QLatin1String("GNVTG"))
            parseVtg(fields);
    }
}

void GpsState::reset()
{
    m_latitude = QString(QLatin1String("0")) + kDegree + QLatin1String("0.0") + kMinute;
    m_longitude = m_latitude;
    m_north = true;
    m_west = false;
    m_altitude = 0;
    m_fixTime = QTime(0, 0);
    m_fixDate = QDate(2000, 1, 1);
    m_speed = 0;
    m_valid = false;
    gpsSequence = GsvSequence();
    m_gpsInView.clear();
    gpsCollecting.clear();
    glonassSequence = GsvSequence();
    m_glonassInView.clear();
    glonassCollecting.clear();
    usedSatellites.clear();
    counters.fill(0);
    reports = 0;
}

void GpsState::ageGpsData()
{
    // Each satellite leaves the fix on its own once GSA sentences stop naming it.
    for (UsedSatellite &used : usedSatellites)
        --used.ticksLeft;
    // An entry not renewed by a GSA sentence is removed by the kFreshTicks-th call after its last
    // renewal.
    usedSatellites.erase(std::remove_if(usedSatellites.begin(), usedSatellites.end(),
                                        [](const UsedSatellite &used) { return used.ticksLeft <= 0; }),
                         usedSatellites.end());

    for (int i = 0; i < CounterCount; ++i) {
        // A zero counter is skipped; a positive one is decremented and its data cleared only on
        // the call that brings it to exactly zero.
        if (counters[i] <= 0 || --counters[i] > 0)
            continue;
        switch (i) {
        case CounterGga:
            m_altitude = 0;
            break;
        case CounterGsa:
            usedSatellites.clear();
            break;
        case CounterGpsGsv:
            gpsSequence = GsvSequence();
            m_gpsInView.clear();
            gpsCollecting.clear();
            break;
        case CounterGlonassGsv:
            glonassSequence = GsvSequence();
            m_glonassInView.clear();
            glonassCollecting.clear();
            break;
        case CounterRmc:
            clearRmc();
            break;
        case CounterVtg:
            m_speed = 0;
            break;
        }
    }
}

bool GpsState::isSatelliteUsed(quint8 number) const
{
    return std::any_of(usedSatellites.begin(), usedSatellites.end(),
                       [number](const UsedSatellite &used) { return used.number == number; });
}

void GpsState::appendNmeaLine(const QString &line)
{
    // Drops the oldest lines so the log never holds more than kLogCapacity entries after the
    // append.
    while (m_nmeaLog.size() >= kLogCapacity)
        m_nmeaLog.removeFirst();
    m_nmeaLog.append(line);
}

void GpsState::parseGga(const QStringList &fields)
{
    // Altitude is field 9: in "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,..." it is
    // 545.4.
    if (fields.size() < 10)
        return;
    counters[CounterGga] = kFreshTicks;
    m_altitude = readReal(fields.at(9));
}

void GpsState::parseGsa(const QStringList &fields)
{
    // Fields 3 to 14 name up to twelve satellites; each gets added or has its ticks renewed.
    if (fields.size() < 16)
        return;
    counters[CounterGsa] = kFreshTicks;
    for (int i = 3; i <= 14; ++i) {
        if (fields.at(i).isEmpty())
            continue;
        const quint8 number = readU8(fields.at(i));
        auto found = std::find_if(usedSatellites.begin(), usedSatellites.end(),
                                  [number](const UsedSatellite &used) { return used.number == number; });
        if (found == usedSatellites.end())
            usedSatellites.append({number, kFreshTicks});
        else
            found->ticksLeft = kFreshTicks;
    }
}

void GpsState::parseGsv(const QStringList &fields, GsvSequence &sequence, QVector<GpsSatellite> &inView,
                        QVector<GpsSatellite> &collecting, Counter counter)
{
    if (fields.size() < 4)
        return;
    // Field 1 is the cycle's sentence count, field 2 this sentence's number, field 3 the
    // satellites in view.
    const quint8 total = readU8(fields.at(1));
    const quint8 number = readU8(fields.at(2));
    const quint8 satellites = readU8(fields.at(3));
    // A sentence number outside 1..total cannot belong to any cycle.
    if (number == 0 || number > total)
        return;

    const bool last = number == total;
    // Four blocks per sentence except the last, which carries the rest: 10 in view over 3
    // sentences gives the third 10 - 8 = 2 blocks, needing 12 fields; 3 or fewer satellites fit in
    // one.
    int blocks = 4;
    if (satellites <= 3)
        blocks = satellites;
    else if (last)
        blocks = std::max(0, int(satellites) - 4 * (int(number) - 1));
    if (fields.size() < 4 * blocks + 4)
        return;

    // Sentence 1 always starts a cycle; later ones count only if they match its total and
    // satellites in view and follow the last one taken, so a lost sentence stalls the cycle until
    // the next sentence 1.
    if (number == 1) {
        sequence = {true, total, 1, satellites};
        collecting.clear();
    } else {
        if (!sequence.started || sequence.total != total || sequence.inView != satellites
            || int(number) != int(sequence.last) + 1)
            return;
        sequence.last = number;
    }
    if (last)
        counters[counter] = kFreshTicks;

    for (int i = 0; i < blocks; ++i) {
        const int at = 4 + 4 * i;
        if (fields.at(at).isEmpty())
            continue;
        GpsSatellite satellite;
        satellite.number = readU8(fields.at(at));
        satellite.elevation = readU8(fields.at(at + 1));
        satellite.azimuth = quint16(readUnsigned(fields.at(at + 2)) & 0xFFFF);
        satellite.snr = readU8(fields.at(at + 3));
        auto found = std::find_if(collecting.begin(), collecting.end(),
                                  [&satellite](const GpsSatellite &s) { return s.number == satellite.number; });
        if (found != collecting.end())
            *found = satellite;
        else if (collecting.size() < satellites) // never more than the cycle announced
            collecting.append(satellite);
    }
    // The shown list changes only when a whole cycle has arrived; a broken cycle keeps the
    // previous list.
    if (last)
        inView = collecting;
}

void GpsState::parseRmc(const QStringList &fields)
{
    if (fields.size() < 10)
        return;
    counters[CounterRmc] = kFreshTicks;
    m_fixTime = readFixTime(fields.at(1));
    // Status "A" means a valid fix; any other value marks it invalid.
    m_valid = fields.at(2) == QLatin1String("A");
    m_latitude = angleText(fields.at(3), 2, "0000.0000");
    // Any hemisphere other than "S" reads as north, and any other than "E" as west, empty fields
    // included.
    m_north = fields.at(4) != QLatin1String("S");
    m_longitude = angleText(fields.at(5), 3, "00000.0000");
    m_west = fields.at(6) != QLatin1String("E");
    m_fixDate = readFixDate(fields.at(9));
}

void GpsState::parseVtg(const QStringList &fields)
{
    if (fields.size() < 8)
        return;
    counters[CounterVtg] = kFreshTicks;
    // Field 7 is the speed in km/h, after the track and knots fields.
    m_speed = readReal(fields.at(7));
}

void GpsState::clearRmc()
{
    m_fixTime = QTime(0, 0);
    m_valid = false;
    m_latitude = QLatin1String("00") + QString(kDegree) + QLatin1String("00.0000") + kMinute;
    m_north = true;
    m_longitude = QLatin1String("000") + QString(kDegree) + QLatin1String("00.0000") + kMinute;
    m_west = false;
    m_fixDate = QDate(2000, 1, 1);
}
