/*
 * Holds one analog channel's settings as one table row. columnData turns each stored index or code
 * into cell text, or into a number under RawValueRole, using choice lists kept by the owning
 * model. setColumn parses an edited value back into its field, and copyColumn copies a single
 * field from another record. validate resets fields that fall outside the owner's current lists,
 * and itemFlags disables the tone columns that the chosen receive criterion or transmit subtone
 * does not use. PL tones are stored as codes and shown in Hz, and DCS codes are read from octal
 * text.
 */
#include "channels/AnalogChannelRecord.h"

#include "channels/_AnalogChannelModel.h"
#include "editing/ChoiceListModel.h"
#include "editing/ToneCodeTables.h"

#include <QStringList>
#include <algorithm>

namespace {
// Display and Edit both carry the cell text; every other role falls through to the raw value or to
// nothing.
bool textRole(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

// Text and raw value of a choice column: outside the list, its first entry and 0.
QVariant choice(const QStringList &list, int value, int role)
{
    // A stale index, such as 7 in a three-entry list, shows entry 0 and reports raw 0.
    const bool inside = value >= 0 && value < list.size();
    // An empty list yields an empty string, so entry 0 of an empty list is never read.
    if (textRole(role))
        return list.isEmpty() ? QString() : list.at(inside ? value : 0);
    return role == RawValueRole ? QVariant(inside ? value : 0) : QVariant();
}

// Same rule for a ChoiceListModel, which is asked for the text by index.
QVariant choice(const ChoiceListModel &list, int value, int role)
{
    const bool inside = value >= 0 && value < list.count();
    if (textRole(role))
        return list.text(inside ? value : 0);
    return role == RawValueRole ? QVariant(inside ? value : 0) : QVariant();
}

// Used where a cell's text and raw value are computed separately, such as a PL tone's formatted
// text and its Hz number.
QVariant both(const QVariant &text, const QVariant &raw, int role)
{
    if (textRole(role))
        return text;
    return role == RawValueRole ? raw : QVariant();
}

// A value that does not convert gives 0, and a converted value above 255 is cut by the cast: 300
// becomes 44.
quint8 toU8(const QVariant &v)
{
    bool ok = false;
    const uint u = v.toUInt(&ok);
    return ok ? quint8(u) : 0;
}

// As toU8 but to 16 bits: 70000 becomes 4464.
quint16 toU16(const QVariant &v)
{
    bool ok = false;
    const uint u = v.toUInt(&ok);
    return ok ? quint16(u) : 0;
}
} // namespace

// The other fields keep their in-class defaults.
AnalogChannelRecord::AnalogChannelRecord(_AnalogChannelModel *owner, int flags)
    : owner(owner)
    , flags(flags)
{
}

// Delegates to the implicit copy constructor, so owner is shared with source; only flags comes
// from the argument.
AnalogChannelRecord::AnalogChannelRecord(const AnalogChannelRecord &source, int flags)
    : AnalogChannelRecord(source)
{
    this->flags = flags;
    name.clear();
}

// The table's code is clamped into 0..kPlCodeMax.
quint16 AnalogChannelRecord::plCodeOf(double hz)
{
    // A tone below 67 Hz is the lowest code, not a wrapped one.
    return quint16(qBound(0, ToneCodeTables::plCodeFromHz(hz), int(ToneCodeTables::kPlCodeMax)));
}

quint16 AnalogChannelRecord::dcsCodeOf(const QString &octal)
{
    bool ok = false;
    // Whitespace is trimmed and the text is read as octal, so "12" gives 10. Text with an 8 or 9
    // fails and gives 0, and a larger code is clamped to kDcsCodeMax.
    const qulonglong code = octal.trimmed().toULongLong(&ok, 8);
    return ok ? quint16(std::min<qulonglong>(code, ToneCodeTables::kDcsCodeMax)) : 0;
}

QString AnalogChannelRecord::plText(quint16 code)
{
    // Formats the Hz value the table gives with one decimal place.
    return QStringLiteral("%1 Гц").arg(ToneCodeTables::plHzFromCode(code), 0, 'f', 1);
}

QString AnalogChannelRecord::dcsText(quint16 code)
{
    return ToneCodeTables::dcsTextFromCode(code);
}

QVariant AnalogChannelRecord::columnData(int column, int role) const
{
    // Any role other than text or raw gets an empty QVariant for every column.
    if (!textRole(role) && role != RawValueRole)
        return QVariant();
    switch (column) {
    case AchName:
        return name;
    case AchChannelReceiv:
        // Both frequency columns index the owner's frequencyList.
        return choice(owner->frequencyList(), channelReceiv, role);
    case AchChannelTransmit:
        return choice(owner->frequencyList(), channelTransmit, role);
    case AchPower:
        return choice(owner->powerList, power, role);
    case AchSignalCalling1:
        return choice(owner->signalList(), signalCalling1, role);
    case AchSignalCalling2:
        return choice(owner->signalList(), signalCalling2, role);
    case AchFreqStep:
        return choice(owner->bandwidthList, freqStep, role);
    case AchCorrVoice:
        return choice(owner->voiceList, corrVoice, role);
    case AchReceivCanon:
        return choice(owner->criterionList, receivCanon, role);
    case AchReceivTpl:
        // The raw value is the tone in Hz, not the code, which is the form setColumn passes to
        // plCodeOf.
        return both(plText(receivTpl), ToneCodeTables::plHzFromCode(receivTpl), role);
    case AchReceivDcs:
        // The DCS text is returned for the raw role too, and setColumn parses it back as octal.
        return dcsText(receivDcs);
    case AchReceivInvDcs:
        // Any nonzero flag shows onOffList entry 1, and the raw value is 0 or 1.
        return both(owner->onOffList.at(receivInvDcs ? 1 : 0), int(receivInvDcs), role);
    case AchTransmitSubton:
        return choice(owner->subtoneList, transmitSubton, role);
    case AchTransmitTpl:
        return both(plText(transmitTpl), ToneCodeTables::plHzFromCode(transmitTpl), role);
    case AchTransmitDcs:
        return dcsText(transmitDcs);
    case AchTransmitInvDcs:
        return both(owner->onOffList.at(transmitInvDcs ? 1 : 0), int(transmitInvDcs), role);
    default:
        return QVariant();
    }
}

bool AnalogChannelRecord::setColumn(int column, const QVariant &value, int role)
{
    // Writes under RawValueRole are refused.
    if (!textRole(role))
        return false;
    switch (column) {
    case AchName: name = value.toString(); return true;
    // Indexes are stored without checking them against the lists; validate is what resets
    // out-of-range ones.
    case AchChannelReceiv: channelReceiv = toU16(value); return true;
    case AchChannelTransmit: channelTransmit = toU16(value); return true;
    case AchPower: power = toU8(value); return true;
    case AchSignalCalling1: signalCalling1 = toU8(value); return true;
    case AchSignalCalling2: signalCalling2 = toU8(value); return true;
    // These two fields take only 0 or 1, from the value's truth.
    case AchFreqStep: freqStep = value.toBool() ? 1 : 0; return true;
    case AchCorrVoice: corrVoice = value.toBool() ? 1 : 0; return true;
    case AchReceivCanon: receivCanon = toU8(value); return true;
    // The value is read as Hz, matching the raw value that columnData gives.
    case AchReceivTpl: receivTpl = plCodeOf(value.toDouble()); return true;
    case AchReceivDcs: receivDcs = dcsCodeOf(value.toString()); return true;
    case AchReceivInvDcs: receivInvDcs = value.toBool() ? 1 : 0; return true;
    case AchTransmitSubton: transmitSubton = toU8(value); return true;
    case AchTransmitTpl: transmitTpl = plCodeOf(value.toDouble()); return true;
    case AchTransmitDcs: transmitDcs = dcsCodeOf(value.toString()); return true;
    case AchTransmitInvDcs: transmitInvDcs = value.toBool() ? 1 : 0; return true;
    default: return false;
    }
}

void AnalogChannelRecord::copyColumn(const AnalogChannelRecord &o, int column)
{
    // One field per column, unchecked; unknown columns are ignored.
    switch (column) {
    case AchName: name = o.name; break;
    case AchChannelReceiv: channelReceiv = o.channelReceiv; break;
    case AchChannelTransmit: channelTransmit = o.channelTransmit; break;
    case AchPower: power = o.power; break;
    case AchSignalCalling1: signalCalling1 = o.signalCalling1; break;
    case AchSignalCalling2: signalCalling2 = o.signalCalling2; break;
    case AchFreqStep: freqStep = o.freqStep; break;
    case AchCorrVoice: corrVoice = o.corrVoice; break;
    case AchReceivCanon: receivCanon = o.receivCanon; break;
    case AchReceivTpl: receivTpl = o.receivTpl; break;
    case AchReceivDcs: receivDcs = o.receivDcs; break;
    case AchReceivInvDcs: receivInvDcs = o.receivInvDcs; break;
    case AchTransmitSubton: transmitSubton = o.transmitSubton; break;
    case AchTransmitTpl: transmitTpl = o.transmitTpl; break;
    case AchTransmitDcs: transmitDcs = o.transmitDcs; break;
    case AchTransmitInvDcs: transmitInvDcs = o.transmitInvDcs; break;
    default: break;
    }
}

void AnalogChannelRecord::validate()
{
    // The name is cut to 16 characters.
    name = name.left(16);
    // Indexes past the current list go to 0. For example, with 40 frequencies, index 55 becomes 0.
    const int frequencies = owner->frequencyList().count();
    if (channelReceiv >= frequencies)
        channelReceiv = 0;
    if (channelTransmit >= frequencies)
        channelTransmit = 0;
    if (power >= owner->powerList.size())
        power = 0;
    const int signalChoices = owner->signalList().size();
    if (signalCalling1 >= signalChoices)
        signalCalling1 = 0;
    if (signalCalling2 >= signalChoices)
        signalCalling2 = 0;
    // The two flag fields must be 0 or 1.
    for (quint8 *v : {&freqStep, &corrVoice})
        if (*v >= 2)
            *v = 0;
    // Criterion and subtone hold the three Tone values; 3 or more becomes ToneNone.
    for (quint8 *v : {&receivCanon, &transmitSubton})
        if (*v >= 3)
            *v = 0;
    // Tone codes are clamped to the maximum rather than reset.
    receivTpl = std::min(receivTpl, quint16(ToneCodeTables::kPlCodeMax));
    transmitTpl = std::min(transmitTpl, quint16(ToneCodeTables::kPlCodeMax));
    receivDcs = std::min(receivDcs, quint16(ToneCodeTables::kDcsCodeMax));
    transmitDcs = std::min(transmitDcs, quint16(ToneCodeTables::kDcsCodeMax));
}

bool AnalogChannelRecord::columnEnabled(int column) const
{
    // PL columns are enabled only under ToneTpl, and the DCS and inversion columns only under
    // ToneDcs. With ToneNone, all of them are disabled.
    switch (column) {
    case AchReceivTpl: return receivCanon == ToneTpl;
    case AchReceivDcs:
    case AchReceivInvDcs: return receivCanon == ToneDcs;
    case AchTransmitTpl: return transmitSubton == ToneTpl;
    case AchTransmitDcs:
    case AchTransmitInvDcs: return transmitSubton == ToneDcs;
    default: return true;
    }
}

int AnalogChannelRecord::itemFlags(int column) const
{
    // Only the ItemIsEnabled bit changes; the row's other flags are kept.
    return columnEnabled(column) ? flags | Qt::ItemIsEnabled : flags & ~Qt::ItemIsEnabled;
}
