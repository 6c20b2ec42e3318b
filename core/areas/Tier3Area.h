#pragma once

#include <QByteArray>
#include <array>

// Block 11: the Tier III (trunked network) parameters. The timers carry their protocol names.
// Version 0, exactly 3 + 55 x records bytes, written as 58; numbers little-endian.
//  off  size  field
//    0     2  version
//    2     1  records (written 1; 0 gives the defaults; only the first is read)
//    3     1  networkSize
//    4     2  networkNumber
//    6     1  dmrla
//    7     1  category
//    8     1  receiveGroup
//    9  14x2  buttonCodes[0..13]
//   37    11  one byte each: TV_Inactive, TD_Inactive, Trand_TC, T_dereg, TNP_Timer, TP_Timer,
//             T_Pending, T_AnswerCall, T_Nosig, TV_Item, TD_Item
//   48     2  T_EMERG_TIMER
//   50     1  T_PACKET_TIMER
//   51     2  T_MS_MS_TIMER
//   53     2  T_MS_LINE_TIMER
//   55     2  T_DENREG
//   57     1  textCoding (above 1 reads as 1)
struct Tier3Area {
    static constexpr int kButtonCodes = 14;

    quint8 networkSize = 2; // 0..3
    quint16 networkNumber = 9;
    quint8 dmrla = 6;
    quint8 category = 0;
    quint8 receiveGroup = 255; // 0-based, 255 none
    std::array<quint16, kButtonCodes> buttonCodes{}; // ButtonFunctionCode
    quint8 TV_Inactive = 20;
    quint8 TD_Inactive = 5;
    quint8 Trand_TC = 5;
    quint8 T_dereg = 8; // tenths of a second
    quint8 TNP_Timer = 5;
    quint8 TP_Timer = 8;
    quint8 T_Pending = 5;
    quint8 T_AnswerCall = 10;
    quint8 T_Nosig = 5;
    quint8 TV_Item = 60;
    quint8 TD_Item = 60;
    quint16 T_EMERG_TIMER = 20;  // 1-based list entries
    quint8 T_PACKET_TIMER = 12;
    quint16 T_MS_MS_TIMER = 60;
    quint16 T_MS_LINE_TIMER = 60;
    quint16 T_DENREG = 6;        // 0-based list entry
    quint8 textCoding = 0;       // 0 or 1

    bool operator==(const Tier3Area &o) const;
    bool operator!=(const Tier3Area &o) const { return !(*this == o); }

    static quint8 decode(Tier3Area &area, quint16 version, const QByteArray &block);
    static quint8 encode(const Tier3Area &area, quint16 version, QByteArray &out);
};
