#include "PipeOpenWatcher.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeOpenWatcher::PipeOpenWatcher(const QString &path) : nativePath(QFile::encodeName(path))
{
    isMade = mkfifo(nativePath.constData(), 0666) == 0;
    if (isMade)
        thread = std::thread([this] { watch(); });
}

PipeOpenWatcher::~PipeOpenWatcher()
{
    stop();
}

void PipeOpenWatcher::stop()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
}

void PipeOpenWatcher::watch()
{
    while (!stopping) {
        // Fails with ENXIO while no reader has the pipe open.
        const int fd = open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // Only a reader of the pipe counts, not a file that took its place.
            struct stat status;
            if (fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode))
                ++openCount;
            close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
