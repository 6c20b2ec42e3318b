/*
 * Converts block 9, the man-down alarm, between bytes and the area. decode walks every group,
 * requiring each head and its records to fit. Only the first group supplies the volume, repeat
 * period and blocking time, and only its type-0 records supply the parameters. encode always
 * writes one group with one record, 15 bytes, from alarm set 0.
 */
#include "core/areas/ManDownArea.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
// 2 version + 1 group count + 6 first-group head.
constexpr int kMinBlockBytes = 9; // version, group count, first group head
constexpr int kGroupHeadBytes = 6; // volume, type, repeat period, blocking time, record count
constexpr int kRecordBytes = 6;    // alarm type, five parameters
constexpr quint8 kFallAlarm = 0;
constexpr quint16 kMinRepeatPeriod = 10;
constexpr quint16 kMaxRepeatPeriod = 300;
constexpr quint8 kMaxBlockingTime = 30;
} // namespace

bool ManDownArea::AlarmParameters::operator==(const AlarmParameters &o) const
{
    return std::tie(setting1, activationAngle, delayBeforeSignal, signalDuration, delayBeforeTransmit)
        == std::tie(o.setting1, o.activationAngle, o.delayBeforeSignal, o.signalDuration, o.delayBeforeTransmit);
}

bool ManDownArea::operator==(const ManDownArea &o) const
{
    return std::tie(volume, alarmType, repeatPeriod, alarmParameters, blockingTime)
        == std::tie(o.volume, o.alarmType, o.repeatPeriod, o.alarmParameters, o.blockingTime);
}

quint8 ManDownArea::decode(ManDownArea &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() < 2)
        return CodecBadLength;

    ManDownArea result;
    ByteReader r(block, 2);
    // A block holding only the version, or a count of 0, leaves the defaults.
    const int groups = block.size() > 2 ? r.u8() : 0;
    if (groups > 0) {
        if (block.size() < kMinBlockBytes)
            return CodecBadLength;
        // Every group must lie inside the block, though only the first is used.
        for (int g = 0; g < groups; ++g) {
            if (!r.has(kGroupHeadBytes))
                return CodecBadLength;
            const quint8 volume = r.u8();
            r.u8(); // the group's alarm type is not used
            const quint16 repeatPeriod = r.u16();
            const quint8 blockingTime = r.u8();
            const int records = r.u8();
            // The records must fit before they are read or skipped.
            if (!r.has(records * kRecordBytes))
                return CodecBadLength;
            if (g > 0) {
                r.skip(records * kRecordBytes);
                continue;
            }
            result.volume = volume;
            // Set to 0 whatever the group stores.
            result.alarmType = kFallAlarm;
            // E.g. 5 reads as 10 and 400 as 300; a blocking time of 45 reads as 30.
            result.repeatPeriod = qBound(kMinRepeatPeriod, repeatPeriod, kMaxRepeatPeriod);
            result.blockingTime = qMin(blockingTime, kMaxBlockingTime);
            for (int k = 0; k < records; ++k) {
                const quint8 type = r.u8();
                AlarmParameters p;
                p.setting1 = r.u8();
                p.activationAngle = r.u8();
                p.delayBeforeSignal = r.u8();
                p.signalDuration = r.u8();
                p.delayBeforeTransmit = r.u8();
                // Records of other types are still read, so the position advances 6 bytes per
                // record. A later type-0 record overwrites an earlier one.
                if (type == kFallAlarm)
                    result.alarmParameters[0] = p;
            }
        }
        // Bytes after the last group are not checked.
        if (!r.ok())
            return CodecBadLength;
    }
    area = result;
    return CodecOk;
}

quint8 ManDownArea::encode(const ManDownArea &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    // Only set 0 is written; sets 1..3 never reach the block. The total is 2 + 1 + 6 + 6 = 15
    // bytes.
    const AlarmParameters &p = area.alarmParameters[0];
    ByteWriter w(out);
    w.u16(version);
    w.u8(1);
    w.u8(area.volume);
    // The group's type is written as held, while the record's type is always the fall alarm.
    w.u8(area.alarmType);
    w.u16(area.repeatPeriod);
    w.u8(area.blockingTime);
    w.u8(1);
    w.u8(kFallAlarm);
    w.u8(p.setting1);
    w.u8(p.activationAngle);
    w.u8(p.delayBeforeSignal);
    w.u8(p.signalDuration);
    w.u8(p.delayBeforeTransmit);
    return CodecOk;
}
