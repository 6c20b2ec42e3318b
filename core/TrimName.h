#pragma once

class QString;

// Removes, in place, the trailing characters of an entered name that are not graphic
// (blanks, line breaks, control characters). Locale independent: Cyrillic is graphic.
void trimName(QString &name);
