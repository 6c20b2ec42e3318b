/*
 * Runs a simulated station on a pseudo-terminal: a worker thread polls the master side and a wake
 * pipe, decodes request frames, answers each by its code, and writes queued frames when they fall
 * due. All state sits behind one mutex; setters change it and call wake so the worker recomputes
 * its poll timeout. Every answer passes through answer, where drop and corrupt faults apply, then
 * queueFrame, which caps, orders, splits or merges it.
 */
#include "StationSimulator.h"

#include "SimFrame.h"
#include "SimFrameReader.h"

#include <QDateTime>
#include <mutex>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Bytes waiting for a program that does not read are capped, as a station's buffer would be.
constexpr int kMaxQueuedBytes = 1 << 20;
// Short enough for a lone clock answer to beat the program's 100 ms wait.
constexpr int kMergeHoldMs = 80;

// Packs a two-digit value 0..99 as BCD, tens in the high nibble: 24 becomes 0x24.
char bcd(int value)
{
    return char(((value / 10) << 4) | (value % 10));
}

// Little-endian two's complement: -16384 is 0xC000, written 00 C0.
void appendI16(QByteArray &bytes, qint16 value)
{
    bytes.append(char(quint16(value) & 0xFF));
    bytes.append(char(quint16(value) >> 8));
}

// Adds status flags to those already set and marks the descriptor close-on-exec so child processes
// do not inherit it.
void setFlags(int fd, int flags)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | flags);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

} // namespace

// The clock starts first so time stamps count from construction; openPty comes last so the worker
// starts with the defaults in place.
StationSimulator::StationSimulator(int comNumber)
    : com(comNumber)
{
    clock.start();
    firmware = QByteArray::fromHex("020A01");
    boot = QByteArray::fromHex("AAAAAA");
    clockBytes = QByteArray::fromHex("120000150624");
    monitoring[0x05] = QByteArray::fromHex("25C80F");
    monitoring[0x13] = QByteArray::fromHex("08");
    monitoring[0x12] = QByteArray::fromHex("60");
    setAccelerometer(-16384, 0, 0);
    openPty();
}

StationSimulator::~StationSimulator()
{
    closePty();
}

bool StationSimulator::openPty()
{
    int master = -1;
    int slaveSide = -1;
    char name[256] = {};
    // openpty fills name with the slave path that comPortsValue reports; on failure no thread
    // starts and isOpen stays false.
    if (::openpty(&master, &slaveSide, name, nullptr, nullptr) != 0)
        return false;
    // Raw, so every byte passes unchanged; the program sets its own mode when it opens.
    termios tio {};
    ::tcgetattr(slaveSide, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B57600);
    ::cfsetospeed(&tio, B57600);
    ::tcsetattr(slaveSide, TCSANOW, &tio);
    setFlags(master, O_NONBLOCK);
    ::fcntl(slaveSide, F_SETFD, FD_CLOEXEC);

    // The pipe lets other threads interrupt the worker's poll; non-blocking ends keep wake from
    // waiting and let the drain loop stop when empty.
    int fds[2];
    if (::pipe(fds) != 0) {
        ::close(master);
        ::close(slaveSide);
        return false;
    }
    setFlags(fds[0], O_NONBLOCK);
    setFlags(fds[1], O_NONBLOCK);

    // Descriptors and per-connection state are set under the lock before the worker starts.
    // lastDue 0 lies below any clock reading, so no ordering floor survives a reopen.
    std::lock_guard<std::mutex> lock(mutex);
    masterFd = master;
    // Our own slave descriptor keeps the master readable while the program has the port closed.
    slaveFd = slaveSide;
    wakePipe[0] = fds[0];
    wakePipe[1] = fds[1];
    slave = QString::fromLocal8Bit(name);
    stopping = false;
    outputs.clear();
    lastDue = 0;
    gpsOn = false;
    worker = std::thread(&StationSimulator::run, this);
    return true;
}

// Stops and joins the worker before closing descriptors, joining outside the lock because the
// worker needs the mutex to see stopping. A second call returns at once.
void StationSimulator::closePty()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (masterFd < 0)
            return;
        stopping = true;
    }
    wake();
    if (worker.joinable())
        worker.join();
    std::lock_guard<std::mutex> lock(mutex);
    ::close(masterFd);
    ::close(slaveFd);
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    masterFd = slaveFd = -1;
    wakePipe[0] = wakePipe[1] = -1;
    outputs.clear();
    gpsOn = false;
}

bool StationSimulator::isOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return masterFd >= 0;
}

QString StationSimulator::slaveName() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return slave;
}

QString StationSimulator::comPortsValue() const
{
    return QStringLiteral("%1=%2").arg(com).arg(slaveName());
}

void StationSimulator::exportComPorts() const
{
    // qputenv changes this process's environment, so only code reading it afterwards, and
    // processes started later, see the mapping.
    qputenv("TORVA_COM_PORTS", comPortsValue().toLocal8Bit());
}

void StationSimulator::setFirmwareVersion(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    firmware = bytes;
}

void StationSimulator::setBootVersion(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    boot = bytes;
}

void StationSimulator::setClockMode(ClockMode mode)
{
    std::lock_guard<std::mutex> lock(mutex);
    clockMode = mode;
}

void StationSimulator::setClockBytes(const QByteArray &bcdBytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    clockBytes = bcdBytes;
    clockMode = FixedClock;
}

void StationSimulator::setMonitoring(quint8 code, const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    monitoring[code] = bytes;
}

void StationSimulator::setAccelerometer(qint16 z, qint16 x, qint16 y)
{
    QByteArray bytes;
    appendI16(bytes, z);
    appendI16(bytes, x);
    appendI16(bytes, y);
    std::lock_guard<std::mutex> lock(mutex);
    accelerometer = bytes;
}

void StationSimulator::setNmea(const QStringList &answers, int periodMs)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        nmea = answers;
        nmeaPeriod = qMax(1, periodMs);
        // min keeps an earlier scheduled report and makes a shorter period apply within one new
        // period; wake lets the worker recompute its timeout.
        nextGps = qMin(nextGps, clock.elapsed() + nmeaPeriod);
    }
    wake();
}

void StationSimulator::setClockDelay(int ms)
{
    setAnswerDelay(0x21, ms);
}

void StationSimulator::setSilent(quint8 requestCode, bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    silentCodes[requestCode] = on;
}

void StationSimulator::setAnswerDelay(quint8 requestCode, int ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    delays[requestCode] = qMax(0, ms);
}

QString StationSimulator::nmeaSentence(const QString &body)
{
    const QByteArray bytes = body.toLatin1();
    quint8 sum = 0;
    for (char c : bytes)
        sum ^= quint8(c);
    // The checksum is the XOR of every body byte as two uppercase hex digits: body AB gives 0x41 ^
    // 0x42 = 0x03, so $AB*03 and CR LF.
    const QString checksum = QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("$%1*%2\r\n").arg(body, checksum);
}

QStringList StationSimulator::sampleNmea()
{
    const char *const bodies[] = {
        "GPRMC,123519.000,A,5545.1234,N,03736.5678,E,6.75,84.4,150624,,,A",
        "GPVTG,84.4,T,,M,6.75,N,12.5,K,A",
        "GPGGA,123519.000,5545.1234,N,03736.5678,E,1,08,0.9,156.3,M,14.0,M,,",
        "GPGSA,A,3,05,12,23,,,,,,,,,,1.8,0.9,1.5",
        "GLGSA,A,3,65,72,80,,,,,,,,,,1.8,0.9,1.5",
        "GPGSV,3,1,10,05,90,000,45,12,00,090,38,23,00,000,30,02,45,135,20",
        "GPGSV,3,2,10,07,30,200,41,09,60,250,35,15,20,310,28,18,75,045,44",
        "GPGSV,3,3,10,21,10,170,18,26,50,020,33",
        "GLGSV,2,1,06,65,40,060,36,66,15,110,25,72,70,300,42,73,25,220,30",
        "GLGSV,2,2,06,80,55,150,39,81,05,015,12",
    };
    QStringList answers;
    for (const char *body : bodies)
        answers.append(nmeaSentence(QString::fromLatin1(body)));
    return answers;
}

void StationSimulator::dropAnswerNumber(int k)
{
    std::lock_guard<std::mutex> lock(mutex);
    // answer increments answerCount before comparing, so k = 1 hits the next answer; with
    // answerCount 7 and k = 2, dropNumber is 9. Zero or less turns it off.
    dropNumber = k > 0 ? answerCount + k : -1;
}

void StationSimulator::dropAnswers(int count, int answerCode)
{
    std::lock_guard<std::mutex> lock(mutex);
    dropCount = count;
    dropCode = answerCode;
}

void StationSimulator::corruptAnswers(int count, int answerCode)
{
    std::lock_guard<std::mutex> lock(mutex);
    corruptCount = count;
    corruptCode = answerCode;
}

void StationSimulator::setSplitFrames(int pieces, int delayMs)
{
    std::lock_guard<std::mutex> lock(mutex);
    splitPieces = qMax(1, pieces);
    splitDelay = qMax(0, delayMs);
}

void StationSimulator::setMergeFrames(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    merge = on;
}

void StationSimulator::closeMaster()
{
    closePty();
}

bool StationSimulator::reopen()
{
    closePty();
    return openPty();
}

void StationSimulator::sendRaw(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Raw bytes bypass answer: they are never dropped or corrupted and are not counted by
        // answersSent, but still queue behind earlier answers.
        queueFrame(bytes, 0);
    }
    wake();
}

void StationSimulator::sendAnswer(const QByteArray &payload)
{
    sendRaw(SimFrame::encode(payload));
}

QList<StationSimulator::Request> StationSimulator::requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

QList<QByteArray> StationSimulator::requestsWithCode(quint8 code) const
{
    std::lock_guard<std::mutex> lock(mutex);
    QList<QByteArray> found;
    for (const Request &r : log) {
        if (!r.payload.isEmpty() && quint8(r.payload.at(0)) == code)
            found.append(r.payload);
    }
    return found;
}

void StationSimulator::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    clockLog.clear();
    squelchLog.clear();
    confirmCount = 0;
}

bool StationSimulator::waitForRequests(quint8 code, int count, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        int found = 0;
        for (const Request &r : log) {
            if (!r.payload.isEmpty() && quint8(r.payload.at(0)) == code)
                ++found;
        }
        if (found >= count)
            return true;
        // Matches are recounted after each wake, so spurious wake-ups are harmless; after 120 ms
        // of a 500 ms timeout the wait is 380 ms.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            return false;
        requestArrived.wait_for(lock, std::chrono::milliseconds(left));
    }
}

QList<QByteArray> StationSimulator::clockSets() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return clockLog;
}

QList<quint8> StationSimulator::squelchValues() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return squelchLog;
}

int StationSimulator::confirmations() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return confirmCount;
}

bool StationSimulator::gpsReportsOn() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return gpsOn;
}

int StationSimulator::answersSent() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sentCount;
}

int StationSimulator::badFrames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return badCount;
}

void StationSimulator::wake()
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex);
        fd = wakePipe[1];
    }
    // A failed write to a full pipe is harmless, since a pending byte already wakes the worker.
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
}

void StationSimulator::run()
{
    // The reader belongs to this thread only, so it is fed without the lock.
    SimFrameReader reader;
    for (;;) {
        int master;
        int wakeFd;
        // -1 blocks until input or a wake; otherwise the wait ends at the front output's due time
        // or the next GPS report, whichever is sooner.
        int timeout = -1;
        bool wantWrite = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
            master = masterFd;
            wakeFd = wakePipe[0];
            const qint64 now = clock.elapsed();
            // POLLOUT is asked only when the front output is due, so a blocked line wakes the
            // worker once it accepts bytes again.
            if (!outputs.empty()) {
                if (outputs.front().due <= now)
                    wantWrite = true;
                else
                    timeout = int(outputs.front().due - now);
            }
            if (gpsOn && !nmea.isEmpty()) {
                const int gpsWait = int(qMax<qint64>(0, nextGps - now));
                timeout = timeout < 0 ? gpsWait : qMin(timeout, gpsWait);
            }
        }

        pollfd fds[2] = {{master, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0},
                         {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wakeFd, drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                const QList<QByteArray> payloads = reader.feed(QByteArray(buffer, int(n)));
                std::lock_guard<std::mutex> lock(mutex);
                // Copied under the lock so badFrames can be read from other threads.
                badCount = reader.badFrames();
                for (const QByteArray &payload : payloads)
                    handleRequest(payload);
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Cannot happen while our own slave descriptor is open; do not spin if it does.
            ::usleep(10000);
        }

        std::lock_guard<std::mutex> lock(mutex);
        const qint64 now = clock.elapsed();
        // GPS reports due now are queued before writing, so they go out in this same pass.
        sendGpsReports(now);
        writeDue(now);
    }
}

void StationSimulator::writeDue(qint64 now)
{
    // Due times never fall below lastDue, so stopping at the first output not yet due keeps
    // answers in order.
    while (!outputs.empty() && outputs.front().due <= now) {
        Output &out = outputs.front();
        const ssize_t n = ::write(masterFd, out.bytes.constData(), size_t(out.bytes.size()));
        if (n < 0)
            return;  // the program does not read; try again when the line drains
        if (n < out.bytes.size()) {
            // A partial write keeps the unsent tail at the front for the next attempt.
            out.bytes.remove(0, int(n));
            return;
        }
        outputs.pop_front();
    }
}

void StationSimulator::sendGpsReports(qint64 now)
{
    if (!gpsOn || nmea.isEmpty() || now < nextGps)
        return;
    // The next report counts from now, not from the missed due time, so a late pass yields no
    // burst.
    nextGps = now + nmeaPeriod;
    for (const QString &text : nmea)
        answer(QByteArray(1, char(0x15)) + text.toLatin1(), 0x14);
}

// Runs with the mutex held, on the simulator's thread.
void StationSimulator::handleRequest(const QByteArray &payload)
{
    // Logging and notifying come before the silence check, so silenced requests still appear in
    // requests().
    log.append(Request{clock.elapsed(), payload});
    requestArrived.notify_all();
    if (payload.isEmpty())
        return;
    const quint8 code = quint8(payload.at(0));
    if (silentCodes.value(code))
        return;

    switch (code) {
    case 0x01:
        answer(QByteArray(1, char(0x01)) + firmware, code);
        break;
    case 0x26:
        if (!boot.isEmpty())
            answer(QByteArray(1, char(0x25)) + boot, code);
        break;
    case 0x21:
        if (clockMode != SilentClock)
            answer(QByteArray(1, char(0x22)) + clockAnswer(), code);
        break;
    case 0x22:
        clockLog.append(payload.mid(1));
        // Exactly six bytes after the code become the fixed clock; shorter payloads are only
        // logged.
        if (clockMode == FixedClock && payload.size() >= 7)
            clockBytes = payload.mid(1, 6);
        break;
    case 0x05:
    case 0x13:
    case 0x12:
        if (!monitoring.value(code).isEmpty())
            answer(QByteArray(1, char(code)) + monitoring.value(code), code);
        break;
    case 0x18:
        answer(QByteArray(1, char(0x18)) + accelerometer, code);
        break;
    case 0x14:
        if (payload.size() >= 2) {
            const bool on = payload.at(1) != 0;
            // Scheduling only on an off-to-on change means a repeated on request does not postpone
            // the next report.
            if (on && !gpsOn)
                nextGps = clock.elapsed() + nmeaPeriod;
            gpsOn = on;
        }
        break;
    case 0x10:
        if (payload.size() >= 2)
            squelchLog.append(quint8(payload.at(1)));
        break;
    case 0x04:
        if (payload.size() >= 2 && quint8(payload.at(1)) == 0xAA) {
            ++confirmCount;
            answer(QByteArray(1, char(0x04)), code);
        }
        break;
    case 0x1C:
    case 0x1D: {
        // The block station takes its own mutex while ours is held; the fault filters in answer
        // see the reply's first byte as its answer code.
        const QByteArray reply = blockStation.handlePacket(payload);
        if (!reply.isEmpty())
            answer(reply, code);
        break;
    }
    default:
        break;
    }
}

QByteArray StationSimulator::clockAnswer() const
{
    switch (clockMode) {
    case FixedClock:
        return clockBytes;
    case NoClock:
        return QByteArray::fromHex("000000020000");
    case PcClock:
    case SilentClock:
        break;
    }
    // PcClock builds the answer from the current UTC time; year 2024 gives (2024 - 2000) % 100 =
    // 24, sent as 0x24.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray bytes;
    bytes.append(bcd(now.time().hour()));
    bytes.append(bcd(now.time().minute()));
    bytes.append(bcd(now.time().second()));
    bytes.append(bcd(now.date().day()));
    bytes.append(bcd(now.date().month()));
    bytes.append(bcd((now.date().year() - 2000) % 100));
    return bytes;
}

void StationSimulator::answer(const QByteArray &payload, quint8 requestCode)
{
    // Every call counts toward answerCount even when dropped; sentCount counts only frames handed
    // to queueFrame.
    ++answerCount;
    const int answerCode = quint8(payload.at(0));
    if (answerCount == dropNumber) {
        dropNumber = -1;
        return;
    }
    if (dropCount > 0 && (dropCode < 0 || dropCode == answerCode)) {
        --dropCount;
        return;
    }
    QByteArray frame;
    // A negative corruptCount is never decremented, so -1 corrupts every matching answer until
    // reset with 0.
    if (corruptCount != 0 && (corruptCode < 0 || corruptCode == answerCode)) {
        if (corruptCount > 0)
            --corruptCount;
        frame = SimFrame::encodeWithBadCrc(payload);
    } else {
        frame = SimFrame::encode(payload);
    }
    ++sentCount;
    queueFrame(frame, delays.value(requestCode));
}

// Runs with the mutex held.
void StationSimulator::queueFrame(const QByteArray &frame, int delayMs)
{
    qint64 queued = 0;
    for (const Output &out : outputs)
        queued += out.bytes.size();
    // A frame that would take the queued bytes past the cap is discarded whole.
    if (queued + frame.size() > kMaxQueuedBytes)
        return;

    const qint64 now = clock.elapsed();
    // The held output absorbs this frame and is written once at this frame's due time, not before
    // lastDue; merged frames are never split.
    if (merge && !outputs.empty() && outputs.back().holding) {
        Output &held = outputs.back();
        held.bytes += frame;
        held.holding = false;
        held.due = qMax(now + delayMs, lastDue);
        lastDue = held.due;
        return;
    }
    // Answers keep their order, as a station answers one request after another.
    qint64 due = qMax(now + delayMs, lastDue);
    // The frame waits kMergeHoldMs past its due time for a follower, while lastDue keeps the
    // un-held time so a follower need not wait out the hold.
    if (merge) {
        outputs.push_back(Output{due + kMergeHoldMs, frame, true});
        lastDue = due;
        return;
    }
    // A 10-byte frame in 3 pieces gives step 4: pieces of 4, 4 and 2 bytes, due at due, due + 5
    // and due + 10 ms with the default delay. Capping pieces at the frame size leaves no piece
    // empty.
    const int pieces = qMin(splitPieces, frame.size());
    const int step = (frame.size() + pieces - 1) / pieces;
    for (int offset = 0; offset < frame.size(); offset += step) {
        outputs.push_back(Output{due, frame.mid(offset, step), false});
        lastDue = due;
        due += splitDelay;
    }
}
