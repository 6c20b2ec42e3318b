// The rules of the six digital channel modes: which columns a mode uses, what a change of mode
// resets, and how receive and transmit frequencies relate.

#include "channels/DigitalChannelValues.h"

#include <QtTest>

namespace {

// Column enabling as a string of 14 digits, column 0 first.
QString enabling(const DigitalChannelValues &v)
{
    QString s;
    // The loop asks columnEnabled for each index from 0 up to DigitalChannelColumnCount, so the
    // string has one digit per column and index c of the string is column c.
    for (int c = 0; c < DigitalChannelColumnCount; ++c)
        s += v.columnEnabled(c) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Every field that a mode rule can touch, named, for a readable comparison.
QString fieldsOf(const DigitalChannelValues &v)
{
    // The called party is printed as four zero-padded lowercase hex digits, so 0x0201 reads "0201"
    // and the reset value 0xFF00 reads "ff00". Name, power, RSSI and mode are left out because the
    // mode rules are expected to leave them alone, which modeChange checks on its own.
    return QStringLiteral("slot %1 colour %2 rx %3 tx %4 gps %5 acs %6 call %7 group %8 send %9 period %10")
        .arg(v.slot)
        .arg(v.colour)
        .arg(v.channelReceiv)
        .arg(v.channelTransmit)
        .arg(v.gps)
        .arg(v.acs)
        .arg(v.callAbonnent, 4, 16, QLatin1Char('0'))
        .arg(v.receivGroup)
        .arg(v.sendInfo)
        .arg(v.timeSendInfoAbonnent);
}

// A channel with every field away from its reset value; the called party a Tier III contact.
DigitalChannelValues busyChannel(quint8 mode, bool equalFrequencies)
{
    // Each value here differs from what the mode-change rows show as its reset value (slot 0,
    // colour 0, gps 0, acs 0, call ff00, group 255, send 0, period 1), so a reset is visible in
    // fieldsOf.
    DigitalChannelValues v;
    v.name = QStringLiteral("Канал");
    v.regim = mode;
    v.slot = 1;
    v.colour = 5;
    v.channelReceiv = 100;
    // With equal frequencies both are 100; otherwise transmit is 120, far enough from receive that
    // a one-step move can never make them equal.
    v.channelTransmit = equalFrequencies ? 100 : 120;
    v.power = 2;
    v.rssi = 7;
    v.gps = 1;
    v.acs = 1;
    v.callAbonnent = 0x0201;
    v.receivGroup = 3;
    v.sendInfo = 2;
    v.timeSendInfoAbonnent = 5;
    return v;
}

} // namespace

// Each test slot with a _data partner is table-driven: QtTest runs it once per row added by
// newRow, and QFETCH reads that row's columns by name.
class TestDigitalMode : public QObject
{
    Q_OBJECT

private slots:
    void enablingMatrix_data();
    void enablingMatrix();
    void modeChange_data();
    void modeChange();
    void modeChangeKeepsOrDropsAnOrdinaryContact_data();
    void modeChangeKeepsOrDropsAnOrdinaryContact();
    void sameModeChangesNothing();
    void bottomOfTheBandMovesTransmitUp();
    void loadFixesAreSilentResets_data();
    void loadFixesAreSilentResets();
    void frequencyRule_data();
    void frequencyRule();
    void equalFrequencyWarningNamesTheMode();
    void separateFrequenciesCorrectsOnlyForbiddingModes_data();
    void separateFrequenciesCorrectsOnlyForbiddingModes();
    void sendInfoListAndCalledParties_data();
    void sendInfoListAndCalledParties();
    void changesFrequencyOnlyInStandard();
    void changedColumnsNameWhatDiffers();
};

void TestDigitalMode::enablingMatrix_data()
{
    // A row gives a mode, whether receive equals transmit, a send-info value, and the expected
    // enabling string for columns 0 to 13.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<int>("sendInfo");
    QTest::addColumn<QString>("columns");

    //                                                                   columns 0 .. 13
    QTest::newRow("Стандарт rx=tx send off")   << 0 << true << 0  << "11111111101100";
    QTest::newRow("Стандарт rx=tx send on")    << 0 << true << 1  << "11111111101100";
    // Compared with the rx=tx rows, unequal frequencies in Стандарт turn column 12 on. Switching
    // send-info on then turns on columns 9 and 13 as well, giving all fourteen ones.
    QTest::newRow("Стандарт rx!=tx send off")  << 0 << false << 0 << "11111111101110";
    QTest::newRow("Стандарт rx!=tx send on")   << 0 << false << 1 << "11111111111111";
    // ПРС, СРС and Tier 3 rows are the same whatever the frequencies and send-info, so neither
    // input changes which columns those modes use.
    QTest::newRow("ПРС rx=tx send off")        << 1 << true << 0  << "11001011100000";
    QTest::newRow("ПРС rx=tx send on")         << 1 << true << 1  << "11001011100000";
    QTest::newRow("ПРС rx!=tx send off")       << 1 << false << 0 << "11001011100000";
    QTest::newRow("ПРС rx!=tx send on")        << 1 << false << 1 << "11001011100000";
    QTest::newRow("СРС rx=tx send off")        << 2 << true << 0  << "11001011110000";
    QTest::newRow("СРС rx=tx send on")         << 2 << true << 1  << "11001011110000";
    QTest::newRow("СРС rx!=tx send off")       << 2 << false << 0 << "11001011110000";
    QTest::newRow("СРС rx!=tx send on")        << 2 << false << 1 << "11001011110000";
    QTest::newRow("Tier 3 rx=tx send off")     << 3 << true << 0  << "11011111101000";
    QTest::newRow("Tier 3 rx=tx send on")      << 3 << true << 1  << "11011111101000";
    QTest::newRow("Tier 3 rx!=tx send off")    << 3 << false << 0 << "11011111101000";
    QTest::newRow("Tier 3 rx!=tx send on")     << 3 << false << 1 << "11011111101000";
    // In СРГ and ОСР, only send-info matters: switching it on enables columns 9 and 13. For
    // example, "11011011100010" becomes "11011011110011".
    QTest::newRow("СРГ rx=tx send off")        << 4 << true << 0  << "11011011100010";
    QTest::newRow("СРГ rx=tx send on")         << 4 << true << 1  << "11011011110011";
    QTest::newRow("СРГ rx!=tx send off")       << 4 << false << 0 << "11011011100010";
    QTest::newRow("СРГ rx!=tx send on")        << 4 << false << 1 << "11011011110011";
    QTest::newRow("ОСР rx=tx send off")        << 5 << true << 0  << "11011111101010";
    QTest::newRow("ОСР rx=tx send on")         << 5 << true << 1  << "11011111111011";
    QTest::newRow("ОСР rx!=tx send off")       << 5 << false << 0 << "11011111101010";
    QTest::newRow("ОСР rx!=tx send on")        << 5 << false << 1 << "11011111111011";
}

void TestDigitalMode::enablingMatrix()
{
    QFETCH(int, mode);
    QFETCH(bool, equal);
    QFETCH(int, sendInfo);
    QFETCH(QString, columns);

    // Receive 40 against transmit 41 is the smallest gap that still counts as unequal.
    DigitalChannelValues v;
    v.regim = quint8(mode);
    v.channelReceiv = 40;
    v.channelTransmit = equal ? 40 : 41;
    v.sendInfo = quint8(sendInfo);
    QCOMPARE(enabling(v), columns);
}

void TestDigitalMode::modeChange_data()
{
    // userEdit separates a change made by the user from one replayed while loading. The rows show
    // the load variant resets fewer fields.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("userEdit");
    QTest::addColumn<QString>("fields");

    // Start: slot 1, colour 5, rx 100, tx 100 or 120, gps 1, acs 1, Tier III contact 2 called,
    // group 3, send-info "Вкл. по IP", period 5.
    QTest::newRow("to Стандарт, rx=tx, user")
        << 3 << 0 << true << true << "slot 1 colour 5 rx 100 tx 100 gps 0 acs 0 call ff00 group 3 send 0 period 1";
    // On load with equal frequencies, only gps is cleared. The user variant above also clears acs
    // and resets send-info to 0 and the period to 1.
    QTest::newRow("to Стандарт, rx=tx, load")
        << 3 << 0 << true << false << "slot 1 colour 5 rx 100 tx 100 gps 0 acs 1 call ff00 group 3 send 2 period 5";
    // With unequal frequencies, a user change to Стандарт clears only acs and keeps gps, send-info
    // 2 and period 5.
    QTest::newRow("to Стандарт, rx!=tx, user")
        << 3 << 0 << false << true << "slot 1 colour 5 rx 100 tx 120 gps 1 acs 0 call ff00 group 3 send 2 period 5";
    QTest::newRow("to Стандарт, rx!=tx, load")
        << 3 << 0 << false << false << "slot 1 colour 5 rx 100 tx 120 gps 1 acs 1 call ff00 group 3 send 2 period 5";
    // ПРС sets transmit to receive, so 120 becomes 100. It also clears slot, colour, acs, group,
    // send-info and the called party, whether loading or not.
    QTest::newRow("to ПРС, rx=tx")
        << 0 << 1 << true << true << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 0 call ff00 group 255 send 0 period 1";
    QTest::newRow("to ПРС, rx!=tx")
        << 0 << 1 << false << true << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 0 call ff00 group 255 send 0 period 1";
    QTest::newRow("to ПРС, rx!=tx, load")
        << 0 << 1 << false << false << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 0 call ff00 group 255 send 0 period 1";
    QTest::newRow("to СРС, rx=tx")
        << 0 << 2 << true << true << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 1 call ff00 group 255 send 0 period 1";
    QTest::newRow("to СРС, rx!=tx")
        << 0 << 2 << false << true << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 1 call ff00 group 255 send 0 period 1";
    // Tier 3 forbids equal frequencies, so transmit moves one step below receive: 100 becomes 99.
    // The Tier III contact 0201 is kept, while every other target mode here shows ff00.
    QTest::newRow("to Tier 3, rx=tx: tx one step below")
        << 0 << 3 << true << true << "slot 0 colour 5 rx 100 tx 99 gps 1 acs 0 call 0201 group 255 send 0 period 1";
    QTest::newRow("to Tier 3, rx!=tx")
        << 0 << 3 << false << true << "slot 0 colour 5 rx 100 tx 120 gps 1 acs 0 call 0201 group 255 send 0 period 1";
    QTest::newRow("to Tier 3, rx!=tx, load")
        << 0 << 3 << false << false << "slot 0 colour 5 rx 100 tx 120 gps 1 acs 0 call 0201 group 255 send 0 period 1";
    QTest::newRow("to СРГ, rx=tx")
        << 0 << 4 << true << true << "slot 0 colour 5 rx 100 tx 100 gps 1 acs 1 call ff00 group 255 send 1 period 5";
    QTest::newRow("to СРГ, rx!=tx")
        << 0 << 4 << false << true << "slot 0 colour 5 rx 100 tx 100 gps 1 acs 1 call ff00 group 255 send 1 period 5";
    // ОСР also moves an equal transmit from 100 to 99, but keeps group 3, send-info 2 and period
    // 5. The user and load variants differ only in acs.
    QTest::newRow("to ОСР, rx=tx, user: tx one step below")
        << 0 << 5 << true << true << "slot 0 colour 5 rx 100 tx 99 gps 1 acs 0 call ff00 group 3 send 2 period 5";
    QTest::newRow("to ОСР, rx=tx, load")
        << 0 << 5 << true << false << "slot 0 colour 5 rx 100 tx 99 gps 1 acs 1 call ff00 group 3 send 2 period 5";
    QTest::newRow("to ОСР, rx!=tx, user")
        << 0 << 5 << false << true << "slot 0 colour 5 rx 100 tx 120 gps 1 acs 0 call ff00 group 3 send 2 period 5";
    QTest::newRow("to ОСР, rx!=tx, load")
        << 0 << 5 << false << false << "slot 0 colour 5 rx 100 tx 120 gps 1 acs 1 call ff00 group 3 send 2 period 5";
}

void TestDigitalMode::modeChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, equal);
    QFETCH(bool, userEdit);
    QFETCH(QString, fields);

    // The channel starts in the from mode so that from and to always differ, and the call is
    // expected to report a change.
    DigitalChannelValues v = busyChannel(quint8(from), equal);
    QVERIFY(v.applyModeChange(quint8(to), userEdit));
    QCOMPARE(fieldsOf(v), fields);
    // The caller stores the mode; name, power and RSSI never change.
    QCOMPARE(int(v.regim), from);
    QCOMPARE(v.name, QString("Канал"));
    QCOMPARE(int(v.power), 2);
    QCOMPARE(int(v.rssi), 7);
}

void TestDigitalMode::modeChangeKeepsOrDropsAnOrdinaryContact_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("kept");

    // An ordinary contact row survives only a change to Стандарт or Tier 3. Every other target
    // resets it to 0xFF00.
    QTest::newRow("to Стандарт") << 3 << 0 << true;
    QTest::newRow("to Tier 3") << 0 << 3 << true;
    QTest::newRow("to ОСР") << 0 << 5 << false;
    QTest::newRow("to ПРС") << 0 << 1 << false;
    QTest::newRow("to СРС") << 0 << 2 << false;
    QTest::newRow("to СРГ") << 0 << 4 << false;
}

void TestDigitalMode::modeChangeKeepsOrDropsAnOrdinaryContact()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, kept);

    DigitalChannelValues v = busyChannel(quint8(from), false);
    v.callAbonnent = 0x0300; // contact row 3
    QVERIFY(v.applyModeChange(quint8(to), true));
    QCOMPARE(v.callAbonnent, quint16(kept ? 0x0300 : 0xFF00));
}

void TestDigitalMode::sameModeChangesNothing()
{
    // For every mode, asking for the mode it already has must return false and leave every
    // compared field exactly as busyChannel built it.
    for (quint8 mode = 0; mode < DigitalChannelModeCount; ++mode) {
        DigitalChannelValues v = busyChannel(mode, true);
        QVERIFY(!v.applyModeChange(mode, true));
        QCOMPARE(fieldsOf(v), fieldsOf(busyChannel(mode, true)));
    }
}

void TestDigitalMode::bottomOfTheBandMovesTransmitUp()
{
    // With receive and transmit both at 0, there is no step below, so both modes that forbid equal
    // frequencies are expected to move transmit up to 1 instead.
    for (quint8 mode : {quint8(ModeTier3), quint8(ModeOsr)}) {
        DigitalChannelValues v;
        v.channelReceiv = v.channelTransmit = 0;
        QVERIFY(v.applyModeChange(mode, true));
        QCOMPARE(int(v.channelTransmit), 1);
    }
}

void TestDigitalMode::loadFixesAreSilentResets_data()
{
    // reapplyMode runs the current mode's rules as a load would and keeps regim. Each expected
    // line matches the corresponding load row of modeChange_data.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QString>("fields");

    // ПРС with unequal frequencies still copies receive into transmit, turning 120 into 100.
    QTest::newRow("ПРС: colour 0, tx = rx")
        << 1 << false << "slot 0 colour 0 rx 100 tx 100 gps 1 acs 0 call ff00 group 255 send 0 period 1";
    QTest::newRow("ОСР with equal frequencies: tx corrected, acs kept")
        << 5 << true << "slot 0 colour 5 rx 100 tx 99 gps 1 acs 1 call ff00 group 3 send 2 period 5";
    QTest::newRow("Стандарт with equal frequencies: gps off, the rest kept")
        << 0 << true << "slot 1 colour 5 rx 100 tx 100 gps 0 acs 1 call ff00 group 3 send 2 period 5";
    QTest::newRow("Tier 3 keeps its Tier III contact")
        << 3 << false << "slot 0 colour 5 rx 100 tx 120 gps 1 acs 0 call 0201 group 255 send 0 period 1";
}

void TestDigitalMode::loadFixesAreSilentResets()
{
    QFETCH(int, mode);
    QFETCH(bool, equal);
    QFETCH(QString, fields);

    // Unlike applyModeChange, reapplyMode returns nothing, so only the resulting fields are
    // checked.
    DigitalChannelValues v = busyChannel(quint8(mode), equal);
    v.reapplyMode();
    QCOMPARE(fieldsOf(v), fields);
    QCOMPARE(int(v.regim), mode);
}

void TestDigitalMode::frequencyRule_data()
{
    // column 4 is receive and column 5 is transmit in these rows; value is the new value proposed
    // for that column.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("tx");

    // Before: rx 10, tx 20. The rule does not store the edited column itself.
    QTest::newRow("Стандарт rx equal to tx") << 0 << 4 << 20 << true << 20;
    // In ПРС, СРС and СРГ an accepted receive edit is copied into transmit, so rx 500 gives tx
    // 500. A transmit edit in ПРС copies nothing back.
    QTest::newRow("ПРС rx 500: tx follows") << 1 << 4 << 500 << true << 500;
    QTest::newRow("СРС rx: tx follows") << 2 << 4 << 7 << true << 7;
    QTest::newRow("СРГ rx: tx follows") << 4 << 4 << 7 << true << 7;
    QTest::newRow("ПРС tx edit: nothing follows") << 1 << 5 << 7 << true << 20;
    // Tier 3 and ОСР reject a value equal to the other frequency in either direction. A different
    // value is accepted and leaves transmit at 20. Columns other than 4 and 5 are always accepted.
    QTest::newRow("Tier 3 rx equal to tx") << 3 << 4 << 20 << false << 20;
    QTest::newRow("Tier 3 rx different") << 3 << 4 << 21 << true << 20;
    QTest::newRow("Tier 3 tx equal to rx") << 3 << 5 << 10 << false << 20;
    QTest::newRow("ОСР rx equal to tx") << 5 << 4 << 20 << false << 20;
    QTest::newRow("ОСР tx equal to rx") << 5 << 5 << 10 << false << 20;
    QTest::newRow("ОСР tx different") << 5 << 5 << 11 << true << 20;
    QTest::newRow("Tier 3 other column") << 3 << 6 << 10 << true << 20;
}

void TestDigitalMode::frequencyRule()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, tx);

    DigitalChannelValues v;
    v.regim = quint8(mode);
    v.channelReceiv = 10;
    v.channelTransmit = 20;
    // The return value says whether the edit is allowed. Receive must stay 10 in every row,
    // because storing the edited column is left to the caller.
    QCOMPARE(v.applyFrequencyRule(column, quint16(value)), accepted);
    QCOMPARE(int(v.channelReceiv), 10);
    QCOMPARE(int(v.channelTransmit), tx);
}

void TestDigitalMode::equalFrequencyWarningNamesTheMode()
{
    // The two messages are identical except for the mode name inserted into the first sentence.
    QCOMPARE(DigitalChannelValues::equalFrequencyWarning(ModeOsr),
             QString("В режиме ОСР значения частот приема и передачи должны различаться.\n"
                     " Частота автоматически откорректирована"));
    QCOMPARE(DigitalChannelValues::equalFrequencyWarning(ModeTier3),
             QString("В режиме Tier 3 значения частот приема и передачи должны различаться.\n"
                     " Частота автоматически откорректирована"));
}

void TestDigitalMode::separateFrequenciesCorrectsOnlyForbiddingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rx");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("tx");

    // At 760 transmit drops to 759. At 0 it cannot drop, so it rises to 1. Стандарт and ПРС allow
    // equal frequencies and leave them untouched.
    QTest::newRow("Tier 3 at 145.5000: one step below") << 3 << 760 << true << 759;
    QTest::newRow("ОСР at the bottom: one step above") << 5 << 0 << true << 1;
    QTest::newRow("Стандарт keeps equal frequencies") << 0 << 760 << false << 760;
    QTest::newRow("ПРС keeps equal frequencies") << 1 << 760 << false << 760;
}

void TestDigitalMode::separateFrequenciesCorrectsOnlyForbiddingModes()
{
    QFETCH(int, mode);
    QFETCH(int, rx);
    QFETCH(bool, moved);
    QFETCH(int, tx);

    DigitalChannelValues v;
    v.regim = quint8(mode);
    v.channelReceiv = v.channelTransmit = quint16(rx);
    // The return value reports whether transmit moved.
    QCOMPARE(v.separateFrequencies(), moved);
    QCOMPARE(int(v.channelTransmit), tx);
    // A second call must find the frequencies already apart and do nothing, so the correction is
    // not applied twice.
    QVERIFY(!v.separateFrequencies());
}

void TestDigitalMode::sendInfoListAndCalledParties_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("withIp");
    QTest::addColumn<bool>("tier3");

    // The IP send-info choice is offered in Стандарт only when frequencies differ, and in ОСР even
    // when they are equal. Only Tier 3 calls Tier III contacts.
    QTest::newRow("Стандарт rx=tx") << 0 << true << false << false;
    QTest::newRow("Стандарт rx!=tx") << 0 << false << true << false;
    QTest::newRow("ПРС") << 1 << false << false << false;
    QTest::newRow("СРС") << 2 << false << false << false;
    QTest::newRow("Tier 3") << 3 << false << false << true;
    QTest::newRow("СРГ") << 4 << false << false << false;
    QTest::newRow("ОСР rx=tx") << 5 << true << true << false;
}

void TestDigitalMode::sendInfoListAndCalledParties()
{
    QFETCH(int, mode);
    QFETCH(bool, equal);
    QFETCH(bool, withIp);
    QFETCH(bool, tier3);

    DigitalChannelValues v;
    v.regim = quint8(mode);
    v.channelReceiv = 3;
    v.channelTransmit = equal ? 3 : 4;
    QCOMPARE(v.offersSendInfoIp(), withIp);
    QCOMPARE(v.callsTier3Contacts(), tier3);
}

void TestDigitalMode::changesFrequencyOnlyInStandard()
{
    // Without regim being set, receive 5 and transmit 6 are changed only by a new value in their
    // own column. A power edit never counts.
    DigitalChannelValues v;
    v.channelReceiv = 5;
    v.channelTransmit = 6;
    QVERIFY(v.changesFrequency(DchReceiv, 7));
    QVERIFY(!v.changesFrequency(DchReceiv, 5));
    QVERIFY(v.changesFrequency(DchTransmit, 5));
    QVERIFY(!v.changesFrequency(DchTransmit, 6));
    QVERIFY(!v.changesFrequency(DchPower, 1));
    // Once the mode is Tier 3, the same receive edit to 7 no longer counts as a frequency change.
    v.regim = ModeTier3;
    QVERIFY(!v.changesFrequency(DchReceiv, 7));
}

void TestDigitalMode::changedColumnsNameWhatDiffers()
{
    const DigitalChannelValues before = busyChannel(ModeStandard, true);
    // An unchanged copy must report no changed columns before the mode is switched.
    DigitalChannelValues after = before;
    QVERIFY(after.changedColumns(before).empty());
    after.applyModeChange(ModePrs, true);
    // regim is set by hand because applyModeChange does not store the mode. Without this line,
    // DchRegim would be missing from the list.
    after.regim = ModePrs;
    // Going from Стандарт with equal frequencies to ПРС leaves gps and both frequencies as they
    // were, so those columns are absent. The list is expected in this exact order.
    QCOMPARE(after.changedColumns(before),
             (std::vector<int>{DchRegim, DchSlot, DchColour, DchAcs, DchCallAbonnent, DchReceivGroup, DchSendInfo,
                               DchTimeSendInfo}));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestDigitalMode)
#include "tst_digitalmode.moc"
