/*
 * Builds the PL and DCS combo lists once and converts between the stored codes and the text the
 * user sees. A stored PL code is the tone's offset above 67 Hz in tenths of a hertz, and a stored
 * DCS code is shown as three octal digits. The PL lookup goes through plCodeFromHz, so a table
 * frequency and a stored code are compared as rounded integers, not as doubles.
 */
#include "editing/ToneCodeTables.h"

#include <cmath>

const std::vector<ToneCodeTables::PlEntry> &ToneCodeTables::plEntries()
{
    // A function-local static, so the list is built on the first call and the same object is
    // returned after that.
    static const std::vector<PlEntry> entries = {
        {QString(), kNoToneHz},
        {"0Z", 254.1}, {"1A", 103.5}, {"1B", 107.2}, {"1Z", 100.0}, {"2A", 114.8}, {"2B", 118.8},
        {"2Z", 110.9}, {"3A", 127.3}, {"3B", 131.8}, {"3Z", 123.0}, {"4A", 141.3}, {"4B", 146.2},
        {"4Z", 136.5}, {"5A", 156.7}, {"5B", 162.2}, {"5Z", 151.4}, {"6A", 173.8}, {"6B", 179.9},
        {"6Z", 167.9}, {"7A", 192.8}, {"7Z", 186.2}, {"8Z", 206.5}, {"9Z", 229.1}, {"M1", 203.5},
        {"M2", 210.7}, {"M3", 218.1}, {"M4", 225.7}, {"M5", 233.6}, {"M6", 241.8}, {"M7", 250.3},
        {"WA", 74.4},  {"WB", 79.7},  {"WZ", 69.3},  {"XA", 71.9},  {"XB", 77.0},  {"XZ", 67.0},
        {"YA", 85.4},  {"YB", 88.5},  {"YZ", 82.5},  {"ZA", 94.8},  {"ZB", 97.4},  {"ZZ", 91.5},
    };
    return entries;
}

const QStringList &ToneCodeTables::dcsEntries()
{
    static const QStringList entries = {
        QString(),
        "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072",
        "073", "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155",
        "156", "162", "165", "172", "174", "205", "223", "226", "243", "244", "245", "251",
        "261", "263", "265", "271", "306", "311", "315", "331", "343", "346", "351", "364",
        "365", "371", "411", "412", "413", "423", "431", "432", "445", "464", "465", "466",
        "503", "506", "516", "532", "546", "565", "606", "612", "624", "627", "631", "632",
        "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
    };
    return entries;
}

int ToneCodeTables::plCodeFromHz(double hz)
{
    // For example, 100.0 Hz gives round(33.0 × 10) = 330, and 67.0 Hz gives 0. A frequency below
    // 67 Hz gives a negative code.
    return static_cast<int>(std::lround((hz - 67.0) * 10.0));
}

double ToneCodeTables::plHzFromCode(int code)
{
    // This is the inverse of plCodeFromHz. For example, 330 gives 33.0 + 67.0 = 100.0.
    return code / 10.0 + 67.0;
}

int ToneCodeTables::plIndexOfCode(int code)
{
    const std::vector<PlEntry> &entries = plEntries();
    // The empty item is never a match, whatever its placeholder frequency.
    for (size_t i = 1; i < entries.size(); ++i) {
        // Comparing integer codes avoids exact double equality. A code of 330 matches "1Z" (100.0
        // Hz) at index 4.
        if (plCodeFromHz(entries[i].hz) == code)
            return static_cast<int>(i);
    }
    return 0;
}

QString ToneCodeTables::dcsTextFromCode(int code)
{
    // Base 8, padded with zeros to a width of at least 3. For example, 19 gives "023". The width
    // is only a minimum, so codes above 511 give four or more digits.
    return QStringLiteral("%1").arg(code, 3, 8, QLatin1Char('0'));
}

int ToneCodeTables::dcsCodeFromText(const QString &text)
{
    if (text.size() != 3)
        return -1;
    int code = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('7'))
            return -1;
        // Each digit is added in base 8. For example, "023" gives (0 × 8 + 2) × 8 + 3 = 19.
        code = code * 8 + (c.unicode() - '0');
    }
    return code;
}
