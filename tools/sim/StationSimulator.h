#pragma once

#include "SimBlockStation.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// A simulated TORVA station on a pseudo-terminal, answering on a thread of its own.
//
//   StationSimulator sim(5);          // opens a pty in raw mode and starts answering
//   sim.exportComPorts();             // TORVA_COM_PORTS=5=/dev/pts/N, so COM5 is the station
//   sim.setClockMode(StationSimulator::NoClock);
//   ... the program talks to COM5 ...
//   sim.requestsWithCode(0x21);       // what the program sent, decoded
//
// Every member may be called from any thread; settings take effect for the next request.
//
// Commands and their answers (the answer payload; "none" = no answer):
//   01 firmware version  -> 01 + setFirmwareVersion bytes (default 02 0A 01; 5 bytes allowed)
//   26 boot version      -> 25 + setBootVersion bytes (default AA AA AA; empty = none)
//   21 clock read        -> 22 + six BCD bytes hh mm ss DD MM YY in UTC, by setClockMode:
//                           FixedClock (setClockBytes), PcClock (the default),
//                           NoClock (00 00 00 02 00 00),
//                           SilentClock (none); setClockDelay(ms) delays the answer
//   22 clock set         -> none; the six bytes go to clockSets() and, in FixedClock mode,
//                           become the clock read back
//   05 / 13 / 12         -> code + setMonitoring(code, bytes) (defaults 25 C8 0F / 08 / 60;
//                           empty bytes = none)
//   18 accelerometer     -> 18 + three i16 LE in wire order Z, X, Y (setAccelerometer)
//   14 01 / 14 00        -> GPS reports on / off: while on, every period ms one answer
//                           15 + text per entry of setNmea(answers, periodMs)
//   10 v squelch         -> none; v goes to squelchValues()
//   04 AA                -> 04; counted by confirmations()
//   1D / 1C              -> the block layer, blocks() (see SimBlockStation)
// setSilent(requestCode) suppresses the answers to one request code, setAnswerDelay delays them.
//
// Link faults: dropAnswerNumber(k) drops the k-th answer from now on (1 = the next one);
// dropAnswers(count, code) drops the next count answers (of one answer code, or any with -1);
// corruptAnswers(count, code) breaks their CRC (count -1 = until reset with 0);
// setSplitFrames(pieces, delayMs) writes every frame in pieces; setMergeFrames(true) holds an
// answer up to 80 ms to write it with the next one in one write; closeMaster() pulls the
// cable, reopen() serves a fresh pty (a new slave name).
//
// Log: requests() holds every request with a valid CRC and its time stamp in ms since start;
// waitForRequests(code, n, ms) waits until n requests of a code have arrived; clearRequests()
// also clears clockSets(), squelchValues() and confirmations(). Frames with a bad CRC are
// only counted (badFrames()).
class StationSimulator
{
public:
    enum ClockMode { FixedClock, PcClock, NoClock, SilentClock };

    struct Request {
        qint64 ms = 0;
        QByteArray payload;
    };

    explicit StationSimulator(int comNumber = 5);
    ~StationSimulator();
    StationSimulator(const StationSimulator &) = delete;
    StationSimulator &operator=(const StationSimulator &) = delete;

    bool isOpen() const;
    int comNumber() const { return com; }
    QString slaveName() const;
    // "5=/dev/pts/7"
    QString comPortsValue() const;
    void exportComPorts() const;

    void setFirmwareVersion(const QByteArray &bytes);
    void setBootVersion(const QByteArray &bytes);
    void setClockMode(ClockMode mode);
    void setClockBytes(const QByteArray &bcd);
    void setClockDelay(int ms);
    void setMonitoring(quint8 code, const QByteArray &bytes);
    void setAccelerometer(qint16 z, qint16 x, qint16 y);
    void setNmea(const QStringList &answers, int periodMs);
    void setSilent(quint8 requestCode, bool silent);
    void setAnswerDelay(quint8 requestCode, int ms);
    // "$" + body + "*" + checksum + "\r\n"
    static QString nmeaSentence(const QString &body);
    // A receiver with a valid fix, one sentence per answer: 12:35:19 UTC 15.06.2024, 55°45.1234 N,
    // 037°36.5678 E, 156.3 m, 12.5 km/h; GPS 05 12 23 02 07 09 15 18 21 26 (05 12 23 used,
    // 05 at elevation 90, 12 at 0/90°, 23 at 0/0°), GLONASS 65 66 72 73 80 81 (65 72 80 used).
    static QStringList sampleNmea();

    SimBlockStation &blocks() { return blockStation; }

    void dropAnswerNumber(int k);
    void dropAnswers(int count, int answerCode = -1);
    void corruptAnswers(int count, int answerCode = -1);
    void setSplitFrames(int pieces, int delayMs = 5);
    void setMergeFrames(bool on);
    void closeMaster();
    bool reopen();
    // Writes bytes as they are, or one answer frame, without being asked.
    void sendRaw(const QByteArray &bytes);
    void sendAnswer(const QByteArray &payload);

    QList<Request> requests() const;
    QList<QByteArray> requestsWithCode(quint8 code) const;
    void clearRequests();
    bool waitForRequests(quint8 code, int count, int timeoutMs);
    QList<QByteArray> clockSets() const;
    QList<quint8> squelchValues() const;
    int confirmations() const;
    bool gpsReportsOn() const;
    int answersSent() const;
    int badFrames() const;

private:
    struct Output {
        qint64 due = 0;
        QByteArray bytes;
        bool holding = false;  // waits for a following answer to share its write
    };

    bool openPty();
    void closePty();
    void run();
    void handleRequest(const QByteArray &payload);
    void answer(const QByteArray &payload, quint8 requestCode);
    void queueFrame(const QByteArray &frame, int delayMs);
    void writeDue(qint64 now);
    void sendGpsReports(qint64 now);
    QByteArray clockAnswer() const;
    void wake();

    const int com;
    QElapsedTimer clock;
    SimBlockStation blockStation;

    mutable std::mutex mutex;
    std::condition_variable requestArrived;
    int masterFd = -1;
    int slaveFd = -1;
    int wakePipe[2] = {-1, -1};
    QString slave;
    std::thread worker;
    bool stopping = false;

    QByteArray firmware;
    QByteArray boot;
    ClockMode clockMode = PcClock;
    QByteArray clockBytes;
    QMap<int, QByteArray> monitoring;
    QByteArray accelerometer;
    QStringList nmea;
    int nmeaPeriod = 1000;
    bool gpsOn = false;
    qint64 nextGps = 0;
    QMap<int, bool> silentCodes;
    QMap<int, int> delays;

    int answerCount = 0;
    int dropNumber = -1;
    int dropCount = 0;
    int dropCode = -1;
    int corruptCount = 0;
    int corruptCode = -1;
    int splitPieces = 1;
    int splitDelay = 5;
    bool merge = false;
    std::deque<Output> outputs;
    qint64 lastDue = 0;

    QList<Request> log;
    QList<QByteArray> clockLog;
    QList<quint8> squelchLog;
    int confirmCount = 0;
    int sentCount = 0;
    int badCount = 0;
};
