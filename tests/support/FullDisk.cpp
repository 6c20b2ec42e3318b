/*
 * Test helpers for write failures. FullDisk mounts a 64 KiB tmpfs over its temporary directory
 * when running as root and unmounts it on destruction. FailingFlush swaps WholeFileWriter's flush
 * for one that always fails and restores the default when destroyed.
 */
#include "FullDisk.h"

#include "core/WholeFileWriter.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStorageInfo>
#include <unistd.h>

namespace {
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Succeeds only if the tool exits normally with code 0 within 10 seconds.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

FullDisk::FullDisk()
{
    if (geteuid() == 0 && dir.isValid())
        isMounted = run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()});
}

FullDisk::~FullDisk()
{
    if (isMounted)
        run(QStringLiteral("umount"), {dir.path()});
}

bool FullDisk::put(const QString &name, const QByteArray &bytes)
{
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool FullDisk::fill(qint64 left)
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const qint64 free = QStorageInfo(dir.path()).bytesAvailable();
    // One write takes all but `left` bytes; when no more than `left` is free, nothing is written
    // here.
    if (free > left && filler.write(QByteArray(int(free - left), 'x')) != free - left)
        return false;
    // Whatever tmpfs still finds (partial pages) goes too when nothing is to be left.
    while (left == 0 && filler.write(QByteArray(512, 'x')) > 0) {
    }
    QStorageInfo storage(dir.path());
    // Refreshed so the check sees the space left after the writes.
    storage.refresh();
    return storage.bytesAvailable() <= left;
}

FailingFlush::FailingFlush()
{
    WholeFileWriter::setFlushForTesting([](QSaveFile &) { return false; });
}

FailingFlush::~FailingFlush()
{
    WholeFileWriter::setFlushForTesting({});
}
