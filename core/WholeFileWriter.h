#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QSaveFile;

// Writes a file whole or not at all: when anything fails, a full disk included, the old file
// stays as it was.
class WholeFileWriter
{
public:
    enum Result { Written, OpenFailed, WriteFailed };

    static Result write(const QString &path, const QByteArray &content);

    // Tests stand in for the flush that takes the bytes to the disk, to see a disk that fills
    // up; an empty function restores the real one.
    using Flush = std::function<bool(QSaveFile &file)>;
    static void setFlushForTesting(Flush flush);
};
