// The pages "Каналы", "Цифр. каналы" and "Сканирование" in the main window: limits, the
// tables linked to one another, the blocks of a configuration through the models, a station
// read, edit and write, and the button row of every list page.

#include "channels/_CurrentDigitalChannel.h"
#include "channels/_CurrentPosition.h"
#include "channels/_CurrentScanChannel.h"
#include "channels/_DigitalChannelModel.h"
#include "channels/_ListScanChannelModel.h"
#include "channels/_PositionModel.h"
#include "channels/_ScanChannelModel.h"
#include "channels/_AnalogChannelModel.h"
#include "contacts/_ContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/areas/CodecResult.h"
#include "editing/BlockModels.h"
#include "sim/StationSimulator.h"
#include "support/LayoutMargins.h"
#include "support/ConfigFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/StationWindow.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_AnalogChannelsParametr.h"
#include "ui/_ContactsParametr.h"
#include "ui/_DigitalChannelsParametr.h"
#include "ui/_ExContactsParametr.h"
#include "ui/_FastActionParametr.h"
#include "ui/_GroupContactsParametr.h"
#include "ui/_PositionsParametr.h"
#include "ui/_ScanChannelsParametr.h"
#include "ui/_TextMessagesParametr.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// Makes the row's first cell current and selects the whole row, replacing any earlier selection,
// so each page sees the change through its view's selection model.
void select(QTableView *view, int row)
{
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Scans the simulator's write log in order and returns the data of the first write to the block,
// or an empty array if that block was never written. Callers clear the log first so only their own
// write counts.
QByteArray written(StationSimulator &sim, int block)
{
    for (const SimBlockStation::BlockWrite &w : sim.blocks().writes())
        if (w.block == block)
            return w.data;
    return QByteArray();
}

// Takes the config by value so that fixing references changes only this copy. It prepares a
// version table for the config's own band, fixes references against it, and encodes the block with
// that entry's work version, giving the bytes a save of this config should produce.
QByteArray encoded(RadioConfig config, int block)
{
    ListVersionBlocks table;
    table.prepareForSave(config.hardwareInfo.band);
    config.fixReferencesBeforeEncode(table);
    QByteArray out;
    config.encodeBlock(block, table.entry(block).workVersion, out);
    return out;
}

} // namespace

// Each test slot gets a fresh work directory, message-box watcher and main window from init().
// cleanup() destroys them again, so no slot sees another's edits, boxes or window.
class TestChannelPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesHoldTheirTables();
    void digitalLimitOfAHundredChannels();
    void scanLimitOfSixtyFourGroups();
    void deleteEmptyGroupsRefreshesThePanel();
    void shownChannelKeepsItsGroupThroughGroupDeletions_data();
    void shownChannelKeepsItsGroupThroughGroupDeletions();
    void positionsFollowTheOtherPages();
    void scanPanelShowsTheChannelPagesWidths();
    void blocksMakeTheRoundThroughTheModels_data();
    void blocksMakeTheRoundThroughTheModels();
    void stationReadEditWriteSendsTheEditedBlocks();
    void buttonRowKeepsItsMargins_data();
    void buttonRowKeepsItsMargins();

private:
    // Valid only while window is set; tests that reset the window must rebuild it before calling
    // this.
    MyUi_MainWindow *ui() const { return window->uiObject(); }
    // Maps a tab title to the list page shown under it, or null for a title not in its table.
    ListPageBase *listPage(const QString &tab) const;

    // Per-test working directory, created before the window and removed after it.
    std::unique_ptr<ScopedWorkDir> dir;
    // Records the message boxes opened during a test; tests check their count, a one-line summary
    // and each box's parent.
    std::unique_ptr<MessageBoxWatcher> watcher;
    // The window under test. Some slots reset it to build their own windows.
    std::unique_ptr<MainWindow> window;
    // Holds a row taken out of its page until the window is gone.
    std::unique_ptr<QWidget> probe;
};

// Lets QMargins serve as a QTest data column and be read back with QFETCH in the margin test.
Q_DECLARE_METATYPE(QMargins)

void TestChannelPages::init()
{
    // The directory and watcher come before the window, so the window starts in the directory and
    // any box it opens while being built is recorded. clear() then drops those boxes, leaving each
    // test to count only its own.
    dir = std::make_unique<ScopedWorkDir>();
    watcher = std::make_unique<MessageBoxWatcher>();
    window = std::make_unique<MainWindow>();
    watcher->clear();
}

void TestChannelPages::cleanup()
{
    // The window goes first so that it is gone before the probe row and before the watcher and
    // directory that outlived it.
    window.reset();
    probe.reset();
    watcher.reset();
    dir.reset();
}

ListPageBase *TestChannelPages::listPage(const QString &tab) const
{
    // Only these eight titles are known; the data rows of the margin test use exactly them.
    const QList<QPair<QString, ListPageBase *>> pages = {
        {QStringLiteral("Цифр. каналы"), ui()->digitalChannelsParametr.data()},
        {QStringLiteral("Аналог. каналы"), ui()->analogChannelsParametr.data()},
        {QStringLiteral("Сканирование"), ui()->scanChannelsParametr.data()},
        {QStringLiteral("Контакты"), ui()->contactsParametr.data()},
        {QStringLiteral("Контакты Tier3"), ui()->exContactsParametr.data()},
        {QStringLiteral("Группы контактов"), ui()->groupContactsParametr.data()},
        {QStringLiteral("Текстовые сообщения"), ui()->textMessagesParametr.data()},
        {QStringLiteral("Доступ одним нажатием"), ui()->fastActionParametr.data()},
    };
    for (const auto &page : pages)
        if (page.first == tab)
            return page.second;
    return nullptr;
}

// Compares pointers, not contents: the models getModels hands out for the position, digital and
// scan blocks must be the very objects the pages display. It also fixes the stacked-page indices
// 4, 5 and 7 and the position table's starting 16 rows.
void TestChannelPages::pagesHoldTheirTables()
{
    BlockModels models;
    ui()->getModels(models);
    QCOMPARE(models.at(Block::Position), ui()->positionsParametr->positionModel());
    QCOMPARE(models.at(Block::DigitalChannel), ui()->digitalChannelsParametr->channelModel());
    QCOMPARE(models.at(Block::ScanChannel), ui()->scanChannelsParametr->scanModel());
    QCOMPARE(ui()->pages()->indexOf(ui()->pagePositions), 4);
    QCOMPARE(ui()->pages()->indexOf(ui()->pageDigitalChannels), 5);
    QCOMPARE(ui()->pages()->indexOf(ui()->pageScanChannels), 7);
    QCOMPARE(ui()->positionsParametr->tableView()->model()->rowCount(), 16);
    QVERIFY(ui()->scanChannelsParametr->membersBox()->isHidden());
    // The panel shows no group yet: no title either.
    QCOMPARE(ui()->scanChannelsParametr->membersBox()->title(), QString());
}

void TestChannelPages::digitalLimitOfAHundredChannels()
{
    _DigitalChannelsParametr *page = ui()->digitalChannelsParametr.data();
    // After 99 adds, one slot is still free, so Add stays enabled. The hundredth add fills the
    // table and disables the button without any message. Only a call past the limit shows the
    // error.
    for (int i = 0; i < 99; ++i)
        page->Action_Add_DigitalChanel();
    QVERIFY(page->addButton()->isEnabled());
    page->Action_Add_DigitalChanel();
    QCOMPARE(page->channelModel()->rowCount(), 100);
    QVERIFY(!page->addButton()->isEnabled());
    QCOMPARE(watcher->count(), 0);
    page->Action_Add_DigitalChanel();
    QCOMPARE(watcher->summary(), QString("[Ошибка] Достигнуто максимальное количество каналов"));
    // The error box is parented to the main window rather than to the page.
    QCOMPARE(watcher->boxes().at(0).parent, window.get());
    QCOMPARE(page->channelModel()->rowCount(), 100);
}

void TestChannelPages::scanLimitOfSixtyFourGroups()
{
    _ScanChannelsParametr *page = ui()->scanChannelsParametr.data();
    // 64 groups fill the scan table, so copying a selected group would make 65 and must be refused
    // with the error, leaving 64 rows.
    for (int i = 0; i < 64; ++i)
        page->Action_Add_Group_Chanels();
    // Row index 3 is selected; the panel titles it "№ 4" because group numbers are shown
    // one-based.
    select(page->tableView(), 3);
    page->Action_Create_Copy_Group_Chanels();
    QCOMPARE(watcher->summary(), QString("[Ошибка] Достигнуто максимальное количество групп сканирования"));
    QCOMPARE(page->scanModel()->rowCount(), 64);
    QVERIFY(page->deleteEmptyButton()->isEnabled());
    QVERIFY(!page->membersBox()->isHidden());
    QCOMPARE(page->membersBox()->title(), QString("Каналы группы № 4"));
}

void TestChannelPages::deleteEmptyGroupsRefreshesThePanel()
{
    // Three scan groups are added, and only group index 2 gets content: column 0 is set to 1 and
    // column 1 to raw value 0, which the panel later lists as "1: Центр", digital channel index 0
    // shown one-based. Groups 0 and 1 stay empty.
    _ScanChannelsParametr *page = ui()->scanChannelsParametr.data();
    _DigitalChannelsParametr *digital = ui()->digitalChannelsParametr.data();
    digital->Action_Add_DigitalChanel();
    digital->channelModel()->setData(digital->channelModel()->index(0, 0), QStringLiteral("Центр"));
    for (int i = 0; i < 3; ++i)
        page->Action_Add_Group_Chanels();
    page->scanModel()->setData(page->scanModel()->index(2, 0), 1);
    page->scanModel()->setData(page->scanModel()->index(2, 1), 0, RawValueRole);
    // Row 0, an empty group, is the selection when empty groups are deleted, so the selected group
    // itself disappears and the panel has to follow the one group left, now at row 0.
    select(page->tableView(), 0);
    page->deleteEmptyButton()->click();
    QCOMPARE(page->scanModel()->rowCount(), 1);
    // The selection moved to the remaining group, which the panel now lists.
    QCOMPARE(page->membersBox()->title(), QString("Каналы группы № 1"));
    QCOMPARE(page->scanPanel()->memberList()->data(page->scanPanel()->memberList()->index(0, 0)).toString(),
             QString("1: Центр"));
}

void TestChannelPages::shownChannelKeepsItsGroupThroughGroupDeletions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("groups");
    // With 3 groups the channel uses group 1, and deleting group 0 shifts it to 0. With 1 group
    // the channel uses group 0, and deleting it leaves 255.
    QTest::addColumn<int>("expected"); // the channel's group after the deletion, 255 = none
    // "ОСР" keeps a group it does not use; "Стандарт" uses it and shows it.
    QTest::newRow("ОСР, an earlier group deleted") << int(ModeOsr) << 3 << 0;
    QTest::newRow("ОСР, its only group deleted") << int(ModeOsr) << 1 << 255;
    QTest::newRow("Стандарт, an earlier group deleted") << int(ModeStandard) << 3 << 0;
    QTest::newRow("Стандарт, its only group deleted") << int(ModeStandard) << 1 << 255;
}

void TestChannelPages::shownChannelKeepsItsGroupThroughGroupDeletions()
{
    QFETCH(int, mode);
    QFETCH(int, groups);
    QFETCH(int, expected);
    // Group g holds group contact g alone, so a saved group is known by its member.
    RadioConfig config;
    config.contacts.count = groups;
    config.receivGroups.count = groups;
    for (int g = 0; g < groups; ++g) {
        config.contacts.entries[size_t(g)].name = QStringLiteral("Группа %1").arg(g);
        config.contacts.entries[size_t(g)].dmrId = quint32(100 + g);
        config.receivGroups.entries[size_t(g)].count = 1;
        config.receivGroups.entries[size_t(g)].contacts[0] = quint8(g);
    }
    config.digitalChannel.count = 1;
    DigitalChannelArea::Entry &channel = config.digitalChannel.entries[0];
    channel.name = QStringLiteral("Дежурный");
    channel.regim = quint8(mode);
    channel.channelReceiv = 11;
    channel.channelTransmit = 21;
    channel.receivGroup = quint8(groups > 1 ? 1 : 0);
    BlockModels models;
    ui()->getModels(models);
    models.load(config);

    _DigitalChannelsParametr *digital = ui()->digitalChannelsParametr.data();
    _GroupContactsParametr *groupPage = ui()->groupContactsParametr.data();
    _DigitalChannelModel *channels = digital->channelModel();
    // Row 0 is shown in the channel panel while the group is deleted on another page, which is the
    // case under test: the panel still holds the old group value.
    select(digital->tableView(), 0);
    QCOMPARE(digital->channelPanel()->shownRow(), 0);
    groupPage->view()->setCurrentIndex(groupPage->model()->index(0, 0));
    groupPage->deleteButton()->click();
    QCOMPARE(groupPage->model()->rowCount(), groups - 1);
    QCOMPARE(int(channels->rowAt(0)->receivGroup), expected);

    // Applying the panel writes its fields back to the row. The adjusted group must survive that
    // write instead of being replaced by the panel's stale value, and no message box may appear.
    digital->channelPanel()->applyButton()->click();
    QCOMPARE(watcher->count(), 0);
    QCOMPARE(int(channels->rowAt(0)->receivGroup), expected);
    // The table shows group index 0 as "1", and 255 as "Откл.".
    QCOMPARE(channels->data(channels->index(0, DchReceivGroup)).toString(),
             expected == 255 ? QStringLiteral("Откл.") : QString::number(expected + 1));
    // What a save writes: the group whose member is contact 1, or none.
    RadioConfig stored;
    // Stores the models into a fresh config and fixes references as a save does, so the check
    // covers the value that would be encoded, not just the model row.
    models.store(stored);
    ListVersionBlocks table;
    table.prepareForSave(0);
    stored.fixReferencesBeforeEncode(table);
    const quint8 saved = stored.digitalChannel.entries[0].receivGroup;
    QCOMPARE(int(saved), expected);
    if (saved != 255)
        QCOMPARE(int(stored.receivGroups.entries[saved].contacts[0]), 1);
}

void TestChannelPages::positionsFollowTheOtherPages()
{
    _PositionModel *positions = ui()->positionsParametr->positionModel();
    _DigitalChannelModel *digital = ui()->digitalChannelsParametr->channelModel();
    _ScanChannelModel *scans = ui()->scanChannelsParametr->scanModel();
    // Creates three digital channels named Ц0, Ц1, Ц2 and three scan groups, which the positions
    // can then refer to.
    for (int i = 0; i < 3; ++i) {
        digital->appendRow();
        digital->setData(digital->index(i, 0), QStringLiteral("Ц%1").arg(i));
        scans->appendRow();
    }
    // Position values are one-based: value 3 is digital row 2, which displays as "Ц2".
    positions->setData(positions->index(0, 0), PositionDigital);
    positions->setData(positions->index(0, 1), 3);
    positions->setData(positions->index(1, 0), PositionScan);
    positions->setData(positions->index(1, 1), 3);
    QCOMPARE(positions->data(positions->index(0, 1)).toString(), QString("Ц2"));
    // Deleting the rows before the referenced ones must lower both stored references from 3 to 2.
    // Position 0 still displays "Ц2" because it follows the same channel, not the same index.
    digital->deleteRow(0);
    scans->deleteRow(1);
    QCOMPARE(positions->data(positions->index(0, 1), RawValueRole).toInt(), 2);
    QCOMPARE(positions->data(positions->index(0, 1)).toString(), QString("Ц2"));
    QCOMPARE(positions->data(positions->index(1, 1), RawValueRole).toInt(), 2);
    // The scan page's digital table shows the digital channels.
    QCOMPARE(ui()->scanChannelsParametr->scanPanel()->digitalTable()->model(), digital);
}

void TestChannelPages::scanPanelShowsTheChannelPagesWidths()
{
    // Only one window exists at a time. Widths set in the first window, which is destroyed at the
    // end of the block, must reappear in the new one. The scan panel's digital and analog tables
    // take the channel pages' column-0 widths, and each page keeps its own.
    window.reset();
    {
        MainWindow first;
        first.uiObject()->digitalChannelsParametr->tableView()->setColumnWidth(0, 222);
        first.uiObject()->analogChannelsParametr->table()->setColumnWidth(0, 111);
        first.uiObject()->positionsParametr->tableView()->setColumnWidth(1, 333);
    }
    window = std::make_unique<MainWindow>();
    QCOMPARE(ui()->scanChannelsParametr->scanPanel()->digitalTable()->columnWidth(0), 222);
    QCOMPARE(ui()->scanChannelsParametr->scanPanel()->analogTable()->columnWidth(0), 111);
    QCOMPARE(ui()->positionsParametr->tableView()->columnWidth(1), 333);
    QCOMPARE(ui()->digitalChannelsParametr->tableView()->columnWidth(0), 222);
}

void TestChannelPages::blocksMakeTheRoundThroughTheModels_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("a few rows") << false;
    QTest::newRow("every table at its limit") << true;
}

void TestChannelPages::blocksMakeTheRoundThroughTheModels()
{
    QFETCH(bool, full);
    // Either a small fixture or one with every table at its limit, encoded as the station's block
    // images indexed by block number.
    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(full ? ConfigFixture::full() : ConfigFixture::small());
    BlockModels models;
    ui()->getModels(models);
    RadioConfig config;
    // Every block is decoded, not just the channel ones, because references between blocks are
    // resolved only after all are present.
    for (int b = 0; b < Block::Count; ++b)
        QCOMPARE(int(config.decodeBlock(b, blocks[size_t(b)])), int(CodecOk));
    config.fixReferencesAfterDecode();
    models.load(config);
    // Storing into a copy of the decoded config keeps the fields the models do not carry, so the
    // re-encoded blocks can match byte for byte.
    RadioConfig stored = config;
    models.store(stored);
    ListVersionBlocks table;
    table.prepareForSave(0);
    stored.fixReferencesBeforeEncode(table);
    // Only the blocks behind the position, channel, scan and call-signal tables are required to
    // come back unchanged.
    for (int b : {Block::Position, Block::DigitalChannel, Block::AnalogChannel, Block::ScanChannel, Block::AnalogSignal}) {
        QByteArray out;
        QCOMPARE(int(stored.encodeBlock(b, table.entry(b).workVersion, out)), int(CodecOk));
        QVERIFY2(out == blocks[size_t(b)], qPrintable(QStringLiteral("block %1 differs").arg(b)));
    }
}

void TestChannelPages::stationReadEditWriteSendsTheEditedBlocks()
{
    // StationWindow brings its own window and box recorder, so the fixture's window and watcher
    // are dropped first and the checks use station.boxes.
    window.reset();
    watcher.reset();
    StationWindow station(false);
    const RadioConfig config = ConfigFixture::small();
    // Loads the small fixture into the simulated station so that the read below fetches exactly
    // the blocks the expected config is built from.
    ConfigFixture::load(station.sim, ConfigFixture::stationBlocks(config), 0);
    station.buildWindow();
    MainWindow *w = station.window.get();
    w->on_action_read_triggered();
    QCOMPARE(station.boxes.summary(), QStringLiteral("[Чтение данных] Данные успешно считаны"));
    station.boxes.clear();
    MyUi_MainWindow *u = w->uiObject();

    // Digital channel 1: renamed and switched to "ПРС" in the panel.
    _DigitalChannelsParametr *digital = u->digitalChannelsParametr.data();
    select(digital->tableView(), 1);
    _CurrentDigitalChannel *channel = digital->channelPanel();
    // The name is typed with trailing spaces; the expected entry holds it without them.
    qobject_cast<QLineEdit *>(channel->widgetOf(DchName))->setText(QStringLiteral("Патруль  "));
    auto *mode = qobject_cast<QComboBox *>(channel->widgetOf(DchRegim));
    mode->setCurrentIndex(ModePrs);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to run the mode-change handling.
    emit mode->activated(ModePrs);
    channel->applyButton()->click();

    // Scan group 0 (analog) gains analog channel 2 through "<< Добавить".
    _ScanChannelsParametr *scans = u->scanChannelsParametr.data();
    select(scans->tableView(), 0);
    _CurrentScanChannel *members = scans->scanPanel();
    // Row 2 of the panel's analog table is analog channel 2, which becomes the group's new last
    // member.
    select(members->analogTable(), 2);
    members->addButton()->click();

    // Position 0 becomes scan group 2 in the panel.
    _PositionsParametr *positions = u->positionsParametr.data();
    select(positions->tableView(), 0);
    _CurrentPosition *position = positions->positionPanel();
    position->modeCombo()->setCurrentIndex(PositionScan);
    emit position->modeCombo()->activated(PositionScan);
    position->channelCombo()->setCurrentIndex(2);
    position->applyButton()->click();
    QCOMPARE(station.boxes.summary(), QString());
    // Clears the read traffic from the log so that written() finds the blocks of this write.
    station.sim.blocks().clearLog();
    w->on_action_write_triggered();
    QCOMPARE(station.boxes.summary(), QStringLiteral("[Запись данных] Данные успешно записаны"));

    // The expected config starts from the fixture and applies the same three edits. Each other
    // entry must be written back unchanged.
    RadioConfig expected = config;
    DigitalChannelArea::Entry &c = expected.digitalChannel.entries[1];
    c.name = QStringLiteral("Патруль");
    // After the switch to "ПРС" the channel holds these values: transmit equal to receive, no call
    // subscriber and no receive group (255).
    c.regim = ModePrs;
    c.slot = 0;
    c.colour = 0;
    c.channelTransmit = c.channelReceiv;
    c.acs = 0;
    c.callAbonnentIndex = 255;
    c.receivGroup = 255;
    c.sendInfo = 0;
    c.timeSendInfoAbonnent = 1;
    ScanChannelArea::Entry &g = expected.scanChannel.entries[0];
    // The new member is appended at the group's old count, and the count then grows by one.
    g.channels[size_t(g.count)] = 2;
    ++g.count;
    expected.position.entries[0] = {PositionScan, 2, 1};
    // Hex strings make a failing comparison show the differing bytes.
    for (int b : {Block::Position, Block::DigitalChannel, Block::ScanChannel})
        QCOMPARE(written(station.sim, b).toHex(), encoded(expected, b).toHex());
}

void TestChannelPages::buttonRowKeepsItsMargins_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QMargins>("given");
    // A side of -1 follows the style and 0 is set explicitly. The list pages differ only in
    // whether the top margin is removed.
    const QMargins flushTop(-1, 0, -1, -1);
    const QMargins styled(-1, -1, -1, -1);
    QTest::newRow("digital channels: no top margin") << QStringLiteral("Цифр. каналы") << flushTop;
    QTest::newRow("analog channels: no top margin") << QStringLiteral("Аналог. каналы") << flushTop;
    QTest::newRow("scan groups: no top margin") << QStringLiteral("Сканирование") << flushTop;
    QTest::newRow("contacts: the style's margins") << QStringLiteral("Контакты") << styled;
    QTest::newRow("Tier III contacts: the style's margins") << QStringLiteral("Контакты Tier3") << styled;
    QTest::newRow("receive groups: no top margin") << QStringLiteral("Группы контактов") << flushTop;
    QTest::newRow("text messages: the style's margins") << QStringLiteral("Текстовые сообщения") << styled;
    QTest::newRow("one-touch actions: the style's margins") << QStringLiteral("Доступ одним нажатием") << styled;
}

void TestChannelPages::buttonRowKeepsItsMargins()
{
    QFETCH(QString, tab);
    QFETCH(QMargins, given);
    ListPageBase *page = listPage(tab);
    QVERIFY(page);
    QHBoxLayout *row = page->buttonRow();
    // The row must sit inside another layout, not straight on a widget, so the margins compared
    // are those set on the row itself.
    QVERIFY(qobject_cast<QLayout *>(row->parent()));
    probe = std::make_unique<QWidget>();
    // The probe is kept in the member rather than on the stack so that it outlives the window, as
    // the member's own rule requires.
    QCOMPARE(givenMargins(row, probe.get()), onAWidget(given));
}

QTEST_MAIN(TestChannelPages)
#include "tst_channelpages.moc"
