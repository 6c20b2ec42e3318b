// Reading a station's block structure into the version table, against a simulated station.
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationLink.h"

#include <QProgressDialog>
#include <QtTest>
#include <memory>

namespace {

// Structure entry of format 2: block, version, type.
QByteArray entry2(quint8 block, quint16 version, quint8 type)
{
    // Four bytes: block, little-endian version, type. For example, entry2(5, 2, 0x01) gives 05 02
    // 00 01.
    return QByteArray(1, char(block)) + char(version & 0xFF) + char(version >> 8) + char(type);
}

// Structure entry of formats 0 and 1: version, type.
QByteArray entry0(quint16 version, quint8 type)
{
    // Three bytes without a block number; the entry's position in the record gives the block.
    return QByteArray(1, char(version & 0xFF)) + char(version >> 8) + char(type);
}

} // namespace

// Each test gets a new StationLink in init() and drops it in cleanup().
class Structure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryFillsTable_data();
    void entryFillsTable();
    void defaultStationListsEveryBlock();
    void formatOneUsesFirstSeventeenEntries();
    void formatOneSeparateBlockStaysAbsent();
    void rejectedRecordFailsTheRead_data();
    void rejectedRecordFailsTheRead();
    void unknownTypeFailsAfterEarlierEntries();
    void bandIsClearedBeforeEachRead();
    void resultBeforeStructureDoesNotCount();

private:
    // Replaces the simulator's structure record with the given bytes, then runs the program's
    // structure read and returns its result.
    bool readRaw(const QByteArray &data);

    // Owns the simulator, link, dialog, job, message-box watcher and exchange; the raw pointers
    // below point into it and are valid only between init() and cleanup().
    std::unique_ptr<StationLink> station;
    StationSimulator *sim = nullptr;
    QSharedPointer<TV520K_COM_Protocol> link;
    QProgressDialog *dialog = nullptr;
    BlockJob *job = nullptr;
    MessageBoxWatcher *boxes = nullptr;
    ConfigExchange *exchange = nullptr;
    // Reset in init() so each test starts from the table's defaults.
    ListVersionBlocks table;
};

void Structure::init()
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

void Structure::cleanup()
{
    // Any message box raised during a test fails it here, before teardown.
    QCOMPARE(boxes->count(), 0); // the structure read words nothing itself
    // Drops the test's share of the link before the StationLink that also holds it is destroyed.
    link.reset();
    station.reset();
}

bool Structure::readRaw(const QByteArray &data)
{
    sim->blocks().setRawStructureRecord(data);
    return exchange->readStructure(link, job, table);
}

void Structure::entryFillsTable_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("deviceVersion");
    QTest::addColumn<int>("workVersion");

    // The head's second byte sets the band: 02 DD reads as band 1 (UHF), 02 00 as band 0.
    const QByteArray uhf2 = QByteArray::fromHex("02DD");
    const QByteArray vhf2 = QByteArray::fromHex("0200");
    QTest::newRow("format 2, UHF band block") << uhf2 + entry2(5, 2, 0x01) << 5 << 1 << true
                                              << int(BlockUHF) << 2 << 2;
    QTest::newRow("format 2, VHF band block") << vhf2 + entry2(5, 2, 0x01) << 5 << 0 << true
                                              << int(BlockVHF) << 2 << 2;
    // The device version 3 is kept, while the work version stays at 1 as in the table's default.
    QTest::newRow("format 2, version above the program's") << vhf2 + entry2(6, 3, 0x00) << 6 << 0 << true
                                                           << int(BlockCommon) << 3 << 1;
    QTest::newRow("format 2, separate parameters") << vhf2 + entry2(11, 0, 0x10) << 11 << 0 << true
                                                   << int(BlockSeparate) << 0 << 0;
    // Type FF marks the block absent, but its version 7 is still recorded.
    QTest::newRow("format 2, absent keeps its version") << uhf2 + entry2(4, 7, 0xFF) << 4 << 1 << false
                                                        << int(BlockCommon) << 7 << 2;
    QTest::newRow("format 2, unlisted block is absent") << vhf2 + entry2(5, 2, 0x01) << 6 << 0 << false
                                                        << int(BlockCommon) << 1 << 1;
    // In format 1 the second entry is block 1.
    QTest::newRow("format 1, UHF band block by position")
        << QByteArray::fromHex("0101") + entry0(3, 0) + entry0(1, 1) << 1 << 1 << true << int(BlockUHF) << 1
        << 1;
    QTest::newRow("format 0, common block by position")
        << QByteArray::fromHex("0000") + entry0(3, 0) << 0 << 0 << true << int(BlockCommon) << 3 << 3;
}

void Structure::entryFillsTable()
{
    QFETCH(QByteArray, record);
    QFETCH(int, block);
    QFETCH(int, band);
    QFETCH(bool, present);
    QFETCH(int, kind);
    QFETCH(int, deviceVersion);
    QFETCH(int, workVersion);

    QVERIFY(readRaw(record));
    QCOMPARE(int(exchange->stationBand), band);
    const VersionBlock &e = table.entry(block);
    QCOMPARE(bool(e.blockPresent), present);
    QCOMPARE(int(e.blockKind), kind);
    QCOMPARE(int(e.deviceVersion), deviceVersion);
    QCOMPARE(int(e.workVersion), workVersion);
    // After a read, toWrite is 0 for blocks 0 and 15 and 1 for every other block.
    QCOMPARE(int(e.toWrite), block == 0 || block == 15 ? 0 : 1);
    // The request is the structure command with payload 2 and the result request.
    const QList<QList<SimBlockStation::Record>> requests = sim->blocks().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests[0][0].command), 1);
    QCOMPARE(requests[0][0].payload, QByteArray(1, char(2)));
    QCOMPARE(int(requests[0][1].command), 5);
}

void Structure::defaultStationListsEveryBlock()
{
    sim->blocks().setBand(1);
    QVERIFY(exchange->readStructure(link, job, table));
    QCOMPARE(int(exchange->stationBand), 1);
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        QVERIFY(table.entry(i).blockPresent);
        // With band 1, blocks 3, 4, 5 and 8 come back as UHF band blocks and the rest as common.
        const bool band = i == 3 || i == 4 || i == 5 || i == 8;
        QCOMPARE(int(table.entry(i).blockKind), band ? int(BlockUHF) : int(BlockCommon));
    }
}

void Structure::formatOneUsesFirstSeventeenEntries()
{
    QByteArray record = QByteArray::fromHex("0100");
    for (int i = 0; i < 17; ++i)
        record += entry0(0, 0);
    // An 18th entry with an unknown type would fail the read if it were looked at.
    record += entry0(0, 9);
    QVERIFY(readRaw(record));
    for (int i = 0; i < 17; ++i)
        QVERIFY(table.entry(i).blockPresent);
}

void Structure::formatOneSeparateBlockStaysAbsent()
{
    // The second entry, version 2 with type 2, marks block 1 as separate and absent while keeping
    // its device version.
    QVERIFY(readRaw(QByteArray::fromHex("0100") + entry0(3, 0) + entry0(2, 2)));
    QVERIFY(table.entry(0).blockPresent);
    QVERIFY(!table.entry(1).blockPresent);
    QCOMPARE(int(table.entry(1).blockKind), int(BlockSeparate));
    QCOMPARE(int(table.entry(1).deviceVersion), 2);
}

void Structure::rejectedRecordFailsTheRead_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("no entries") << QByteArray::fromHex("02DD");
    QTest::newRow("format 2, band 0x05") << QByteArray::fromHex("0205") + entry2(1, 0, 0);
    QTest::newRow("format 1, band 2") << QByteArray::fromHex("0102") + entry0(0, 0);
    QTest::newRow("format 3") << QByteArray::fromHex("0300") + entry2(1, 0, 0);
    QTest::newRow("shorter than its head") << QByteArray::fromHex("02");
    QTest::newRow("unknown type") << QByteArray::fromHex("0200") + entry2(1, 0, 0x07);
    // Type 0x10 is refused in format 1, although the format 2 row above accepts it.
    QTest::newRow("format 1, type 0x10") << QByteArray::fromHex("0100") + entry0(0, 0x10);
}

void Structure::rejectedRecordFailsTheRead()
{
    QFETCH(QByteArray, record);
    QVERIFY(!readRaw(record));
}

void Structure::unknownTypeFailsAfterEarlierEntries()
{
    // The read fails on block 7's type, yet the band from the head and block 6's entry are already
    // in place, and block 8 is never reached.
    QVERIFY(!readRaw(QByteArray::fromHex("02DD") + entry2(6, 1, 0) + entry2(7, 0, 0x02)));
    QCOMPARE(int(exchange->stationBand), 1);
    QVERIFY(table.entry(6).blockPresent);
    QVERIFY(!table.entry(8).blockPresent);
}

void Structure::bandIsClearedBeforeEachRead()
{
    sim->blocks().setBand(1);
    QVERIFY(exchange->readStructure(link, job, table));
    QCOMPARE(int(exchange->stationBand), 1);
    // The failed read leaves the band at 0, not at the 1 from the previous read.
    QVERIFY(!readRaw(QByteArray::fromHex("0300")));
    QCOMPARE(int(exchange->stationBand), 0);
}

void Structure::resultBeforeStructureDoesNotCount()
{
    // A result record sent ahead of the structure record makes the read fail.
    sim->blocks().setResultBeforeData(1, -1, true);
    QVERIFY(!exchange->readStructure(link, job, table));
}

QTEST_MAIN(Structure)
#include "tst_structure.moc"
