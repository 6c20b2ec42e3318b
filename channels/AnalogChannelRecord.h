#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QString>
#include <QVariant>

class _AnalogChannelModel;

// The columns of the analog channel table.
enum AnalogChannelColumn {
    AchName,
    AchChannelReceiv,
    AchChannelTransmit,
    AchPower,
    AchSignalCalling1,
    AchSignalCalling2,
    AchFreqStep,
    AchCorrVoice,
    AchReceivCanon,
    AchReceivTpl,
    AchReceivDcs,
    AchReceivInvDcs,
    AchTransmitSubton,
    AchTransmitTpl,
    AchTransmitDcs,
    AchTransmitInvDcs,
    AchColumnCount
};

// One analog channel; the frequencies are 0-based indexes into the band's grid.
struct AnalogChannelRecord
{
    // Receive criterion and transmit subtone.
    enum Tone : quint8 { ToneNone = 0, ToneTpl = 1, ToneDcs = 2 };

    _AnalogChannelModel *owner = nullptr;
    int flags = kEditableRowFlags;
    QString name;
    quint16 channelReceiv = 0;
    quint16 channelTransmit = 0;
    quint8 power = 1;
    quint8 signalCalling1 = 0; // 1-based call-signal rows, 0 = none
    quint8 signalCalling2 = 0;
    quint8 freqStep = 0;
    quint8 corrVoice = 0;
    quint8 receivCanon = 0;
    quint16 receivTpl = 0; // (Hz - 67) x 10
    quint16 receivDcs = 0; // 0..511
    quint8 receivInvDcs = 0;
    quint8 transmitSubton = 0;
    quint16 transmitTpl = 0;
    quint16 transmitDcs = 0;
    quint8 transmitInvDcs = 0;

    AnalogChannelRecord(_AnalogChannelModel *owner, int flags);
    // A copy: every column but the name.
    AnalogChannelRecord(const AnalogChannelRecord &source, int flags);
    AnalogChannelRecord &operator=(const AnalogChannelRecord &) = default;

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const AnalogChannelRecord &other, int column);
    void validate();
    // The row's flags with Qt::ItemIsEnabled only where the criterion and subtone use the column.
    int itemFlags(int column) const;
    bool columnEnabled(int column) const;

    // PL codes 0..1880 (67.0..255.0 Hz), DCS codes 0..511 (000..777 octal).
    static quint16 plCodeOf(double hz);
    static quint16 dcsCodeOf(const QString &octal);
    static QString plText(quint16 code);
    static QString dcsText(quint16 code);
};
