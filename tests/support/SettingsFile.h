#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds "settings.s520k" content byte by byte, independently of the program's writer.
namespace SettingsFile {
QByteArray magic();
QByteArray section(const QByteArray &key, const QByteArray &payload);
QByteArray comName(qint16 number);
QByteArray recentFiles(const QStringList &paths);
void write(const QString &path, const QByteArray &content);
QByteArray read(const QString &path);
// The content without the sections of the given keys (content that does not parse stays whole).
QByteArray withoutSections(const QByteArray &content, const QList<QByteArray> &keys);
// The column-width sections the window's own tables write, but those named.
QList<QByteArray> tableKeysBut(const QList<QByteArray> &kept = {});
} // namespace SettingsFile
