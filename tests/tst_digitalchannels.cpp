// The digital channel table: its cells on the band's frequency grid, the rules of its modes in
// the table, the address books and receive groups it follows, load and store, and its panel.

#include "channels/_CurrentDigitalChannel.h"
#include "channels/_DigitalChannelModel.h"
#include "contacts/_ContactsModel.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/areas/ReceivGroupsArea.h"
#include "core/areas/ContactsArea.h"
#include "core/areas/DigitalChannelArea.h"
#include "core/areas/ExtendetContactsArea.h"
#include "support/MessageBoxWatcher.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// The warning the model shows when a Tier 3 row would get equal receive and transmit frequencies;
// the tests compare box texts with it.
const QString kEqualTier3 = QStringLiteral(
    "В режиме Tier 3 значения частот приема и передачи должны различаться.\n Частота автоматически откорректирована");

DigitalChannelArea::Entry channel(const QString &name, quint8 regim = 0, quint16 rx = 11, quint16 tx = 21)
{
    DigitalChannelArea::Entry e;
    e.name = name;
    e.regim = regim;
    e.channelReceiv = rx;
    e.channelTransmit = tx;
    return e;
}

// The channel table with three contacts, one Tier III contact and six receive groups, linked
// as the main window links them, and its panel.
struct Channels {
    // The three source tables are declared before the channel model that refers to them, and box
    // before panel, so members are destroyed in reverse order and panel goes while its box still
    // exists.
    _ContactsModel contacts{nullptr};
    _ExtendetContactsModel extendet{nullptr};
    _ReceivGroupsModel groups{nullptr};
    _DigitalChannelModel model{nullptr};
    QGroupBox box;
    QSharedPointer<_CurrentDigitalChannel> panel{new _CurrentDigitalChannel(nullptr, &box)};

    explicit Channels(const QList<DigitalChannelArea::Entry> &entries = {}, quint8 band = 0, int tier3 = 1)
    {
        ContactsArea c;
        // Three contacts "Абонент 0".."Абонент 2", tier3 Tier III contacts named "Станция N" and
        // six receive groups; the list texts the tests expect, such as "АК:Абонент 2" and
        // "ТК:Станция 0", come from here.
        c.count = 3;
        for (int i = 0; i < 3; ++i)
            c.entries[size_t(i)].name = QStringLiteral("Абонент %1").arg(i);
        contacts.loadFromConfig(c);
        ExtendetContactsArea x;
        x.count = tier3;
        for (int i = 0; i < tier3; ++i)
            x.entries[size_t(i)].name = QStringLiteral("Станция %1").arg(i);
        extendet.loadFromConfig(x);
        ReceivGroupsArea g;
        g.count = 6;
        groups.loadFromConfig(g);
        // The channel model is linked to all three tables before it is loaded.
        model.setContactsModel(&contacts);
        model.setExtendetContactsModel(&extendet);
        model.setReceivGroupsModel(&groups);
        model.attachPanel(panel);
        load(entries, band);
    }

    void load(const QList<DigitalChannelArea::Entry> &entries, quint8 band = 0)
    {
        DigitalChannelArea area;
        area.count = entries.size();
        for (int i = 0; i < entries.size(); ++i)
            area.entries[size_t(i)] = entries[i];
        // The reload is a single model reset. Reference lists are rebuilt before validateAll, and
        // loadValidatesEveryRow relies on validation knowing there are three contacts and six
        // groups.
        model.beginReset();
        model.loadFromConfig(area, band);
        model.updateReferenceLists();
        model.validateAll();
        model.endReset();
    }

    QString text(int row, int column) const { return model.data(model.index(row, column)).toString(); }
    // RawValueRole gives the editor's index: for a frequency it is the grid number minus one, and
    // in a list "Откл." counts as 0.
    int raw(int row, int column) const { return model.data(model.index(row, column), RawValueRole).toInt(); }
    // Gives direct access to the stored record, for fields such as callAbonnent, whose high byte
    // is the index and low byte the kind.
    DigitalChannelRecord &row(int r) const { return *model.rowAt(r); }
    QWidget *widget(int column) const { return panel->widgetOf(column); }
    QComboBox *combo(int column) const { return qobject_cast<QComboBox *>(widget(column)); }
    QStringList items(int column) const
    {
        QStringList texts;
        for (int i = 0; i < combo(column)->count(); ++i)
            texts << combo(column)->itemText(i);
        return texts;
    }
    // The panel's widgets that are enabled, as 14 digits.
    QString enabledWidgets() const
    {
        QString s;
        for (int c = 0; c < DigitalChannelColumnCount; ++c)
            s += widget(c)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // A user's choice in a panel combo.
    void choose(int column, int index) const
    {
        combo(column)->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user interaction, so it
        // is emitted here to reach the panel's handlers.
        emit combo(column)->activated(index);
    }
};

} // namespace

// Each test builds its own Channels, and its rows go through load, so they pass the same
// validation a loaded configuration does.
class TestDigitalChannels : public QObject
{
    Q_OBJECT

private slots:
    void modelTesterAcceptsTheTable();
    void columns();
    void frequencyGridTexts_data();
    void frequencyGridTexts();
    void cellTexts();
    void loadValidatesEveryRow_data();
    void loadValidatesEveryRow();
    void loadAndStoreRoundTrip();
    void loadAndStoreKeepToCapacity();
    void nameRules();
    void copyHasAnEmptyName();
    void contactRemovalRenumbersCalledParties();
    void appendedContactChangesNoReference();
    void removedTier3ContactLeavesNone();
    void listsOutOfStepAreTakenAgain();
    void tier3ChannelCallsTier3Contacts();
    void receiveGroupsFollowRemovals();
    void modeEditInTheTableSignalsEveryResetCell();
    void modeEditDisablesTheModesUnusedCells();
    void receiveEditThatMovesTransmitSignalsIt();
    void equalFrequenciesInTier3WarnAndAreCorrected();
    void panelModeChoiceAppliesTheRulesBeforeApply();
    void panelOsrChoiceMovesTransmitSilently();
    void panelTier3ChoiceListsTier3Contacts();
    void panelSendInfoFollowsFrequencies();
    void panelCopyThenApplyCorrectsTier3();
    void panelTakesOverTableModeEdits();
    void panelApplyTrimsAndChecksTheName();
    void panelFrequencyListsFollowTheBand();
};

void TestDigitalChannels::modelTesterAcceptsTheTable()
{
    Channels c({channel("А"), channel("Б", 3)});
    // The tester checks the model's consistency on every change that follows, including the row
    // update caused by removing a contact.
    QAbstractItemModelTester tester(&c.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    c.model.appendRow();
    c.model.appendCopy(0);
    c.model.setData(c.model.index(0, DchRegim), 1);
    c.contacts.deleteRow(0);
    c.model.deleteRow(1);
    c.model.deleteAllRows();
    // The invalid root index has no flags at all.
    QCOMPARE(int(c.model.flags(QModelIndex())), 0);
}

void TestDigitalChannels::columns()
{
    Channels c;
    QCOMPARE(c.model.columnCount(), 14);
    const QStringList headers{"Название канала", "Режим", "№ слота", "Цветовой\nкод", "Частота\nприема",
                              "Частота\nпередачи", "Уровень\nмощности", "Уровень\nRSSI", "GPS", "Акселе-\nрометр",
                              "Вызываемый\nабонент", "№ группы\nопрашиваемых\nадресов",
                              "Посылка\nинформации\nоб абоненте", "Период\nпосылки инф.\nоб абоненте"};
    const QList<int> widths{300, 100, 100, 100, 150, 150, 100, 100, 80, 80, 300, 150, 80, 100};
    for (int col = 0; col < 14; ++col) {
        QCOMPARE(c.model.headerData(col, Qt::Horizontal).toString(), headers[col]);
        QCOMPARE(int(c.model.defaultWidth(col)), widths[col]);
    }
    QCOMPARE(c.model.columnList()[4].key, QByteArray("Column_ChannelReceiv"));
    QCOMPARE(c.model.columnList()[13].key, QByteArray("Column_TimeSendInfoAbonnent"));
}

void TestDigitalChannels::frequencyGridTexts_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("text");
    // In band 0, grid 1 is 136.0000 МГц and each step adds 0.0125 МГц: grid 1259 is 136 + 1258 ×
    // 0.0125 = 151.7250 and grid 3041 is 174.0000. Band 1 starts at 401.0000, so grid 6801 is
    // 486.0000.
    QTest::newRow("VHF first") << 0 << 1 << "136.0000 МГц";
    QTest::newRow("VHF second") << 0 << 2 << "136.0125 МГц";
    QTest::newRow("VHF 1259") << 0 << 1259 << "151.7250 МГц";
    QTest::newRow("VHF last") << 0 << 3041 << "174.0000 МГц";
    // Grid 0 and numbers past the band's end show the first frequency, and storeToConfig writes
    // them back as 1.
    QTest::newRow("VHF past the end: first") << 0 << 3042 << "136.0000 МГц";
    QTest::newRow("grid 0: first") << 0 << 0 << "136.0000 МГц";
    QTest::newRow("UHF last") << 1 << 6801 << "486.0000 МГц";
    QTest::newRow("UHF past the end") << 1 << 6802 << "401.0000 МГц";
}

void TestDigitalChannels::frequencyGridTexts()
{
    QFETCH(int, band);
    QFETCH(int, grid);
    QFETCH(QString, text);
    Channels c({channel("А", 0, quint16(grid), 5)}, quint8(band));
    QCOMPARE(c.text(0, DchReceiv), text);
    DigitalChannelArea stored;
    c.model.storeToConfig(stored);
    const int valid = band == 0 ? 3041 : 6801;
    QCOMPARE(int(stored.entries[0].channelReceiv), grid >= 1 && grid <= valid ? grid : 1);
}

void TestDigitalChannels::cellTexts()
{
    DigitalChannelArea::Entry e = channel("Северный", 0, 11, 21);
    e.slot = 1;
    e.colour = 7;
    e.power = 2;
    e.rssi = 40;
    e.gps = 1;
    e.callAbonnentKind = 0;
    e.callAbonnentIndex = 2;
    e.receivGroup = 4;
    e.sendInfo = 2;
    e.timeSendInfoAbonnent = 5;
    Channels c({e});
    // Slot 1 shows as "Слот №2", group 4 as "5" and contact index 2 as "АК:Абонент 2", each one
    // above its stored value.
    const QStringList texts{"Северный", "Стандарт", "Слот №2", "7", "136.1250 МГц", "136.2500 МГц", "Максимальная",
                            "40", "Вкл.", "Откл.", "АК:Абонент 2", "5", "Вкл. по IP", "5 мин."};
    for (int col = 0; col < 14; ++col)
        QCOMPARE(c.text(0, col), texts[col]);
    // Contact 3 and group 5 count "Откл." as entry 0, and receive grid 11 is raw 10.
    QCOMPARE(c.raw(0, DchCallAbonnent), 3);
    QCOMPARE(c.raw(0, DchReceivGroup), 5);
    QCOMPARE(c.raw(0, DchReceiv), 10);
    QVERIFY(!c.model.data(c.model.index(0, 0), ListTextRole).isValid());
    // Alignments are sums of Qt flags: 129 is AlignLeft|AlignVCenter, 130 is
    // AlignRight|AlignVCenter and 132 is AlignHCenter|AlignVCenter.
    QCOMPARE(c.model.data(c.model.index(0, 10), Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(c.model.data(c.model.index(0, 11), Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(c.model.data(c.model.index(0, 12), Qt::TextAlignmentRole).toInt(), 132);
}

void TestDigitalChannels::loadValidatesEveryRow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("kept");

    // Each row sets one field of a loaded entry and gives the value storeToConfig writes back
    // after validation: the period is clamped into 1..10, colour to at most 15, and power, mode
    // and slot out of range fall to 0.
    QTest::newRow("period 0") << "period" << 0 << 1;
    QTest::newRow("period 11") << "period" << 11 << 10;
    QTest::newRow("colour 20") << "colour" << 20 << 15;
    QTest::newRow("power 3: reduced, not the new-row value") << "power" << 3 << 0;
    QTest::newRow("mode 6") << "regim" << 6 << 0;
    QTest::newRow("slot 2") << "slot" << 2 << 0;
    // Six groups are numbered 0..5, so 6 becomes 255, which means none.
    QTest::newRow("group 6 of six") << "group" << 6 << 255;
    QTest::newRow("group 5 of six") << "group" << 5 << 5;
    // Contact values pack index << 8 | kind. Index 3 of three contacts (0..2) and kind 2 both
    // become 0xFF00, which is index 255 with kind 0.
    QTest::newRow("contact 3 of three") << "contact" << 0x0300 << 0xFF00;
    QTest::newRow("contact 2 of three") << "contact" << 0x0200 << 0x0200;
    QTest::newRow("a third table") << "contact" << 0x0002 << 0xFF00;
}

void TestDigitalChannels::loadValidatesEveryRow()
{
    QFETCH(QString, field);
    QFETCH(int, loaded);
    QFETCH(int, kept);
    DigitalChannelArea::Entry e = channel("А");
    if (field == "period") e.timeSendInfoAbonnent = quint8(loaded);
    if (field == "colour") e.colour = quint8(loaded);
    if (field == "power") e.power = quint8(loaded);
    if (field == "regim") e.regim = quint8(loaded);
    if (field == "slot") e.slot = quint8(loaded);
    if (field == "group") e.receivGroup = quint8(loaded);
    if (field == "contact") {
        e.callAbonnentKind = quint8(loaded & 0xFF);
        e.callAbonnentIndex = quint8(loaded >> 8);
    }
    Channels c({e});
    DigitalChannelArea stored;
    c.model.storeToConfig(stored);
    const DigitalChannelArea::Entry &s = stored.entries[0];
    // Reads the stored field named by the data row and packs the contact back the same way.
    const int value = field == "period" ? s.timeSendInfoAbonnent : field == "colour" ? s.colour
        : field == "power" ? s.power : field == "regim" ? s.regim : field == "slot" ? s.slot
        : field == "group" ? s.receivGroup : (s.callAbonnentIndex << 8 | s.callAbonnentKind);
    QCOMPARE(value, kept);
}

void TestDigitalChannels::loadAndStoreRoundTrip()
{
    QList<DigitalChannelArea::Entry> entries;
    // Entry i has mode i; index 255 means no called party, and entry 3 calls Tier III contact 0
    // through kind 1.
    for (int i = 0; i < 6; ++i) {
        DigitalChannelArea::Entry e = channel(QStringLiteral("К%1").arg(i), quint8(i), quint16(100 + i), quint16(200 + i));
        e.power = quint8(i % 3);
        e.rssi = quint8(10 * i);
        e.gps = quint8(i % 2);
        e.callAbonnentKind = 0;
        e.callAbonnentIndex = i == 0 || i == 5 ? quint8(i % 3) : 255;
        if (i == 3) {
            e.callAbonnentKind = 1;
            e.callAbonnentIndex = 0;
        }
        // What each mode's rules leave as they are.
        e.slot = 0;
        e.colour = i == 1 || i == 2 ? 0 : 5;
        if (i == 1 || i == 2 || i == 4)
            e.channelTransmit = e.channelReceiv;
        e.receivGroup = i == 0 ? 3 : i == 5 ? 2 : 255;
        e.sendInfo = i == 0 || i >= 4 ? 1 : 0;
        e.acs = i == 2 || i == 4 ? 1 : 0;
        entries << e;
    }
    Channels c(entries);
    DigitalChannelArea stored;
    c.model.storeToConfig(stored);
    QCOMPARE(int(stored.count), 6);
    for (int i = 0; i < 6; ++i) {
        if (stored.entries[size_t(i)] != entries[i])
            QFAIL(qPrintable(QStringLiteral("entry %1 differs").arg(i)));
    }
}

void TestDigitalChannels::loadAndStoreKeepToCapacity()
{
    DigitalChannelArea area;
    // A count of 1000 is cut to 100 rows; appendRow then fails and storeToConfig writes 100.
    area.count = 1000;
    for (int i = 0; i < DigitalChannelArea::kCapacity; ++i)
        area.entries[size_t(i)] = channel(QStringLiteral("К%1").arg(i));
    Channels c;
    c.model.loadFromConfig(area, 0);
    QCOMPARE(c.model.rowCount(), 100);
    QVERIFY(!c.model.appendRow());
    DigitalChannelArea stored;
    c.model.storeToConfig(stored);
    QCOMPARE(int(stored.count), 100);
}

void TestDigitalChannels::nameRules()
{
    MessageBoxWatcher watcher;
    Channels c({channel("Первый")});
    const QModelIndex name = c.model.index(0, DchName);
    // There are five checks but only three boxes: the row's own name is accepted, and a row index
    // past the table's end is refused without a box.
    QVERIFY(!c.model.checkEditValue(name, QString(), Qt::EditRole));
    QVERIFY(!c.model.checkEditValue(name, "Откл.", Qt::EditRole));
    QVERIFY(c.model.checkEditValue(name, "Первый", Qt::EditRole));
    c.model.appendRow();
    QVERIFY(!c.model.checkEditValue(c.model.index(1, 0), "Первый", Qt::EditRole));
    QVERIFY(!c.model.checkEditValue(c.model.index(5, 0), "Пятый", Qt::EditRole));
    QStringList texts;
    for (const MessageBoxWatcher::Box &b : watcher.boxes()) {
        QCOMPARE(b.title, QString("Ошибка"));
        texts << b.text;
    }
    QCOMPARE(texts, (QStringList{"Название канала не может быть пустым", "Название \"Откл.\" недопустимо.",
                                 "Название канала уже существует"}));
}

void TestDigitalChannels::copyHasAnEmptyName()
{
    DigitalChannelArea::Entry e = channel("Исходный", 5, 40, 50);
    e.power = 2;
    e.rssi = 9;
    Channels c({e});
    // The copy gets an empty name, while every other column matches the source raw value for raw
    // value.
    QVERIFY(c.model.appendCopy(0));
    QCOMPARE(c.text(1, DchName), QString());
    for (int col = 1; col < 14; ++col)
        QCOMPARE(c.raw(1, col), c.raw(0, col));
}

void TestDigitalChannels::contactRemovalRenumbersCalledParties()
{
    QList<DigitalChannelArea::Entry> entries;
    for (int k = 0; k < 3; ++k) {
        DigitalChannelArea::Entry e = channel(QStringLiteral("К%1").arg(k));
        e.callAbonnentKind = 0;
        e.callAbonnentIndex = quint8(k);
        entries << e;
    }
    Channels c(entries);
    // Deleting contact 1 leaves row 0 at index 0, sets row 1 to none (0xFF00) and moves row 2 from
    // index 2 down to 1, which still shows "Абонент 2". There are three dataChanged signals, the
    // first for row 0's contact cell even though its value is unchanged.
    QSignalSpy changed(&c.model, &QAbstractItemModel::dataChanged);
    QVERIFY(c.contacts.deleteRow(1));
    QCOMPARE(c.row(0).callAbonnent, quint16(0x0000));
    QCOMPARE(c.row(1).callAbonnent, quint16(0xFF00));
    QCOMPARE(c.row(2).callAbonnent, quint16(0x0100));
    QCOMPARE(c.text(1, DchCallAbonnent), QString("Откл."));
    QCOMPARE(c.text(2, DchCallAbonnent), QString("АК:Абонент 2"));
    QCOMPARE(c.model.contactList, (QStringList{"Откл.", "АК:Абонент 0", "АК:Абонент 2"}));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), c.model.index(0, DchCallAbonnent));
}

void TestDigitalChannels::appendedContactChangesNoReference()
{
    DigitalChannelArea::Entry e = channel("К");
    e.callAbonnentKind = 0;
    e.callAbonnentIndex = 2;
    Channels c({e});
    // The appended contact has an empty name, so it lists as "АК:". Existing references keep their
    // numbers, and the Tier 3 list is the standard list followed by the Tier III contacts.
    QVERIFY(c.contacts.appendRow());
    QCOMPARE(c.row(0).callAbonnent, quint16(0x0200));
    QCOMPARE(c.model.contactList.size(), 5);
    QCOMPARE(c.model.contactList.last(), QString("АК:"));
    QCOMPARE(c.model.tier3ContactList,
             (QStringList{"Откл.", "АК:Абонент 0", "АК:Абонент 1", "АК:Абонент 2", "АК:", "ТК:Станция 0"}));
}

void TestDigitalChannels::removedTier3ContactLeavesNone()
{
    DigitalChannelArea::Entry e = channel("К", 3);
    e.callAbonnentKind = 1;
    e.callAbonnentIndex = 0;
    Channels c({e});
    QCOMPARE(c.text(0, DchCallAbonnent), QString("ТК:Станция 0"));
    // Deleting the only Tier III contact leaves the reference at index 255 with kind 1, shown as
    // "Откл." with raw 0.
    QVERIFY(c.extendet.deleteRow(0));
    QVERIFY(c.model.extendetContactList.isEmpty());
    QCOMPARE(c.row(0).callAbonnent, quint16(0xFF01));
    QCOMPARE(c.text(0, DchCallAbonnent), QString("Откл."));
    QCOMPARE(c.raw(0, DchCallAbonnent), 0);
}

void TestDigitalChannels::listsOutOfStepAreTakenAgain()
{
    // Linked to filled tables and never rebuilt: the lists hold "Откл." alone.
    Channels c;
    // A change in a linked table makes the model rebuild more than that table's list: after a
    // contact is appended, the Tier 3 list holds six entries. After a group is appended, the group
    // list has eight, "Откл." and seven groups.
    _DigitalChannelModel fresh(nullptr);
    fresh.setContactsModel(&c.contacts);
    fresh.setExtendetContactsModel(&c.extendet);
    fresh.setReceivGroupsModel(&c.groups);
    QCOMPARE(fresh.contactList, QStringList{"Откл."});
    c.contacts.appendRow();
    QCOMPARE(fresh.contactList, (QStringList{"Откл.", "АК:Абонент 0", "АК:Абонент 1", "АК:Абонент 2", "АК:"}));
    QCOMPARE(fresh.tier3ContactList.size(), 6);
    c.extendet.appendRow();
    QCOMPARE(fresh.extendetContactList, (QStringList{"ТК:Станция 0", "ТК:"}));
    c.groups.appendRow();
    QCOMPARE(fresh.receivGroupList.size(), 8);
}

void TestDigitalChannels::tier3ChannelCallsTier3Contacts()
{
    Channels c({channel("Т", 3), channel("С")});
    QComboBox editor;
    // setupComboEditor fills the editor for the row's mode: the Tier 3 row gets the four standard
    // entries plus "ТК:Станция 0", and the standard row gets only four.
    c.model.setupComboEditor(c.model.index(0, DchCallAbonnent), &editor);
    QCOMPARE(editor.count(), 5);
    QCOMPARE(editor.itemText(4), QString("ТК:Станция 0"));
    QComboBox standard;
    c.model.setupComboEditor(c.model.index(1, DchCallAbonnent), &standard);
    QCOMPARE(standard.count(), 4);
    // Raw 4, the first Tier III entry, is stored as kind 1 index 0 (0x0001); raw 2 is standard
    // contact 1 (0x0100) and raw 0 is none (0xFF00).
    QVERIFY(c.model.setData(c.model.index(0, DchCallAbonnent), 4));
    QCOMPARE(c.row(0).callAbonnent, quint16(0x0001));
    QCOMPARE(c.raw(0, DchCallAbonnent), 4);
    QVERIFY(c.model.setData(c.model.index(0, DchCallAbonnent), 2));
    QCOMPARE(c.row(0).callAbonnent, quint16(0x0100));
    QVERIFY(c.model.setData(c.model.index(0, DchCallAbonnent), 0));
    QCOMPARE(c.row(0).callAbonnent, quint16(0xFF00));
}

void TestDigitalChannels::receiveGroupsFollowRemovals()
{
    DigitalChannelArea::Entry e = channel("К");
    e.receivGroup = 4;
    Channels c({e});
    QCOMPARE(c.text(0, DchReceivGroup), QString("5"));
    // Removing groups 1 and 2 moves group 4 down to 2, shown 1-based as "3"; removing its own
    // group then sets 255. Appending a group leaves four, so the list again reads "Откл." and
    // 1..4.
    QVERIFY(c.groups.removeRows(1, 2));
    QCOMPARE(int(c.row(0).receivGroup), 2);
    QCOMPARE(c.text(0, DchReceivGroup), QString("3"));
    QCOMPARE(c.model.receivGroupList, (QStringList{"Откл.", "1", "2", "3", "4"}));
    QVERIFY(c.groups.removeRows(2, 1));
    QCOMPARE(c.text(0, DchReceivGroup), QString("Откл."));
    QCOMPARE(int(c.row(0).receivGroup), 255);
    QVERIFY(c.groups.appendRow());
    QCOMPARE(c.model.receivGroupList, (QStringList{"Откл.", "1", "2", "3", "4"}));
}

void TestDigitalChannels::modeEditInTheTableSignalsEveryResetCell()
{
    // Receive and transmit are both grid 101 (raw 100). Mode 3 puts transmit one step below, at
    // raw 99, clears the group and resets the other cells listed below, while the called contact
    // stays.
    DigitalChannelArea::Entry e = channel("К", 0, 101, 101);
    e.slot = 1;
    e.acs = 1;
    e.receivGroup = 2;
    e.callAbonnentKind = 0;
    e.callAbonnentIndex = 1;
    e.timeSendInfoAbonnent = 4;
    Channels c({e});
    QSignalSpy changed(&c.model, &QAbstractItemModel::dataChanged);
    const QModelIndex mode = c.model.index(0, DchRegim);
    QVERIFY(c.model.checkEditValue(mode, 3, Qt::EditRole));
    QVERIFY(c.model.setData(mode, 3));
    QList<int> columns;
    for (const QList<QVariant> &signal : changed)
        columns << signal.at(0).toModelIndex().column();
    // The mode cell, then tx 99, slot, accelerometer, group, send-info and period.
    QCOMPARE(columns, (QList<int>{DchRegim, DchSlot, DchTransmit, DchAcs, DchReceivGroup, DchSendInfo, DchTimeSendInfo}));
    QCOMPARE(c.raw(0, DchTransmit), 99);
    QCOMPARE(c.text(0, DchReceivGroup), QString("Откл."));
    QCOMPARE(c.text(0, DchCallAbonnent), QString("АК:Абонент 1"));
    // The same mode again changes and signals nothing else.
    changed.clear();
    QVERIFY(c.model.setData(mode, 3));
    QCOMPARE(changed.count(), 1);
}

void TestDigitalChannels::modeEditDisablesTheModesUnusedCells()
{
    Channels c({channel("К", 0, 11, 21)});
    // Mode 1 disables slot, colour, transmit, the accelerometer and every column from the called
    // party on. The slot's flags 131 are ItemIsSelectable|ItemIsEditable|ItemNeverHasChildren
    // without ItemIsEnabled, and transmit follows receive to raw 10.
    QVERIFY(c.model.setData(c.model.index(0, DchRegim), 1));
    QString enabled;
    for (int col = 0; col < 14; ++col)
        enabled += (c.model.flags(c.model.index(0, col)) & Qt::ItemIsEnabled) ? '1' : '0';
    QCOMPARE(enabled, QString("11001011100000"));
    QCOMPARE(int(c.model.flags(c.model.index(0, DchSlot))), 131);
    QCOMPARE(c.raw(0, DchTransmit), 10);
}

void TestDigitalChannels::receiveEditThatMovesTransmitSignalsIt()
{
    // Mode 1 keeps transmit equal to receive, so setting receive to 500 moves transmit as well,
    // with a second dataChanged for the transmit cell.
    Channels c({channel("К", 1, 11, 11)});
    QSignalSpy changed(&c.model, &QAbstractItemModel::dataChanged);
    const QModelIndex rx = c.model.index(0, DchReceiv);
    QVERIFY(c.model.checkEditValue(rx, 500, Qt::EditRole));
    QVERIFY(c.model.setData(rx, 500));
    QCOMPARE(c.raw(0, DchTransmit), 500);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), c.model.index(0, DchTransmit));
}

void TestDigitalChannels::equalFrequenciesInTier3WarnAndAreCorrected()
{
    MessageBoxWatcher watcher;
    Channels c({channel("К", 3, 11, 21)});
    QSignalSpy changed(&c.model, &QAbstractItemModel::dataChanged);
    const QModelIndex rx = c.model.index(0, DchReceiv);
    // Receive raw 20 equals transmit raw 20 (grid 21), so checkEditValue warns once, with title "
    // ". setData then stores receive 20 and moves transmit one step down to 19; a later receive of
    // 30 differs from 19 and raises no box.
    QVERIFY(c.model.checkEditValue(rx, 20, Qt::EditRole));
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.boxes().at(0).title, QString(" "));
    QCOMPARE(watcher.boxes().at(0).text, kEqualTier3);
    QVERIFY(c.model.setData(rx, 20));
    QCOMPARE(c.raw(0, DchReceiv), 20);
    QCOMPARE(c.raw(0, DchTransmit), 19);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), c.model.index(0, DchTransmit));
    QVERIFY(c.model.checkEditValue(rx, 30, Qt::EditRole));
    QCOMPARE(watcher.count(), 1);
}

void TestDigitalChannels::panelModeChoiceAppliesTheRulesBeforeApply()
{
    DigitalChannelArea::Entry e = channel("К", 0, 11, 21);
    e.slot = 1;
    e.colour = 5;
    Channels c({e});
    // Selecting row 0 loads it into the panel and titles the box with the 1-based row number.
    c.panel->selection_table_row(0);
    QCOMPARE(c.box.title(), QString("Цифровой канал № 1"));
    QVERIFY(c.panel->copyButton()->isEnabled());
    // Choosing mode 1 resets slot and colour and sets enablement in the panel only. The table
    // keeps mode 0 and slot 1 until Apply writes mode 1, slot 0 and transmit equal to receive.
    c.choose(DchRegim, 1);
    QCOMPARE(c.combo(DchSlot)->currentText(), QString("Слот №1"));
    QCOMPARE(qobject_cast<QSpinBox *>(c.widget(DchColour))->value(), 0);
    QCOMPARE(c.enabledWidgets(), QString("11001011100000"));
    QCOMPARE(c.raw(0, DchRegim), 0);
    QCOMPARE(c.raw(0, DchSlot), 1);
    c.panel->applyButton()->click();
    QCOMPARE(c.raw(0, DchRegim), 1);
    QCOMPARE(c.raw(0, DchSlot), 0);
    QCOMPARE(c.raw(0, DchTransmit), 10);
}

void TestDigitalChannels::panelOsrChoiceMovesTransmitSilently()
{
    MessageBoxWatcher watcher;
    Channels c({channel("К", 0, 41, 41)});
    c.panel->selection_table_row(0);
    // Mode 5 puts transmit one step below receive, index 39 for grid 41, with no warning box, and
    // the send-info list gains "Вкл. по IP".
    c.choose(DchRegim, 5);
    QCOMPARE(c.combo(DchTransmit)->currentIndex(), 39);
    QCOMPARE(watcher.count(), 0);
    QCOMPARE(c.items(DchSendInfo), (QStringList{"Откл.", "Вкл.", "Вкл. по IP"}));
}

void TestDigitalChannels::panelTier3ChoiceListsTier3Contacts()
{
    Channels c({channel("К")});
    c.panel->selection_table_row(0);
    QCOMPARE(c.items(DchCallAbonnent).size(), 4);
    // Choosing Tier 3 adds the Tier III contact to the list, and going back to mode 0 removes it.
    c.choose(DchRegim, 3);
    QCOMPARE(c.items(DchCallAbonnent),
             (QStringList{"Откл.", "АК:Абонент 0", "АК:Абонент 1", "АК:Абонент 2", "ТК:Станция 0"}));
    c.choose(DchRegim, 0);
    QCOMPARE(c.items(DchCallAbonnent).size(), 4);
}

void TestDigitalChannels::panelSendInfoFollowsFrequencies()
{
    Channels c({channel("К", 0, 11, 11)});
    c.panel->selection_table_row(0);
    // With equal frequencies, the accelerometer, send-info and period widgets are disabled and
    // send-info offers two choices. Transmit index 30 differs from receive index 10, which adds
    // "Вкл. по IP" and enables every widget.
    QCOMPARE(c.enabledWidgets(), QString("11111111101100"));
    QCOMPARE(c.items(DchSendInfo), (QStringList{"Откл.", "Вкл."}));
    c.choose(DchTransmit, 30);
    QCOMPARE(c.items(DchSendInfo), (QStringList{"Откл.", "Вкл.", "Вкл. по IP"}));
    QCOMPARE(c.enabledWidgets(), QString("11111111111111"));
    c.choose(DchSendInfo, 0);
    QVERIFY(!c.widget(DchTimeSendInfo)->isEnabled());
    QVERIFY(!c.widget(DchAcs)->isEnabled());
}

void TestDigitalChannels::panelCopyThenApplyCorrectsTier3()
{
    MessageBoxWatcher watcher;
    Channels c({channel("К", 3, 11, 21)});
    c.panel->selection_table_row(0);
    // Index 760 is 136 + 760 × 0.0125 = 145.5000 МГц. Copy puts it into transmit, and Apply on the
    // Tier 3 row warns and stores transmit one step lower, 145.4875 МГц, which the panel then
    // shows as well.
    c.combo(DchReceiv)->setCurrentIndex(760);
    QCOMPARE(c.combo(DchReceiv)->currentText(), QString("145.5000 МГц"));
    c.panel->copyButton()->click();
    QCOMPARE(c.combo(DchTransmit)->currentText(), QString("145.5000 МГц"));
    c.panel->applyButton()->click();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.boxes().at(0).text, kEqualTier3);
    QCOMPARE(c.text(0, DchTransmit), QString("145.4875 МГц"));
    QCOMPARE(c.combo(DchTransmit)->currentText(), QString("145.4875 МГц"));
}

void TestDigitalChannels::panelTakesOverTableModeEdits()
{
    DigitalChannelArea::Entry e = channel("К", 0, 11, 21);
    e.slot = 1;
    e.colour = 5;
    e.receivGroup = 3;
    Channels c({e});
    c.panel->selection_table_row(0);
    // A mode edit made in the table while row 0 is selected reaches the panel: mode "ПРС", slot
    // index 0 and mode 1's enablement.
    c.model.setData(c.model.index(0, DchRegim), 1);
    QCOMPARE(c.combo(DchRegim)->currentText(), QString("ПРС"));
    QCOMPARE(c.combo(DchSlot)->currentIndex(), 0);
    QCOMPARE(c.enabledWidgets(), QString("11001011100000"));
    // Apply writes what the table holds, not the values from before the mode edit.
    c.panel->applyButton()->click();
    QCOMPARE(c.raw(0, DchSlot), 0);
    QCOMPARE(c.raw(0, DchColour), 0);
    QCOMPARE(c.raw(0, DchTransmit), 10);
    QCOMPARE(int(c.row(0).receivGroup), 255);
}

void TestDigitalChannels::panelApplyTrimsAndChecksTheName()
{
    MessageBoxWatcher watcher;
    Channels c({channel("Первый"), channel("Второй")});
    c.panel->selection_table_row(1);
    auto *name = qobject_cast<QLineEdit *>(c.widget(DchName));
    // Apply trims trailing blanks before checking the name. A copy of row 0's name is then refused
    // with a box, and the row keeps "Третий".
    name->setText(QStringLiteral("Третий  "));
    c.panel->applyButton()->click();
    QCOMPARE(c.text(1, DchName), QString("Третий"));
    name->setText(QStringLiteral("Первый"));
    c.panel->applyButton()->click();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.boxes().at(0).text, QString("Название канала уже существует"));
    QCOMPARE(c.text(1, DchName), QString("Третий"));
}

void TestDigitalChannels::panelFrequencyListsFollowTheBand()
{
    Channels c({channel("К")});
    // Band 0 has 3041 grid steps. Reloading in band 1 rebuilds both lists to 6801 entries starting
    // at 401.0000 МГц, and after the reload the receive combo is disabled and the box has no
    // title.
    QCOMPARE(c.combo(DchReceiv)->count(), 3041);
    c.load({channel("К")}, 1);
    QCOMPARE(c.combo(DchReceiv)->count(), 6801);
    QCOMPARE(c.combo(DchTransmit)->itemText(0), QString("401.0000 МГц"));
    QVERIFY(!c.combo(DchReceiv)->isEnabled());
    QCOMPARE(c.box.title(), QString());
}

QTEST_MAIN(TestDigitalChannels)
#include "tst_digitalchannels.moc"
