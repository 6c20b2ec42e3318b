#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QSaveFile;

// Writes a file whole or not at all: when anything fails, a full disk included, the old file
// stays as it was. The new content goes to a temporary file beside the target first.
class WholeFileWriter
{
public:
    enum Result { Written, OpenFailed, WriteFailed };
    // What happens when the folder refuses the temporary file (no right to make files there):
    // the write fails, or the target itself is rewritten in place, which a failure may cut short.
    enum FolderRefusal { FailWhenFolderRefuses, WriteInPlaceWhenFolderRefuses };

    static Result write(const QString &path, const QByteArray &content,
                        FolderRefusal refusal = FailWhenFolderRefuses);

    // Tests stand in for the flush that takes the bytes to the disk, to see a disk that fills
    // up; an empty function restores the real one.
    using Flush = std::function<bool(QSaveFile &file)>;
    static void setFlushForTesting(Flush flush);
};
