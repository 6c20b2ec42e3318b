#include "core/TrimName.h"

#include <QString>

namespace {

bool isGraphic(uint codePoint)
{
    return QChar::isPrint(codePoint) && !QChar::isSpace(codePoint);
}

} // namespace

void trimName(QString &name)
{
    int end = name.size();
    while (end > 0) {
        const QChar last = name.at(end - 1);
        // A character outside the BMP is judged as a whole, not by its two halves.
        if (last.isLowSurrogate() && end > 1 && name.at(end - 2).isHighSurrogate()) {
            if (isGraphic(QChar::surrogateToUcs4(name.at(end - 2), last)))
                break;
            end -= 2;
            continue;
        }
        if (isGraphic(last.unicode()))
            break;
        --end;
    }
    if (end < name.size())
        name.truncate(end);
}
