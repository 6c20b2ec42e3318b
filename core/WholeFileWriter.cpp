#include "core/WholeFileWriter.h"

#include <QSaveFile>

namespace {
WholeFileWriter::Flush &flushOverride()
{
    static WholeFileWriter::Flush flush;
    return flush;
}
} // namespace

void WholeFileWriter::setFlushForTesting(Flush flush)
{
    flushOverride() = std::move(flush);
}

WholeFileWriter::Result WholeFileWriter::write(const QString &path, const QByteArray &content,
                                               FolderRefusal refusal)
{
    QSaveFile file(path);
    // Qt writes in place only when making the temporary file fails with EACCES.
    file.setDirectWriteFallback(refusal == WriteInPlaceWhenFolderRefuses);
    if (!file.open(QIODevice::WriteOnly))
        return OpenFailed;
    // QSaveFile::commit() does not see a failed final flush of its buffer (a file smaller than
    // the buffer on a full disk would replace the old one by nothing): flush and check first.
    const bool written = file.write(content) == content.size();
    const bool flushed = written && (flushOverride() ? flushOverride()(file) : file.flush());
    if (!flushed || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return WriteFailed;
    }
    return file.commit() ? Written : WriteFailed;
}
