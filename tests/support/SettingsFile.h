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
// The content with the tables' column-width sections taken out (the tables the window builds
// change as pages gain tables; the port and recent files stay).
QByteArray withoutColumnWidths(const QByteArray &content);
} // namespace SettingsFile
