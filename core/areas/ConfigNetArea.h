#pragma once

#include <QByteArray>
#include <array>

// Block 16: the data network: addressing, registration and GPS reporting.
// Versions 0, 1, exactly 7 / 35 bytes; numbers little-endian, wider fields written as their low bytes.
//  off  size  field
//    0     2  version
//    2     1  subnet
//    3     3  registrationId (u24)
//    6     1  gpsPortId
//    7     1  firstRegistrationWait    v1 adds 7..34; v0 reads the defaults
//    8     2  registrationAttempts
//   10     2  registrationReplyWait
//   12     1  gpsCriterion
//   13     2  distance
//   15     6  startTime
//   21     6  endTime
//   27     4  sendInterval
//   31     4  maxSendInterval
struct ConfigNetArea {
    quint8 subnet = 12;
    quint32 registrationId = 1; // 24 bits used
    quint8 gpsPortId = 116;
    quint32 firstRegistrationWait = 10; // s
    quint32 registrationAttempts = 60;
    quint32 registrationReplyWait = 30; // s
    quint8 gpsCriterion = 0; // 0 off, 1 distance, 2 time, 3 both, 4 either
    quint32 distance = 100;
    std::array<quint8, 6> startTime{}; // hour, minute, second, day, month, year - 2000; zeros = not set
    std::array<quint8, 6> endTime{};
    std::array<quint8, 4> sendInterval{}; // hours, minutes, seconds, days
    std::array<quint8, 4> maxSendInterval{};

    bool operator==(const ConfigNetArea &o) const;
    bool operator!=(const ConfigNetArea &o) const { return !(*this == o); }

    static quint8 decode(ConfigNetArea &area, quint16 version, const QByteArray &block);
    static quint8 encode(const ConfigNetArea &area, quint16 version, QByteArray &out);
};
