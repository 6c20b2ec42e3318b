#pragma once

#include "parameters/ButtonFunctionChoice.h"

#include <QStringList>
#include <vector>

// One choice list of the programmable buttons: fixed built-in entries followed by entries
// generated from the referenced tables, sorted once anything was generated. Several button
// columns share one list; a setting is stored as its code, never as a list position.
//   ButtonChoiceList shortPress({0, 5}, {ButtonFunctionKind::Contact, ButtonFunctionKind::Tier3Contact,
//                                        ButtonFunctionKind::OneTouchAction});
//   shortPress.rebuild({0, contactNames, tier3Names, actionCount});
//   combo->addItems(shortPress.texts());
//   code = shortPress.choiceCode(combo->currentIndex());
class ButtonChoiceList
{
public:
    // What the generated entries are made from, as the referenced tables stand.
    struct Sources
    {
        int signalCount = 0;           // analog call signals, with or without tones
        QStringList contactNames;      // role-258 texts of the contacts, in row order
        QStringList tier3ContactNames; // the same of the Tier III contacts
        int actionCount = 0;           // one-touch actions

        bool empty() const;
    };

    // fixedCodes: built-in function numbers in build order; generated: the kinds whose rows
    // follow, in order.
    ButtonChoiceList(std::vector<ButtonFunctionCode> fixedCodes, std::vector<ButtonFunctionKind> generated);

    // The fixed entries alone, in build order (what a list holds before the first load).
    void reset();
    // Fixed entries, then the generated ones; sorted unless every source is empty.
    void rebuild(const Sources &sources);

    const std::vector<ButtonFunctionChoice> &choices() const { return entries; }
    // The entries' texts in list order, for the combo boxes.
    const QStringList &texts() const { return textList; }
    int size() const { return int(entries.size()); }
    bool takes(ButtonFunctionKind kind) const;

    // Code of the entry at a position; 0 for a position outside the list (an empty combo's -1).
    ButtonFunctionCode choiceCode(int index) const;
    // Position of the first entry carrying the code; 0 when none does.
    int choiceIndex(ButtonFunctionCode code) const;
    // Text of that entry; the first entry's text when none carries the code.
    QString choiceText(ButtonFunctionCode code) const;
    // A code no entry carries becomes the first entry's code.
    ButtonFunctionCode repaired(ButtonFunctionCode code) const { return choiceCode(choiceIndex(code)); }

    static QString builtInText(quint8 function);
    // The text of a generated entry; `name` is the referenced row's role-258 text (contacts).
    static QString generatedText(ButtonFunctionKind kind, int row, const QString &name = QString());

private:
    void append(ButtonFunctionCode code, const QString &text);
    void appendGenerated(ButtonFunctionKind kind, const Sources &sources);
    void refreshTexts();

    std::vector<ButtonFunctionCode> fixedCodes;
    std::vector<ButtonFunctionKind> generated;
    std::vector<ButtonFunctionChoice> entries;
    QStringList textList;
};
