#pragma once

#include <QTemporaryDir>

// Runs a test in a fresh working directory, so "settings.s520k" and "log.txt" of one test
// never reach another.
class ScopedWorkDir
{
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QString previous;
};
