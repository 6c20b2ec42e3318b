/*
 * Takes write permission away from a folder and, when running as root, switches this thread's
 * file-system uid to kNobody. Each switch is checked by calling setfsuid twice, since it reports
 * the uid it found rather than success. The destructor switches back to 0 the same way, stops the
 * run with qFatal if that fails, and then gives the owner write access again.
 */
#include "RefusingFolder.h"

#include <QDir>
#include <QFile>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {
const uid_t kNobody = 65534;
const QFileDevice::Permissions kReadAndSearch = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
} // namespace

RefusingFolder::RefusingFolder(const QString &path) : folder(path), asRoot(geteuid() == 0)
{
    QFile::setPermissions(folder, kReadAndSearch);
    if (asRoot) {
        // setfsuid answers the uid it found, refused or not: the second call shows the change.
        setfsuid(kNobody);
        uidSwitched = uid_t(setfsuid(kNobody)) == kNobody;
    }
}

RefusingFolder::~RefusingFolder()
{
    if (asRoot) {
        setfsuid(0);
        // Carrying on would leave every later file access of this thread under the other uid.
        if (setfsuid(0) != 0)
            qFatal("RefusingFolder: the file-system uid of root was not restored");
    }
    QFile::setPermissions(folder, kReadAndSearch | QFileDevice::WriteOwner);
}

bool RefusingFolder::letAnyoneWrite(const QString &file)
{
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

bool RefusingFolder::refuses() const
{
    // NewOnly makes open fail on an existing name instead of reusing it, so only the creation of a
    // new file counts as allowed.
    QFile probe(QDir(folder).filePath(QStringLiteral(".refusing-folder-probe")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}
