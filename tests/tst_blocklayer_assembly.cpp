// Assembling a station reply from its 128-byte packets, without a station.
#include "core/RadioConfig.h"
#include "link/ConfigExchange.h"

#include <QtTest>

namespace {

// Same layout as the station's records: little-endian id, three-byte little-endian length, data.
QByteArray record(quint16 id, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(id & 0xFF));
    bytes.append(char(id >> 8));
    const int n = data.size();
    bytes.append(char(n & 0xFF));
    bytes.append(char((n >> 8) & 0xFF));
    bytes.append(char((n >> 16) & 0xFF));
    return bytes + data;
}

// Result record: code as four little-endian bytes, then command and block; 13 bytes in all.
QByteArray resultRecord(quint32 code, quint16 command, quint16 block)
{
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data.append(char((code >> (8 * i)) & 0xFF));
    data.append(char(command & 0xFF));
    data.append(char(command >> 8));
    data.append(char(block & 0xFF));
    data.append(char(block >> 8));
    return record(3, data);
}

// Bytes count up from first, so from the default 0x10 the 240th byte is 0xFF. Longer records
// therefore carry 0xFF inside their data, which must not be taken for an end mark.
QByteArray filler(int n, char first = 0x10)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(first + i));
    return bytes;
}

// The records as a station sends them: end mark, then 0xFF up to the end of the last packet.
QList<QByteArray> packetsOf(const QByteArray &records)
{
    // For example, a 13-byte result record plus the two-byte mark gives 15 bytes, padded to one
    // 128-byte packet.
    QByteArray stream = records + QByteArray(2, char(0xFF));
    stream.append((128 - stream.size() % 128) % 128, char(0xFF));
    QList<QByteArray> packets;
    for (int at = 0; at < stream.size(); at += 128)
        packets << stream.mid(at, 128);
    return packets;
}

// endPacket stays -1 when no packet reported the end.
struct Assembly {
    QByteArray reply;
    int endPacket = -1; // index of the packet that reported the end mark
};

// Feeds packets in order until addReplyPacket reports the end; any packets after that are never
// fed.
Assembly assemble(const QList<QByteArray> &packets)
{
    Assembly a;
    for (int i = 0; i < packets.size(); ++i) {
        if (ConfigExchange::addReplyPacket(a.reply, packets[i])) {
            a.endPacket = i;
            break;
        }
    }
    return a;
}

} // namespace

class BlockLayerAssembly : public QObject
{
    Q_OBJECT

private slots:
    void resultRequestIsFiveBytes();
    void resultTextNamesTheCommand_data();
    void resultTextNamesTheCommand();
    void cutRecordsAssembleToTheSameReply_data();
    void cutRecordsAssembleToTheSameReply();
    void everyCutPositionAssemblesTheSameReply();
    void endMarkAtRecordBoundaryIsNotPartOfTheReply();
    void recordAcrossPacketsIsCompletedFromTheNext();
    void replyNoStationSendsIsTooLong_data();
    void replyNoStationSendsIsTooLong();
    void largestBlockReplyIsNotTooLong();
};

void BlockLayerAssembly::resultRequestIsFiveBytes()
{
    QByteArray request("\x01", 1);
    ConfigExchange::appendResultRequest(request);
    // The appended bytes are a record with id 5 (05 00) and a zero three-byte length, so the
    // result request is a bare 5-byte header.
    QCOMPARE(request, QByteArray::fromHex("010500000000"));
}

void BlockLayerAssembly::resultTextNamesTheCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << QStringLiteral("\"Запрос структуры конфигуратора\"");
    QTest::newRow("2") << 2 << QStringLiteral("\"Запись общего блока\"");
    QTest::newRow("3") << 3 << QStringLiteral("\"Чтение общего блока\"");
    QTest::newRow("4") << 4 << QStringLiteral("\"Сохранение конфигуртора\"");
    QTest::newRow("5") << 5 << QStringLiteral("\"Запрос результата\"");
    QTest::newRow("6") << 6 << QStringLiteral("\"Запись блока УКВ\"");
    QTest::newRow("7") << 7 << QStringLiteral("\"Чтение блока УКВ\"");
    QTest::newRow("8") << 8 << QStringLiteral("\"Запись блока ДМВ\"");
    QTest::newRow("9") << 9 << QStringLiteral("\"Чтение блока ДМВ\"");
    QTest::newRow("10") << 10 << QStringLiteral("\"Запись заводских настроек блока УКВ\"");
    QTest::newRow("11") << 11 << QStringLiteral("\"Запись заводских настроек блока ДМВ\"");
    QTest::newRow("16") << 16 << QStringLiteral("\"Запись отдельных параметров блока\"");
    QTest::newRow("17") << 17 << QStringLiteral("\"Чтение отдельных параметров блока\"");
    // A command with no name, 12 here, appears as its number.
    QTest::newRow("unknown") << 12 << QStringLiteral("12");
}

void BlockLayerAssembly::resultTextNamesTheCommand()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    // Code 8 names block 16, followed without a space by the command's name or number.
    QCOMPARE(ConfigExchange::resultText(quint16(command), 16, 8),
             QStringLiteral("Неправильная длина блока 16(команда %1)").arg(name));
}

// Each row puts the packet boundary at one place of the second record or of the end mark.
void BlockLayerAssembly::cutRecordsAssembleToTheSameReply_data()
{
    QTest::addColumn<int>("firstData");
    // The first record takes 5 + firstData bytes; the result record (13 bytes) follows.
    QTest::newRow("header cut after 1 byte") << 122;
    QTest::newRow("header cut after 2 bytes") << 121;
    QTest::newRow("header cut after 3 bytes") << 120;
    QTest::newRow("header cut after 4 bytes") << 119;
    QTest::newRow("header complete, data cut") << 118;
    // A 128-byte first record ends exactly on the boundary. With 109 instead, the records take 114
    // + 13 = 127 bytes, and the end mark straddles the boundary.
    QTest::newRow("record ends on the boundary") << 123;
    QTest::newRow("end mark cut after 1 byte") << 109;
    QTest::newRow("end mark opens the next packet") << 110;
    // 305 bytes span three packets. With 251, the first record is 256 bytes, exactly two packets.
    QTest::newRow("record longer than a packet") << 300;
    QTest::newRow("record of exactly two packets") << 251;
}

void BlockLayerAssembly::cutRecordsAssembleToTheSameReply()
{
    QFETCH(int, firstData);
    const QByteArray records = record(2, filler(firstData)) + resultRecord(0, 3, 6);
    const QList<QByteArray> packets = packetsOf(records);
    const Assembly a = assemble(packets);
    QCOMPARE(a.reply, records);
    // The end mark's second byte decides the packet that reports the end.
    QCOMPARE(a.endPacket, (records.size() + 1) / 128);
}

void BlockLayerAssembly::everyCutPositionAssemblesTheSameReply()
{
    // Sizes 0 to 400 move the packet boundary over each header, data and end-mark position. A
    // third record, of 0 to 6 bytes, varies what follows. The message names the size that failed.
    for (int first = 0; first <= 400; ++first) {
        const QByteArray records =
            record(2, filler(first)) + resultRecord(0, 3, 6) + record(16, filler(first % 7));
        const Assembly a = assemble(packetsOf(records));
        QVERIFY2(a.reply == records, qPrintable(QStringLiteral("first record data %1").arg(first)));
        QCOMPARE(a.endPacket, (records.size() + 1) / 128);
    }
}

void BlockLayerAssembly::endMarkAtRecordBoundaryIsNotPartOfTheReply()
{
    const QByteArray records = resultRecord(0, 1, 0);
    // The end mark follows the result record directly, then 20 bytes that are not 0xFF. The end is
    // reported in this first packet, and nothing after the mark enters the reply.
    QByteArray packet = records + QByteArray::fromHex("FFFF") + filler(20);
    packet.append(128 - packet.size(), char(0xFF));
    QByteArray reply;
    QVERIFY(ConfigExchange::addReplyPacket(reply, packet));
    QCOMPARE(reply, records);
}

void BlockLayerAssembly::recordAcrossPacketsIsCompletedFromTheNext()
{
    const QByteArray records = record(2, filler(200));
    const QList<QByteArray> packets = packetsOf(records);
    QByteArray reply;
    // The 205-byte record runs past packet 0. No end is reported, and the reply holds all 128
    // bytes unchanged. The second packet completes the record, and the reply is cut back to the
    // records alone.
    QVERIFY(!ConfigExchange::addReplyPacket(reply, packets[0]));
    QCOMPARE(reply, packets[0]);
    QVERIFY(ConfigExchange::addReplyPacket(reply, packets[1]));
    QCOMPARE(reply, records);
}

void BlockLayerAssembly::replyNoStationSendsIsTooLong_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("tooLong");
    QByteArray huge = record(2, filler(20));
    huge[2] = huge[3] = huge[4] = char(0xFF); // declares 16 MiB
    QTest::newRow("header declaring 16 MiB") << huge << true;
    QByteArray later = resultRecord(0, 3, 6) + record(2, filler(4));
    // The result record's 13 bytes come first. Offset 13 + 4 is the second record's top length
    // byte, and setting it to 1 adds 65536 to its length.
    later[13 + 4] = char(0x01); // the second record declares 64 KiB + 4
    QTest::newRow("second record declaring 64 KiB") << later << true;
    const int most = ConfigExchange::kMaxReplyBytes - ConfigExchange::kHeaderBytes;
    // A header plus most data bytes is exactly kMaxReplyBytes, which is still allowed.
    QTest::newRow("record at the bound") << record(2, QByteArray(most, '\x11')) << false;
    QTest::newRow("records beyond the bound")
        << record(2, QByteArray(most / 2, '\x11')) + record(2, QByteArray(most / 2 + 10, '\x11')) << true;
    // The walk stops at the leading 0xFF 0xFF, so the following 0xFF bytes are never read as a
    // length.
    QTest::newRow("end mark ends the walk") << QByteArray(2, char(0xFF)) + QByteArray(3, char(0xFF)) << false;
    // Three bytes are too few for a header, so no length is read from them.
    QTest::newRow("cut header") << QByteArray::fromHex("0200FF") << false;
}

void BlockLayerAssembly::replyNoStationSendsIsTooLong()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, tooLong);
    QCOMPARE(ConfigExchange::replyTooLong(reply), tooLong);
}

void BlockLayerAssembly::largestBlockReplyIsNotTooLong()
{
    // Sixteen messages of 500 characters: the largest block a station holds.
    RadioConfig c;
    // Every message is filled to the maximum with the same non-ASCII character. The encoding must
    // return 0 and exceed 16000 bytes.
    c.textMessages.count = TextMessagesArea::kCapacity;
    for (QString &message : c.textMessages.messages)
        message = QString(TextMessagesArea::kMaxCharacters, QChar(0x0416));
    QByteArray block;
    QCOMPARE(int(c.encodeBlock(Block::TextMessages, 0, block)), 0);
    QVERIFY(block.size() > 16000);

    // The block number goes in as two little-endian bytes, written from the low byte only.
    QByteArray blockNumber(2, '\0');
    blockNumber[0] = char(Block::TextMessages);
    const QByteArray records = record(2, blockNumber + block) + resultRecord(0, 3, Block::TextMessages);
    const QList<QByteArray> packets = packetsOf(records);
    QVERIFY(packets.size() <= ConfigExchange::kMaxReplyPackets);
    QByteArray reply;
    bool ended = false;
    // Each packet is checked as it arrives: the reply must never be judged too long, and the end
    // must be reported on the last packet and not before it.
    for (const QByteArray &packet : packets) {
        QVERIFY(!ended);
        ended = ConfigExchange::addReplyPacket(reply, packet);
        QVERIFY(!ConfigExchange::replyTooLong(reply));
    }
    QVERIFY(ended);
    QCOMPARE(reply, records);
}

// These tests call the exchange's static helpers and the encoder only, so no application object is
// created.
QTEST_APPLESS_MAIN(BlockLayerAssembly)
#include "tst_blocklayer_assembly.moc"
