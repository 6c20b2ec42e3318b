// Reading and writing a whole configuration through the block layer, against a simulated
// station: which blocks go, the progress the user sees, the messages and cancellation.
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationLink.h"

#include <QProgressDialog>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// Builds a distinct test payload for a block: the version as two little-endian bytes, then 10 +
// block bytes whose values are the low byte of block * 16 + i. For version 1 and block 4 that is
// 01 00 followed by the 14 bytes 64 to 77, so every block has its own length and contents.
QByteArray blockBytes(quint16 version, int block)
{
    QByteArray bytes(1, char(version & 0xFF));
    bytes.append(char(version >> 8));
    for (int i = 0; i < 10 + block; ++i)
        bytes.append(char(block * 16 + i));
    return bytes;
}

// The probe treats only requests whose first record carries one of these command numbers as block
// requests; every other request is passed over.
bool isBlockCommand(quint16 command)
{
    return command == 2 || command == 3 || command == 6 || command == 7 || command == 8 ||
           command == 9 || command == 16 || command == 17;
}

// Watches the station's executed requests while the program waits for answers: notes the
// dialog's value when each block request arrives, and can cancel the dialog at one block.
class BlockProbe : public QObject
{
public:
    // The timer fires only while an event loop runs, so requests are sampled during the exchange's
    // waits. The probe has to exist before readAll or writeAll starts, or it misses the first
    // block.
    BlockProbe(StationSimulator &station, QProgressDialog &progress) : sim(station), dialog(progress)
    {
        connect(&tick, &QTimer::timeout, this, [this] { look(); });
        tick.start(1);
    }

    // A value of -1 never equals a decoded block number, which is built from two unsigned bytes,
    // so by default nothing is cancelled.
    int cancelAt = -1;
    std::map<int, int> valueAtBlock; // block -> dialog value when its request arrived
    QList<int> blocks;               // block numbers in request order

private:
    void look()
    {
        // The request list grows between ticks; seen counts the entries already handled, so each
        // request is looked at exactly once.
        const auto requests = sim.blocks().requests();
        for (; seen < requests.size(); ++seen) {
            const auto &records = requests[seen];
            // Empty requests, other commands and payloads shorter than two bytes still advance
            // seen, so they are never looked at again.
            if (records.isEmpty() || !isBlockCommand(records[0].command) || records[0].payload.size() < 2)
                continue;
            // The block number is the first two payload bytes, low byte first: 07 00 gives block
            // 7.
            const int block = quint8(records[0].payload[0]) | (quint8(records[0].payload[1]) << 8);
            blocks << block;
            // The value is recorded before any cancel, so a cancelled block still has its progress
            // value noted and is the last entry in blocks.
            valueAtBlock[block] = dialog.value();
            if (block == cancelAt)
                dialog.cancel();
        }
    }

    StationSimulator &sim;
    QProgressDialog &dialog;
    QTimer tick;
    int seen = 0;
};

} // namespace

class BlockLayerJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readAllReadsEveryPresentBlock();
    void readAllReportsFailedBlock();
    void readAllReportsFailedStructure();
    void readAllCancelledAtBlockEndsSilently_data();
    void readAllCancelledAtBlockEndsSilently();

    void writeAllWritesPresentBlocksThenSaves();
    void writeAllReportsFailedBlock();
    void failedFlashSaveIsReportedUnderJobTitle();
    void refusedFlashSaveShowsStationTextOnce();
    void writeAllCancelledAtBlockEndsSilently();

private:
    std::vector<EncodedBlock> encodedFor(const ListVersionBlocks &t) const;

    std::unique_ptr<StationLink> station;
    StationSimulator *sim = nullptr;
    QSharedPointer<TV520K_COM_Protocol> link;
    QProgressDialog *dialog = nullptr;
    BlockJob *job = nullptr;
    MessageBoxWatcher *boxes = nullptr;
    ConfigExchange *exchange = nullptr;
    ListVersionBlocks table;
};

// Each test gets a fresh StationLink; the raw pointers point into it and stay valid only until
// cleanup resets it.
void BlockLayerJobs::init()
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
    // Clears the structure left in the table by an earlier test, so each readAll or readStructure
    // starts from an empty table.
    table.reset();
    // Two blocks the station does not have.
    sim->blocks().setBlockEntry(2, 0, SimBlockStation::AbsentBlock);
    sim->blocks().setBlockEntry(9, 0, SimBlockStation::AbsentBlock);
}

// Drops this object's reference to the protocol before the StationLink that supplied it is
// destroyed.
void BlockLayerJobs::cleanup()
{
    link.reset();
    station.reset();
}

// Gives one EncodedBlock to each of the 17 blocks, using the table's work version and blockBytes,
// so a written payload can be checked against the table alone.
std::vector<EncodedBlock> BlockLayerJobs::encodedFor(const ListVersionBlocks &t) const
{
    std::vector<EncodedBlock> blocks(17);
    for (int i = 0; i < 17; ++i)
        blocks[i] = {t.entry(i).workVersion, blockBytes(t.entry(i).workVersion, i)};
    return blocks;
}

void BlockLayerJobs::readAllReadsEveryPresentBlock()
{
    for (int i : {0, 1, 4, 6, 16})
        sim->blocks().setBlockData(quint16(i), blockBytes(1, i),
                                   i == 4 ? SimBlockStation::Vhf : SimBlockStation::Common);
    BlockProbe probe(*sim, *dialog);
    // The vector starts with 3 elements, so the later size check shows that readAll resizes it to
    // all 17 blocks.
    std::vector<QByteArray> blocks(3);
    QVERIFY(exchange->readAll(link, job, blocks, table));

    QCOMPARE(blocks.size(), size_t(17));
    for (int i : {0, 1, 4, 6, 16})
        QCOMPARE(blocks[i], blockBytes(1, i));
    QVERIFY(blocks[2].isEmpty());
    QVERIFY(blocks[9].isEmpty());
    // Block 7 was given no data here, but it is present in the station, so the read still fills
    // it.
    QVERIFY(!blocks[7].isEmpty());

    QCOMPARE(probe.blocks, (QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}));
    // The value after block i is i * 100 / 17, absent blocks included.
    for (const auto &seen : probe.valueAtBlock)
        QCOMPARE(seen.second, seen.first == 0 ? 0 : (seen.first - 1) * 100 / 17);
    // The last block read is 16, and 16 * 100 / 17 = 94.
    QCOMPARE(dialog->value(), 94);
    QCOMPARE(boxes->count(), 0);
}

void BlockLayerJobs::readAllReportsFailedBlock()
{
    // The station gives no result for the request identified by 3 and block 7, so reading fails at
    // block 7 and the box is parented to the progress dialog.
    sim->blocks().setResultMissing(3, 7, true);
    BlockProbe probe(*sim, *dialog);
    std::vector<QByteArray> blocks;
    QVERIFY(!exchange->readAll(link, job, blocks, table));
    QCOMPARE(boxes->summary(),
             QStringLiteral("[Чтение данных] Ошибка чтения блока №7 конфигуратора. Операция прервана"));
    QCOMPARE(boxes->boxes().first().parent, static_cast<QObject *>(dialog));
    // No block after the failed one is requested.
    QCOMPARE(probe.blocks.last(), 7);
}

void BlockLayerJobs::readAllReportsFailedStructure()
{
    // With -1 in place of a block, the failure hits the structure read, and the message names the
    // structure rather than a block number.
    sim->blocks().setResultMissing(1, -1, true);
    std::vector<QByteArray> blocks;
    QVERIFY(!exchange->readAll(link, job, blocks, table));
    QCOMPARE(boxes->summary(), QStringLiteral("[Чтение данных] Ошибка чтения структуры конфигуратора"));
    QCOMPARE(boxes->boxes().first().parent, static_cast<QObject *>(dialog));
}

void BlockLayerJobs::readAllCancelledAtBlockEndsSilently_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("first block") << 0;
    QTest::newRow("block 6") << 6;
}

void BlockLayerJobs::readAllCancelledAtBlockEndsSilently()
{
    QFETCH(int, block);
    BlockProbe probe(*sim, *dialog);
    probe.cancelAt = block;
    std::vector<QByteArray> blocks;
    QVERIFY(!exchange->readAll(link, job, blocks, table));
    QCOMPARE(boxes->count(), 0);
    // Cancelling inside the probe ends the job before any later block is requested, and no box is
    // shown.
    QCOMPARE(probe.blocks.last(), block);
}

void BlockLayerJobs::writeAllWritesPresentBlocksThenSaves()
{
    // The write needs the structure read first: versions and presence come from the filled table.
    QVERIFY(exchange->readStructure(link, job, table));
    std::vector<EncodedBlock> blocks = encodedFor(table);
    // An empty payload keeps block 12 out of the write, even though the station has it.
    blocks[12].data.clear();
    BlockProbe probe(*sim, *dialog);
    QVERIFY(exchange->writeAll(link, job, blocks, table, QStringLiteral("Запись данных")));

    // Not 0 and 15 (never written), 2 and 9 (absent in the station), 12 (not encoded).
    const QList<int> expected{1, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 16};
    QCOMPARE(probe.blocks, expected);
    const QList<SimBlockStation::BlockWrite> writes = sim->blocks().writes();
    QCOMPARE(writes.size(), expected.size());
    for (const SimBlockStation::BlockWrite &w : writes)
        QCOMPARE(w.data, blockBytes(table.entry(w.block).workVersion, w.block));
    // Write progress is scaled to 90 instead of 100: block 8 arrives at 7 * 90 / 17 = 37, and
    // block 16 at 15 * 90 / 17 = 79.
    for (const auto &seen : probe.valueAtBlock)
        QCOMPARE(seen.second, (seen.first - 1) * 90 / 17);

    // The flash save follows the block writes exactly once, and the dialog's title changes for
    // that step.
    QCOMPARE(sim->blocks().flashSaves(), 1);
    QCOMPARE(dialog->value(), 90);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Запись данных во флэш TORVA"));
    QCOMPARE(boxes->count(), 0);
}

void BlockLayerJobs::writeAllReportsFailedBlock()
{
    QVERIFY(exchange->readStructure(link, job, table));
    // A write failing at block 7 stops the job before the flash save, and block 7 is the last
    // write recorded.
    sim->blocks().setResultMissing(2, 7, true);
    QVERIFY(!exchange->writeAll(link, job, encodedFor(table), table, QStringLiteral("Запись данных")));
    QCOMPARE(boxes->summary(),
             QStringLiteral("[Запись данных] Ошибка записи блока №7 конфигуратора. Операция прервана"));
    QCOMPARE(boxes->boxes().first().parent, static_cast<QObject *>(dialog));
    QCOMPARE(sim->blocks().flashSaves(), 0);
    QCOMPARE(sim->blocks().writes().last().block, quint16(7));
}

void BlockLayerJobs::failedFlashSaveIsReportedUnderJobTitle()
{
    QVERIFY(exchange->readStructure(link, job, table));
    // Failing the request identified by 4 with no block makes the flash save fail; the box title
    // is the job title passed to writeAll.
    sim->blocks().setResultMissing(4, -1, true);
    QVERIFY(!exchange->writeAll(link, job, encodedFor(table), table,
                                QStringLiteral("Клонирование данных")));
    QCOMPARE(boxes->summary(), QStringLiteral("[Клонирование данных] Ошибка записи во флэш"));
    QCOMPARE(boxes->boxes().first().parent, static_cast<QObject *>(dialog));
}

void BlockLayerJobs::refusedFlashSaveShowsStationTextOnce()
{
    QVERIFY(exchange->readStructure(link, job, table));
    // Result code 9 on the flash save yields a single box carrying the station's own text under
    // the generic error title, not the job title.
    sim->blocks().setResultCode(4, -1, 9);
    QVERIFY(!exchange->writeAll(link, job, encodedFor(table), table, QStringLiteral("Запись данных")));
    QCOMPARE(boxes->summary(), QStringLiteral("[Ошибка] Переполнен буффер"));
}

void BlockLayerJobs::writeAllCancelledAtBlockEndsSilently()
{
    QVERIFY(exchange->readStructure(link, job, table));
    BlockProbe probe(*sim, *dialog);
    // Cancelling during the writes also skips the flash save.
    probe.cancelAt = 6;
    QVERIFY(!exchange->writeAll(link, job, encodedFor(table), table, QStringLiteral("Запись данных")));
    QCOMPARE(boxes->count(), 0);
    QCOMPARE(probe.blocks.last(), 6);
    QCOMPARE(sim->blocks().flashSaves(), 0);
}

QTEST_MAIN(BlockLayerJobs)
#include "tst_blocklayer_jobs.moc"
