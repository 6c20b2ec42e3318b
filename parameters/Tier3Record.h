#pragma once

#include "core/ButtonFunctionCode.h"
#include "editing/SingleRecordRow.h"

#include <array>

class QDoubleSpinBox;
class QStringList;
class _Tier3Model;

// Block 11 as one row of 36 columns:
//   0 network size (list index), 1 network number, 2 DMRLA (both ranged by the size),
//   3 category, 4 receive group (0-based row, 255 none), 5 text coding,
//   6..19 button codes (6..8 radio short, 9..11 radio long, 12..15 headset short,
//   16..19 headset long), 20..30 timers in seconds (23 in tenths of a second),
//   31..34 timer choices stored as list entry + 1, 35 timer choice stored as the entry.
struct Tier3Record : SingleRecordRow {
    enum Column {
        ColNetworkSize,
        ColNetworkNumber,
        ColDmrla,
        ColCategory,
        ColReceiveGroup,
        ColTextCoding,
        ColFirstButton,
        ColLastButton = ColFirstButton + 13,
        ColTV_Inactive,
        ColTD_Inactive,
        ColTrand_TC,
        ColT_dereg,
        ColTNP_Timer,
        ColTP_Timer,
        ColT_Pending,
        ColT_AnswerCall,
        ColT_Nosig,
        ColTV_Item,
        ColTD_Item,
        ColT_EMERG_TIMER,
        ColT_PACKET_TIMER,
        ColT_MS_MS_TIMER,
        ColT_MS_LINE_TIMER,
        ColT_DENREG,
        kColumns
    };
    static constexpr int kButtons = ColLastButton - ColFirstButton + 1;
    static constexpr int kNetworkSizes = 4;
    static constexpr quint8 kNoGroup = 255;

    const _Tier3Model *owner = nullptr;
    quint8 networkSize = 0;
    quint16 networkNumber = 0;
    quint8 dmrla = 0;
    quint8 category = 0;
    quint8 receiveGroup = kNoGroup;
    quint8 textCoding = 0;
    std::array<ButtonFunctionCode, kButtons> buttonCodes{};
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
    quint16 T_EMERG_TIMER = 20; // 1-based entries: 60 s
    quint8 T_PACKET_TIMER = 12;
    quint16 T_MS_MS_TIMER = 60;
    quint16 T_MS_LINE_TIMER = 60;
    quint16 T_DENREG = 6; // 0-based entry: 60 s

    Tier3Record(const _Tier3Model *owner, int flags);
    Tier3Record(const Tier3Record &source, int flags);

    QVariant columnData(int column, int role) const;
    // Narrowing saturates; a choice outside its list stores "none" or "Откл.".
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const Tier3Record &source, int column);
    void clampToRanges();
    void setupComboColumn(int column, QComboBox *combo) const;
    void setupSpinColumn(int column, QSpinBox *spin) const;
    void setupDoubleSpinColumn(int column, QDoubleSpinBox *spin) const;

    static bool isButtonColumn(int column) { return column >= ColFirstButton && column <= ColLastButton; }
    static bool isShortPressColumn(int column);
    // The largest network number and DMRLA a network size leaves room for; -1 for no size.
    static int networkNumberMax(int size);
    static int dmrlaMax(int size);

private:
    // The one-byte timers of columns 20..30 and their ranges.
    struct ByteTimer {
        quint8 Tier3Record::*field;
        quint8 min;
        quint8 max;
    };
    static const ByteTimer *byteTimer(int column);
    const QStringList *listOf(int column) const;
};
