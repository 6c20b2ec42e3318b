/*
 * Tells regular files from other things at a path, and opens a file only after that check.
 */
#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>

bool RegularFile::openForReading(QFile &file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

bool RegularFile::isOtherKind(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}
