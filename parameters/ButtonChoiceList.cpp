/*
 * Builds the entries of one button choice list: fixed built-in codes with their texts, then rows
 * generated from the sources, each tagged with a code made from its kind and row. Both reset and
 * rebuild clear and refill the entries, then end with refreshTexts, so texts() matches choices()
 * position by position. Lookups map between list positions and codes, falling back to position 0
 * or to kOff.
 */
#include "parameters/ButtonChoiceList.h"

#include <algorithm>

namespace {
// A code keeps its row in one byte, and 0xFF never names a row.
constexpr int kRowLimit = ButtonFunction::kNoRow;
} // namespace

bool ButtonChoiceList::Sources::empty() const
{
    // Counts at or below zero count as nothing, so a list built from negative counts stays
    // unsorted.
    return signalCount <= 0 && contactNames.isEmpty() && tier3ContactNames.isEmpty() && actionCount <= 0;
}

ButtonChoiceList::ButtonChoiceList(std::vector<ButtonFunctionCode> fixed, std::vector<ButtonFunctionKind> kinds)
    : fixedCodes(std::move(fixed)), generated(std::move(kinds))
{
    reset();
}

void ButtonChoiceList::reset()
{
    entries.clear();
    for (ButtonFunctionCode code : fixedCodes)
        append(code, builtInText(quint8(code)));
    refreshTexts();
}

void ButtonChoiceList::rebuild(const Sources &sources)
{
    entries.clear();
    for (ButtonFunctionCode code : fixedCodes)
        append(code, builtInText(quint8(code)));
    for (ButtonFunctionKind kind : generated)
        appendGenerated(kind, sources);
    // Skipping the sort when nothing was generated keeps the fixed entries in build order, the
    // same order reset gives. The sort is stable, so equal texts keep their row order.
    if (!sources.empty())
        std::stable_sort(entries.begin(), entries.end(), buttonChoiceLess);
    refreshTexts();
}

void ButtonChoiceList::appendGenerated(ButtonFunctionKind kind, const Sources &sources)
{
    switch (kind) {
    case ButtonFunctionKind::CallSignal:
    case ButtonFunctionKind::CallSignalA:
    case ButtonFunctionKind::CallSignalB:
    case ButtonFunctionKind::OneTouchAction: {
        const int count = kind == ButtonFunctionKind::OneTouchAction ? sources.actionCount : sources.signalCount;
        // Rows stop below kRowLimit. With 300 signals, only rows 0..254 get entries.
        for (int r = 0; r < std::min(count, kRowLimit); ++r)
            append(ButtonFunction::make(kind, quint8(r)), generatedText(kind, r));
        break;
    }
    case ButtonFunctionKind::Contact:
    case ButtonFunctionKind::Tier3Contact: {
        const QStringList &names = kind == ButtonFunctionKind::Contact ? sources.contactNames : sources.tier3ContactNames;
        for (int r = 0; r < std::min(int(names.size()), kRowLimit); ++r)
            append(ButtonFunction::make(kind, quint8(r)), generatedText(kind, r, names[r]));
        break;
    }
    case ButtonFunctionKind::BuiltIn:
        break;
    }
}

void ButtonChoiceList::append(ButtonFunctionCode code, const QString &text)
{
    entries.push_back({text, code});
}

void ButtonChoiceList::refreshTexts()
{
    textList.clear();
    for (const ButtonFunctionChoice &c : entries)
        textList << c.text;
}

bool ButtonChoiceList::takes(ButtonFunctionKind kind) const
{
    return std::find(generated.begin(), generated.end(), kind) != generated.end();
}

ButtonFunctionCode ButtonChoiceList::choiceCode(int index) const
{
    return index >= 0 && index < size() ? entries[size_t(index)].code : ButtonFunction::kOff;
}

int ButtonChoiceList::choiceIndex(ButtonFunctionCode code) const
{
    for (int i = 0; i < size(); ++i)
        if (entries[size_t(i)].code == code)
            return i;
    // A miss also yields 0, the position of a real entry, so a caller cannot tell a miss from a
    // match at the first entry; repaired relies on this.
    return 0;
}

QString ButtonChoiceList::choiceText(ButtonFunctionCode code) const
{
    // choiceIndex returns 0 on a miss, so the only case that needs a guard is an empty list, where
    // index 0 would be out of range.
    return entries.empty() ? QString() : entries[size_t(choiceIndex(code))].text;
}

QString ButtonChoiceList::builtInText(quint8 function)
{
    // Numbers not listed, 3 among them, yield an empty string.
    switch (function) {
    case 0: return QStringLiteral("Откл.");
    case 1: return QStringLiteral("Остановка локомотива");
    case 2: return QStringLiteral("Блокировка Mandown");
    case 4: return QStringLiteral("Вкл/Откл подавитель шума");
    case 5: return QStringLiteral("Прерывание передачи");
    case 6: return QStringLiteral("Тестирование микрофона");
    case 7: return QStringLiteral("Тестирование микрофона манипулятора");
    default: return QString();
    }
}

QString ButtonChoiceList::generatedText(ButtonFunctionKind kind, int row, const QString &name)
{
    switch (kind) {
    case ButtonFunctionKind::CallSignal: return QStringLiteral("Сигнал вызова № %1").arg(row + 1);
    case ButtonFunctionKind::CallSignalA: return QStringLiteral("Сигнал вызова \"А\" - № %1").arg(row + 1);
    case ButtonFunctionKind::CallSignalB: return QStringLiteral("Сигнал вызова \"Б\" - № %1").arg(row + 1);
    case ButtonFunctionKind::Contact:
    // Both contact kinds share one wording, which shows only the passed name, not the row number.
    case ButtonFunctionKind::Tier3Contact: return QStringLiteral("Выбор на 15 с. абонента %1").arg(name);
    case ButtonFunctionKind::OneTouchAction: return QStringLiteral("Доступ одним нажатием № %1").arg(row + 1);
    case ButtonFunctionKind::BuiltIn: break;
    }
    // For BuiltIn the row is read as the function number, so generatedText(BuiltIn, 5) equals
    // builtInText(5).
    return builtInText(quint8(row));
}
