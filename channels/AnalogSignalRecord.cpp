/*
 * Holds one call signal as a tree row, with its tones as child rows. Tone -1 addresses the signal
 * row (number, type choice, duration choice), and tone 0 and up address manual tones (number,
 * frequency, duration). Stored values are Hz and ms, while combos deal in list indexes, and the
 * static conversion helpers map between the two. setColumn gives a fixed type one tone at the
 * type's frequency with the duration choice's code, and choosing manual empties both tone vectors.
 * trimToLimit keeps a signal within 60 s using countedDuration, and the fixed and per-tone getters
 * give the numbers the plot draws.
 */
#include "channels/AnalogSignalRecord.h"

#include "editing/ChoiceListModel.h"
#include "editing/MyBaseAbstractModel.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <algorithm>

namespace {
// Indexed by the fixed type 0..3.
constexpr quint16 kFixedFrequencies[] = {1000, 700, 2100, 1400};
// Duration choices 0..3 in ms; choice 4 is drawn as kActualMs.
constexpr int kFixedDurations[] = {1000, 2000, 3000, 4000, AnalogSignalRecord::kActualMs};
constexpr int kFrequencyStep = 10;
constexpr int kDurationStep = 10;

bool textRole(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

QVariant cell(int role, const QString &text, const QVariant &raw)
{
    if (textRole(role))
        return text;
    return role == RawValueRole ? raw : QVariant();
}
} // namespace

AnalogSignalRecord::AnalogSignalRecord(_AnalogSignalModel *model, int flags, quint8 isDefault)
    : model(model)
    , flags(flags)
    , isDefault(isDefault)
{
}

AnalogSignalRecord::AnalogSignalRecord(const AnalogSignalRecord &other, int flags)
    : model(other.model)
    , flags(flags)
    , isDefault(0)
    , type(other.type)
    , toneFrequencies(other.toneFrequencies)
    , duration(other.duration)
    , toneDurations(other.toneDurations)
{
}

// ---- conversions ----------------------------------------------------------------

int AnalogSignalRecord::frequencyIndex(quint16 hz)
{
    // Division floors, so 1005 Hz is index 100. Anything past 3900 Hz falls back to index 0.
    const int k = hz / kFrequencyStep;
    return k < kFrequencyEntries ? k : 0;
}

quint16 AnalogSignalRecord::frequencyOfIndex(uint index)
{
    // Index 100 gives 1000 Hz; an out-of-range index gives 0.
    return index < uint(kFrequencyEntries) ? quint16(index * kFrequencyStep) : 0;
}

int AnalogSignalRecord::durationIndex(quint16 ms)
{
    // 0 ms is entry 0, meaning no tone.
    if (ms == 0)
        return 0;
    // From 100 ms the entry is (ms - 100) / 10 + 1, so 100 gives 1, 155 gives 6 and 20000 gives
    // 1991. Below 100 ms it is ms / 10 + 1.
    const int k = ms >= kMinToneDuration ? (ms - kMinToneDuration) / kDurationStep + 1 : ms / kDurationStep + 1;
    // From 20010 ms up, kActualDuration included, the entry is the last one, "фактическое".
    return std::min(k, int(kActualEntry));
}

quint16 AnalogSignalRecord::durationOfIndex(uint index)
{
    if (index == 0)
        return 0;
    // Entry k below kActualEntry is 10k + 90 ms, so entry 1 is 100 and entry 1991 is 20000. This
    // undoes durationIndex for values of 100 ms and up.
    return index < uint(kActualEntry) ? quint16(kDurationStep * index + 90) : kActualDuration;
}

int AnalogSignalRecord::countedDuration(quint16 ms)
{
    // 155 counts as 150. Below 100 the count is 100 plus whole tens, so 40 counts as 140.
    return ms >= kMinToneDuration ? kMinToneDuration + kDurationStep * ((ms - kMinToneDuration) / kDurationStep)
                                  : kMinToneDuration + kDurationStep * (ms / kDurationStep);
}

quint16 AnalogSignalRecord::fixedToneFrequency(quint8 type)
{
    return type < 4 ? kFixedFrequencies[type] : 0;
}

quint16 AnalogSignalRecord::choiceCode(quint8 choice)
{
    // Fixed choices 0..3 are stored as the choice number itself, not as ms, and the last choice as
    // kActualDuration.
    return choice < kActualChoice ? choice : kActualDuration;
}

QString AnalogSignalRecord::secondsText(int ms)
{
    // The remainder is cut to hundredths: 1505 gives "1.50" and 20 gives "0.02".
    return QStringLiteral("%1.%2").arg(ms / 1000).arg((ms % 1000) / 10, 2, 10, QLatin1Char('0'));
}

const QStringList &AnalogSignalRecord::typeTexts()
{
    // Entry 4 is the manual choice, matching kManualChoice.
    static const QStringList texts = {QStringLiteral("1000 Гц"), QStringLiteral("700 Гц"), QStringLiteral("2100 Гц"),
                                      QStringLiteral("1400 Гц"), QStringLiteral("Вручную")};
    return texts;
}

const QStringList &AnalogSignalRecord::durationTexts()
{
    static const QStringList texts = {QStringLiteral("1.00 сек."), QStringLiteral("2.00 сек."),
                                      QStringLiteral("3.00 сек."), QStringLiteral("4.00 сек."),
                                      QStringLiteral("фактическое")};
    return texts;
}

const QStringList &AnalogSignalRecord::toneFrequencyTexts()
{
    return toneFrequencyChoices()->texts();
}

ChoiceListModel *AnalogSignalRecord::toneFrequencyChoices()
{
    // 391 entries with text k × 10 Hz, built once and shared by every tone combo.
    static ChoiceListModel choices(kFrequencyEntries,
                                   [](int k) { return QStringLiteral("%1 Гц").arg(k * kFrequencyStep); });
    return &choices;
}

ChoiceListModel *AnalogSignalRecord::toneDurationChoices()
{
    // 1993 entries: entry 0 is 0 s, entry k is durationOfIndex(k) in seconds (entry 1 is "0.10
    // сек."), and the last is "фактическое".
    static ChoiceListModel choices(kActualEntry + 1, [](int k) {
        if (k == kActualEntry)
            return QStringLiteral("фактическое");
        return secondsText(k == 0 ? 0 : durationOfIndex(uint(k))) + QStringLiteral(" сек.");
    });
    return &choices;
}

const QStringList &AnalogSignalRecord::toneDurationTexts()
{
    return toneDurationChoices()->texts();
}

// ---- cells ----------------------------------------------------------------------

QVariant AnalogSignalRecord::columnData(int tone, int column, int role, int row) const
{
    if (!textRole(role) && role != RawValueRole)
        return QVariant();
    if (tone < 0) {
        switch (column) {
        case 0:
            // The signal row shows its 1-based position, taken from the row argument.
            return cell(role, QString::number(row + 1), row + 1);
        case 1: {
            // Any type from 4 up, kManualType included, shows as the manual choice.
            const int choice = std::min(int(type), int(kManualChoice));
            return cell(role, typeTexts()[choice], choice);
        }
        case 2: {
            // A manual signal shows its computed total in place of a choice, under every accepted
            // role.
            if (isManual())
                return totalText();
            const int choice = std::min(int(duration), int(kActualChoice));
            return cell(role, durationTexts()[choice], choice);
        }
        default:
            return QVariant();
        }
    }
    // Rows past the tone vector are empty.
    if (!hasTone(tone))
        return QVariant();
    switch (column) {
    case 0:
        return cell(role, QString::number(tone + 1), tone + 1);
    case 1: {
        // Tone cells have content only for manual signals.
        if (!isManual())
            return QVariant();
        // Stored Hz is turned back into the list index that the combo uses.
        const int k = frequencyIndex(toneFrequencies[size_t(tone)]);
        return cell(role, toneFrequencyChoices()->text(k), k);
    }
    case 2: {
        if (!isManual())
            return QVariant();
        const int k = durationIndex(toneDurations[size_t(tone)]);
        return cell(role, toneDurationChoices()->text(k), k);
    }
    default:
        return QVariant();
    }
}

bool AnalogSignalRecord::setColumn(int tone, int column, const QVariant &value, int role)
{
    if (!textRole(role))
        return false;
    // A non-numeric value reads as 0.
    const quint16 v = quint16(value.toUInt());
    if (tone < 0) {
        if (column == 1) {
            // Choosing manual empties both vectors, so the list starts with no tones. Choosing
            // manual again keeps the tones.
            if (v >= kManualChoice) {
                if (type != kManualType) {
                    type = kManualType;
                    toneFrequencies.clear();
                    toneDurations.clear();
                }
                return true;
            }
            if (v == type)
                return true;
            // Leaving manual, or holding other than one tone, leaves one tone whose duration is
            // the current choice's code. Between fixed types, the tone's duration is kept.
            if (isManual() || toneCount() != 1) {
                toneFrequencies.resize(1);
                toneDurations.assign(1, choiceCode(duration));
            }
            type = quint8(v);
            toneFrequencies[0] = fixedToneFrequency(type);
            return true;
        }
        if (column == 2) {
            // A manual signal's duration cell shows the total and cannot be set.
            if (isManual())
                return false;
            // Choices above 4 are clamped to the "фактическое" choice.
            duration = quint8(std::min(v, quint16(kActualChoice)));
            // The fill value is used only when the vector was empty.
            toneFrequencies.resize(1, fixedToneFrequency(type));
            toneDurations.assign(1, choiceCode(duration));
            return true;
        }
        return false;
    }
    // Tone cells can be set only on a manual signal's existing tones.
    if (!isManual() || !hasTone(tone))
        return false;
    if (column == 1) {
        // The value is a list index, stored as Hz or ms.
        toneFrequencies[size_t(tone)] = frequencyOfIndex(v);
        return true;
    }
    if (column == 2) {
        toneDurations[size_t(tone)] = durationOfIndex(v);
        return true;
    }
    return false;
}

void AnalogSignalRecord::copyColumn(const AnalogSignalRecord &other, int tone, int column)
{
    // On the signal row, tone 0's value is copied along with the type or duration choice.
    const int t = tone < 0 ? 0 : tone;
    // A tone value is copied only when both records have that tone; resizeLike is what gives them
    // equal counts. The type or duration choice is copied even on a tone row.
    const bool both = hasTone(t) && other.hasTone(t);
    if (column == 1) {
        type = other.type;
        if (both)
            toneFrequencies[size_t(t)] = other.toneFrequencies[size_t(t)];
    } else if (column == 2) {
        duration = other.duration;
        if (both)
            toneDurations[size_t(t)] = other.toneDurations[size_t(t)];
    }
}

void AnalogSignalRecord::resizeLike(const AnalogSignalRecord &other)
{
    // Added tones are 0 Hz and 0 ms, that is silent, and surplus tones are dropped.
    toneFrequencies.resize(other.toneFrequencies.size(), 0);
    toneDurations.resize(other.toneDurations.size(), 0);
}

int AnalogSignalRecord::itemFlags(int tone, int column) const
{
    switch (column) {
    case 0:
    case 1:
        // The number and type or frequency cells are always enabled.
        return flags | Qt::ItemIsEnabled;
    case 2:
        // A manual signal's total cell is disabled though flagged editable. Every other duration
        // cell is enabled but not editable.
        if (tone < 0 && isManual())
            return (flags | Qt::ItemIsEditable) & ~Qt::ItemIsEnabled;
        return (flags | Qt::ItemIsEnabled) & ~Qt::ItemIsEditable;
    default:
        return flags;
    }
}

// ---- the 60 s rule ------------------------------------------------------------------

int AnalogSignalRecord::totalDuration(int &all) const
{
    // For durations {150, 0, 0xFFFF, 300}, all is 450 and the result is -1. Zero tones are
    // skipped, and a tone above 20 s counts toward neither sum.
    all = 0;
    int total = 0;
    for (quint16 d : toneDurations) {
        if (d > kMaxToneDuration) {
            total = -1;
            continue;
        }
        if (d == 0)
            continue;
        const int v = countedDuration(d);
        all += v;
        if (total != -1)
            total += v;
    }
    return total;
}

QString AnalogSignalRecord::totalText() const
{
    // A signal with no tones reads "0 сек.".
    if (toneDurations.empty())
        return QStringLiteral("0 сек.");
    int all = 0;
    const int total = totalDuration(all);
    if (total == -1)
        return QStringLiteral("фактическое");
    return secondsText(total) + QStringLiteral(" сек");
}

void AnalogSignalRecord::silenceTone(int tone)
{
    // Out-of-range tones are ignored; a silent tone is 0 Hz and 0 ms.
    if (!hasTone(tone))
        return;
    toneFrequencies[size_t(tone)] = 0;
    toneDurations[size_t(tone)] = 0;
}

void AnalogSignalRecord::trimToLimit(int tone, quint16 oldDuration, int newTotal, int newAll)
{
    int excess = 0;
    int limit = toneCount();
    // With an "фактическое" tone present, the first one is kept, later ones are silenced, and the
    // other tones' counted durations are summed.
    if (newTotal == -1) {
        int actual = -1;
        int sum = 0;
        for (int i = 0; i < toneCount(); ++i) {
            const quint16 d = toneDurations[size_t(i)];
            if (d > kMaxToneDuration) {
                if (actual < 0)
                    actual = i;
                else
                    silenceTone(i);
            } else if (d != 0) {
                sum += countedDuration(d);
            }
        }
        // Nothing more is done when no such tone is found or it is tone 0, when the summed tones
        // fit in 60 s, or when the edited tone is at or after it.
        if (actual <= 0 || sum <= kSignalLimit || tone >= actual)
            return;
        // Only the tones before that tone are trimmed.
        excess = sum - kSignalLimit;
        limit = actual;
    } else {
        // The excess may be zero or negative, in which case the loop below cuts nothing.
        excess = newAll - kSignalLimit;
    }
    // A grown tone goes back to oldDuration, and its growth is taken off the excess. For example,
    // growing from 1000 to 5000 ms with an excess of 3000 leaves -1000, so nothing else is cut. An
    // old duration of 0 silences the tone again.
    if (hasTone(tone) && toneDurations[size_t(tone)] > oldDuration) {
        excess -= countedDuration(toneDurations[size_t(tone)]) - (oldDuration ? countedDuration(oldDuration) : 0);
        toneDurations[size_t(tone)] = oldDuration;
        if (oldDuration == 0)
            toneFrequencies[size_t(tone)] = 0;
    }
    // Cuts from the last counted tone backwards. For example, an excess of 250 against a final 300
    // ms tone leaves 50 ms, so that tone is silenced.
    for (int i = limit - 1; i >= 0 && excess > 0; --i) {
        const int d = toneDurations[size_t(i)];
        if (d == 0)
            continue;
        const int cut = std::min(excess, d);
        excess -= cut;
        const int left = d - cut;
        // A rest shorter than the shortest tone is no tone at all.
        if (left < kMinToneDuration)
            silenceTone(i);
        else
            toneDurations[size_t(i)] = quint16(left);
    }
}

// ---- what the plot draws ----------------------------------------------------------

double AnalogSignalRecord::fixedFrequency() const
{
    // Gives 0 for a manual signal, because types from 4 up have no fixed frequency.
    return fixedToneFrequency(type);
}

int AnalogSignalRecord::fixedDuration() const
{
    if (isManual())
        return 0;
    // Choices 0..3 give 1000..4000 ms, and choice 4 gives kActualMs.
    return duration <= kActualChoice ? kFixedDurations[duration] : 0;
}

double AnalogSignalRecord::toneFrequency(int tone) const
{
    if (!isManual() || !hasTone(tone))
        return 0;
    // Rounds the stored Hz down to a 10 Hz step, and past 3900 Hz gives 0: 1005 gives 1000, 5000
    // gives 0.
    return frequencyOfIndex(uint(toneFrequencies[size_t(tone)] / kFrequencyStep));
}

int AnalogSignalRecord::toneDuration(int tone) const
{
    if (!isManual() || !hasTone(tone) || toneDurations[size_t(tone)] == 0)
        return 0;
    const int k = durationIndex(toneDurations[size_t(tone)]);
    // 155 ms draws as 150 ms, and an "фактическое" tone draws as kActualMs.
    return k < kActualEntry ? kDurationStep * k + 90 : kActualMs;
}

void AnalogSignalRecord::fillCombo(int tone, int column, QComboBox *combo) const
{
    if (!combo)
        return;
    // The signal row gets plain string lists, and tone rows get the shared models; other columns
    // add nothing.
    if (column == 1) {
        if (tone < 0)
            combo->addItems(typeTexts());
        else
            QChoiceComboBox::showChoices(combo, toneFrequencyChoices());
    } else if (column == 2) {
        if (tone < 0)
            combo->addItems(durationTexts());
        else
            QChoiceComboBox::showChoices(combo, toneDurationChoices());
    }
}
