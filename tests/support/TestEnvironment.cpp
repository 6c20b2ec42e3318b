/*
 * Switches into the temporary folder and back again. The old directory is restored in the
 * destructor body, before the folder member is removed.
 */
#include "TestEnvironment.h"

#include <QDir>

ScopedWorkDir::ScopedWorkDir() : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
}

ScopedWorkDir::~ScopedWorkDir()
{
    QDir::setCurrent(previous);
}
