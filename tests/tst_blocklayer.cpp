// The block layer's exchanges with a simulated station over a pty: packets, retries, result
// records, version and clock.
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationLink.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QtTest>
#include <memory>

namespace {

// Writes v as two bytes, low byte first. For example, 0x1234 gives 0x34 then 0x12.
QByteArray le16(quint16 v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

// Builds a record: the id as two little-endian bytes, a three-byte little-endian data length, then
// the data. The header is 5 bytes, so one data byte gives a 6-byte record. Length bits above 24
// are dropped.
QByteArray record(quint16 id, const QByteArray &data)
{
    const int n = data.size();
    return le16(id) + char(n & 0xFF) + char((n >> 8) & 0xFF) + char((n >> 16) & 0xFF) + data;
}

// Builds a result record with id 3 and 8 data bytes: the code's low half, its high half, then the
// command and the block, each little-endian. The record is 13 bytes in all.
QByteArray resultRecord(quint32 code, quint16 command, quint16 block)
{
    return record(3, le16(quint16(code & 0xFFFF)) + le16(quint16(code >> 16)) + le16(command) +
                         le16(block));
}

// A common block as the encoders make it: its version, then the payload.
QByteArray blockBytes(quint16 version, int payload, char first = 0x20)
{
    // The version takes the first two bytes. The payload bytes count up from first, so
    // blockBytes(1, 40) is 42 bytes long.
    QByteArray bytes = le16(version);
    for (int i = 0; i < payload; ++i)
        bytes.append(char(first + i));
    return bytes;
}

// Answers the program's reply-packet requests with a reply of our own in place of the
// station's; the request packets still go to the station.
class ScriptedReply : public QObject
{
public:
    // The stream is the records, a two-byte 0xFF end mark, then 0xFF up to a multiple of 128. For
    // example, 13 bytes plus the mark make 15, so 113 fill bytes follow; a stream already at a
    // multiple of 128 gets none. The station is silenced for code 0x1C so that only the replies
    // scripted here answer, and the timer polls every millisecond.
    ScriptedReply(StationSimulator &station, const QByteArray &records) : sim(station)
    {
        stream = records + QByteArray(2, char(0xFF));
        stream.append((128 - stream.size() % 128) % 128, char(0xFF));
        sim.setSilent(0x1C, true);
        connect(&tick, &QTimer::timeout, this, [this] { serve(); });
        tick.start(1);
    }
    // Lets the station answer code 0x1C again, so later exchanges on the same simulator get its
    // own replies.
    ~ScriptedReply() override { sim.setSilent(0x1C, false); }

private:
    // served counts the 0x1C requests already answered, so each request gets exactly one reply
    // across polls. A request shorter than 3 bytes is counted but gets no answer. Bytes 1 and 2
    // hold the little-endian packet number n. The reply echoes the code and that number, then the
    // 128 stream bytes at n * 128, padded with 0xFF when n lies past the stream's end.
    void serve()
    {
        const QList<QByteArray> asked = sim.requestsWithCode(0x1C);
        for (; served < asked.size(); ++served) {
            const QByteArray &request = asked[served];
            if (request.size() < 3)
                continue;
            const int n = quint8(request[1]) | (quint8(request[2]) << 8);
            QByteArray data = stream.mid(n * 128, 128);
            data.append(128 - data.size(), char(0xFF));
            sim.sendAnswer(QByteArray(1, char(0x1C)) + request.mid(1, 2) + data);
        }
    }

    StationSimulator &sim;
    QByteArray stream;
    QTimer tick;
    // Index of the next recorded 0x1C request to answer; it only grows.
    int served = 0;
};

} // namespace

// Each test runs against a fresh StationLink made in init and destroyed in cleanup, so no
// simulator settings or recorded requests carry over between tests.
class BlockLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestIsCutIntoFilledPackets_data();
    void requestIsCutIntoFilledPackets();
    void refusedPacketIsSentAgain();
    void droppedAcknowledgementsAreRetried();
    void packetFailsAfterThreeSilentTries();
    void oversizedRequestIsRefused();

    void blockKindSelectsCommands_data();
    void blockKindSelectsCommands();
    void unknownBlockKindFailsWithoutExchange();
    void factoryWriteSendsBothBandCopies();

    void resultCodeShowsItsText_data();
    void resultCodeShowsItsText();
    void resultForAnotherCommandIsShownAndReadSucceeds();
    void resultBeforeDataDoesNotCount();
    void dataRecordShorterThanBlockNumberIsSkipped();
    void resultWithOtherLengthIsNoResult();
    void replyDeclaringMoreThanAStationHoldsEndsAtOnce();

    void stationVersionText_data();
    void stationVersionText();
    void missingVersionIsReported();
    void stationClockIsRead();
    void silentClockFailsQuietly();

private:
    // Owns the simulator, link, dialog, job, message box watcher and exchange for one test; the
    // raw pointers below point into it and are valid only while it lives.
    std::unique_ptr<StationLink> station;
    StationSimulator *sim = nullptr;
    // A second reference to the StationLink's protocol object, passed to every ConfigExchange
    // call.
    QSharedPointer<TV520K_COM_Protocol> link;
    QProgressDialog *dialog = nullptr;
    BlockJob *job = nullptr;
    MessageBoxWatcher *boxes = nullptr;
    ConfigExchange *exchange = nullptr;
    // The block table handed to block reads and writes; init resets it, and tests change single
    // entries' kinds.
    ListVersionBlocks table;
};

// A QVERIFY failing here fails the test before its body runs, when the simulated port is not open
// or the link is not usable.
void BlockLayer::init()
{
    station = std::make_unique<StationLink>();
    sim = &station->sim;
    link = station->link;
    dialog = &station->dialog;
    job = &station->job;
    boxes = &station->boxes;
    exchange = &station->exchange;
    QVERIFY(sim->isOpen());
    QVERIFY(link->isUsable());
    table.reset();
}

void BlockLayer::cleanup()
{
    // The reference held here is dropped before the StationLink it came from is destroyed.
    link.reset();
    station.reset();
}

// A request fills ceil((size + 2) / 128) packets, because at least the two-byte end mark must
// follow it. So 126 + 2 fits one packet, while 127 + 2 = 129 needs two, and 256 + 2 = 258 needs
// three.
void BlockLayer::requestIsCutIntoFilledPackets_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("packets");
    QTest::newRow("11 bytes") << 11 << 1;
    QTest::newRow("126 bytes") << 126 << 1;
    QTest::newRow("127 bytes") << 127 << 2;
    QTest::newRow("128 bytes") << 128 << 2;
    QTest::newRow("256 bytes") << 256 << 3;
}

void BlockLayer::requestIsCutIntoFilledPackets()
{
    QFETCH(int, size);
    QFETCH(int, packets);

    QByteArray request;
    // The 11-byte row is a command-1 record with one data byte (6 bytes) plus the 5-byte result
    // request. The other rows write block 9. For example, size 126 leaves 126 - 14 = 112 payload
    // bytes: a 116-byte record data, a 121-byte record, then 5 more.
    if (size == 11) {
        request = record(1, QByteArray(1, char(2)));
    } else {
        // A write of block 9; record head 5, block number 2, result request 5.
        request = record(2, le16(9) + blockBytes(0, size - 12 - 2));
    }
    // Checks that the row's size is really the request's length before it goes out.
    ConfigExchange::appendResultRequest(request);
    QCOMPARE(request.size(), size);

    QVERIFY(exchange->sendRequest(link, job, request));
    QByteArray reply;
    QVERIFY(exchange->receiveReply(link, job, reply));

    // Each 0x1D packet is the code, a little-endian packet number counting from 0, and exactly 128
    // data bytes. Joined together, they must give the request followed only by 0xFF fill, at least
    // two bytes of it.
    const QList<QByteArray> sent = sim->requestsWithCode(0x1D);
    QCOMPARE(sent.size(), packets);
    QByteArray wire;
    for (int n = 0; n < sent.size(); ++n) {
        QCOMPARE(sent[n].size(), 3 + 128);
        QCOMPARE(sent[n].mid(1, 2), le16(quint16(n)));
        wire += sent[n].mid(3);
    }
    QCOMPARE(wire.left(size), request);
    const QByteArray fill = wire.mid(size);
    QVERIFY(fill.size() >= 2);
    QCOMPARE(fill, QByteArray(fill.size(), char(0xFF)));
    // The station found the end of the request and ran it.
    QCOMPARE(sim->blocks().requests().size(), 1);
    // The station's reply must hold a zero result for what it ran: command 1 with block 0, or
    // command 2 with block 9.
    QVERIFY(reply.contains(resultRecord(0, size == 11 ? 1 : 2, size == 11 ? 0 : 9)));
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::refusedPacketIsSentAgain()
{
    // The simulator refuses packet 0 twice. Three 0x1D sends are expected, and sendRequest still
    // succeeds.
    sim->blocks().setNakPacket(0, 2);
    QByteArray request = record(1, QByteArray(1, char(2)));
    ConfigExchange::appendResultRequest(request);
    QVERIFY(exchange->sendRequest(link, job, request));
    QCOMPARE(sim->requestsWithCode(0x1D).size(), 3);
}

void BlockLayer::droppedAcknowledgementsAreRetried()
{
    // The first two answers to 0x1D are dropped. All three sends carry packet number 0, so a lost
    // acknowledgement repeats the same packet instead of moving on. The read still returns the
    // block, with no message box.
    sim->dropAnswers(2, 0x1D);
    std::vector<QByteArray> blocks;
    sim->blocks().setBlockData(6, blockBytes(1, 40));
    QVERIFY(exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(blocks[6], blockBytes(1, 40));
    const QList<QByteArray> sent = sim->requestsWithCode(0x1D);
    QCOMPARE(sent.size(), 3);
    for (const QByteArray &packet : sent)
        QCOMPARE(packet.mid(1, 2), le16(0));
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::packetFailsAfterThreeSilentTries()
{
    // With every answer dropped, sendRequest gives up after exactly three sends and shows nothing.
    // The elapsed time is only logged, not checked.
    sim->dropAnswers(3, 0x1D);
    QByteArray request = record(1, QByteArray(1, char(2)));
    ConfigExchange::appendResultRequest(request);
    QElapsedTimer spent;
    spent.start();
    QVERIFY(!exchange->sendRequest(link, job, request));
    qInfo("a dead packet took %lld ms", spent.elapsed());
    QCOMPARE(sim->requestsWithCode(0x1D).size(), 3);
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::oversizedRequestIsRefused()
{
    // One byte over kMaxRequestBytes is refused before any packet reaches the station.
    QByteArray request(ConfigExchange::kMaxRequestBytes + 1, char(0));
    QVERIFY(!exchange->sendRequest(link, job, request));
    QVERIFY(sim->requests().isEmpty());
}

// Each block kind maps to a simulator entry type and a read/write command pair: common 3/2, VHF
// 7/6, UHF 9/8, separate 17/16.
void BlockLayer::blockKindSelectsCommands_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entryType");
    QTest::addColumn<int>("readCommand");
    QTest::addColumn<int>("writeCommand");
    QTest::newRow("common") << int(BlockCommon) << int(SimBlockStation::CommonBlock) << 3 << 2;
    QTest::newRow("VHF") << int(BlockVHF) << int(SimBlockStation::BandBlock) << 7 << 6;
    QTest::newRow("UHF") << int(BlockUHF) << int(SimBlockStation::BandBlock) << 9 << 8;
    QTest::newRow("separate") << int(BlockSeparate) << int(SimBlockStation::SeparateBlock) << 17 << 16;
}

void BlockLayer::blockKindSelectsCommands()
{
    QFETCH(int, kind);
    QFETCH(int, entryType);
    QFETCH(int, readCommand);
    QFETCH(int, writeCommand);

    // The station holds block 6 at version 1 with the row's entry type, and the table gives the
    // row's kind. A write followed by a read must return the written bytes.
    sim->blocks().setBlockEntry(6, 1, SimBlockStation::EntryType(entryType));
    table.entry(6).blockKind = quint8(kind);
    std::vector<EncodedBlock> encoded(17);
    encoded[6] = {1, blockBytes(1, 30)};
    QVERIFY(exchange->writeBlock(link, job, table, 6, encoded));
    std::vector<QByteArray> blocks(17);
    QVERIFY(exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(blocks[6], blockBytes(1, 30));

    // The write's first record carries the block number, then the encoded bytes. The read's first
    // record carries the block number and version, and its second record is the command-5 result
    // request.
    const QList<QList<SimBlockStation::Record>> requests = sim->blocks().requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(int(requests[0][0].command), writeCommand);
    QCOMPARE(requests[0][0].payload, le16(6) + blockBytes(1, 30));
    QCOMPARE(int(requests[1][0].command), readCommand);
    // The block is asked for at its work version.
    QCOMPARE(requests[1][0].payload, le16(6) + le16(1));
    QCOMPARE(int(requests[1][1].command), 5);
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::unknownBlockKindFailsWithoutExchange()
{
    // Kind 4 is none of the four kinds above. Both read and write fail, no request reaches the
    // station, and no box is shown.
    table.entry(6).blockKind = 4;
    std::vector<QByteArray> blocks(17);
    std::vector<EncodedBlock> encoded(17);
    encoded[6] = {1, blockBytes(1, 4)};
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    QVERIFY(!exchange->writeBlock(link, job, table, 6, encoded));
    QVERIFY(sim->requests().isEmpty());
    QCOMPARE(boxes->count(), 0);
}

// Block 4 is VHF, and block 11 is separate. Block 6 keeps whatever kind the reset table gives it;
// its expected request below is command 2, the common write, with only the VHF copy.
void BlockLayer::factoryWriteSendsBothBandCopies()
{
    std::vector<EncodedBlock> vhf(17), uhf(17);
    vhf[4] = {2, blockBytes(2, 20, 0x30)};
    uhf[4] = {2, blockBytes(2, 20, 0x50)};
    vhf[6] = {1, blockBytes(1, 10)};
    table.entry(4).blockKind = BlockVHF;
    table.entry(11).blockKind = BlockSeparate;
    vhf[11] = {0, blockBytes(0, 4)};
    uhf[11] = vhf[11];

    QVERIFY(exchange->writeFactoryBlock(link, job, table, 4, vhf, uhf));
    QVERIFY(exchange->writeFactoryBlock(link, job, table, 6, vhf, uhf));
    // The requests are taken before the block-11 call, so the count check afterwards shows that
    // the refused separate-kind factory write sent nothing.
    const QList<QList<SimBlockStation::Record>> requests = sim->blocks().requests();
    QVERIFY(!exchange->writeFactoryBlock(link, job, table, 11, vhf, uhf));
    QCOMPARE(sim->blocks().requests().size(), requests.size());

    // Block 4's factory write sends two requests: command 10 with the VHF copy, then command 11
    // with the UHF copy.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(int(requests[0][0].command), 10);
    QCOMPARE(requests[0][0].payload, le16(4) + vhf[4].data);
    QCOMPARE(int(requests[1][0].command), 11);
    QCOMPARE(requests[1][0].payload, le16(4) + uhf[4].data);
    QCOMPARE(int(requests[2][0].command), 2);
    QCOMPARE(requests[2][0].payload, le16(6) + vhf[6].data);
    QCOMPARE(boxes->count(), 0);
}

// Codes 1, 5, 7, 8, 10 and 11 name block 6 and the command (3, the common read). The others are
// plain texts. 3000000000 is above 2^31 and is expected printed as an unsigned number.
void BlockLayer::resultCodeShowsItsText_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text");
    const QString read = QStringLiteral("(команда \"Чтение общего блока\")");
    QTest::newRow("1") << 1u << QStringLiteral("Неизвестная версия блока 6") + read;
    QTest::newRow("2") << 2u << QStringLiteral("Большой размер конфигуратора");
    QTest::newRow("3") << 3u << QStringLiteral("Ошибка записи во флэш");
    QTest::newRow("4") << 4u << QStringLiteral("Неизвестная операция");
    QTest::newRow("5") << 5u << QStringLiteral("Неизвестная команда блока 6") + read;
    QTest::newRow("6") << 6u << QStringLiteral("Неправильно сформирована команда");
    QTest::newRow("7") << 7u << QStringLiteral("Неизвестный номер блока 6") + read;
    QTest::newRow("8") << 8u << QStringLiteral("Неправильная длина блока 6") + read;
    QTest::newRow("9") << 9u << QStringLiteral("Переполнен буффер");
    QTest::newRow("10") << 10u << QStringLiteral("Несоответствие типа модели блоку 6") + read;
    QTest::newRow("11") << 11u << QStringLiteral("Несоответствие команды блоку 6") + read;
    QTest::newRow("unknown") << 3000000000u
                             << QStringLiteral("Неизвестный результат 3000000000 для блока 6") + read;
}

void BlockLayer::resultCodeShowsItsText()
{
    QFETCH(quint32, code);
    QFETCH(QString, text);
    // The station answers command 3 for block 6 with the row's code. The read fails and shows
    // exactly one warning titled "Ошибка", parented to the progress dialog.
    sim->blocks().setResultCode(3, 6, code);
    std::vector<QByteArray> blocks(17);
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(boxes->count(), 1);
    const MessageBoxWatcher::Box box = boxes->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Ошибка"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.parent, static_cast<QObject *>(dialog));
}

void BlockLayer::resultForAnotherCommandIsShownAndReadSucceeds()
{
    const QByteArray data = le16(6) + blockBytes(1, 12);
    // The reply opens with result 9 for command 2, which is not the read's command. Its text is
    // shown, yet the data record and the later zero result for command 3 still make the read
    // succeed.
    ScriptedReply reply(*sim, resultRecord(9, 2, 6) + record(2, data) + resultRecord(0, 3, 6));
    std::vector<QByteArray> blocks(17);
    QVERIFY(exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(blocks[6], blockBytes(1, 12));
    QCOMPARE(boxes->summary(), QStringLiteral("[Ошибка] Переполнен буффер"));
}

void BlockLayer::resultBeforeDataDoesNotCount()
{
    sim->blocks().setBlockData(6, blockBytes(1, 8));
    // The station puts its result record before the data record. The read fails without a box, so
    // a result only counts after the data.
    sim->blocks().setResultBeforeData(3, 6, true);
    std::vector<QByteArray> blocks(17);
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::dataRecordShorterThanBlockNumberIsSkipped()
{
    // The data record holds one byte, less than a two-byte block number. It is skipped, leaving no
    // data for block 6, and the read fails with nothing shown.
    ScriptedReply reply(*sim, record(2, QByteArray(1, char(6))) + resultRecord(0, 3, 6));
    std::vector<QByteArray> blocks(17);
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    QVERIFY(blocks[6].isEmpty());
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::resultWithOtherLengthIsNoResult()
{
    // An id-3 record of 9 bytes is skipped; a length beyond the reply ends the walk.
    const QByteArray data = le16(6) + blockBytes(1, 4);
    // record(3, ...) with 9 data bytes is 14 bytes long, not the 13 a result record takes.
    QByteArray records = record(2, data) + record(3, QByteArray(9, char(0)));
    QByteArray tooLong = resultRecord(0, 3, 6);
    // Byte 2 is the low length byte. Its 8 becomes 0x40, so this record claims 64 data bytes.
    tooLong[2] = char(0x40);
    ScriptedReply reply(*sim, records + tooLong);
    std::vector<QByteArray> blocks(17);
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::replyDeclaringMoreThanAStationHoldsEndsAtOnce()
{
    // A garbage answer: a data record that claims 16 MiB, then nothing but fill.
    QByteArray garbage = record(2, le16(6) + blockBytes(1, 4));
    // Bytes 2 to 4 are the three length bytes; all 0xFF declares 0xFFFFFF data bytes.
    garbage[2] = garbage[3] = garbage[4] = char(0xFF);
    ScriptedReply reply(*sim, garbage);
    std::vector<QByteArray> blocks(17);
    QVERIFY(!exchange->readBlock(link, job, table, 6, blocks));
    // Only one reply packet is asked for: the read stops after the first packet instead of
    // requesting the rest of the declared length.
    QCOMPARE(sim->requestsWithCode(0x1C).size(), 1);
    QVERIFY(blocks[6].isEmpty());
}

void BlockLayer::stationVersionText_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("boot");
    QTest::addColumn<QString>("text");
    // Three firmware bytes print in decimal: 02 0A 01 gives 2:10:1. With boot bytes AA AA AA, the
    // expected text has no boot part.
    QTest::newRow("three bytes, no boot loader") << QByteArray::fromHex("020A01") << QByteArray::fromHex("AAAAAA")
                                                 << QStringLiteral("2:10:1");
    // With five bytes, bytes 1 and 2 form a little-endian number, 0x010A = 266, shown after a dot.
    // Bytes 3 and 4 follow: 2.266:3:4.
    QTest::newRow("five bytes") << QByteArray::fromHex("020A010304") << QByteArray::fromHex("AAAAAA")
                                << QStringLiteral("2.266:3:4");
    // The boot bytes are read as 07, then little-endian 0x0102 = 258, appended after padding
    // spaces.
    QTest::newRow("with boot version") << QByteArray::fromHex("020A01") << QByteArray::fromHex("070201")
                                       << QStringLiteral("2:10:1              (Boot 7:258 )");
    QTest::newRow("boot version silent") << QByteArray::fromHex("020A01") << QByteArray()
                                         << QStringLiteral("2:10:1");
}

void BlockLayer::stationVersionText()
{
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, boot);
    QFETCH(QString, text);
    sim->setFirmwareVersion(firmware);
    sim->setBootVersion(boot);
    // Starts with a marker so that the check shows the text was replaced.
    QString shown = QStringLiteral("unchanged");
    QVERIFY(exchange->readStationVersion(link, job, shown));
    QCOMPARE(shown, text);
    QCOMPARE(sim->requestsWithCode(0x01).size(), 1);
    // Asked once, answered or not.
    QCOMPARE(sim->requestsWithCode(0x26).size(), 1);
    QCOMPARE(boxes->count(), 0);
}

void BlockLayer::missingVersionIsReported()
{
    // With the version command silent, three 0x01 requests are sent. The call fails, leaves the
    // text unchanged and shows one box, parented to the dialog.
    sim->setSilent(0x01, true);
    QString shown = QStringLiteral("unchanged");
    QVERIFY(!exchange->readStationVersion(link, job, shown));
    QCOMPARE(shown, QStringLiteral("unchanged"));
    QCOMPARE(sim->requestsWithCode(0x01).size(), 3);
    QCOMPARE(boxes->summary(), QStringLiteral("[Чтение данных] Ошибка чтения версии"));
    QCOMPARE(boxes->boxes().first().parent, static_cast<QObject *>(dialog));
}

void BlockLayer::stationClockIsRead()
{
    // The fixed clock bytes come back unchanged as BCD values. The vector starts with three
    // values, so the check shows that it is replaced rather than appended to. Here the call is
    // made with a null job.
    sim->setClockMode(StationSimulator::FixedClock);
    sim->setClockBytes(QByteArray::fromHex("235901311224"));
    std::vector<quint8> bcd{1, 2, 3};
    QVERIFY(exchange->readStationClock(link, nullptr, bcd));
    QCOMPARE(bcd, (std::vector<quint8>{0x23, 0x59, 0x01, 0x31, 0x12, 0x24}));
}

void BlockLayer::silentClockFailsQuietly()
{
    // With the clock silent, three 0x21 requests are sent and the call fails. The vector is
    // emptied, and unlike a missing version, no box is shown.
    sim->setClockMode(StationSimulator::SilentClock);
    std::vector<quint8> bcd{1, 2, 3};
    QVERIFY(!exchange->readStationClock(link, job, bcd));
    QVERIFY(bcd.empty());
    QCOMPARE(sim->requestsWithCode(0x21).size(), 3);
    QCOMPARE(boxes->count(), 0);
}

// Gives the tests an application object and event loop, which the polling timer, dialog and
// message boxes use.
QTEST_MAIN(BlockLayer)
#include "tst_blocklayer.moc"
