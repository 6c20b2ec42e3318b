/*
 * Presents block 1 of the general parameters as one editable row of a single-record table.
 * columnData turns each stored byte or code into a display text or, for RawValueRole, into the
 * number or list position an editor loads. setColumnData converts an edited value back,
 * saturating, clamping or rounding it to the field's width. clampToRanges repairs values after
 * loading, and the setup methods give each editor widget a range, list and units. Button columns
 * and the recorder, attenuator and AGC columns take their texts from the owning model, so a record
 * without an owner yields null values there.
 */
#include "parameters/GeneralParametrRecord.h"

#include "parameters/_GeneralParametrModel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

GeneralParametrRecord::GeneralParametrRecord(const _GeneralParametrModel *owner, int flags)
    : SingleRecordRow(flags), owner(owner)
{
}

// Copies every member through the implicit copy constructor, the owner pointer included, then
// gives the copy its own item flags.
GeneralParametrRecord::GeneralParametrRecord(const GeneralParametrRecord &source, int flags)
    : GeneralParametrRecord(source)
{
    this->flags = flags;
}

// Null when the record has no owner or the column is outside 3..30, so every caller checks before
// use.
const ButtonChoiceList *GeneralParametrRecord::choices(int column) const
{
    return owner ? owner->buttonChoices().forColumn(column) : nullptr;
}

// Only the recorder, DMR attenuator and AGC columns have fixed lists; every other column, and any
// column of an ownerless record, gets null.
const QStringList *GeneralParametrRecord::fixedTexts(int column) const
{
    if (!owner)
        return nullptr;
    switch (column) {
    case ColRecorder: return &owner->recorderTexts();
    case ColDmrAttenuator: return &owner->attenuatorTexts();
    case ColAgc: return &owner->agcTexts();
    default: return nullptr;
    }
}

// With AGC at any nonzero index, the two gain columns and the attenuator column lose
// ItemIsEnabled. Otherwise every column, these included, has ItemIsEnabled added to the base
// flags: agc = 1 disables column 32, and agc = 0 enables it again.
int GeneralParametrRecord::columnFlags(int column) const
{
    const bool agcSets = column == ColMicGain || column == ColHeadsetMicGain || column == ColDmrAttenuator;
    return agcSets && agc != 0 ? flags & ~Qt::ItemIsEnabled : flags | Qt::ItemIsEnabled;
}

// Maps an editor position to a stored code through the column's list; a column with no list always
// yields kOff.
ButtonFunctionCode GeneralParametrRecord::choiceCode(int column, int index) const
{
    const ButtonChoiceList *list = choices(column);
    return list ? list->choiceCode(index) : ButtonFunction::kOff;
}

// The position the stored code has in the column's list, as the combo editor needs it; null for a
// column with no list.
QVariant GeneralParametrRecord::choiceIndex(int column) const
{
    const ButtonChoiceList *list = choices(column);
    return list ? QVariant(list->choiceIndex(buttonCode(column))) : QVariant();
}

QVariant GeneralParametrRecord::choiceText(int column) const
{
    const ButtonChoiceList *list = choices(column);
    return list ? QVariant(list->choiceText(buttonCode(column))) : QVariant();
}

// Divides the 10 ms units by 100 and prints one decimal: 150 becomes "1.5 сек.".
QString GeneralParametrRecord::longPressText(quint8 value)
{
    // QString::number keeps to the C locale: the point stays a point.
    return QStringLiteral("%1 сек.").arg(QString::number(value / 100.0, 'f', 1));
}

QVariant GeneralParametrRecord::columnData(int column, int role) const
{
    // Only RawValueRole and the value roles answer: raw asks for what an editor loads (list
    // position, number, seconds), the other roles for what is shown.
    const bool raw = role == RawValueRole;
    if (!raw && !isValueRole(role))
        return QVariant();
    if (isButtonColumn(column))
        return raw ? choiceIndex(column) : choiceText(column);
    if (const QStringList *texts = fixedTexts(column)) {
        const quint8 index = column == ColRecorder ? recorder : column == ColDmrAttenuator ? dmrAttenuator : agc;
        // An index past the list falls back to position 0: agc = 5 with two texts shows the first
        // text and gives raw 0. An empty list shows an empty string.
        const int shown = index < texts->size() ? index : 0;
        if (raw)
            return shown;
        return texts->isEmpty() ? QString() : texts->at(shown);
    }
    switch (column) {
    case ColDmrId: return uint(dmrId);
    case ColGpsPollTime: return int(gpsPollTime);
    case ColAccelPollTime: return int(accelPollTime);
    // Raw is the time in seconds as a double for the double spin box: 150 units give 1.5.
    case ColLongPressTime: return raw ? QVariant(longPressTime / 100.0) : QVariant(longPressText(longPressTime));
    case ColMicGain: return int(micGain);
    case ColHeadsetMicGain: return int(headsetMicGain);
    case ColSquelchThreshold: return int(squelchThreshold);
    case ColUneditedByte: return int(uneditedByte);
    default: return QVariant();
    }
}

bool GeneralParametrRecord::setColumnData(int column, const QVariant &value, int role)
{
    // Columns outside 0..38 and roles that isValueRole rejects are refused without any change.
    if (!isValueRole(role) || column < 0 || column >= kColumns)
        return false;
    if (isButtonColumn(column)) {
        bool ok = false;
        // An unparsable value passes -1 to the list, which decides the code for it; the button
        // branch answers true whether or not the position was found.
        const int index = value.toInt(&ok);
        buttonCode(column) = choiceCode(column, ok ? index : -1);
        return true;
    }
    switch (column) {
    // The plain numeric fields are only saturated to their width here; narrower ranges, where they
    // have them, come from the spin boxes and clampToRanges.
    case ColDmrId: dmrId = saturate<quint32>(value); break;
    case ColGpsPollTime: gpsPollTime = saturate<quint8>(value); break;
    case ColAccelPollTime: accelPollTime = saturate<quint8>(value); break;
    case ColLongPressTime: {
        // Seconds to 10 ms units, halves away from zero, kept within 1.0..2.5 s before the byte.
        const double units = std::round(value.toDouble() * 100.0);
        // A non-finite result becomes 0 and so lands on the minimum: 3.0 s gives 300, stored as
        // 250; 0.5 s gives 50, stored as 100; NaN is stored as 100.
        longPressTime = quint8(std::clamp(std::isfinite(units) ? units : 0.0, double(kMinLongPress), double(kMaxLongPress)));
        break;
    }
    // Gains go through int first so that negative input reaches the clamp: -3 is stored as 0, 25
    // as 20.
    case ColMicGain: micGain = quint8(std::clamp(saturate<int>(value), 0, kMaxGain)); break;
    case ColHeadsetMicGain: headsetMicGain = quint8(std::clamp(saturate<int>(value), 0, kMaxGain)); break;
    case ColSquelchThreshold: squelchThreshold = saturate<quint8>(value); break;
    case ColUneditedByte: uneditedByte = saturate<quint8>(value); break;
    // The list indexes are only saturated; an index past its list is shown as position 0 and reset
    // by clampToRanges.
    case ColRecorder: recorder = saturate<quint8>(value); break;
    case ColDmrAttenuator: dmrAttenuator = saturate<quint8>(value); break;
    case ColAgc: agc = saturate<quint8>(value); break;
    }
    return true;
}

// Copies one column's stored value, a button code as a code rather than a list position; unknown
// columns leave the record unchanged.
void GeneralParametrRecord::copyColumn(const GeneralParametrRecord &source, int column)
{
    if (isButtonColumn(column)) {
        buttonCode(column) = source.buttonCode(column);
        return;
    }
    switch (column) {
    case ColDmrId: dmrId = source.dmrId; break;
    case ColGpsPollTime: gpsPollTime = source.gpsPollTime; break;
    case ColAccelPollTime: accelPollTime = source.accelPollTime; break;
    case ColLongPressTime: longPressTime = source.longPressTime; break;
    case ColMicGain: micGain = source.micGain; break;
    case ColHeadsetMicGain: headsetMicGain = source.headsetMicGain; break;
    case ColSquelchThreshold: squelchThreshold = source.squelchThreshold; break;
    case ColUneditedByte: uneditedByte = source.uneditedByte; break;
    case ColRecorder: recorder = source.recorder; break;
    case ColDmrAttenuator: dmrAttenuator = source.dmrAttenuator; break;
    case ColAgc: agc = source.agc; break;
    default: break;
    }
}

// Brings values read from the station into the editors' ranges: the DMR ID is forced into
// 1..0xFFFFFF, the gains are capped at 20 dB and the GPS poll time at 10 s, with 0 still meaning
// off.
void GeneralParametrRecord::clampToRanges()
{
    if (dmrId > kMaxDmrId)
        dmrId = kMaxDmrId;
    if (dmrId == 0)
        dmrId = 1;
    micGain = std::min<quint8>(micGain, kMaxGain);
    headsetMicGain = std::min<quint8>(headsetMicGain, kMaxGain);
    gpsPollTime = std::min<quint8>(gpsPollTime, kMaxGpsPollTime);
    // Each button code goes through its list's repair; with no owner there is no list, and the
    // codes stay as read.
    for (int c = ColFirstButton; c <= ColLastButton; ++c)
        if (const ButtonChoiceList *list = choices(c))
            buttonCode(c) = list->repaired(buttonCode(c));
    // Above 2.5 s is left as the station gave it; the editor shows at most 2.5 s.
    longPressTime = std::max<quint8>(longPressTime, kMinLongPress);
    // The recorder, attenuator and AGC keep only indexes 0 and 1; agc = 3 becomes 0, which also
    // re-enables the gain and attenuator columns.
    for (quint8 *index : {&recorder, &dmrAttenuator, &agc})
        if (*index >= 2)
            *index = 0;
}

// Items are appended after the combo's existing ones. A button column takes its list's texts, the
// three index columns their fixed texts, and other columns add nothing.
void GeneralParametrRecord::setupComboColumn(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    if (const ButtonChoiceList *list = choices(column))
        combo->insertItems(combo->count(), list->texts());
    else if (const QStringList *texts = fixedTexts(column))
        combo->insertItems(combo->count(), *texts);
}

// Each spin gets the range clampToRanges keeps or the byte allows, and 0xFFFFFF fits in int. The
// squelch spin only gets a maximum, so its minimum stays the spin's own.
void GeneralParametrRecord::setupSpinColumn(int column, QSpinBox *spin) const
{
    if (!spin)
        return;
    switch (column) {
    case ColDmrId: spin->setRange(1, int(kMaxDmrId)); break;
    case ColGpsPollTime:
        spin->setRange(1, kMaxGpsPollTime);
        spin->setSuffix(QStringLiteral(" сек."));
        break;
    case ColAccelPollTime:
        spin->setRange(1, 255);
        spin->setSuffix(QStringLiteral(" сек."));
        break;
    case ColMicGain:
    case ColHeadsetMicGain:
        spin->setRange(0, kMaxGain);
        spin->setPrefix(QStringLiteral("+ "));
        spin->setSuffix(QStringLiteral(" дБ"));
        break;
    case ColSquelchThreshold: spin->setMaximum(255); break;
    default: break;
    }
}

// Only the long-press column uses the double spin: 1.0 to 2.5 s in 0.1 s steps, the same bounds
// setColumnData clamps to.
void GeneralParametrRecord::setupDoubleSpinColumn(int column, QDoubleSpinBox *spin) const
{
    if (!spin || column != ColLongPressTime)
        return;
    spin->setDecimals(1);
    spin->setRange(kMinLongPress / 100.0, kMaxLongPress / 100.0);
    spin->setSingleStep(0.1);
    spin->setSuffix(QStringLiteral(" сек."));
}
