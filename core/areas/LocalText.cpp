/*
 * Converts station text between Windows-1251 bytes and QString through one codec looked up on
 * first use. encode redoes the conversion character by character whenever the byte count differs
 * from the QChar count.
 */
#include "core/areas/LocalText.h"

#include <QTextCodec>

namespace {
QTextCodec *codec()
{
    // A function-local static, looked up once and then shared by every call.
    static QTextCodec *const windows1251 = QTextCodec::codecForName("Windows-1251");
    return windows1251;
}
} // namespace

QString LocalText::decode(const char *bytes, int size)
{
    return codec()->toUnicode(bytes, size);
}

QByteArray LocalText::encode(const QString &text)
{
    QByteArray bytes = codec()->fromUnicode(text);
    // A surrogate pair is one character the code page lacks: one '?', not two.
    if (bytes.size() != text.size()) {
        bytes.clear();
        // Other characters are encoded one at a time, so "a", a surrogate pair and "b" give the
        // three bytes "a?b".
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                bytes.append('?');
                ++i;
            } else {
                bytes.append(codec()->fromUnicode(QString(c)));
            }
        }
    }
    return bytes;
}
