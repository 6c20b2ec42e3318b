/*
 * Reads and writes the Tier III parameters as one fixed 55-byte record after the version and the
 * record count. Decode and encode walk the fields in the same order. Tuples of references let
 * decode, encode and equality share the eleven-timer run and the full field list. decode fills a
 * defaulted area, clamps textCoding and copies the result to the caller only on success.
 */
#include "core/areas/Tier3Area.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"

#include <tuple>

namespace {
constexpr int kHeadBytes = 3; // version, record count
constexpr int kRecordBytes = 55;
constexpr quint8 kHighestCoding = 1;

// The eleven one-byte timers in block order.
template <typename Area>
auto byteTimers(Area &a)
{
    // std::tie returns references, so decode assigns through this tuple and encode reads from it.
    // The template accepts both const and non-const areas.
    return std::tie(a.TV_Inactive, a.TD_Inactive, a.Trand_TC, a.T_dereg, a.TNP_Timer, a.TP_Timer, a.T_Pending,
                    a.T_AnswerCall, a.T_Nosig, a.TV_Item, a.TD_Item);
}

template <typename Area>
auto allFields(Area &a)
{
    return std::tuple_cat(std::tie(a.networkSize, a.networkNumber, a.dmrla, a.category, a.receiveGroup,
                                   a.buttonCodes),
                          byteTimers(a),
                          std::tie(a.T_EMERG_TIMER, a.T_PACKET_TIMER, a.T_MS_MS_TIMER, a.T_MS_LINE_TIMER,
                                   a.T_DENREG, a.textCoding));
}
} // namespace

bool Tier3Area::operator==(const Tier3Area &o) const
{
    // Tuples compare element by element, so two areas are equal only when every listed field is
    // equal.
    return allFields(*this) == allFields(o);
}

quint8 Tier3Area::decode(Tier3Area &area, quint16 version, const QByteArray &block)
{
    if (version != 0)
        return CodecUnknownVersion;
    if (block.size() <= 2)
        return CodecBadLength;
    ByteReader r(block, 2);
    const int records = r.u8();
    // For example, 1 record needs 58 bytes, 0 records need 3 bytes and give the defaults, and 2
    // records need 113 bytes, of which the second record is never read.
    if (block.size() != records * kRecordBytes + kHeadBytes)
        return CodecBadLength;

    Tier3Area result;
    if (records > 0) {
        // Only the first record is used.
        result.networkSize = r.u8();
        result.networkNumber = r.u16();
        result.dmrla = r.u8();
        result.category = r.u8();
        result.receiveGroup = r.u8();
        for (quint16 &code : result.buttonCodes)
            code = r.u16();
        // The comma fold runs left to right, so the timers take their bytes in tie order, matching
        // the layout.
        std::apply([&r](auto &...timer) { ((timer = r.u8()), ...); }, byteTimers(result));
        result.T_EMERG_TIMER = r.u16();
        result.T_PACKET_TIMER = r.u8();
        result.T_MS_MS_TIMER = r.u16();
        result.T_MS_LINE_TIMER = r.u16();
        result.T_DENREG = r.u16();
        // qMin turns any stored coding above 1 into 1; for example, 7 reads as 1.
        result.textCoding = qMin(r.u8(), kHighestCoding);
    }
    if (!r.ok())
        return CodecBadLength;
    area = result;
    return CodecOk;
}

quint8 Tier3Area::encode(const Tier3Area &area, quint16 version, QByteArray &out)
{
    if (version != 0)
        return CodecUnknownVersion;
    ByteWriter w(out);
    w.u16(version);
    w.u8(1);
    w.u8(area.networkSize);
    w.u16(area.networkNumber);
    w.u8(area.dmrla);
    w.u8(area.category);
    w.u8(area.receiveGroup);
    for (quint16 code : area.buttonCodes)
        w.u16(code);
    std::apply([&w](auto... timer) { (w.u8(timer), ...); }, byteTimers(area));
    w.u16(area.T_EMERG_TIMER);
    w.u8(area.T_PACKET_TIMER);
    w.u16(area.T_MS_MS_TIMER);
    w.u16(area.T_MS_LINE_TIMER);
    w.u16(area.T_DENREG);
    w.u8(area.textCoding);
    return CodecOk;
}
