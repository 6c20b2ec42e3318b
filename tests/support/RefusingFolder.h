#pragma once

#include <QString>

// Makes a folder refuse new files to this thread while it lives: its mode becomes 0555 and, when
// the test runs as root (whom file modes do not stop), the thread's file-system uid becomes
// nobody's, which also drops root's right to override file modes. Both are restored after; the
// folder gets 0755, so a temporary folder can be deleted.
class RefusingFolder
{
public:
    explicit RefusingFolder(const QString &path);
    ~RefusingFolder();

    // Tries to make a file there: true when that is refused.
    bool refuses() const;
    // As root: whether the file-system uid became nobody's.
    bool switchedToNobody() const { return uidSwitched; }
    // Lets anyone read and write the file, so it stays writable in place whatever the uid.
    static bool letAnyoneWrite(const QString &file);

private:
    QString folder;
    bool asRoot = false;
    bool uidSwitched = false;
};
