#pragma once

#include <QByteArray>
#include <QString>

// Station texts are Windows-1251, one byte per character; a character it lacks becomes '?'.
namespace LocalText {
QString decode(const char *bytes, int size);
QByteArray encode(const QString &text);
} // namespace LocalText
