/*
 * Splits each NMEA report, after its code byte, into "$" sentences and keeps the newest 100 in a
 * log, counting reports until reset.
 */
#include "ui/GpsState.h"

void GpsState::parseNmea(const QByteArray &payload)
{
    ++reports;
    const QList<QByteArray> sentences = payload.mid(1).split('$');
    for (const QByteArray &raw : sentences) {
        const QByteArray sentence = raw.trimmed();
        if (sentence.isEmpty())
            continue;
        log.append(QString::fromLatin1("$" + sentence));
        while (log.size() > kLogCapacity)
            log.removeFirst();
    }
}

void GpsState::reset()
{
    reports = 0;
}
