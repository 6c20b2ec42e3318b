#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Builds "settings.s520k" content byte by byte, independently of the program's writer.
namespace SettingsFile {
QByteArray magic();
QByteArray section(const QByteArray &key, const QByteArray &payload);
QByteArray comName(qint16 number);
// A column-width section: {u16 name length; name; u16 width} per column.
QByteArray columnWidths(const QByteArray &key, const QList<QPair<QByteArray, quint16>> &columns);
// The selector positions' and the digital channel table's sections at their default widths.
QByteArray positionWidths();
QByteArray digitalChannelWidths();
// The analog channel table's section at its default widths.
QByteArray analogChannelWidths();
// The column-width sections of the tables the window builds, at their default widths, in file
// order: what every settings file the window writes holds between COM_NAME and RECENT_FILES.
QByteArray builtTableWidths();
QByteArray recentFiles(const QStringList &paths);
void write(const QString &path, const QByteArray &content);
QByteArray read(const QString &path);

} // namespace SettingsFile
