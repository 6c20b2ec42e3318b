/*
 * Checks the record's two cleanup passes, the one after decoding (fixReferencesAfterDecode) and
 * the one before encoding (fixReferencesBeforeEncode), on RadioConfig objects built in memory,
 * then checks encode and decode round trips. Table rows pair a setup lambda, which fills a fresh
 * record, with a check lambda, which reads the record after the pass. The renumbering tests drop
 * chosen rows out of five and check that every referrer follows the survivors to their new indices
 * or is cleared. The helpers in the anonymous namespace fill contacts, receive groups and manual
 * signals, and read members and tone durations back in a form the checks can compare.
 */
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/ButtonFunctionCode.h"

#include <QtTest>

#include <functional>

using ConfigSetup = std::function<void(RadioConfig &)>;
using ConfigCheck = std::function<bool(const RadioConfig &)>;
Q_DECLARE_METATYPE(ConfigSetup)
Q_DECLARE_METATYPE(ConfigCheck)

namespace {

// The checks expect 255 in an 8-bit index field wherever a reference was cleared, and the setups
// use it for "no row".
constexpr quint8 kNone = 255;

// Replaces the contact list with one entry per given type. Rows are named C0, C1, … and get DMR
// ids 100 plus the row, so the tests can follow a row by its name after renumbering.
void addContacts(RadioConfig &c, std::initializer_list<int> types)
{
    // Starting from zero overwrites any contacts already present, so row numbers always start at
    // 0.
    c.contacts.count = 0;
    for (int type : types) {
        ContactsArea::Entry &e = c.contacts.entries[c.contacts.count];
        e.name = QStringLiteral("C%1").arg(c.contacts.count);
        e.type = quint8(type);
        e.dmrId = quint32(100 + c.contacts.count);
        ++c.contacts.count;
    }
}

// Appends a receive group without checking its member rows against the contacts. This lets rows
// set up missing or wrong-typed members on purpose for the cleanup to remove.
void addGroup(RadioConfig &c, std::initializer_list<int> memberRows)
{
    // The post-increment appends after the existing groups, so the index of each group is the
    // order of the addGroup calls.
    ReceivGroupsArea::Entry &g = c.receivGroups.entries[c.receivGroups.count++];
    g.count = 0;
    for (int m : memberRows)
        g.contacts[g.count++] = quint8(m);
}

// Appends a manual-type signal with one tone of 1000 per given duration, so every tone starts out
// audible.
void addManualSignal(RadioConfig &c, std::initializer_list<int> durations)
{
    AnalogSignalArea::Entry &s = c.analogSignal.entries[c.analogSignal.count++];
    s.type = AnalogSignalArea::kManualType;
    s.count = 0;
    for (int d : durations)
        s.tones[s.count++] = {1000, quint16(d)};
}

// Copies only the first count member slots, so slots past the count do not affect comparisons.
std::vector<int> members(const ReceivGroupsArea::Entry &g)
{
    return std::vector<int>(g.contacts.begin(), g.contacts.begin() + g.count);
}

// Gives -1 for a tone with frequency 0 and duration 0, which is how the checks spell a tone the
// cleanup removed.
std::vector<int> durations(const AnalogSignalArea::Entry &s)
{
    std::vector<int> d;
    for (int t = 0; t < s.count; ++t)
        d.push_back(s.tones[t].frequency == 0 ? -int(s.tones[t].duration) - 1 : s.tones[t].duration);
    return d; // a silenced tone (frequency 0) shows as -1 - duration
}

// Only entry 6's workVersion is set. The beforeEncode rows pass 0 or 1 here to choose which
// contact types may be written.
ListVersionBlocks tableWithContactsVersion(quint16 version)
{
    ListVersionBlocks table;
    table.entry(6).workVersion = version;
    return table;
}

// Rows 0..4, dropping the listed ones; what each old row becomes (-1 for dropped).
std::vector<int> survivors(const std::vector<int> &dropped)
{
    // Example: dropped {1, 3} gives {0, -1, 1, -1, 2}. Each kept row moves down by the number of
    // dropped rows before it.
    std::vector<int> target;
    int next = 0;
    for (int r = 0; r < 5; ++r) {
        const bool drop = std::find(dropped.begin(), dropped.end(), r) != dropped.end();
        target.push_back(drop ? -1 : next++);
    }
    return target;
}

} // namespace

// Needed so std::vector<int> can be a QTest column and a QCOMPARE operand.
Q_DECLARE_METATYPE(std::vector<int>)

class TestCleanup : public QObject
{
    Q_OBJECT

private slots:
    void afterDecode_data();
    void afterDecode();
    void beforeEncode_data();
    void beforeEncode();
    void droppedContactsRenumberEveryReferrer_data();
    void droppedContactsRenumberEveryReferrer();
    // The group and action tests reuse the same five drop patterns, including dropping nothing.
    void droppedGroupsRenumberEveryReferrer_data() { droppedContactsRenumberEveryReferrer_data(); }
    void droppedGroupsRenumberEveryReferrer();
    void droppedActionsRenumberEveryReferrer_data() { droppedContactsRenumberEveryReferrer_data(); }
    void droppedActionsRenumberEveryReferrer();
    void droppedContactCascadesThroughGroupsToChannels();
    void consistentRecordIsWrittenAsStored();
    void cleanRecordSurvivesSaveAndLoad();
    void decodedBlocksComeWithTrimmedNames();
};

void TestCleanup::afterDecode_data()
{
    QTest::addColumn<ConfigSetup>("setup");
    QTest::addColumn<ConfigCheck>("check");

    // With nothing set up, both gains must read 0 dB after the decode pass.
    QTest::newRow("absent block 1 gives gains of 0 dB")
        << ConfigSetup([](RadioConfig &) {})
        << ConfigCheck([](const RadioConfig &c) {
               return c.generalParametr.micGain == 0 && c.generalParametr.headsetMicGain == 0;
           });
    // Both results fit dB = 20 − block value: 5 gives 15. For 25 that formula would give −5, and
    // the check expects 0.
    QTest::newRow("block-form gain 5 is 15 dB, 25 is 0 dB")
        << ConfigSetup([](RadioConfig &c) {
               c.generalParametr.micGain = 5;
               c.generalParametr.headsetMicGain = 25;
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.generalParametr.micGain == 15 && c.generalParametr.headsetMicGain == 0;
           });
    // Row 5 does not exist and row 2 is a type-1 contact, so only row 0 (type 0) stays in the
    // group.
    QTest::newRow("group keeps only existing group contacts")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {0, 0, 1});
               addGroup(c, {0, 5, 2});
           })
        << ConfigCheck([](const RadioConfig &c) { return members(c.receivGroups.entries[0]) == std::vector<int>{0}; });
    QTest::newRow("group members go when there are no contacts")
        << ConfigSetup([](RadioConfig &c) { addGroup(c, {0, 1}); })
        << ConfigCheck([](const RadioConfig &c) { return c.receivGroups.entries[0].count == 0; });
    // The signal is held to 60000 ms in total. The first three tones use 55000, so the fourth is
    // cut from 10000 to 5000 and the fifth is silenced to -1.
    QTest::newRow("manual signal held to one minute")
        << ConfigSetup([](RadioConfig &c) { addManualSignal(c, {20000, 20000, 15000, 10000, 3000}); })
        << ConfigCheck([](const RadioConfig &c) {
               return durations(c.analogSignal.entries[0]) == std::vector<int>{20000, 20000, 15000, 5000, -1};
           });
    // After 59950 ms only 50 ms remain, which is under 100. The fourth tone is removed rather than
    // shortened to 50, and so is the fifth.
    QTest::newRow("a rest under 100 ms is no tone")
        << ConfigSetup([](RadioConfig &c) { addManualSignal(c, {20000, 20000, 19950, 1000, 500}); })
        << ConfigCheck([](const RadioConfig &c) {
               return durations(c.analogSignal.entries[0]) == std::vector<int>{20000, 20000, 19950, -1, -1};
           });
    // After 59900 ms exactly 100 ms remain, so the fourth tone is kept and shortened to 100.
    QTest::newRow("a rest of exactly 100 ms stays")
        << ConfigSetup([](RadioConfig &c) { addManualSignal(c, {20000, 20000, 19900, 1000}); })
        << ConfigCheck([](const RadioConfig &c) {
               return durations(c.analogSignal.entries[0]) == std::vector<int>{20000, 20000, 19900, 100};
           });
    // Twelve tones of 5000 ms fill the 60000 ms. The check expects the last four silenced to -1.
    QTest::newRow("16 tones of 5 s keep twelve")
        << ConfigSetup([](RadioConfig &c) {
               addManualSignal(c, {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000,
                                   5000, 5000});
           })
        << ConfigCheck([](const RadioConfig &c) {
               std::vector<int> want(12, 5000);
               want.resize(16, -1);
               return durations(c.analogSignal.entries[0]) == want;
           });
    // The check expects the 0xFFFF tone kept whole although it passes the minute on its own, and
    // every tone after it silenced.
    QTest::newRow("actual duration ends the signal")
        << ConfigSetup([](RadioConfig &c) { addManualSignal(c, {300, 0xFFFF, 300, 400}); })
        << ConfigCheck([](const RadioConfig &c) {
               return durations(c.analogSignal.entries[0]) == std::vector<int>{300, 0xFFFF, -1, -1};
           });
    // In scan entries the first field picks the channel kind; 0 is the analog kind here. Code 5 on
    // an analog scan group reads as off, and all fields are zeroed.
    QTest::newRow("position code 5 on an analog scan group is off")
        << ConfigSetup([](RadioConfig &c) {
               c.scanChannel.count = 1;
               c.scanChannel.entries[0] = {0, 1, {}};
               c.analogChannel.count = 1;
               c.position.entries[4] = {5, 0, 0};
           })
        << ConfigCheck([](const RadioConfig &c) { return c.position.entries[4] == PositionArea::Entry{0, 0, 0}; });
    // The same code on a scan group of the digital kind reads as {3, 1, 1}. The index becomes
    // 1-based and the third field is set.
    QTest::newRow("position code 5 on a digital scan group")
        << ConfigSetup([](RadioConfig &c) {
               c.scanChannel.count = 1;
               c.scanChannel.entries[0] = {1, 1, {}};
               c.digitalChannel.count = 1;
               c.position.entries[4] = {5, 0, 0};
           })
        << ConfigCheck([](const RadioConfig &c) { return c.position.entries[4] == PositionArea::Entry{3, 1, 1}; });
    // The checks fit: type goes down by one and index goes up by one. So {2, 1, 0} reads as {1, 2,
    // 0}. A target outside the channel counts, or with no scan group, is reset to the default
    // entry.
    QTest::newRow("positions on channels")
        << ConfigSetup([](RadioConfig &c) {
               c.analogChannel.count = 2;
               c.digitalChannel.count = 3;
               c.position.entries[0] = {2, 1, 0};
               c.position.entries[1] = {3, 2, 0};
               c.position.entries[2] = {2, 2, 0}; // no third analog channel
               c.position.entries[3] = {4, 0, 0}; // no scan group
               // An off position keeps no stray index: {0, 7, 0} becomes the default entry.
               c.position.entries[5] = {0, 7, 0};
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.position.entries[0] == PositionArea::Entry{1, 2, 0}
                   && c.position.entries[1] == PositionArea::Entry{2, 3, 0}
                   && c.position.entries[2] == PositionArea::Entry{} && c.position.entries[3] == PositionArea::Entry{}
                   && c.position.entries[5] == PositionArea::Entry{};
           });
    // There are five Tier III contacts, so index 7 is missing and is cleared to kind 0 with kNone.
    // Index 4 stays. A kind-1 reference whose index is already kNone keeps its kind.
    QTest::newRow("channel calling a missing Tier III contact calls none")
        << ConfigSetup([](RadioConfig &c) {
               c.extendetContacts.count = 5;
               c.digitalChannel.count = 3;
               c.digitalChannel.entries[0].callAbonnentKind = 1;
               c.digitalChannel.entries[0].callAbonnentIndex = 7;
               c.digitalChannel.entries[1].callAbonnentKind = 1;
               c.digitalChannel.entries[1].callAbonnentIndex = 4;
               c.digitalChannel.entries[2].callAbonnentKind = 1; // a cleared Tier III reference stays
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &d = c.digitalChannel.entries;
               return d[0].callAbonnentKind == 0 && d[0].callAbonnentIndex == kNone && d[1].callAbonnentKind == 1
                   && d[1].callAbonnentIndex == 4 && d[2].callAbonnentKind == 1 && d[2].callAbonnentIndex == kNone;
           });
    // There is one contact. Entry 0 points at missing row 1, entry 1 names table kind 2, which the
    // pass does not accept, and entry 2 is a valid reference to row 0.
    QTest::newRow("channel calling a missing contact or an unknown table")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {1});
               c.digitalChannel.count = 3;
               c.digitalChannel.entries[0].callAbonnentIndex = 1;
               c.digitalChannel.entries[1].callAbonnentKind = 2;
               c.digitalChannel.entries[1].callAbonnentIndex = 0;
               c.digitalChannel.entries[2].callAbonnentIndex = 0;
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &d = c.digitalChannel.entries;
               return d[0].callAbonnentIndex == kNone && d[1].callAbonnentKind == 0 && d[1].callAbonnentIndex == kNone
                   && d[2].callAbonnentIndex == 0;
           });
    // A channel on an empty group, or on a group that does not exist, loses its group. The Tier
    // III receive group follows the same rule.
    QTest::newRow("channel on an empty receive group")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {0});
               addGroup(c, {});
               addGroup(c, {0});
               c.digitalChannel.count = 3;
               c.digitalChannel.entries[0].receivGroup = 0;
               c.digitalChannel.entries[1].receivGroup = 1;
               c.digitalChannel.entries[2].receivGroup = 2;
               c.tier3.receiveGroup = 0;
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &d = c.digitalChannel.entries;
               return d[0].receivGroup == kNone && d[1].receivGroup == 1 && d[2].receivGroup == kNone
                   && c.tier3.receiveGroup == kNone;
           });
    // Action fields in setup order are type, contact table, contact row, message and keep. A table
    // of 3 is reset to table 0 with no row.
    QTest::newRow("action on contact table 3")
        << ConfigSetup([](RadioConfig &c) {
               c.fastClickAction.count = 1;
               c.fastClickAction.entries[0] = {1, 3, 0, kNone, 0};
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.fastClickAction.entries[0].contactTable == 0 && c.fastClickAction.entries[0].contactRow == kNone;
           });
    // An unknown action type (7) clears the whole entry. A text action on an existing Tier III
    // contact with an existing message stays unchanged, and so does a voice action with no row.
    QTest::newRow("action type, Tier III contact and message")
        << ConfigSetup([](RadioConfig &c) {
               c.extendetContacts.count = 1;
               c.textMessages.count = 2;
               c.fastClickAction.count = 3;
               c.fastClickAction.entries[0] = {7, 1, 1, 2, 0};
               c.fastClickAction.entries[1] = {2, 1, 0, 1, 0};
               c.fastClickAction.entries[2] = {1, 1, kNone, kNone, 0};
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.fastClickAction.entries[0] == FastClickActionArea::Entry{0, 0, kNone, kNone, 0}
                   && c.fastClickAction.entries[1] == FastClickActionArea::Entry{2, 1, 0, 1, 0}
                   && c.fastClickAction.entries[2] == FastClickActionArea::Entry{1, 1, kNone, kNone, 0};
           });
    // The codes are read as a high-byte kind and a low-byte row. With two actions 0x0601 stays and
    // 0x0602 goes; with one contact 0x0400 stays while 0x0401 and 0x04FF go. 0x0500 goes because
    // there are no Tier III contacts, and kind 0 stays whatever its row.
    QTest::newRow("Tier III codes on missing rows")
        << ConfigSetup([](RadioConfig &c) {
               c.fastClickAction.count = 2;
               addContacts(c, {0});
               c.tier3.buttonCodes[0] = 0x0602;
               c.tier3.buttonCodes[1] = 0x0601;
               c.tier3.buttonCodes[2] = 0x0401;
               c.tier3.buttonCodes[3] = 0x0400;
               c.tier3.buttonCodes[4] = 0x0500;
               c.tier3.buttonCodes[5] = 0x0005;
               c.tier3.buttonCodes[6] = 0x04FF;
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &b = c.tier3.buttonCodes;
               return b[0] == 0 && b[1] == 0x0601 && b[2] == 0 && b[3] == 0x0400 && b[4] == 0 && b[5] == 0x0005
                   && b[6] == 0;
           });
    // Per the inline comments, buttons 0 to 3 are the analog set and buttons from 14 on are the
    // digital set. Each set checks only its own kinds: here 0x0401 stays in the analog set, and
    // 0x0402 goes in the digital set because there is no contact 2.
    QTest::newRow("general buttons on call signals and contacts")
        << ConfigSetup([](RadioConfig &c) {
               addManualSignal(c, {100});
               addManualSignal(c, {});
               addContacts(c, {0, 1});
               auto &b = c.generalParametr.buttonCodes;
               b[0] = 0x0100; // signal 0: has tones
               b[1] = 0x0201; // signal A on signal 1: no tones
               b[2] = 0x0305; // no such signal
               b[3] = 0x0401; // contacts are not checked in the analog mode
               b[14] = 0x0101;
               b[15] = 0x0401;
               b[16] = 0x0402;
               b[17] = 0x0205; // kinds 2 and 3 are not checked in the digital mode
               b[18] = 0x0004;
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &b = c.generalParametr.buttonCodes;
               return b[0] == 0x0100 && b[1] == 0 && b[2] == 0 && b[3] == 0x0401 && b[14] == 0 && b[15] == 0x0401
                   && b[16] == 0 && b[17] == 0x0205 && b[18] == 0x0004;
           });
    // signalCalling values are 1-based with 0 for none. So 1 is signal 0, which has a tone, and
    // stays. 2 is signal 1, which has no tones, and 3 has no signal; both become 0.
    QTest::newRow("both call signals of every analog channel are checked")
        << ConfigSetup([](RadioConfig &c) {
               addManualSignal(c, {100});
               addManualSignal(c, {});
               c.analogChannel.count = 2;
               c.analogChannel.entries[0].signalCalling1 = 1;
               c.analogChannel.entries[0].signalCalling2 = 2; // no tones
               c.analogChannel.entries[1].signalCalling1 = 3; // no such signal
               c.analogChannel.entries[1].signalCalling2 = 1;
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &a = c.analogChannel.entries;
               return a[0].signalCalling1 == 1 && a[0].signalCalling2 == 0 && a[1].signalCalling1 == 0
                   && a[1].signalCalling2 == 1;
           });
    // Scan members are 0-based rows of their own kind. With two analog channels only 1 survives
    // from {3, 1, 2}. With four digital channels 3 and 1 survive. The freed slots read 0.
    QTest::newRow("scan groups keep existing channels of their kind")
        << ConfigSetup([](RadioConfig &c) {
               c.analogChannel.count = 2;
               c.digitalChannel.count = 4;
               c.scanChannel.count = 2;
               c.scanChannel.entries[0] = {0, 3, {{3, 1, 2}}};
               c.scanChannel.entries[1] = {1, 3, {{3, 1, 4}}};
           })
        << ConfigCheck([](const RadioConfig &c) {
               const auto &s = c.scanChannel.entries;
               return s[0].count == 1 && s[0].channels[0] == 1 && s[0].channels[1] == 0 && s[1].count == 2
                   && s[1].channels[0] == 3 && s[1].channels[1] == 1;
           });
    // NULs are removed wherever they are, and trailing blanks and tabs are cut. A leading blank in
    // a channel name stays, and a Tier III contact type of 9 is reset to 0.
    QTest::newRow("names lose NULs and trailing blanks")
        << ConfigSetup([](RadioConfig &c) {
               c.digitalChannel.count = 1;
               c.digitalChannel.entries[0].name = QString::fromUtf8("Канал 1 \t", 15) + QString(4, QChar(0));
               c.analogChannel.count = 1;
               c.analogChannel.entries[0].name = QStringLiteral(" A") + QChar(0) + QStringLiteral("B  ");
               c.extendetContacts.count = 1;
               c.extendetContacts.entries[0].name = QStringLiteral("X ");
               c.extendetContacts.entries[0].type = 9;
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.digitalChannel.entries[0].name == QStringLiteral("Канал 1")
                   && c.analogChannel.entries[0].name == QStringLiteral(" AB")
                   && c.extendetContacts.entries[0].name == QStringLiteral("X")
                   && c.extendetContacts.entries[0].type == 0;
           });
    // In address-book names blanks go at both ends. The check also expects the character 1 after
    // "Bob" removed, along with the NULs.
    QTest::newRow("address-book names lose NULs and blanks at both ends")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {1, 0});
               c.contacts.entries[0].name = QStringLiteral("  Петров ") + QString(7, QChar(0));
               c.contacts.entries[1].name = QStringLiteral("Bob") + QChar(1) + QString(12, QChar(0));
               c.extendetContacts.count = 1;
               c.extendetContacts.entries[0].name = QStringLiteral("\tX") + QChar(0) + QStringLiteral("Y ");
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.contacts.entries[0].name == QStringLiteral("Петров")
                   && c.contacts.entries[1].name == QStringLiteral("Bob")
                   && c.extendetContacts.entries[0].name == QStringLiteral("XY");
           });
    // Messages of up to 500 characters are kept. One character more empties the message instead of
    // shortening it.
    QTest::newRow("message above 500 characters is emptied")
        << ConfigSetup([](RadioConfig &c) {
               c.textMessages.count = 2;
               c.textMessages.messages[0] = QString(501, QLatin1Char('a'));
               c.textMessages.messages[1] = QString(500, QLatin1Char('b'));
           })
        << ConfigCheck([](const RadioConfig &c) {
               return c.textMessages.messages[0].isEmpty() && c.textMessages.messages[1].size() == 500;
           });
}

// Each row starts from a default RadioConfig, so a row's result depends on its setup and those
// defaults alone.
void TestCleanup::afterDecode()
{
    QFETCH(ConfigSetup, setup);
    QFETCH(ConfigCheck, check);
    RadioConfig c;
    setup(c);
    c.fixReferencesAfterDecode();
    QVERIFY(check(c));
}

// The extra contactsVersion column goes to tableWithContactsVersion and decides which contact
// types survive.
void TestCleanup::beforeEncode_data()
{
    QTest::addColumn<ConfigSetup>("setup");
    QTest::addColumn<int>("contactsVersion");
    QTest::addColumn<ConfigCheck>("check");

    // At version 0 the type-2 contact goes. C2 moves up to row 1 and row 2 is reset to the default
    // entry. A channel on old row 2 now points at 1, and one on the dropped row 1 gets kNone.
    QTest::newRow("contacts v0 drop broadcast contacts")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {1, 2, 1});
               c.digitalChannel.count = 2;
               c.digitalChannel.entries[0].callAbonnentIndex = 2;
               c.digitalChannel.entries[1].callAbonnentIndex = 1;
           })
        << 0 << ConfigCheck([](const RadioConfig &c) {
               return c.contacts.count == 2 && c.contacts.entries[1].name == QLatin1String("C2")
                   && c.contacts.entries[2] == ContactsArea::Entry{} && c.digitalChannel.entries[0].callAbonnentIndex == 1
                   && c.digitalChannel.entries[1].callAbonnentIndex == kNone;
           });
    // At version 1 type 2 is kept but type 3 is still dropped, which leaves a count of 2.
    QTest::newRow("contacts v1 keep broadcast contacts")
        << ConfigSetup([](RadioConfig &c) { addContacts(c, {1, 2, 3}); }) << 1
        << ConfigCheck([](const RadioConfig &c) { return c.contacts.count == 2; });
    // A group whose only member is a type-1 contact is dropped. The second group loses its type-1
    // member and becomes group 0, so the channels are renumbered or cleared to match.
    QTest::newRow("group of individual contacts is dropped")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {0, 1});
               addGroup(c, {1});
               addGroup(c, {0, 1});
               c.digitalChannel.count = 2;
               c.digitalChannel.entries[0].receivGroup = 0;
               c.digitalChannel.entries[1].receivGroup = 1;
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               return c.receivGroups.count == 1 && members(c.receivGroups.entries[0]) == std::vector<int>{0}
                   && c.digitalChannel.entries[0].receivGroup == kNone && c.digitalChannel.entries[1].receivGroup == 0;
           });
    // The text action with no message goes, so action 2 becomes action 1. The Tier III button on
    // the dropped action 1 becomes 0, and the one on action 2 becomes 0x0601.
    QTest::newRow("text action without a message is dropped")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {1});
               c.textMessages.count = 1;
               c.fastClickAction.count = 3;
               c.fastClickAction.entries[0] = {0, 0, 0, kNone, 0};
               c.fastClickAction.entries[1] = {2, 0, 0, kNone, 0};
               c.fastClickAction.entries[2] = {2, 0, 0, 0, 0};
               c.tier3.buttonCodes[0] = 0x0601;
               c.tier3.buttonCodes[1] = 0x0602;
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               return c.fastClickAction.count == 2 && c.fastClickAction.entries[1].message == 0
                   && c.tier3.buttonCodes[0] == 0 && c.tier3.buttonCodes[1] == 0x0601;
           });
    // Only the voice action survives, with its missing message cleared to kNone. Its keep field
    // comes back as 1, as on every entry that survives this pass.
    QTest::newRow("actions whose contact or message is gone are dropped")
        << ConfigSetup([](RadioConfig &c) {
               addContacts(c, {1});
               c.extendetContacts.count = 1;
               c.fastClickAction.count = 4;
               c.fastClickAction.entries[0] = {0, 0, 3, kNone, 0}; // no contact row 3
               c.fastClickAction.entries[1] = {0, 1, 1, kNone, 0}; // no Tier III contact row 1
               c.fastClickAction.entries[2] = {2, 1, 0, 4, 0};     // no message 4
               c.fastClickAction.entries[3] = {1, 1, 0, 6, 0};     // a voice call keeps; its message goes
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               return c.fastClickAction.count == 1
                   && c.fastClickAction.entries[0] == FastClickActionArea::Entry{1, 1, 0, kNone, 1};
           });
    // This is the reverse of the decode mapping. Type goes up by one and index goes down by one,
    // and {3, n, 1} becomes code 5, so {3, 3, 1} gives 5/2. An off entry keeps its stray index 9.
    // Targets past the counts give type 0.
    QTest::newRow("positions to block codes")
        << ConfigSetup([](RadioConfig &c) {
               c.scanChannel.count = 4;
               c.analogChannel.count = 1;
               c.digitalChannel.count = 2;
               c.position.entries[0] = {3, 3, 1};
               c.position.entries[1] = {0, 9, 0};
               c.position.entries[2] = {1, 1, 0};
               c.position.entries[3] = {2, 2, 0};
               c.position.entries[4] = {3, 1, 0};
               c.position.entries[5] = {2, 3, 0}; // no third digital channel
               c.position.entries[6] = {1, 0, 0}; // no row
               c.position.entries[7] = {3, 5, 1}; // no fifth scan group
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               const auto &p = c.position.entries;
               return p[0].typePosition == 5 && p[0].indexList == 2 && p[1].typePosition == 0 && p[1].indexList == 9
                   && p[2].typePosition == 2 && p[2].indexList == 0 && p[3].typePosition == 3 && p[3].indexList == 1
                   && p[4].typePosition == 4 && p[4].indexList == 0 && p[5].typePosition == 0 && p[6].typePosition == 0
                   && p[7].typePosition == 0;
           });
    // Gain is written as 20 − dB: 0 dB gives 20 and 20 dB gives 0.
    QTest::newRow("gains 0 and 20 dB; above 20 held at 20")
        << ConfigSetup([](RadioConfig &c) {
               c.generalParametr.micGain = 0;
               c.generalParametr.headsetMicGain = 20;
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               return c.generalParametr.micGain == 20 && c.generalParametr.headsetMicGain == 0;
           });
    // 25 dB is held at 20 dB and written as 0. Without the hold, 20 − 25 would go negative in an
    // unsigned field.
    QTest::newRow("gain of 25 dB does not wrap")
        << ConfigSetup([](RadioConfig &c) { c.generalParametr.micGain = 25; }) << 1
        << ConfigCheck([](const RadioConfig &c) { return c.generalParametr.micGain == 0; });
    // One row per table exists, so every reference to row 1 or above is cleared, as is kind 4.
    // Tier III receive group 0 goes too because there are no receive groups. References to row 0
    // stay.
    QTest::newRow("references to missing rows are not sent")
        << ConfigSetup([](RadioConfig &c) {
               addManualSignal(c, {100});
               c.extendetContacts.count = 1;
               c.analogChannel.count = 1;
               c.analogChannel.entries[0].signalCalling1 = 2;
               c.analogChannel.entries[0].signalCalling2 = 1;
               c.digitalChannel.count = 3;
               c.digitalChannel.entries[0].callAbonnentKind = 1;
               c.digitalChannel.entries[0].callAbonnentIndex = 1;
               c.digitalChannel.entries[1].callAbonnentKind = 1;
               c.digitalChannel.entries[1].callAbonnentIndex = 0;
               c.digitalChannel.entries[2].callAbonnentKind = 4;
               c.digitalChannel.entries[2].callAbonnentIndex = 0;
               c.scanChannel.count = 1;
               c.scanChannel.entries[0] = {0, 2, {{1, 0}}};
               c.generalParametr.buttonCodes[0] = 0x0101;
               c.generalParametr.buttonCodes[1] = 0x0200;
               c.tier3.buttonCodes[0] = 0x0501;
               c.tier3.buttonCodes[1] = 0x0500;
               c.tier3.receiveGroup = 0;
           })
        << 1 << ConfigCheck([](const RadioConfig &c) {
               const auto &d = c.digitalChannel.entries;
               return c.analogChannel.entries[0].signalCalling1 == 0 && c.analogChannel.entries[0].signalCalling2 == 1
                   && d[0].callAbonnentKind == 0 && d[0].callAbonnentIndex == kNone && d[1].callAbonnentKind == 1
                   && d[1].callAbonnentIndex == 0 && d[2].callAbonnentKind == 0 && d[2].callAbonnentIndex == kNone
                   && c.scanChannel.entries[0].count == 1
                   && c.generalParametr.buttonCodes[0] == 0 && c.generalParametr.buttonCodes[1] == 0x0200
                   && c.tier3.buttonCodes[0] == 0 && c.tier3.buttonCodes[1] == 0x0500 && c.tier3.receiveGroup == kNone;
           });
}

void TestCleanup::beforeEncode()
{
    QFETCH(ConfigSetup, setup);
    QFETCH(int, contactsVersion);
    QFETCH(ConfigCheck, check);
    RadioConfig c;
    // Known gains for every row, so rows that never touch the gains still encode them the same
    // way.
    c.generalParametr.micGain = 0;
    c.generalParametr.headsetMicGain = 0;
    setup(c);
    c.fixReferencesBeforeEncode(tableWithContactsVersion(quint16(contactsVersion)));
    QVERIFY(check(c));
}

// Rows named in each pattern are the ones the tests make unwritable. The "none" pattern checks
// that the renumbering leaves a full table alone.
void TestCleanup::droppedContactsRenumberEveryReferrer_data()
{
    QTest::addColumn<std::vector<int>>("dropped");
    QTest::newRow("first") << std::vector<int>{0};
    QTest::newRow("middle") << std::vector<int>{2};
    QTest::newRow("last") << std::vector<int>{4};
    QTest::newRow("non-adjacent") << std::vector<int>{1, 3};
    QTest::newRow("none") << std::vector<int>{};
}

// Dropped rows get contact type 2, which version 0 does not write. Every referrer kind points at
// row r: channel r, action r, general buttons r and 14 + r, Tier III button r, and one group
// holding all five rows. Each is then checked against survivors().
void TestCleanup::droppedContactsRenumberEveryReferrer()
{
    QFETCH(std::vector<int>, dropped);
    const std::vector<int> target = survivors(dropped);
    RadioConfig c;
    c.contacts.count = 5;
    c.digitalChannel.count = 5;
    c.fastClickAction.count = 5;
    for (int r = 0; r < 5; ++r) {
        // Contact fields in order: name, type, DMR id, keep.
        c.contacts.entries[r] = {QStringLiteral("C%1").arg(r), quint8(target[r] < 0 ? 2 : 0), quint32(r), 0};
        c.digitalChannel.entries[r].callAbonnentIndex = quint8(r);
        c.fastClickAction.entries[r] = {0, 0, quint8(r), kNone, 0};
        c.generalParametr.buttonCodes[14 + r] = ButtonFunction::make(ButtonFunctionKind::Contact, quint8(r));
        // Contact codes in the analog button range are renumbered here too, even though the decode
        // pass leaves them unchecked.
        c.generalParametr.buttonCodes[r] = ButtonFunction::make(ButtonFunctionKind::Contact, quint8(r));
        c.tier3.buttonCodes[r] = ButtonFunction::make(ButtonFunctionKind::Contact, quint8(r));
    }
    addGroup(c, {0, 1, 2, 3, 4});
    c.fixReferencesBeforeEncode(tableWithContactsVersion(0));

    const int kept = 5 - int(dropped.size());
    QCOMPARE(c.contacts.count, kept);
    std::vector<int> wantMembers;
    int action = 0;
    for (int r = 0; r < 5; ++r) {
        const int t = target[r];
        // A reference to a dropped contact becomes kNone, and a button on it becomes 0.
        QCOMPARE(int(c.digitalChannel.entries[r].callAbonnentIndex), t < 0 ? int(kNone) : t);
        const quint16 code = t < 0 ? 0 : ButtonFunction::make(ButtonFunctionKind::Contact, quint8(t));
        QCOMPARE(c.generalParametr.buttonCodes[14 + r], code);
        QCOMPARE(c.generalParametr.buttonCodes[r], code);
        QCOMPARE(c.tier3.buttonCodes[r], code);
        if (t >= 0) {
            QCOMPARE(c.contacts.entries[t].name, QStringLiteral("C%1").arg(r));
            // Actions on dropped contacts are removed and the rest close up in order, so the
            // action counter follows the survivors instead of r.
            QCOMPARE(int(c.fastClickAction.entries[action++].contactRow), t);
            wantMembers.push_back(t);
        }
    }
    QCOMPARE(c.fastClickAction.count, kept);
    QCOMPARE(members(c.receivGroups.entries[0]), wantMembers);
}

void TestCleanup::droppedGroupsRenumberEveryReferrer()
{
    QFETCH(std::vector<int>, dropped);
    const std::vector<int> target = survivors(dropped);
    // Every Tier III receive group choice from 0 to 4 is run on a fresh record, so both kept and
    // dropped targets are covered for each pattern.
    for (int tier3Group = 0; tier3Group < 5; ++tier3Group) {
        RadioConfig c;
        addContacts(c, {0, 1});
        c.digitalChannel.count = 5;
        for (int r = 0; r < 5; ++r) {
            if (target[r] < 0)
                addGroup(c, {1}); // only an individual contact: nothing to write
            else
                addGroup(c, {0});
            c.digitalChannel.entries[r].receivGroup = quint8(r);
        }
        // Set before the pass so it is renumbered along with the channels.
        c.tier3.receiveGroup = quint8(tier3Group);
        // Version 1 keeps both contacts. Groups drop only because their sole member is a type-1
        // contact.
        c.fixReferencesBeforeEncode(tableWithContactsVersion(1));
        QCOMPARE(c.receivGroups.count, 5 - int(dropped.size()));
        for (int r = 0; r < 5; ++r)
            QCOMPARE(int(c.digitalChannel.entries[r].receivGroup), target[r] < 0 ? int(kNone) : target[r]);
        QCOMPARE(int(c.tier3.receiveGroup), target[tier3Group] < 0 ? int(kNone) : target[tier3Group]);
    }
}

void TestCleanup::droppedActionsRenumberEveryReferrer()
{
    QFETCH(std::vector<int>, dropped);
    const std::vector<int> target = survivors(dropped);
    RadioConfig c;
    addContacts(c, {1});
    c.textMessages.count = 1;
    // The one contact and one message make message 0 valid, so only the actions marked kNone are
    // dropped.
    c.fastClickAction.count = 5;
    for (int r = 0; r < 5; ++r) {
        // A text action without a message cannot be written.
        c.fastClickAction.entries[r] = {2, 0, 0, quint8(target[r] < 0 ? kNone : 0), 0};
        c.tier3.buttonCodes[r] = ButtonFunction::make(ButtonFunctionKind::OneTouchAction, quint8(r));
        // The second bank points at the actions in reverse order, so a correct result cannot come
        // from the button's position alone. Example: with {1, 3} dropped, button 7 pointed at
        // action 4 and must now point at action 2.
        c.tier3.buttonCodes[7 + r] = ButtonFunction::make(ButtonFunctionKind::OneTouchAction, quint8(4 - r));
    }
    c.fixReferencesBeforeEncode(tableWithContactsVersion(1));
    QCOMPARE(c.fastClickAction.count, 5 - int(dropped.size()));
    for (int r = 0; r < 5; ++r) {
        const quint16 code = target[r] < 0 ? 0 : ButtonFunction::make(ButtonFunctionKind::OneTouchAction, quint8(target[r]));
        QCOMPARE(c.tier3.buttonCodes[r], code);
        const int mirrored = target[4 - r];
        QCOMPARE(c.tier3.buttonCodes[7 + r],
                 mirrored < 0 ? quint16(0) : ButtonFunction::make(ButtonFunctionKind::OneTouchAction, quint8(mirrored)));
    }
}

void TestCleanup::droppedContactCascadesThroughGroupsToChannels()
{
    RadioConfig c;
    // Dropping contact 1 empties group 1, which then goes too. Channel 1 loses its group, group 2
    // becomes group 1, and old contact 2 becomes member 1.
    addContacts(c, {0, 2, 0}); // the broadcast contact cannot go to a version-0 station
    addGroup(c, {0});
    addGroup(c, {1});
    addGroup(c, {2});
    c.digitalChannel.count = 3;
    for (int r = 0; r < 3; ++r)
        c.digitalChannel.entries[r].receivGroup = quint8(r);
    c.tier3.receiveGroup = 2;
    c.fastClickAction.count = 2;
    // Action 0 is on the dropped contact and goes. Action 1 moves to row 1 and becomes action 0,
    // so Tier III button 0x0601 becomes 0x0600 and 0x0600 becomes 0.
    c.fastClickAction.entries[0] = {0, 0, 1, kNone, 0};
    c.fastClickAction.entries[1] = {1, 0, 2, kNone, 0};
    c.tier3.buttonCodes[0] = 0x0600;
    c.tier3.buttonCodes[1] = 0x0601;
    c.fixReferencesBeforeEncode(tableWithContactsVersion(0));

    QCOMPARE(c.contacts.count, 2);
    QCOMPARE(c.receivGroups.count, 2);
    QCOMPARE(members(c.receivGroups.entries[1]), std::vector<int>{1});
    QCOMPARE(int(c.digitalChannel.entries[0].receivGroup), 0);
    QCOMPARE(int(c.digitalChannel.entries[1].receivGroup), int(kNone));
    QCOMPARE(int(c.digitalChannel.entries[2].receivGroup), 1);
    QCOMPARE(int(c.tier3.receiveGroup), 1);
    QCOMPARE(c.fastClickAction.count, 1);
    QCOMPARE(int(c.fastClickAction.entries[0].contactRow), 1);
    QCOMPARE(c.tier3.buttonCodes[0], quint16(0));
    QCOMPARE(c.tier3.buttonCodes[1], quint16(0x0600));
}

// Every reference here is valid at version 1. The pass should change only the encoded forms and
// the keep flags, which are then applied to the copy by hand before comparing whole records.
void TestCleanup::consistentRecordIsWrittenAsStored()
{
    RadioConfig c;
    addContacts(c, {0, 1, 2});
    addGroup(c, {0});
    c.digitalChannel.count = 1;
    c.digitalChannel.entries[0].receivGroup = 0;
    c.digitalChannel.entries[0].callAbonnentIndex = 2;
    c.fastClickAction.count = 1;
    c.fastClickAction.entries[0] = {0, 0, 1, kNone, 0};
    c.tier3.buttonCodes[3] = 0x0600;
    c.generalParametr.buttonCodes[20] = 0x0402;
    c.generalParametr.micGain = 7;
    c.position.entries[0] = {2, 1, 0};
    RadioConfig before = c;
    c.fixReferencesBeforeEncode(tableWithContactsVersion(1));

    // 7 dB is written as 20 − 7 = 13, and position {2, 1, 0} becomes block form {3, 0, 0}.
    before.generalParametr.micGain = 13;
    before.generalParametr.headsetMicGain = 0;
    before.position.entries[0] = {3, 0, 0};
    // keep is set to 1 on each contact, group and action that survives the pass.
    for (int r = 0; r < 3; ++r)
        before.contacts.entries[r].keep = 1;
    before.receivGroups.entries[0].keep = 1;
    before.fastClickAction.entries[0].keep = 1;
    QVERIFY(c == before);
}

void TestCleanup::cleanRecordSurvivesSaveAndLoad()
{
    RadioConfig stored;
    addContacts(stored, {0, 1});
    addGroup(stored, {0});
    addManualSignal(stored, {100, 200});
    stored.analogChannel.count = 1;
    stored.analogChannel.entries[0].name = QStringLiteral("Аналог");
    stored.analogChannel.entries[0].signalCalling2 = 1;
    stored.digitalChannel.count = 1;
    stored.digitalChannel.entries[0].name = QStringLiteral("Цифра");
    stored.digitalChannel.entries[0].receivGroup = 0;
    stored.scanChannel.count = 1;
    stored.scanChannel.entries[0] = {1, 1, {}};
    stored.position.entries[0] = {3, 1, 1};
    stored.position.entries[1] = {1, 1, 0};
    stored.generalParametr.micGain = 4;
    stored.generalParametr.headsetMicGain = 20;
    stored.generalParametr.buttonCodes[0] = 0x0200;
    // Encoding works on a copy, so stored stays in the in-memory form that the loaded record is
    // compared with.
    RadioConfig toWrite = stored;
    ListVersionBlocks table;
    table.prepareForSave(BandVHF);
    std::vector<EncodedBlock> blocks;
    QString error;
    QVERIFY(toWrite.encodeConfig(blocks, error, table, false));

    std::vector<QByteArray> raw;
    for (const EncodedBlock &b : blocks)
        raw.push_back(b.data);
    ListVersionBlocks readTable;
    // The read table has entry 15 marked absent, although the encode wrote from a table prepared
    // for VHF.
    readTable.entry(15).blockPresent = 0;
    RadioConfig loaded;
    QVERIFY(loaded.decodeConfig(raw, error, readTable));
    // The contacts' keep flags are reset because stored was built with 0 and the comparison is
    // about the data fields.
    for (int r = 0; r < 2; ++r)
        loaded.contacts.entries[r].keep = 0;
    // Gains round trip: 4 dB is written as 16 and read back as 4, and 20 dB is written as 0.
    QVERIFY(loaded.generalParametr == stored.generalParametr);
    QVERIFY(loaded.position == stored.position);
    QVERIFY(loaded.analogChannel == stored.analogChannel);
    QVERIFY(loaded.digitalChannel == stored.digitalChannel);
    QVERIFY(loaded.contacts == stored.contacts);
    // Receive groups are checked only by member count.
    QVERIFY(loaded.receivGroups.entries[0].count == 1);
}

// A station read and a file load both decode through the record: the names reach the tables trimmed.
void TestCleanup::decodedBlocksComeWithTrimmedNames()
{
    RadioConfig source;
    source.contacts.count = 1;
    source.contacts.entries[0] = {QStringLiteral(" Петров  "), 1, 7, 0};
    source.extendetContacts.count = 1;
    source.extendetContacts.entries[0] = {QStringLiteral("  Диспетчер"), 3, QStringLiteral("12")};
    source.digitalChannel.count = 1;
    source.digitalChannel.entries[0].name = QStringLiteral(" Канал\t");
    std::vector<QByteArray> raw(Block::Count);
    // Only these three blocks are encoded, at their program versions. encodeBlock returns 0 on
    // success.
    for (int block : {Block::DigitalChannel, Block::Contacts, Block::ExtendetContacts})
        QCOMPARE(int(source.encodeBlock(block, ListVersionBlocks::programVersionOf(block), raw[size_t(block)])), 0);

    ListVersionBlocks table;
    for (int block = 0; block < Block::Count; ++block)
        table.entry(block).blockPresent = !raw[size_t(block)].isEmpty();
    RadioConfig loaded;
    QString error;
    QVERIFY(loaded.decodeConfig(raw, error, table));
    QCOMPARE(loaded.contacts.entries[0].name, QStringLiteral("Петров"));
    QCOMPARE(loaded.extendetContacts.entries[0].name, QStringLiteral("Диспетчер"));
    // Channel names keep their leading blank: only what trails goes.
    QCOMPARE(loaded.digitalChannel.entries[0].name, QStringLiteral(" Канал"));
}

// Runs with a GUI-less application because nothing here creates widgets.
QTEST_GUILESS_MAIN(TestCleanup)
#include "tst_cleanup.moc"
