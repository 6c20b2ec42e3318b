/*
 * Opens a raw-mode pseudo-terminal: the program uses the slave path, and the test reads and writes
 * the master. The master is non-blocking. write keeps going after short writes and retries EAGAIN
 * or EINTR every 500 µs. read polls in 5 ms slices until it has enough bytes or time runs out.
 * closeMaster sets master to -1, after which isOpen is false and read and write return at once.
 */
#include "RawPty.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

RawPty::RawPty()
{
    char name[256] = {};
    termios tio{};
    cfmakeraw(&tio);
    // On failure both descriptors stay -1 and slaveName stays empty, so isOpen reports false.
    if (openpty(&master, &slave, name, &tio, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    slaveName = QString::fromLocal8Bit(name);
    // Keep the slave open here too, so the program's close does not hang up the master.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

RawPty::~RawPty()
{
    closeMaster();
    if (slave >= 0)
        ::close(slave);
}

void RawPty::write(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0 && master >= 0) {
        const ssize_t n = ::write(master, p, size_t(left));
        // Any other error drops the rest of the bytes without a report.
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                QThread::usleep(500);
                continue;
            }
            return;
        }
        p += n;
        left -= n;
    }
}

QByteArray RawPty::read(int waitMs, int minBytes)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // Each read takes up to 4096 bytes, so the result can exceed minBytes; with waitMs 0 nothing
    // is read.
    while (master >= 0 && clock.elapsed() < waitMs && out.size() < minBytes) {
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 5) > 0 && (pfd.revents & POLLIN)) {
            char buf[4096];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0)
                out.append(buf, int(n));
        }
    }
    return out;
}

void RawPty::closeMaster()
{
    if (master >= 0) {
        ::close(master);
        master = -1;
    }
}
