#pragma once

#include "editing/SingleRecordRow.h"
#include "parameters/GeneralButtonChoices.h"

class QDoubleSpinBox;
class _GeneralParametrModel;

// Block 1 as one row of 39 columns:
//   0 DMR ID (1..0xFFFFFF), 1 GPS poll time (0 off, 1..10 s), 2 accelerometer poll time
//   (0 off, 1..255 s), 3..30 the 28 button codes (3..16 analog mode, 17..30 digital mode),
//   31 long press (10 ms units, 100..250 shown as seconds), 32 microphone gain and
//   33 headset microphone gain (0..20 dB), 34 squelch threshold, 35 a byte kept as loaded,
//   36 recorder, 37 DMR attenuator, 38 AGC (list indexes).
// Button columns show and take positions of their choice list but store codes.
struct GeneralParametrRecord : SingleRecordRow {
    enum Column {
        ColDmrId,
        ColGpsPollTime,
        ColAccelPollTime,
        ColFirstButton = GeneralButtonChoices::kFirstColumn,
        ColLastButton = GeneralButtonChoices::kLastColumn,
        ColLongPressTime,
        ColMicGain,
        ColHeadsetMicGain,
        ColSquelchThreshold,
        ColUneditedByte,
        ColRecorder,
        ColDmrAttenuator,
        ColAgc,
        kColumns
    };

    static constexpr quint32 kMaxDmrId = 0xFFFFFF;
    static constexpr int kMaxGpsPollTime = 10;
    static constexpr int kMaxGain = 20;
    static constexpr int kMinLongPress = 100;
    static constexpr int kMaxLongPress = 250;

    const _GeneralParametrModel *owner = nullptr;
    quint32 dmrId = 1;
    quint8 gpsPollTime = 0;
    quint8 accelPollTime = 0;
    GeneralButtonChoices::Codes buttonCodes{};
    quint8 longPressTime = kMinLongPress;
    quint8 micGain = 0;
    quint8 headsetMicGain = 0;
    quint8 squelchThreshold = 160;
    quint8 uneditedByte = 0;
    quint8 recorder = 0;
    quint8 dmrAttenuator = 0;
    quint8 agc = 1;

    GeneralParametrRecord(const _GeneralParametrModel *owner, int flags);
    GeneralParametrRecord(const GeneralParametrRecord &source, int flags);

    // The gains and the attenuator are set by the AGC while it is on.
    int columnFlags(int column) const;
    QVariant columnData(int column, int role) const;
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const GeneralParametrRecord &source, int column);
    void clampToRanges();
    void setupComboColumn(int column, QComboBox *combo) const;
    void setupSpinColumn(int column, QSpinBox *spin) const;
    void setupDoubleSpinColumn(int column, QDoubleSpinBox *spin) const;

    ButtonFunctionCode &buttonCode(int column) { return buttonCodes[size_t(column - ColFirstButton)]; }
    ButtonFunctionCode buttonCode(int column) const { return buttonCodes[size_t(column - ColFirstButton)]; }
    // The button column's list lookups against the owner's lists.
    ButtonFunctionCode choiceCode(int column, int index) const;
    QVariant choiceIndex(int column) const;
    QVariant choiceText(int column) const;

    static bool isButtonColumn(int column) { return GeneralButtonChoices::isButtonColumn(column); }
    // "1.0 сек.": seconds with one decimal and a point, whatever the locale.
    static QString longPressText(quint8 value);

private:
    const ButtonChoiceList *choices(int column) const;
    const QStringList *fixedTexts(int column) const;
};
