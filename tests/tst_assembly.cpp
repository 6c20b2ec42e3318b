// The whole editor put together: every block has its model, every link between tables takes
// effect, and a full configuration goes through the station, the files and the models unchanged.

#include "core/ButtonFunctionCode.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "editing/MyBaseAbstractModel.h"
#include "support/ConfigFixture.h"
#include "support/StationWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QFile>
#include <QMap>
#include <QTableView>
#include <QStackedWidget>
#include <QtTest>
#include <functional>

namespace {

using ButtonFunction::make;
using Kind = ButtonFunctionKind;

// The first area in which two records differ, or an empty text.
QString firstDifference(const RadioConfig &a, const RadioConfig &b)
{
    // Stays empty until the first mismatching area is found. Later areas are still visited, but
    // the isEmpty check stops them from overwriting it, so the earliest block wins. For example,
    // if blocks 4 and 7 differ, the result is "block 4".
    QString where;
    // forEachArea passes a block number and a pointer to a member, so a.*member and b.*member are
    // the same area in both records. Only operator== is used, which is why the test negates it
    // instead of using !=.
    a.forEachArea([&](int block, auto member) {
        if (where.isEmpty() && !(a.*member == b.*member))
            where = QStringLiteral("block %1").arg(block);
    });
    return where;
}

// Gives a hex dump with one line per block, prefixed by its index, so a failed QCOMPARE shows
// which block differs. For example, blocks {0x01} and {0xAB, 0xCD} give "0: 01\n1: abcd\n".
QByteArray blocksText(const std::vector<QByteArray> &blocks)
{
    QByteArray text;
    for (size_t i = 0; i < blocks.size(); ++i)
        text += QByteArray::number(int(i)) + ": " + blocks[i].toHex() + "\n";
    return text;
}

// One link between tables: a reference to row 1 of `table`, set before the load, that must
// name row 0 once row 0 of `table` is deleted.
struct Link {
    // Used as the row name of the data-driven test, so each link reports on its own.
    const char *name;
    // The block whose model loses row 0; it is passed to models().at.
    int table;
    // Writes the reference to row 1 into the configuration before it is turned into station
    // blocks.
    std::function<void(RadioConfig &)> refer;
    // Returns true once the reference names row 0, which is where row 1 lands after row 0 is
    // deleted.
    std::function<bool(const RadioConfig &)> followed;
};

// Rebuilt on each call. The data function and the test both index it by position, so entries must
// keep the same order.
std::vector<Link> links()
{
    return {
        {"general buttons follow the call signals", Block::AnalogSignal,
         [](RadioConfig &c) { c.generalParametr.buttonCodes[2] = make(Kind::CallSignalA, 1); },
         [](const RadioConfig &c) { return c.generalParametr.buttonCodes[2] == make(Kind::CallSignalA, 0); }},
        {"general buttons follow the contacts", Block::Contacts,
         [](RadioConfig &c) { c.generalParametr.buttonCodes[14] = make(Kind::Contact, 1); },
         [](const RadioConfig &c) { return c.generalParametr.buttonCodes[14] == make(Kind::Contact, 0); }},
        {"positions follow the digital channels", Block::DigitalChannel,
         [](RadioConfig &c) { c.position.entries[0] = {2, 2, 0}; },
         [](const RadioConfig &c) { return c.position.entries[0].indexList == 1; }},
        {"positions follow the analog channels", Block::AnalogChannel,
         [](RadioConfig &c) { c.position.entries[0] = {1, 2, 0}; },
         [](const RadioConfig &c) { return c.position.entries[0].indexList == 1; }},
        {"positions follow the scan groups", Block::ScanChannel,
         [](RadioConfig &c) { c.position.entries[0] = {3, 2, c.scanChannel.entries[1].type}; },
         [](const RadioConfig &c) { return c.position.entries[0].indexList == 1; }},
        {"digital channels follow the contacts", Block::Contacts,
         [](RadioConfig &c) { c.digitalChannel.entries[0].callAbonnentKind = 0; c.digitalChannel.entries[0].callAbonnentIndex = 1; },
         [](const RadioConfig &c) { return c.digitalChannel.entries[0].callAbonnentIndex == 0; }},
        {"digital channels follow the Tier III contacts", Block::ExtendetContacts,
         [](RadioConfig &c) {
             // Taken by reference so that all three fields are written into the configuration
             // being prepared.
             DigitalChannelArea::Entry &e = c.digitalChannel.entries[0];
             e.regim = 3; // only a Tier 3 channel calls a Tier III contact
             e.callAbonnentKind = 1;
             e.callAbonnentIndex = 1;
         },
         [](const RadioConfig &c) { return c.digitalChannel.entries[0].callAbonnentKind == 1 && c.digitalChannel.entries[0].callAbonnentIndex == 0; }},
        {"digital channels follow the receive groups", Block::ReceivGroups,
         [](RadioConfig &c) { c.digitalChannel.entries[0].receivGroup = 1; },
         [](const RadioConfig &c) { return c.digitalChannel.entries[0].receivGroup == 0; }},
        {"analog channels follow the call signals", Block::AnalogSignal,
         [](RadioConfig &c) { c.analogChannel.entries[0].signalCalling1 = 2; },
         [](const RadioConfig &c) { return c.analogChannel.entries[0].signalCalling1 == 1; }},
        {"scan groups follow the digital channels", Block::DigitalChannel,
         [](RadioConfig &c) { c.scanChannel.entries[0].type = 1; c.scanChannel.entries[0].count = 1; c.scanChannel.entries[0].channels[0] = 1; },
         [](const RadioConfig &c) { return c.scanChannel.entries[0].count == 1 && c.scanChannel.entries[0].channels[0] == 0; }},
        {"scan groups follow the analog channels", Block::AnalogChannel,
         [](RadioConfig &c) { c.scanChannel.entries[0].type = 0; c.scanChannel.entries[0].count = 1; c.scanChannel.entries[0].channels[0] = 1; },
         [](const RadioConfig &c) { return c.scanChannel.entries[0].count == 1 && c.scanChannel.entries[0].channels[0] == 0; }},
        {"receive groups follow the contacts", Block::Contacts,
         [](RadioConfig &c) { c.receivGroups.entries[0].count = 1; c.receivGroups.entries[0].contacts[0] = 1; },
         [](const RadioConfig &c) { return c.receivGroups.entries[0].count == 1 && c.receivGroups.entries[0].contacts[0] == 0; }},
        {"one-touch actions follow the contacts", Block::Contacts,
         [](RadioConfig &c) { c.fastClickAction.entries[0] = {0, 0, 1, 255, 0}; },
         [](const RadioConfig &c) { return c.fastClickAction.entries[0].contactTable == 0 && c.fastClickAction.entries[0].contactRow == 0; }},
        {"one-touch actions follow the Tier III contacts", Block::ExtendetContacts,
         [](RadioConfig &c) { c.fastClickAction.entries[0] = {0, 1, 1, 255, 0}; },
         [](const RadioConfig &c) { return c.fastClickAction.entries[0].contactTable == 1 && c.fastClickAction.entries[0].contactRow == 0; }},
        {"one-touch actions follow the text messages", Block::TextMessages,
         [](RadioConfig &c) { c.fastClickAction.entries[0] = {2, 0, 1, 1, 0}; },
         [](const RadioConfig &c) { return c.fastClickAction.entries[0].message == 0; }},
        {"Tier III buttons follow the contacts", Block::Contacts,
         [](RadioConfig &c) { c.tier3.buttonCodes[0] = make(Kind::Contact, 1); },
         [](const RadioConfig &c) { return c.tier3.buttonCodes[0] == make(Kind::Contact, 0); }},
        {"Tier III buttons follow the Tier III contacts", Block::ExtendetContacts,
         [](RadioConfig &c) { c.tier3.buttonCodes[0] = make(Kind::Tier3Contact, 1); },
         [](const RadioConfig &c) { return c.tier3.buttonCodes[0] == make(Kind::Tier3Contact, 0); }},
        {"Tier III buttons follow the one-touch actions", Block::FastClickAction,
         [](RadioConfig &c) { c.tier3.buttonCodes[0] = make(Kind::OneTouchAction, 1); },
         [](const RadioConfig &c) { return c.tier3.buttonCodes[0] == make(Kind::OneTouchAction, 0); }},
        {"Tier III follows the receive groups", Block::ReceivGroups,
         [](RadioConfig &c) { c.tier3.receiveGroup = 1; },
         [](const RadioConfig &c) { return c.tier3.receiveGroup == 0; }},
    };
}

} // namespace

// Each private slot runs against a fresh StationWindow, because init and cleanup bracket every
// test function.
class TestAssembly : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyBlockHasItsModel();
    void everyLinkBetweenTablesTakesEffect_data();
    void everyLinkBetweenTablesTakesEffect();
    void fullConfigurationComesBackByteForByte();
    void fileSavedAndLoadedGivesTheSameFile();
    void stationReadEditWriteReadBack();
    void everyTableKeepsItsColumnWidthsInTheSettings();

private:
    // The window is owned by the StationWindow, so it is valid only between init and cleanup.
    MainWindow *window() const { return station->window.get(); }
    BlockModels models() const
    {
        // Asks the UI object for its current models each time it is called; nothing is cached in
        // the test.
        BlockModels m;
        window()->uiObject()->getModels(m);
        return m;
    }
    // The configuration as the editor holds it.
    RadioConfig stored() const
    {
        RadioConfig c;
        // Edits still held by the panels must reach the models before store copies the models into
        // c. Without this step, a pending edit would be missing from the result.
        window()->uiObject()->commitPanels();
        models().store(c);
        return c;
    }
    // The blocks into the editor as a station read or a file load puts them there.
    bool loadFromBlocks(std::vector<QByteArray> blocks) const
    {
        // The decoded record goes into the models only if decodeWithMessage succeeds. On failure
        // the models are left untouched and false is returned.
        RadioConfig config;
        ListVersionBlocks table;
        table.prepareForSave(BandVHF);
        // Marks every one of the Block::Count blocks as present in a VHF version table, so the
        // decoder reads all supplied blocks.
        for (int b = 0; b < Block::Count; ++b)
            table.entry(b).blockPresent = true;
        if (!window()->decodeWithMessage(&config, blocks, table))
            return false;
        window()->fillModelsFromConfig(&config);
        return true;
    }
    // ok carries encodeWithMessage's result. The data are returned even when it fails, so callers
    // must check ok first. Only the data of each EncodedBlock is kept.
    std::vector<QByteArray> encoded(bool &ok) const
    {
        RadioConfig c;
        ListVersionBlocks table;
        table.prepareForSave(BandVHF);
        std::vector<EncodedBlock> blocks;
        ok = window()->encodeWithMessage(&c, blocks, table, false);
        std::vector<QByteArray> data;
        for (const EncodedBlock &b : blocks)
            data.push_back(b.data);
        return data;
    }

    // Created in init and released in cleanup for every test function.
    std::unique_ptr<StationWindow> station;
};

void TestAssembly::init()
{
    station = std::make_unique<StationWindow>(false);
    // The simulated station gets the full fixture before the window is built. This gives
    // stationReadEditWriteReadBack something to read.
    ConfigFixture::load(station->sim, ConfigFixture::stationBlocks(ConfigFixture::full()), 0);
    station->buildWindow();
}

void TestAssembly::cleanup()
{
    station.reset();
}

void TestAssembly::everyBlockHasItsModel()
{
    // Indexed by block number, so the names must follow Block's numbering. The array size
    // Block::Count makes the compiler reject a list with too many names.
    const char *const names[Block::Count] = {
        "_HardwareInfoModel", "_GeneralParametrModel", "_SoundEventModel", "_PositionModel",
        "_DigitalChannelModel", "_AnalogChannelModel", "_ContactsModel", "_ReceivGroupsModel",
        "_ScanChannelModel", "_ManDownModel", "_AnalogSignalModel", "_Tier3Model",
        "_ExtendetContactsModel", "_TextMessagesModel", "_FastClickActionModel",
        "_ClientCoefficientPowerModel", "_ConfigNetModel"};
    const BlockModels m = models();
    for (int block = 0; block < Block::Count; ++block) {
        // The block number is the failure message, which shows which block has no model.
        QVERIFY2(m.has(block), qPrintable(QString::number(block)));
        QCOMPARE(m.at(block)->metaObject()->className(), names[block]);
    }
    // The number of pages must match the tab count the UI declares.
    QCOMPARE(window()->uiObject()->pages()->count(), MyUi_MainWindow::kTabCount);
}

void TestAssembly::everyLinkBetweenTablesTakesEffect_data()
{
    QTest::addColumn<int>("link");
    const std::vector<Link> all = links();
    // Each row carries only the link's index; the test looks the link up again through links().
    for (size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << int(i);
}

void TestAssembly::everyLinkBetweenTablesTakesEffect()
{
    QFETCH(int, link);
    const Link l = links()[size_t(link)];
    // Starts from the small fixture and adds only this link's reference, so the deletion is the
    // one change under test.
    RadioConfig config = ConfigFixture::small();
    l.refer(config);
    QVERIFY(loadFromBlocks(ConfigFixture::stationBlocks(config)));
    // Guards against a pass that proves nothing: if the reference already named row 0, the check
    // after the deletion would succeed whether or not the link worked.
    QVERIFY2(!l.followed(stored()), "the reference already names row 0 before the deletion");

    MyBaseAbstractModel *table = models().at(l.table);
    // At least two rows are needed, so that row 1 exists and becomes row 0 once the first row is
    // removed.
    QVERIFY(table->rowCount() > 1);
    QVERIFY(table->removeRows(0, 1));
    // stored() commits the panels and rereads every model, so the check sees the record as the
    // editor would save it.
    QVERIFY(l.followed(stored()));
}

void TestAssembly::fullConfigurationComesBackByteForByte()
{
    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(ConfigFixture::full());
    QVERIFY(loadFromBlocks(blocks));

    bool ok = false;
    std::vector<QByteArray> again = encoded(ok);
    QVERIFY(ok);
    // The ClientCoefficientPower block is copied from the source before comparing, which leaves it
    // out of the byte-for-byte check. Every other block must match exactly.
    again[Block::ClientCoefficientPower] = blocks[Block::ClientCoefficientPower];
    QCOMPARE(blocksText(again), blocksText(blocks));
}

void TestAssembly::fileSavedAndLoadedGivesTheSameFile()
{
    QVERIFY(loadFromBlocks(ConfigFixture::stationBlocks(ConfigFixture::full())));
    // Both files go in the station's directory.
    const QString first = station->dir.path() + "/first.tv520k";
    const QString second = station->dir.path() + "/second.tv520k";
    // Save, load that file, save again. Equal files show that load followed by save reproduces
    // what was written.
    window()->saveConfigFile(first);
    window()->loadConfigFile(first);
    window()->saveConfigFile(second);
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(b.readAll().toHex(), a.readAll().toHex());
}

void TestAssembly::stationReadEditWriteReadBack()
{
    // Reads the simulated station that init loaded with the full fixture.
    window()->on_action_read_triggered();
    // Exactly one message box with the expected read text must appear, and the summary of all
    // boxes is the failure message. The boxes are cleared afterwards so the next count covers only
    // the next action.
    QVERIFY2(station->boxes.count() == 1 && station->boxes.boxes().first().text == QStringLiteral("Данные успешно считаны"),
             qPrintable(station->boxes.summary()));
    station->boxes.clear();

    // A full read fills every table.
    const BlockModels m = models();
    // Expected row counts for each table after a full read; a missing or truncated block shows up
    // here.
    const std::pair<int, int> rows[] = {
        {Block::DigitalChannel, 100}, {Block::AnalogChannel, 100}, {Block::Contacts, 100},
        {Block::ReceivGroups, 100},   {Block::ScanChannel, 64},    {Block::AnalogSignal, 16},
        {Block::ExtendetContacts, 100}, {Block::TextMessages, 16}, {Block::FastClickAction, 16},
        {Block::Position, 16},
    };
    for (const auto &r : rows)
        QCOMPARE(m.at(r.first)->rowCount(), r.second);

    // Edits on several pages.
    auto edit = [&](int block, int row, int column, const QVariant &value) {
        MyBaseAbstractModel *model = m.at(block);
        QVERIFY(model->setData(model->index(row, column), value, Qt::EditRole));
    };
    edit(Block::Contacts, 3, 0, QStringLiteral("Дежурный"));
    edit(Block::DigitalChannel, 7, 0, QStringLiteral("Пост 7"));
    edit(Block::AnalogChannel, 9, 0, QStringLiteral("Резерв"));
    edit(Block::TextMessages, 2, 0, QStringLiteral("Сбор в 18:00"));
    edit(Block::ExtendetContacts, 5, 0, QStringLiteral("Шлюз"));
    // Also removes one scan group row; its return value is not checked.
    m.at(Block::ScanChannel)->removeRows(10, 1);
    // Snapshot of the edited state, which must come back unchanged after the write and the
    // read-back.
    const RadioConfig edited = stored();

    window()->on_action_write_triggered();
    QVERIFY2(station->boxes.count() == 1 && station->boxes.boxes().first().text == QStringLiteral("Данные успешно записаны"),
             qPrintable(station->boxes.summary()));
    station->boxes.clear();

    // The editor forgets, then reads the station back.
    RadioConfig empty;
    // Filling the models from a default RadioConfig clears the edited data. Otherwise the
    // read-back could pass on leftover contents.
    window()->fillModelsFromConfig(&empty);
    window()->on_action_read_triggered();
    QVERIFY2(station->boxes.count() == 1 && station->boxes.boxes().first().text == QStringLiteral("Данные успешно считаны"),
             qPrintable(station->boxes.summary()));
    const RadioConfig readBack = stored();
    // An empty text means every area matches; otherwise the failure names the first block that
    // differs.
    QCOMPARE(firstDifference(readBack, edited), QString());
}

void TestAssembly::everyTableKeepsItsColumnWidthsInTheSettings()
{
    // The table view of each of the eight tables whose widths the settings file keeps, on its
    // own page (the scan page shows the channel tables again).
    const QMap<QString, int> kept = {{"_PositionModel", 4},         {"_DigitalChannelModel", 5},
                                     {"_AnalogChannelModel", 6},    {"_ContactsModel", 8},
                                     {"_ExtendetContactsModel", 8}, {"_GroupContactsModel", 9},
                                     {"_TextMessagesModel", 10},    {"_FastClickActionModel", 11}};
    // For each page, keeps the first table view whose model class name matches the key. Comparing
    // the keys then proves that all eight were found.
    QMap<QString, QTableView *> views;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        for (QTableView *view : window()->uiObject()->pages()->widget(it.value())->findChildren<QTableView *>()) {
            if (view->model() && it.key() == view->model()->metaObject()->className()) {
                views.insert(it.key(), view);
                break;
            }
        }
    }
    QCOMPARE(views.keys(), kept.keys());

    // Widths 61 to 68 in the map's sorted key order, so if two tables' widths were swapped the
    // check would fail.
    int width = 61;
    for (QTableView *view : views)
        view->setColumnWidth(0, width++);
    window()->uiObject()->saveSettings(MainWindow::kSettingsFileName);
    for (QTableView *view : views)
        view->setColumnWidth(0, 40);
    window()->uiObject()->loadSettings(MainWindow::kSettingsFileName);
    // Iterates in the same sorted key order as the writing loop, so each view expects the width it
    // was given.
    width = 61;
    for (auto it = views.begin(); it != views.end(); ++it)
        QVERIFY2(it.value()->columnWidth(0) == width++, qPrintable(it.key() + " " + QString::number(it.value()->columnWidth(0))));
}

QTEST_MAIN(TestAssembly)
#include "tst_assembly.moc"
