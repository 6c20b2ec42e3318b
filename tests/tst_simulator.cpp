/*
 * Drives the station simulator from outside, over its pty. A Client opens the slave device with
 * QSerialPort, frames requests with SimFrame::encode and splits answers with SimFrameReader, so
 * each test sees only the bytes that cross the line. The tests first pin the frame encoder and
 * reader to fixed byte examples, then check single-command answers and the simulator's settings:
 * clock modes, delays, silencing, NMEA streaming and the request log. Next comes the block
 * protocol, where exchange() pads records into 128-byte 0x1D packets, pulls 0x1C packets until an
 * FFFF marker and parses the reply records. Last come line faults and a closed, reopened master
 * side. Each test builds its own StationSimulator before opening a Client on its slaveName().
 */
#include "sim/SimBlockStation.h"
#include "sim/SimFrame.h"
#include "sim/SimFrameReader.h"
#include "sim/StationSimulator.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

namespace {

// How long receive() waits for an answer that a test expects to come.
constexpr int kAnswerWaitMs = 1000;
// Shorter wait for checks that expect no answer, so those tests end sooner; an answer arriving
// later than this would not be noticed by them.
constexpr int kSilenceWaitMs = 300;

// A bare client on the pty: frames out with the simulator's encoder, frames in with its reader.
class Client
{
public:
    // Opens the device at 57600 baud, 8 data bits, no parity, one stop bit. A failed open only
    // leaves opened false, so tests that depend on the port check isOpen() first.
    explicit Client(const QString &device)
    {
        port.setPortName(device);
        port.setBaudRate(57600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        opened = port.open(QIODevice::ReadWrite);
    }

    bool isOpen() const { return opened; }
    QSerialPort &serial() { return port; }

    // Writes one encoded frame and flushes it, so the bytes have left before a following receive()
    // starts waiting; nothing is read here.
    void send(const QByteArray &payload)
    {
        port.write(SimFrame::encode(payload));
        port.flush();
    }

    // The next answer payload, or empty after waitMs without one.
    QByteArray receive(int waitMs = kAnswerWaitMs)
    {
        // The budget counts from here over all passes: with waitMs 1000 and 700 ms already spent,
        // the next wait gets 300 ms.
        QElapsedTimer waited;
        waited.start();
        // Loops only while no whole payload is queued. Several frames arriving in one read are all
        // queued, so a later receive() returns the next one without touching the port.
        while (pending.isEmpty()) {
            const qint64 left = waitMs - waited.elapsed();
            // Stops when the time is used up or no bytes come in the rest of it; pending then
            // stays empty and an empty array is returned.
            if (left <= 0 || !port.waitForReadyRead(int(left)))
                break;
            const QByteArray chunk = port.readAll();
            // Raw reads are kept so tests can see how the simulator cut or joined its frames.
            chunks.append(chunk);
            pending += reader.feed(chunk);
        }
        return pending.isEmpty() ? QByteArray() : pending.takeFirst();
    }

    // Sends, then returns the oldest queued payload. An earlier answer that was never read would
    // be returned here instead of this request's answer.
    QByteArray ask(const QByteArray &payload, int waitMs = kAnswerWaitMs)
    {
        send(payload);
        return receive(waitMs);
    }

    // Public so tests can read its bad-frame count directly.
    SimFrameReader reader;
    QList<QByteArray> chunks;

private:
    QSerialPort port;
    bool opened = false;
    // Payloads already decoded but not yet returned, oldest first.
    QList<QByteArray> pending;
};

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Little-endian: 0x0106 becomes 06 01.
QByteArray le16(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
    return bytes;
}

// Record layout is a two-byte command, a three-byte little-endian payload length, then the
// payload. Command 1 with payload 02 gives 01 00 01 00 00 02; the reply parser in exchange() reads
// the same five-byte head.
QByteArray requestRecord(quint16 command, const QByteArray &payload)
{
    QByteArray bytes = le16(command);
    bytes.append(char(payload.size() & 0xFF));
    bytes.append(char((payload.size() >> 8) & 0xFF));
    bytes.append(char((payload.size() >> 16) & 0xFF));
    return bytes + payload;
}

// One parsed reply record: id from its first two bytes, data from after its five-byte head.
struct ReplyRecord {
    quint16 id;
    QByteArray data;
};

// Sends records + result request as 0x1D packets, then fetches the reply records.
bool exchange(Client &client, const QByteArray &records, QList<ReplyRecord> &reply)
{
    // Appends the result request, command 5 with an empty payload, after the caller's records.
    QByteArray request = records + hex("0500000000");
    // Pads with 0xFF up to a multiple of 128. fill is 1 to 128, and 128 means the request is
    // already aligned, so nothing is added.
    const int fill = 128 - request.size() % 128;
    request.append(QByteArray(fill == 128 ? 0 : fill, char(0xFF)));
    // When only one pad byte would follow, a whole extra packet of 0xFF is added. For example, 127
    // bytes become 256, sent as two packets.
    if (fill < 2)
        request.append(QByteArray(128, char(0xFF)));
    // Packet n goes out as 1D, n as two bytes, then 128 request bytes. Each must be acknowledged
    // with 1D, the same number and 00, or the exchange fails at once.
    for (int n = 0; n * 128 < request.size(); ++n) {
        const QByteArray ack = client.ask(hex("1D") + le16(quint16(n)) + request.mid(n * 128, 128));
        if (ack != hex("1D") + le16(quint16(n)) + hex("00"))
            return false;
    }
    QByteArray bytes;
    // Fetches 1C packets numbered from 0 until the gathered data holds FFFF, with at most 100
    // packets. Each answer must be 131 bytes (code, two-byte number, 128 data bytes) and echo its
    // number.
    for (int n = 0; !bytes.contains(hex("FFFF")) && n < 100; ++n) {
        const QByteArray packet = client.ask(hex("1C") + le16(quint16(n)));
        if (packet.size() != 131 || packet.mid(1, 2) != le16(quint16(n)))
            return false;
        bytes += packet.mid(3);
    }
    reply.clear();
    int offset = 0;
    // Parses records while a full five-byte head remains and the id is not FFFF. mid() gives back
    // fewer bytes if a length runs past the end.
    while (offset + 5 <= bytes.size() && bytes.mid(offset, 2) != hex("FFFF")) {
        const int length = quint8(bytes.at(offset + 2)) | quint8(bytes.at(offset + 3)) << 8
            | quint8(bytes.at(offset + 4)) << 16;
        reply.append(ReplyRecord{quint16(quint8(bytes.at(offset)) | quint8(bytes.at(offset + 1)) << 8),
                                 bytes.mid(offset + 5, length)});
        offset += 5 + length;
    }
    return true;
}

// Expected result-record data: a four-byte little-endian code, then command and block as two bytes
// each. For example, result(11, 3, 4) is 0B 00 00 00 03 00 04 00.
QByteArray result(quint32 code, quint16 command, quint16 block)
{
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data.append(char((code >> (8 * i)) & 0xFF));
    return data + le16(command) + le16(block);
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void encoderWritesFrameExamples_data();
    void encoderWritesFrameExamples();
    void readerTakesFrameExamples_data();
    void readerTakesFrameExamples();
    void readerDropsBadCrc();

    void answersEachCommand_data();
    void answersEachCommand();
    void fiveByteFirmwareVersion();
    void clockModes_data();
    void clockModes();
    void pcClockIsUtcNow();
    void silentClockAnswersNothing();
    void delayedClockStillAnswers();
    void recordsClockSetAndSquelch();
    void monitoringCodeCanBeSilenced();
    void gpsStreamsNmeaUntilSwitchedOff();
    void logsRequestsWithTimeStamps();

    void structureRequestAnswersRecords();
    void structureRecordShapes_data();
    void structureRecordShapes();
    void writtenBlockReadsBack();
    void multiPacketWriteIsAssembled();
    void resultFaultsChangeTheReply();
    void nakAndWrongNumberFaults();
    void silentFromBlock();

    void dropsAnswers();
    void corruptsCrc();
    void splitsAndMergesFrames();
    void pulledCableAndReopen();
};

void TestSimulator::encoderWritesFrameExamples_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    // These rows also feed the reader test, so encoder and reader are pinned to the same bytes.
    QTest::newRow("01") << hex("01") << hex("7E0121107E");
    QTest::newRow("04 AA") << hex("04AA") << hex("7E04AA64D87E");
    QTest::newRow("7E escaped") << hex("7E") << hex("7E657E599F7E");
    QTest::newRow("1C 00 00") << hex("1C0000") << hex("7E1C000002367E");
}

void TestSimulator::encoderWritesFrameExamples()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    // Hex with spaces makes a failing comparison print readable bytes.
    QCOMPARE(SimFrame::encode(payload).toHex(' '), frame.toHex(' '));
}

void TestSimulator::readerTakesFrameExamples_data()
{
    encoderWritesFrameExamples_data();
}

void TestSimulator::readerTakesFrameExamples()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    SimFrameReader reader;
    QCOMPARE(reader.feed(frame), QList<QByteArray>{payload});
    // The same frame cut byte by byte gives one payload too.
    QList<QByteArray> pieces;
    // The reader is reused after the whole-frame feed, so this also shows that the first feed left
    // no partial frame behind.
    for (char c : frame)
        pieces += reader.feed(QByteArray(1, c));
    QCOMPARE(pieces, QList<QByteArray>{payload});
}

void TestSimulator::readerDropsBadCrc()
{
    SimFrameReader reader;
    // The first example frame with one byte changed gives no payload and counts as one bad frame.
    QVERIFY(reader.feed(hex("7E0121117E")).isEmpty());
    QCOMPARE(reader.badFrames(), 1);
    // A bad frame directly followed by a good one: the good payload still comes out, so a rejected
    // frame does not swallow the next.
    QCOMPARE(reader.feed(SimFrame::encodeWithBadCrc(hex("22")) + SimFrame::encode(hex("05"))),
             QList<QByteArray>{hex("05")});
}

void TestSimulator::answersEachCommand_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    // Each row is a request payload and the simulator's default answer to it.
    QTest::newRow("firmware") << hex("01") << hex("01020A01");
    QTest::newRow("boot") << hex("26") << hex("25AAAAAA");
    QTest::newRow("monitor 05") << hex("05") << hex("0525C80F");
    QTest::newRow("squelch 13") << hex("13") << hex("1308");
    QTest::newRow("rssi 12") << hex("12") << hex("1260");
    QTest::newRow("accelerometer") << hex("18") << hex("1800C000000000");
    QTest::newRow("write confirmation") << hex("04AA") << hex("04");
}

void TestSimulator::answersEachCommand()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    // A new simulator per row, so every answer comes from the defaults.
    StationSimulator sim;
    Client client(sim.slaveName());
    QVERIFY(client.isOpen());
    QCOMPARE(client.ask(request).toHex(' '), answer.toHex(' '));
}

void TestSimulator::fiveByteFirmwareVersion()
{
    StationSimulator sim;
    sim.setFirmwareVersion(hex("020A010304"));
    sim.setAccelerometer(1, -2, 3);
    Client client(sim.slaveName());
    // The answer is the code byte followed by all five set version bytes.
    QCOMPARE(client.ask(hex("01")), hex("01020A010304"));
    // The axes come back after the code byte as little-endian 16-bit values: 1 is 01 00, -2 is FE
    // FF, 3 is 03 00.
    QCOMPARE(client.ask(hex("18")), hex("180100FEFF0300"));
}

void TestSimulator::clockModes_data()
{
    // The mode travels as int through the data table and is cast back to ClockMode in
    // clockModes().
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("fixed") << int(StationSimulator::FixedClock) << hex("22120000150624");
    QTest::newRow("no clock") << int(StationSimulator::NoClock) << hex("22000000020000");
}

void TestSimulator::clockModes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    StationSimulator sim;
    sim.setClockMode(StationSimulator::ClockMode(mode));
    Client client(sim.slaveName());
    QCOMPARE(client.ask(hex("21")).toHex(' '), answer.toHex(' '));
}

void TestSimulator::pcClockIsUtcNow()
{
    StationSimulator sim;
    sim.setClockMode(StationSimulator::PcClock);
    Client client(sim.slaveName());
    const QByteArray a = client.ask(hex("21"));
    QCOMPARE(a.size(), 7);
    // Turns one BCD byte into its value, so 0x24 gives 24. Byte 0 is the answer code, and bytes 1
    // to 6 are read as hour, minute, second, day, month and years after 2000.
    auto dec = [&](int i) { return (quint8(a.at(i)) >> 4) * 10 + (quint8(a.at(i)) & 0x0F); };
    const QDateTime station(QDate(2000 + dec(6), dec(5), dec(4)), QTime(dec(1), dec(2), dec(3)),
                            Qt::UTC);
    // Two seconds leaves room for the round trip and a second tick between reading the clock and
    // checking it.
    QVERIFY(qAbs(station.secsTo(QDateTime::currentDateTimeUtc())) <= 2);
}

void TestSimulator::silentClockAnswersNothing()
{
    StationSimulator sim;
    sim.setClockMode(StationSimulator::SilentClock);
    Client client(sim.slaveName());
    QVERIFY(client.ask(hex("21"), kSilenceWaitMs).isEmpty());
    // The unanswered request is still logged, and the next command is answered as normal.
    QCOMPARE(sim.requestsWithCode(0x21).size(), 1);
    QCOMPARE(client.ask(hex("01")), hex("01020A01"));
}

void TestSimulator::delayedClockStillAnswers()
{
    StationSimulator sim;
    sim.setClockBytes(hex("235958311299"));
    // Holds only 0x21 answers back by 150 ms, so a 50 ms wait sees nothing and the full wait then
    // gets the code 22 answer carrying the set bytes.
    sim.setAnswerDelay(0x21, 150);
    Client client(sim.slaveName());
    client.send(hex("21"));
    QVERIFY(client.receive(50).isEmpty());
    QCOMPARE(client.receive(), hex("22235958311299"));
}

void TestSimulator::recordsClockSetAndSquelch()
{
    StationSimulator sim;
    sim.setClockBytes(hex("120000150624"));
    Client client(sim.slaveName());
    // Both requests are sent without reading answers; the wait for the 0x10 request, sent last,
    // makes sure both were handled before the recorded values are checked.
    client.send(hex("22223000090324"));
    client.send(hex("100E"));
    QVERIFY(sim.waitForRequests(0x10, 1, kAnswerWaitMs));
    // The clock set is recorded without its leading code byte.
    QCOMPARE(sim.clockSets(), QList<QByteArray>{hex("223000090324")});
    QCOMPARE(sim.squelchValues(), QList<quint8>{0x0E});
    // A set clock is what the station reads back.
    QCOMPARE(client.ask(hex("21")), hex("22223000090324"));
}

void TestSimulator::monitoringCodeCanBeSilenced()
{
    StationSimulator sim;
    // An empty answer silences 0x13, while 0x05 gets new answer bytes after its code.
    sim.setMonitoring(0x13, QByteArray());
    sim.setMonitoring(0x05, hex("010203"));
    Client client(sim.slaveName());
    client.send(hex("05"));
    client.send(hex("13"));
    client.send(hex("12"));
    QCOMPARE(client.receive(), hex("05010203"));
    // The 0x13 answer is missing, so the answer to 0x12 comes straight after the 0x05 one.
    QCOMPARE(client.receive(), hex("1260"));
    // Setting bytes again brings the 0x13 answer back with the new value.
    sim.setMonitoring(0x13, hex("2A"));
    QCOMPARE(client.ask(hex("13")), hex("132A"));
}

void TestSimulator::gpsStreamsNmeaUntilSwitchedOff()
{
    StationSimulator sim;
    const QString rmc = StationSimulator::nmeaSentence("GPVTG,,T,,M,,N,23.1,K");
    QVERIFY(rmc.startsWith("$GPVTG,") && rmc.endsWith("\r\n"));
    sim.setNmea({rmc}, 30);
    Client client(sim.slaveName());
    client.send(hex("1401"));
    // Each streamed sentence arrives as payload byte 15 followed by the sentence text.
    QCOMPARE(client.receive(), QByteArray("\x15") + rmc.toLatin1());
    QVERIFY(sim.gpsReportsOn());

    const QString gga = StationSimulator::nmeaSentence("GPGGA,1,2,3,4,5,6,7,8,150.5");
    sim.setNmea({gga}, 30);
    QByteArray next;
    // Up to five answers are read, because sentences from the earlier list may still be queued or
    // on the way.
    for (int i = 0; i < 5 && next != QByteArray("\x15") + gga.toLatin1(); ++i)
        next = client.receive();
    QCOMPARE(next, QByteArray("\x15") + gga.toLatin1());

    client.send(hex("1400"));
    // Both 0x14 requests (on, then off) must be logged before the off state is checked.
    QVERIFY(sim.waitForRequests(0x14, 2, kAnswerWaitMs));
    QVERIFY(!sim.gpsReportsOn());
    // Drains sentences sent before the switch-off, so the check below sees only what comes after
    // it.
    while (!client.receive(100).isEmpty()) {
    }
    QVERIFY(client.receive(kSilenceWaitMs).isEmpty());
}

void TestSimulator::logsRequestsWithTimeStamps()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    client.ask(hex("01"));
    client.ask(hex("18"));
    // Each logged request keeps its payload and a time in ms; times do not go down from one
    // request to the next.
    const QList<StationSimulator::Request> log = sim.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).payload, hex("01"));
    QCOMPARE(log.at(1).payload, hex("18"));
    QVERIFY(log.at(0).ms <= log.at(1).ms);
    sim.clearRequests();
    QVERIFY(sim.requests().isEmpty());
}

void TestSimulator::structureRequestAnswersRecords()
{
    StationSimulator sim;
    // Band 1, block 6 reported at version 3 as common, and block 9 reported absent.
    sim.blocks().setBand(1);
    sim.blocks().setBlockEntry(6, 3, SimBlockStation::CommonBlock);
    sim.blocks().setBlockEntry(9, 0, SimBlockStation::AbsentBlock);
    Client client(sim.slaveName());
    QList<ReplyRecord> reply;
    QVERIFY(exchange(client, requestRecord(1, hex("02")), reply));
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.at(0).id, quint16(1));
    const QByteArray s = reply.at(0).data;
    // A two-byte head followed by 17 four-byte entries of block, little-endian version and type.
    QCOMPARE(s.size(), 2 + 17 * 4);
    QCOMPARE(s.left(2), hex("02DD"));
    QCOMPARE(s.mid(2 + 5 * 4, 4), hex("05020001"));  // digital channels: version 2, band block
    // Block 6 with version 3 and type 00.
    QCOMPARE(s.mid(2 + 6 * 4, 4), hex("06030000"));
    // The absent block 9 has version 0 and type FF.
    QCOMPARE(s.mid(2 + 9 * 4, 4), hex("090000FF"));
    QCOMPARE(reply.at(1).id, quint16(3));
    // The second record, id 3, is the result: code 0 for command 1, block 0.
    QCOMPARE(reply.at(1).data, result(0, 1, 0));
    // The block station logs each request as a list of records; the first record here is command
    // 1.
    QCOMPARE(sim.blocks().requests().size(), 1);
    QCOMPARE(sim.blocks().requests().at(0).at(0).command, quint16(1));
}

void TestSimulator::structureRecordShapes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("size");
    // The size column: format 0 is the two-byte head plus 17 three-byte entries, 53 in all; format
    // 2 entries take four bytes, giving 70.
    QTest::newRow("format 0") << 0 << int(SimBlockStation::NormalShape) << hex("0000") << 2 + 51;
    QTest::newRow("format 1 uhf") << 1 << int(SimBlockStation::NormalShape) << hex("0101") << 53;
    QTest::newRow("no entries") << 2 << int(SimBlockStation::NoEntries) << hex("02DD") << 2;
    QTest::newRow("unknown format") << 2 << int(SimBlockStation::UnknownFormat) << hex("03DD") << 70;
    // Eighteen entries: 2 + 18 * 4 = 74 in format 2, and 2 + 18 * 3 = 56 in format 1.
    QTest::newRow("18 entries f2") << 2 << int(SimBlockStation::TooManyEntries) << hex("02DD") << 74;
    QTest::newRow("18 entries f1") << 1 << int(SimBlockStation::TooManyEntries) << hex("0101") << 56;
    QTest::newRow("shorter than head") << 2 << int(SimBlockStation::ShorterThanHead) << hex("02") << 1;
    QTest::newRow("bad band f2") << 2 << int(SimBlockStation::BadBand) << hex("0205") << 70;
    QTest::newRow("bad band f0") << 0 << int(SimBlockStation::BadBand) << hex("0002") << 53;
}

void TestSimulator::structureRecordShapes()
{
    QFETCH(int, format);
    QFETCH(int, shape);
    QFETCH(QByteArray, head);
    QFETCH(int, size);
    SimBlockStation station;
    station.setFormat(quint8(format));
    station.setBand(1);
    station.setStructureShape(SimBlockStation::StructureShape(shape));
    const QByteArray s = station.structureRecord();
    // For format 0 only the first head byte is compared, so the second byte is not pinned by the
    // format 0 rows.
    if (shape == SimBlockStation::NoEntries || format != 0)
        QCOMPARE(s.left(head.size()), head);
    else
        QCOMPARE(s.left(1), head.left(1));
    QCOMPARE(s.size(), size);
}

void TestSimulator::writtenBlockReadsBack()
{
    StationSimulator sim;
    // Stores block 4 as UHF data; the read below echoes the block number, then these bytes as
    // stored.
    sim.blocks().setBlockData(4, hex("0200AABB"), SimBlockStation::Uhf);
    Client client(sim.slaveName());
    QList<ReplyRecord> reply;
    // Read the UHF digital channels at version 2.
    QVERIFY(exchange(client, requestRecord(9, hex("04000200")), reply));
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.at(0).id, quint16(5));
    QCOMPARE(reply.at(0).data, hex("04000200AABB"));
    QCOMPARE(reply.at(1).data, result(0, 9, 4));

    // Write the contacts, then save to flash, in one request.
    QVERIFY(exchange(client, requestRecord(2, hex("0600") + hex("0100112233"))
                                 + requestRecord(4, QByteArray()), reply));
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.at(0).data, result(0, 2, 6));
    QCOMPARE(reply.at(1).data, result(0, 4, 0));
    QCOMPARE(sim.blocks().writes().size(), 1);
    QCOMPARE(sim.blocks().writes().at(0).block, quint16(6));
    QCOMPARE(sim.blocks().writes().at(0).kind, SimBlockStation::Common);
    QCOMPARE(sim.blocks().writes().at(0).data, hex("0100112233"));
    QCOMPARE(sim.blocks().flashSaves(), 1);
    QCOMPARE(sim.blocks().blockData(6), hex("0100112233"));

    // A common read of a band block is refused by the station.
    QVERIFY(exchange(client, requestRecord(3, hex("04000200")), reply));
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.at(0).data, result(11, 3, 4));
}

void TestSimulator::multiPacketWriteIsAssembled()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    QByteArray block = hex("0100");
    for (int i = 0; i < 300; ++i)
        block.append(char(i));
    QList<ReplyRecord> reply;
    // 302 block bytes plus the two-byte block number make a 309-byte record. With the 5-byte
    // result request that is 314 bytes, padded by 70 to 384, so three 0x1D packets.
    QVERIFY(exchange(client, requestRecord(2, hex("0600") + block), reply));
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.at(0).data, result(0, 2, 6));
    QCOMPARE(sim.blocks().blockData(6), block);
}

void TestSimulator::resultFaultsChangeTheReply()
{
    StationSimulator sim;
    sim.blocks().setBlockData(2, hex("0000CC"));
    Client client(sim.slaveName());
    QList<ReplyRecord> reply;

    // Forces code 8 on the result for command 3, block 2, which then comes without a data record.
    sim.blocks().setResultCode(3, 2, 8);
    QVERIFY(exchange(client, requestRecord(3, hex("02000000")), reply));
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.at(0).data, result(8, 3, 2));

    sim.blocks().clearFaults();
    // The result record comes first, ahead of the data record.
    sim.blocks().setResultBeforeData(3, -1, true);
    QVERIFY(exchange(client, requestRecord(3, hex("02000000")), reply));
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.at(0).id, quint16(3));
    QCOMPARE(reply.at(1).data, hex("02000000CC"));

    sim.blocks().clearFaults();
    // Only the data record, id 2, comes back, without a result.
    sim.blocks().setResultMissing(3, 2, true);
    QVERIFY(exchange(client, requestRecord(3, hex("02000000")), reply));
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.at(0).id, quint16(2));

    sim.blocks().clearFaults();
    // The scripted bytes replace the whole reply, whatever was asked.
    sim.blocks().setScriptedReply(SimBlockStation::resultRecord(9, 1, 0));
    QVERIFY(exchange(client, requestRecord(1, hex("02")), reply));
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.at(0).data, result(9, 1, 0));
}

void TestSimulator::nakAndWrongNumberFaults()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    // A single packet built by hand: the structure request and the result request, padded to 128
    // bytes with 0xFF.
    QByteArray packet = requestRecord(1, hex("02")) + hex("0500000000");
    packet.append(QByteArray(128 - packet.size(), char(0xFF)));

    // The first send of packet 0 is refused with status 01; sending the same packet again is
    // accepted with 00.
    sim.blocks().setNakPacket(0, 1);
    QCOMPARE(client.ask(hex("1D0000") + packet), hex("1D000001"));
    QCOMPARE(client.ask(hex("1D0000") + packet), hex("1D000000"));

    sim.blocks().setWrongPacketNumber(0);
    // The answer to fetch 0 carries packet number 1 instead.
    QCOMPARE(client.ask(hex("1C0000")).left(3), hex("1C0100"));
    sim.blocks().setWrongPacketNumber(-1);
    // With the fault off, bytes 3 and 4 of packet 0 are the first reply record's id, 01 00.
    QCOMPARE(client.ask(hex("1C0000")).mid(3, 2), hex("0100"));  // the structure record
}

void TestSimulator::silentFromBlock()
{
    StationSimulator sim;
    sim.blocks().setSilentFromBlock(5);
    Client client(sim.slaveName());
    QList<ReplyRecord> reply;
    // Reading block 1 still works, but block 6 goes unanswered and the exchange fails.
    QVERIFY(exchange(client, requestRecord(3, hex("01000200")), reply));
    QVERIFY(!exchange(client, requestRecord(3, hex("06000100")), reply));
    // Even a bare 1C fetch now gets no answer, until the setting is switched off with -1.
    QVERIFY(client.ask(hex("1C0000"), kSilenceWaitMs).isEmpty());
    sim.blocks().setSilentFromBlock(-1);
    QVERIFY(exchange(client, requestRecord(1, hex("02")), reply));
}

void TestSimulator::dropsAnswers()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    // Only the second answer is dropped; the third comes through again.
    sim.dropAnswerNumber(2);
    QCOMPARE(client.ask(hex("13")), hex("1308"));
    QVERIFY(client.ask(hex("13"), kSilenceWaitMs).isEmpty());
    QCOMPARE(client.ask(hex("13")), hex("1308"));

    // Drops the next two answers with code 22: of the three clock requests only the last is
    // answered, and the 0x12 answer is not affected.
    sim.dropAnswers(2, 0x22);
    sim.setClockBytes(hex("000000010124"));
    client.send(hex("21"));
    client.send(hex("21"));
    client.send(hex("21"));
    client.send(hex("12"));
    QCOMPARE(client.receive(), hex("22000000010124"));
    QCOMPARE(client.receive(), hex("1260"));
    QVERIFY(client.receive(100).isEmpty());
}

void TestSimulator::corruptsCrc()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    // The next answer goes out with a bad CRC, so the client's reader drops it and counts it.
    sim.corruptAnswers(1);
    QVERIFY(client.ask(hex("01"), kSilenceWaitMs).isEmpty());
    QCOMPARE(client.reader.badFrames(), 1);
    QCOMPARE(client.ask(hex("01")), hex("01020A01"));
    // A request with a bad CRC is not answered and not logged.
    client.serial().write(SimFrame::encodeWithBadCrc(hex("01")));
    QVERIFY(client.receive(kSilenceWaitMs).isEmpty());
    QCOMPARE(sim.badFrames(), 1);
    // Two 0x01 requests are logged: the one whose answer was corrupted and the one answered
    // normally.
    QCOMPARE(sim.requestsWithCode(0x01).size(), 2);
}

void TestSimulator::splitsAndMergesFrames()
{
    StationSimulator sim;
    Client client(sim.slaveName());
    // The answer arrives over at least two port reads, and the reader still joins it into one
    // payload.
    sim.setSplitFrames(3, 20);
    QCOMPARE(client.ask(hex("18")), hex("1800C000000000"));
    QVERIFY(client.chunks.size() >= 2);

    sim.setSplitFrames(1);
    // Both answers go out in one write, so one read holds the two frames back to back.
    sim.setMergeFrames(true);
    client.chunks.clear();
    client.send(hex("05"));
    client.send(hex("12"));
    QCOMPARE(client.receive(), hex("0525C80F"));
    // The second payload is already queued from that same read, so the short wait is enough.
    QCOMPARE(client.receive(100), hex("1260"));
    QCOMPARE(client.chunks.size(), 1);
    QCOMPARE(client.chunks.at(0), SimFrame::encode(hex("0525C80F")) + SimFrame::encode(hex("1260")));
}

void TestSimulator::pulledCableAndReopen()
{
    StationSimulator sim;
    const QString first = sim.slaveName();
    {
        Client client(first);
        QCOMPARE(client.ask(hex("01")), hex("01020A01"));
        // After the master side closes, a request from the client gets no answer.
        sim.closeMaster();
        QVERIFY(!sim.isOpen());
        client.send(hex("01"));
        QVERIFY(client.receive(kSilenceWaitMs).isEmpty());
        // The program's port sees the line go, as with a pulled USB adaptor.
        QCOMPARE(client.serial().error(), QSerialPort::ResourceError);
    }
    QVERIFY(sim.reopen());
    QVERIFY(sim.isOpen());
    QVERIFY(sim.comPortsValue().startsWith("5=/dev/"));
    // slaveName() is read again instead of reusing first.
    Client again(sim.slaveName());
    QVERIFY(again.isOpen());
    QCOMPARE(again.ask(hex("26")), hex("25AAAAAA"));
}

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
