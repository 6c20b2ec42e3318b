#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class ChoiceListModel;
class QComboBox;
class _AnalogSignalModel;

// One call signal: a fixed tone (one tone whose duration is the duration choice's code) or a
// manual list of up to 16 tones. Tone -1 stands for the signal itself.
struct AnalogSignalRecord
{
    static constexpr quint8 kManualType = 0xFF;
    static constexpr int kTypeChoices = 5;        // four fixed tones and "Вручную"
    static constexpr int kManualChoice = 4;
    static constexpr int kDurationChoices = 5;    // 1..4 s and "фактическое"
    static constexpr int kActualChoice = 4;
    static constexpr quint16 kActualDuration = 0xFFFF;
    static constexpr int kFrequencyEntries = 391; // 0..3900 Hz in 10 Hz steps
    static constexpr int kDurationEntries = 1993; // 0, 0.10..20.00 s, "фактическое"
    static constexpr int kActualEntry = kDurationEntries - 1;
    static constexpr int kMaxToneDuration = 20000; // ms
    static constexpr int kSignalLimit = 60000;     // ms of one signal
    static constexpr int kMinToneDuration = 100;   // ms; shorter tones are silent
    static constexpr int kActualMs = 60000;        // what an "фактическое" tone lasts when drawn

    _AnalogSignalModel *model = nullptr;
    int flags = 0;
    quint8 isDefault = 0;
    quint8 type = 0;
    std::vector<quint16> toneFrequencies{1000};
    quint8 duration = 0;
    std::vector<quint16> toneDurations{0};

    AnalogSignalRecord(_AnalogSignalModel *model, int flags, quint8 isDefault = 0);
    AnalogSignalRecord(const AnalogSignalRecord &other, int flags);
    AnalogSignalRecord &operator=(const AnalogSignalRecord &) = default;

    bool isManual() const { return type >= kManualChoice; }
    int toneCount() const { return int(toneDurations.size()); }
    // Rows the tree shows under the signal: its tones when manual, none when fixed.
    int childCount() const { return isManual() ? toneCount() : 0; }
    bool hasTone(int tone) const { return tone >= 0 && tone < toneCount(); }

    QVariant columnData(int tone, int column, int role, int row) const;
    bool setColumn(int tone, int column, const QVariant &value, int role);
    void copyColumn(const AnalogSignalRecord &other, int tone, int column);
    void resizeLike(const AnalogSignalRecord &other);
    int itemFlags(int tone, int column) const;
    // The sum of the tones in ms (`all`), and the same or -1 when a tone is "фактическое".
    int totalDuration(int &all) const;
    QString totalText() const;
    void fillCombo(int tone, int column, QComboBox *combo) const;
    // The 60 s rule after tone `tone` was edited from oldDuration (newTotal, newAll as totalDuration).
    void trimToLimit(int tone, quint16 oldDuration, int newTotal, int newAll);
    void silenceTone(int tone);

    double fixedFrequency() const;
    int fixedDuration() const; // ms
    double toneFrequency(int tone) const;
    int toneDuration(int tone) const; // ms

    // Conversions between stored values and list entries.
    static int frequencyIndex(quint16 hz);
    static quint16 frequencyOfIndex(uint index);
    static int durationIndex(quint16 ms);
    static quint16 durationOfIndex(uint index);
    // The length a duration counts for in a total: whole 10 ms steps, at least 100 ms.
    static int countedDuration(quint16 ms);
    static quint16 fixedToneFrequency(quint8 type);
    static quint16 choiceCode(quint8 choice);

    // The four choice lists, built once.
    static const QStringList &typeTexts();
    static const QStringList &durationTexts();
    static const QStringList &toneFrequencyTexts();
    static const QStringList &toneDurationTexts();
    // The two tone lists for combos, each one model shared by all of them.
    static ChoiceListModel *toneFrequencyChoices();
    static ChoiceListModel *toneDurationChoices();
    // ms as seconds with two decimals, "1.50".
    static QString secondsText(int ms);
};
