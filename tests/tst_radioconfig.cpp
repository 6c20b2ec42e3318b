/*
 * Exercises RadioConfig's block decoding and encoding, and the BlockModels holder that moves a
 * record in and out of per-block editing models. decodeConfig takes a list of raw blocks and a
 * ListVersionBlocks table, fills the record and writes versions into the table. encodeConfig does
 * the reverse, producing EncodedBlock entries at the table's versions. RecordingModel stands in
 * for a real editing model and appends each record call to a shared log, so tests can check the
 * order in which BlockModels loads, refreshes, validates and stores. encodedBlocks and
 * sampleConfig build round-trip input with the code under test itself.
 */
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "editing/MyBaseAbstractModel.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Accepts hex with spaces for readability; the spaces are stripped before QByteArray::fromHex, so
// "0300 00" yields the three bytes 03 00 00.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A block model that only records what the record asks of it.
class RecordingModel : public MyBaseAbstractModel
{
public:
    // Holds a reference to the log, so the log must outlive the model; Models declares log before
    // owned, so the models are destroyed first.
    RecordingModel(int block, QStringList &log) : block(block), log(log) {}

    // Optional hook that storeToRecord runs to write into the record; left empty, storing logs but
    // changes nothing.
    std::function<void(RadioConfig &)> store;
    // Copy of the last record passed to loadFromRecord, so a test can inspect what the model
    // received.
    RadioConfig loaded;

    // The item-model interface is stubbed with no rows, columns or data, because only the record
    // calls are under test.
    QModelIndex index(int, int, const QModelIndex & = QModelIndex()) const override { return QModelIndex(); }
    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }

    // Editor hooks do nothing and every edit check passes, so no edit path can refuse.
    void setupComboEditor(const QModelIndex &, QComboBox *) const override {}
    void setupSpinEditor(const QModelIndex &, QSpinBox *) const override {}
    void setupDoubleSpinEditor(const QModelIndex &, QDoubleSpinBox *) const override {}
    void setupLineEditor(const QModelIndex &, QLineEdit *) const override {}
    bool useLineEditor(const QModelIndex &) const override { return true; }
    bool checkEditValue(const QModelIndex &, const QVariant &, int) const override { return true; }
    // Each record call logs "<kind> <block>", and tests compare these strings in order.
    void validateAll() override { log << QStringLiteral("validate %1").arg(block); }
    void updateReferenceLists() override { log << QStringLiteral("refs %1").arg(block); }
    void loadFromRecord(const RadioConfig &config) override
    {
        loaded = config;
        log << QStringLiteral("load %1").arg(block);
    }
    // Can log although const, because log is a reference member and the list it refers to stays
    // modifiable.
    void storeToRecord(RadioConfig &config) const override
    {
        // The entry is logged before the hook runs, so a model without a store hook still shows up
        // in the log.
        log << QStringLiteral("store %1").arg(block);
        if (store)
            store(config);
    }

private:
    int block;
    QStringList &log;
};

// Bundles a shared log, the RecordingModels that own their memory, and a BlockModels that is
// handed raw pointers to them, so one object keeps all three alive together.
struct Models {
    QStringList log;
    std::vector<std::unique_ptr<RecordingModel>> owned;
    BlockModels list;

    // Creates one model per listed block number and registers it under that number; unlisted
    // blocks get no model, e.g. Models({0, 6, 16}) leaves blocks 1..5 and 7..15 empty.
    explicit Models(std::initializer_list<int> present)
    {
        for (int block : present) {
            owned.push_back(std::make_unique<RecordingModel>(block, log));
            list.set(block, owned.back().get());
        }
    }
    // The static_cast is valid only for blocks given to the constructor, since every registered
    // model is a RecordingModel.
    RecordingModel *model(int block) { return static_cast<RecordingModel *>(list.at(block)); }
};

// Builds a full block list from a record. Every block except the client-coefficients one is
// encoded at the program's own version for that block, and that block gets fixed bytes that decode
// to coefficients differing from the hardware ones.
std::vector<QByteArray> encodedBlocks(const RadioConfig &config)
{
    // Sized to kBlockCount so each index equals its block number; encodeBlock fills the slots in
    // place.
    std::vector<QByteArray> blocks(RadioConfig::kBlockCount);
    for (int i = 0; i < RadioConfig::kBlockCount; ++i) {
        if (i != RadioConfig::kClientCoefficientsBlock)
            config.encodeBlock(i, ListVersionBlocks::programVersionOf(i), blocks[i]);
    }
    blocks[RadioConfig::kClientCoefficientsBlock] = hex("0100 00 0B 81");
    return blocks;
}

// A record with non-default values in several blocks: hardware power coefficients, DMR id, two
// contacts with Cyrillic names and one text message. Round trips can therefore tell decoded data
// apart from defaults.
RadioConfig sampleConfig()
{
    RadioConfig c;
    c.hardwareInfo.powerCoefficients = {{20, 100, 200}};
    c.generalParametr.dmrId = 4321;
    c.contacts.count = 2;
    c.contacts.entries[0] = {QStringLiteral("Группа"), 0, 100, 0};
    c.contacts.entries[1] = {QStringLiteral("Петров"), 1, 200, 0};
    c.textMessages.count = 1;
    c.textMessages.messages[0] = QStringLiteral("Сбор в 10:00");
    return c;
}

} // namespace

class TestRadioConfig : public QObject
{
    Q_OBJECT

private slots:
    void newRecordHoldsTheDefaults();
    void emptyBlockListDecodesToFactoryCoefficients();
    void everyPresentBlockDecodesWithoutModels();
    void decodedVersionsGoIntoTheTable();
    void absentBlocksAreNotDecoded();
    void failingBlockStopsDecodingWithItsText_data();
    void failingBlockStopsDecodingWithItsText();
    void clientCoefficientsNeedBothBlocks_data();
    void clientCoefficientsNeedBothBlocks();
    void loadRunsFivePassesSkippingMissingModels();
    void holderKeepsModelsByBlockAndCommitsPanelsInOrder();
    void encodeStoresModelsAndWritesBlocksAtWorkVersions();
    void encodeWithoutModelsWritesTheDefaults();
    void cloneWritesDmrIdZero();
    void blocksNotToWriteStayEmpty();
    void failingEncoderReportsItsBlock();
};

// Pins the constructor defaults field by field, e.g. a serial number of 12 spaces and a software
// version of 32; any change to RadioConfig's initial values must be mirrored here.
void TestRadioConfig::newRecordHoldsTheDefaults()
{
    const RadioConfig c;
    QCOMPARE(c.generalParametr.dmrId, 1u);
    QCOMPARE(int(c.generalParametr.micGain), 20);
    QCOMPARE(int(c.generalParametr.longPressTime), 255);
    QCOMPARE(int(c.generalParametr.squelchThreshold), 160);
    QCOMPARE(int(c.generalParametr.agc), 1);
    QCOMPARE(c.hardwareInfo.serialNumber, QString(12, QLatin1Char(' ')));
    QCOMPARE(c.hardwareInfo.softwareVersion, QString(32, QLatin1Char(' ')));
    QVERIFY(c.hardwareInfo.powerCoefficients == (std::array<quint8, 3>{{10, 128, 255}}));
    QVERIFY(c.soundEvent.events[0] == (SoundEventArea::Pair{1, 1}));
    QVERIFY(c.soundEvent.events[1] == (SoundEventArea::Pair{0, 1}));
    QVERIFY(c.soundEvent.events[2] == (SoundEventArea::Pair{1, 1}));
    QVERIFY(c.soundEvent.events[4] == (SoundEventArea::Pair{0, 0}));
    QCOMPARE(int(c.digitalChannel.entries[5].colour), 1);
    QCOMPARE(int(c.digitalChannel.entries[5].receivGroup), 255);
    QCOMPARE(int(c.fastClickAction.entries[3].contactRow), 255);
    QCOMPARE(c.extendetContacts.entries[7].address, QStringLiteral("0"));
    QCOMPARE(int(c.manDown.repeatPeriod), 60);
    QCOMPARE(int(c.manDown.blockingTime), 1);
    QVERIFY(c.manDown.alarmParameters[0] == (ManDownArea::AlarmParameters{1, 0, 10, 3, 0}));
    QCOMPARE(int(c.tier3.TD_Item), 60);
    QCOMPARE(int(c.tier3.T_DENREG), 6);
    QCOMPARE(int(c.configNet.gpsPortId), 116);
    QCOMPARE(c.configNet.distance, 100u);
}

// With no blocks at all, decoding still succeeds and resets the client coefficients to the
// hardware ones: {1, 2, 3} is replaced by {4, 5, 6}, so powerCoefficientsChanged reports false.
void TestRadioConfig::emptyBlockListDecodesToFactoryCoefficients()
{
    RadioConfig c;
    c.clientCoefficientPower.coefficients = {{1, 2, 3}};
    c.hardwareInfo.powerCoefficients = {{4, 5, 6}};
    ListVersionBlocks table;
    QString error;
    QVERIFY(c.decodeConfig({}, error, table));
    QVERIFY(error.isEmpty());
    QVERIFY(c.clientCoefficientPower.coefficients == (std::array<quint8, 3>{{4, 5, 6}}));
    QVERIFY(!c.powerCoefficientsChanged());

    // The clean-up ran: the models receive the defaults with gains of 0 dB.
    Models models({1});
    models.list.load(c);
    QCOMPARE(models.model(1)->loaded.generalParametr.dmrId, 1u);
    QCOMPARE(int(models.model(1)->loaded.generalParametr.micGain), 0);
    QCOMPARE(int(models.model(1)->loaded.generalParametr.headsetMicGain), 0);
}

// Round trip of the sample record through encodedBlocks and decodeConfig, with no models
// registered.
void TestRadioConfig::everyPresentBlockDecodesWithoutModels()
{
    const RadioConfig source = sampleConfig();
    {
        RadioConfig c;
        ListVersionBlocks table;
        QString error;
        QVERIFY(c.decodeConfig(encodedBlocks(source), error, table));
        QCOMPARE(c.contacts, source.contacts);
        QCOMPARE(c.textMessages.messages[0], source.textMessages.messages[0]);
        QCOMPARE(c.generalParametr.dmrId, 4321u);
        // The client coefficients come from the fixed client block rather than the hardware {20,
        // 100, 200}, so the change flag is set.
        QVERIFY(c.clientCoefficientPower.coefficients == (std::array<quint8, 3>{{11, 129, 200}}));
        QVERIFY(c.powerCoefficientsChanged());
    }
}

// Decoding stores each block's version in the table as deviceVersion and settles a workVersion
// from it. With every block at version 0, both come out 0.
void TestRadioConfig::decodedVersionsGoIntoTheTable()
{
    // Only seven blocks are given, so the later blocks are missing from the list, and decoding
    // must still succeed.
    std::vector<QByteArray> blocks(7);
    RadioConfig source;
    for (int i = 0; i < 7; ++i)
        source.encodeBlock(i, 0, blocks[i]);
    ListVersionBlocks table;
    table.entry(6).programVersion = 1;
    RadioConfig c;
    QString error;
    QVERIFY(c.decodeConfig(blocks, error, table));
    QCOMPARE(int(table.entry(0).deviceVersion), 0);
    QCOMPARE(int(table.entry(0).workVersion), 0);
    QCOMPARE(int(table.entry(4).workVersion), 0);

    // Block 4 is re-encoded at version 2 while the program claims version 1. The table keeps the
    // device's 2, and the work version becomes 1, not the device's 2.
    source.encodeBlock(4, 2, blocks[4]);
    table.entry(4).programVersion = 1;
    QVERIFY(c.decodeConfig(blocks, error, table));
    QCOMPARE(int(table.entry(4).deviceVersion), 2);
    QCOMPARE(int(table.entry(4).workVersion), 1);
}

// All twenty slots hold the same bytes, yet decoding succeeds with no error, because every entry
// from 0 to 17 is marked absent and so none of them is decoded.
void TestRadioConfig::absentBlocksAreNotDecoded()
{
    std::vector<QByteArray> blocks(20, hex("FFFF 01 02"));
    ListVersionBlocks table;
    for (int i = 0; i <= 17; ++i)
        table.entry(i).blockPresent = 0;
    table.entry(18).blockPresent = 1; // the spare entry: blocks above 16 are carried, not decoded
    RadioConfig c;
    QString error;
    QVERIFY(c.decodeConfig(blocks, error, table));
    QVERIFY(error.isEmpty());
}

// Each row swaps one block of an otherwise valid list for bad bytes and expects the exact error
// text, which names the block and an error code: 3 for the digital-channel row, and 4 for the
// too-short and the empty block.
void TestRadioConfig::failingBlockStopsDecodingWithItsText_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("digital channels v3") << 4 << hex("0300 00")
                                         << QStringLiteral("Ошибка декодирования блока №4. Код ошибки №3.");
    QTest::newRow("sound events too short") << 2 << hex("0000 01 00")
                                            << QStringLiteral("Ошибка декодирования блока №2. Код ошибки №4.");
    QTest::newRow("present but empty") << 16 << QByteArray()
                                       << QStringLiteral("Ошибка декодирования блока №16. Код ошибки №4.");
}

// Block 1 precedes every failing block here, so finding the sample DMR id 4321 shows that blocks
// decoded before the failure are kept.
void TestRadioConfig::failingBlockStopsDecodingWithItsText()
{
    QFETCH(int, block);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const RadioConfig source = sampleConfig();
    std::vector<QByteArray> blocks = encodedBlocks(source);
    blocks[block] = bytes;
    RadioConfig c;
    ListVersionBlocks table;
    QString error;
    QVERIFY(!c.decodeConfig(blocks, error, table));
    QCOMPARE(error, text);
    QCOMPARE(c.generalParametr.dmrId, 4321u); // blocks before it stay decoded
}

// The client coefficients count as changed only when the list reaches block 15 and entries 0 and
// 15 are both marked present. Otherwise they fall back to the hardware values.
void TestRadioConfig::clientCoefficientsNeedBothBlocks_data()
{
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<bool>("block0Present");
    QTest::addColumn<bool>("block15Present");
    QTest::addColumn<bool>("changed");
    QTest::newRow("both present") << 17 << true << true << true;
    QTest::newRow("list ends before block 15") << 15 << true << true << false;
    QTest::newRow("block 15 absent") << 17 << true << false << false;
    QTest::newRow("block 0 absent") << 17 << false << true << false;
}

void TestRadioConfig::clientCoefficientsNeedBothBlocks()
{
    QFETCH(int, blockCount);
    QFETCH(bool, block0Present);
    QFETCH(bool, block15Present);
    QFETCH(bool, changed);
    std::vector<QByteArray> blocks = encodedBlocks(sampleConfig());
    // A size of 15 drops blocks 15 and 16; a size of 17 keeps the full list.
    blocks.resize(blockCount);
    ListVersionBlocks table;
    table.entry(0).blockPresent = block0Present;
    table.entry(15).blockPresent = block15Present;
    RadioConfig c;
    QString error;
    QVERIFY(c.decodeConfig(blocks, error, table));
    QCOMPARE(c.powerCoefficientsChanged(), changed);
    // On the fallback path the two coefficient sets must be equal, not merely unflagged.
    if (!changed)
        QVERIFY(c.clientCoefficientPower.coefficients == c.hardwareInfo.powerCoefficients);
}

// The log shows the load, refs and validate passes, each run over the registered models in block
// order before the next pass starts; blocks 1..5 and 7..15 have no model and are skipped.
void TestRadioConfig::loadRunsFivePassesSkippingMissingModels()
{
    Models models({0, 6, 16});
    RadioConfig c = sampleConfig();
    models.list.load(c);
    QCOMPARE(models.log, (QStringList{"load 0", "load 6", "load 16", "refs 0", "refs 6", "refs 16", "validate 0",
                                      "validate 6", "validate 16"}));
    // The model gets the whole record, so its contacts match the sample's.
    QCOMPARE(models.model(6)->loaded.contacts, c.contacts);

    // Only model 6 is spied on; a second load must emit exactly one about-to-reset and one reset.
    QSignalSpy aboutToReset(models.model(6), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(models.model(6), &QAbstractItemModel::modelReset);
    QStringList order;
    // Takes a snapshot of the log at the moment the reset begins; since the log is cleared just
    // before the load, the snapshot holds only calls made before the reset.
    connect(models.model(6), &QAbstractItemModel::modelAboutToBeReset, [&] { order << models.log.join(','); });
    models.log.clear();
    models.list.load(c);
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(order, QStringList{QString()}); // the reset begins before anything is loaded
}

// has is true only for registered blocks; unregistered or out-of-range numbers such as 0, -1 and
// 17 give false, and at(17) returns nullptr instead of failing.
void TestRadioConfig::holderKeepsModelsByBlockAndCommitsPanelsInOrder()
{
    Models models({3, 16});
    QVERIFY(models.list.has(3) && models.list.has(16));
    QVERIFY(!models.list.has(0) && !models.list.has(-1) && !models.list.has(17));
    QVERIFY(models.list.at(17) == nullptr);

    QStringList commits;
    models.list.addPanelCommit([&] { commits << QStringLiteral("general"); });
    models.list.addPanelCommit([&] { commits << QStringLiteral("network"); });
    // Copying BlockModels keeps the panel-commit callbacks, which run in the order they were
    // added, and the copy points at the same model objects.
    BlockModels copy = models.list; // what the window gets from the UI object
    copy.commitPanels();
    QCOMPARE(commits, (QStringList{"general", "network"}));
    QVERIFY(copy.at(16) == models.list.at(16));
}

void TestRadioConfig::encodeStoresModelsAndWritesBlocksAtWorkVersions()
{
    // Models 1 and 6 write into the record on store; model 15 has no hook and only logs.
    Models models({1, 6, 15});
    models.model(1)->store = [](RadioConfig &c) { c.generalParametr.dmrId = 777; };
    models.model(6)->store = [](RadioConfig &c) {
        c.contacts.count = 1;
        c.contacts.entries[0] = {QStringLiteral("A"), 1, 5, 0};
    };
    ListVersionBlocks table;
    // Entry 6 is forced to work version 0, which the encoded block then carries.
    table.entry(6).workVersion = 0;
    RadioConfig c;
    // Starts with three entries; encodeConfig grows the vector to 17, one per block.
    std::vector<EncodedBlock> blocks(3);
    QString error;
    // The holder runs the store hooks into c first; encodeConfig then works from the record alone.
    models.list.store(c);
    QVERIFY(c.encodeConfig(blocks, error, table, false));
    QCOMPARE(models.log, (QStringList{"store 1", "store 6"})); // block 15 has no store
    QCOMPARE(int(blocks.size()), 17);
    QCOMPARE(int(blocks[6].version), 0);
    QCOMPARE(blocks[6].data.left(3), hex("0000 01"));
    QCOMPARE(int(blocks[4].version), 2);
    // DMR id 777 is 0x000309, written little-endian as three bytes from offset 2: 09 03 00.
    QCOMPARE(blocks[1].data.mid(2, 3), hex("090300"));
    QVERIFY(blocks[15].data.isEmpty());
    QVERIFY(blocks[0].data.isEmpty()); // never written to a station
}

// After prepareForSave for UHF, an untouched record encodes every block except 15, each at its
// program version, and the result must decode back.
void TestRadioConfig::encodeWithoutModelsWritesTheDefaults()
{
    ListVersionBlocks table;
    table.prepareForSave(BandUHF);
    RadioConfig c;
    std::vector<EncodedBlock> blocks;
    QString error;
    QVERIFY(c.encodeConfig(blocks, error, table, false));
    for (int i = 0; i < 17; ++i) {
        QCOMPARE(blocks[i].data.isEmpty(), i == 15);
        QCOMPARE(int(blocks[i].version), i == 15 ? 0 : int(ListVersionBlocks::programVersionOf(i)));
    }
    std::vector<QByteArray> raw;
    for (const EncodedBlock &b : blocks)
        raw.push_back(b.data);
    RadioConfig back;
    ListVersionBlocks readTable;
    // Block 15 was written empty, so it must be marked absent, or decoding would fail on it with
    // code 4, as the empty-block row of the failure test shows.
    readTable.entry(15).blockPresent = 0;
    QVERIFY(back.decodeConfig(raw, error, readTable));
}

// The clone flag makes encodeConfig write DMR id 0 whatever the record holds: 0x123456 goes out as
// 56 34 12 normally and as 00 00 00 when cloning.
void TestRadioConfig::cloneWritesDmrIdZero()
{
    Models models({1});
    models.model(1)->store = [](RadioConfig &c) { c.generalParametr.dmrId = 0x123456; };
    ListVersionBlocks table;
    std::vector<EncodedBlock> blocks;
    QString error;
    RadioConfig write;
    models.list.store(write);
    QVERIFY(write.encodeConfig(blocks, error, table, false));
    QCOMPARE(blocks[1].data.mid(2, 3), hex("563412"));
    // A fresh record is used for the clone pass, so only the flag differs between the two
    // encodings.
    RadioConfig clone;
    models.list.store(clone);
    QVERIFY(clone.encodeConfig(blocks, error, table, true));
    QCOMPARE(blocks[1].data.mid(2, 3), hex("000000"));
}

void TestRadioConfig::blocksNotToWriteStayEmpty()
{
    ListVersionBlocks table;
    table.entry(7).toWrite = 0;
    RadioConfig c;
    // Every slot is prefilled with version 5 and two bytes, so clearing a slot is visible.
    std::vector<EncodedBlock> blocks(17, EncodedBlock{5, hex("0102")});
    QString error;
    // Entry 7 with toWrite 0 is reset to version 0 with no data, while its neighbour, block 8, is
    // still written.
    QVERIFY(c.encodeConfig(blocks, error, table, false));
    QCOMPARE(int(blocks[7].version), 0);
    QVERIFY(blocks[7].data.isEmpty());
    QVERIFY(!blocks[8].data.isEmpty());
}

void TestRadioConfig::failingEncoderReportsItsBlock()
{
    Models models({13});
    // A 501-character message makes the text-message block fail with code 4.
    models.model(13)->store = [](RadioConfig &c) {
        c.textMessages.count = 1;
        c.textMessages.messages[0] = QString(501, QLatin1Char('a'));
    };
    ListVersionBlocks table;
    // Work version 7 for block 14 makes the second run fail; the first run reports block 13, not
    // 14.
    table.entry(14).workVersion = 7;
    RadioConfig c;
    std::vector<EncodedBlock> blocks;
    QString error;
    models.list.store(c);
    QVERIFY(!c.encodeConfig(blocks, error, table, false));
    QCOMPARE(error, QStringLiteral("Ошибка кодирования блока №13. Код ошибки №4."));
    // With the hook cleared, the new record d keeps its default messages, so block 13 encodes and
    // block 14's version fails.
    models.model(13)->store = nullptr;
    RadioConfig d;
    models.list.store(d);
    QVERIFY(!d.encodeConfig(blocks, error, table, false));
    QCOMPARE(error, QStringLiteral("Ошибка кодирования блока №14. Код ошибки №3."));
}

// Runs without a GUI; no widgets are needed here.
QTEST_GUILESS_MAIN(TestRadioConfig)
#include "tst_radioconfig.moc"
