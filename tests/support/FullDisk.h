#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A real file system of 64 KiB (a tmpfs, which needs root) that a test can fill to the last
// byte. mounted() is false where it cannot be made; such tests skip.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();

    bool mounted() const { return isMounted; }
    QString filePath(const QString &name) const { return dir.filePath(name); }
    // A file written before the disk fills up.
    bool put(const QString &name, const QByteArray &bytes);
    // Takes every byte left, leaving `left` of them free.
    bool fill(qint64 left = 0);

private:
    QTemporaryDir dir;
    bool isMounted = false;
};

// Makes every whole-file write fail its flush, as on a disk that is full, while it lives.
class FailingFlush
{
public:
    FailingFlush();
    ~FailingFlush();
};
