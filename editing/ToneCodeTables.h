#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The standard PL (CTCSS) and DCS code lists shown beside the tone fields, and the
// conversions between the stored u16 codes and what the user sees.
class ToneCodeTables
{
public:
    struct PlEntry {
        QString code; // two-character PL code, empty for the "none" item
        double hz;
    };

    // Item data of the empty PL item; it matches no tone.
    static constexpr double kNoToneHz = 999.9;
    static constexpr int kPlCodeMax = 1880; // 255.0 Hz
    static constexpr int kDcsCodeMax = 511; // 0777 octal

    // The 43 combo items in order: the empty item, then "0Z" .. "ZZ".
    static const std::vector<PlEntry> &plEntries();
    // The 84 combo items in order: the empty item, then the 83 standard codes.
    static const QStringList &dcsEntries();

    // Stored PL code of a frequency: round((Hz - 67) x 10), halves away from zero.
    static int plCodeFromHz(double hz);
    static double plHzFromCode(int code);
    // Combo index of the standard PL tone with this code, 0 when it is not one.
    static int plIndexOfCode(int code);

    // A DCS code as the three octal digits the user types.
    static QString dcsTextFromCode(int code);
    // -1 unless the text is exactly three octal digits.
    static int dcsCodeFromText(const QString &text);
};
