/*
 * Decodes and encodes the network settings block. Its layout is fixed, and version 1 appends the
 * registration and GPS fields to version 0. decode checks the exact length and reads into a
 * default-constructed area, so a version 0 block leaves the later fields at their defaults. encode
 * writes the same fields in the same order, each cut to its width. For example,
 * registrationAttempts 70000 goes out as a u16 of 4464 and reads back that way.
 */
#include "core/areas/ConfigNetArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
// Version 0 carries the addressing only; version 1 adds registration and GPS reporting.
constexpr int kBlockBytes[] = {7, 35};
constexpr quint16 kNewestVersion = 1;

template <typename Area>
auto allFields(Area &a)
{
    // operator== compares only what this tie lists, so a new field must be added here too.
    return std::tie(a.subnet, a.registrationId, a.gpsPortId, a.firstRegistrationWait, a.registrationAttempts,
                    a.registrationReplyWait, a.gpsCriterion, a.distance, a.startTime, a.endTime, a.sendInterval,
                    a.maxSendInterval);
}

template <std::size_t N>
void readBytes(ByteReader &r, std::array<quint8, N> &bytes)
{
    for (quint8 &b : bytes)
        b = r.u8();
}

template <std::size_t N>
void writeBytes(ByteWriter &w, const std::array<quint8, N> &bytes)
{
    for (quint8 b : bytes)
        w.u8(b);
}
} // namespace

bool ConfigNetArea::operator==(const ConfigNetArea &o) const
{
    return allFields(*this) == allFields(o);
}

quint8 ConfigNetArea::decode(ConfigNetArea &area, quint16 version, const QByteArray &block)
{
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    // A v1 block must be 2+1+3+1+1+2+2+1+2+6+6+4+4 = 35 bytes, and v0 must be 7 bytes.
    if (block.size() != kBlockBytes[version])
        return CodecBadLength;

    // A default-constructed area gives v0 the defaults for every field it does not carry.
    ConfigNetArea result;
    ByteReader r(block, 2);
    result.subnet = r.u8();
    result.registrationId = r.u24();
    result.gpsPortId = r.u8();
    if (version >= 1) {
        result.firstRegistrationWait = r.u8();
        result.registrationAttempts = r.u16();
        result.registrationReplyWait = r.u16();
        result.gpsCriterion = r.u8();
        result.distance = r.u16();
        readBytes(r, result.startTime);
        readBytes(r, result.endTime);
        readBytes(r, result.sendInterval);
        readBytes(r, result.maxSendInterval);
    }
    if (!r.ok())
        return CodecBadLength;
    area = result;
    return CodecOk;
}

quint8 ConfigNetArea::encode(const ConfigNetArea &area, quint16 version, QByteArray &out)
{
    // Unlike decode, encode checks no field ranges; every value is written cut to its width.
    if (version > kNewestVersion)
        return CodecUnknownVersion;
    ByteWriter w(out);
    w.u16(version);
    w.u8(area.subnet);
    // Only the low 24 bits of registrationId are written.
    w.u24(area.registrationId);
    w.u8(area.gpsPortId);
    if (version >= 1) {
        w.u8(area.firstRegistrationWait);
        w.u16(area.registrationAttempts);
        w.u16(area.registrationReplyWait);
        w.u8(area.gpsCriterion);
        w.u16(area.distance);
        writeBytes(w, area.startTime);
        writeBytes(w, area.endTime);
        writeBytes(w, area.sendInterval);
        writeBytes(w, area.maxSendInterval);
    }
    return CodecOk;
}
