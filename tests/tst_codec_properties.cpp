/*
 * Round-trip property tests for the block codecs. A seeded Generator draws random areas, and one
 * generator function per block fills only the fields that block and version carry. Each value
 * stays in a range the decoders hand back unchanged. encodedAreaDecodesToItself encodes each
 * generated area, decodes it into a fresh RadioConfig, requires equality and then requires the
 * decoded record to encode to the same bytes. fullTablesSurviveTheRoundTrip fills every table to
 * capacity at the newest versions and round-trips all blocks through one record. kGenerators is
 * indexed by block number, and its null entry marks block 15, which neither test encodes.
 */
#include "core/areas/CodecResult.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"

#include <QtTest>

#include <functional>
#include <random>

namespace {

// Random areas tried for each block and version row. The seed 1000 * block + version makes a
// failing case come back on every run.
constexpr int kCasesPerVersion = 300;

// Seeded, so a failure repeats.
class Generator
{
public:
    explicit Generator(quint32 seed) : engine(seed) {}

    // Both ends are included, since std::uniform_int_distribution takes a closed range. Every
    // helper below draws through this one engine, so the order of calls fixes the sequence.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    quint8 byte() { return quint8(between(0, 255)); }
    quint16 word() { return quint16(between(0, 0xFFFF)); }
    // True for a draw from 1 to 100 at or below percent, so chance(30) holds about 30 times in
    // 100.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // A table count: often empty or full, else anywhere in range.
    int count(int capacity, bool full)
    {
        // full asks for a table filled to capacity, as fullTablesSurviveTheRoundTrip needs.
        if (full)
            return capacity;
        const int pick = between(0, 9);
        // One pick in ten gives 0, one gives capacity, and the other eight draw uniformly from 0
        // to capacity, so empty and full tables turn up often; with capacity 100 a pick of 1
        // returns 100.
        return pick == 0 ? 0 : pick == 1 ? capacity : between(0, capacity);
    }

    // Characters Windows-1251 holds: printable ASCII and the Cyrillic alphabet.
    QChar localChar()
    {
        // There are 95 printable ASCII characters (0x20 to 0x7E) and 66 Cyrillic ones, so pick
        // runs from 0 to 160.
        const int pick = between(0, 95 + 66 - 1);
        if (pick < 95)
            return QChar(0x20 + pick);
        const int c = pick - 95;
        if (c == 64)
            return QChar(0x0401); // Ё
        if (c == 65)
            return QChar(0x0451); // ё
        // Picks 95 to 158 give c from 0 to 63, the letters U+0410 to U+044F. The values 64 and 65
        // are the two letters outside that run.
        return QChar(0x0410 + c);
    }

    QString localText(int length)
    {
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(localChar());
        return text;
    }

    // A name as the decoders hand it on: 16 characters, NUL padded.
    QString rawName()
    {
        // Up to 16 characters, the length of a name field, padded with U+0000 as the decoded form
        // is, so the comparison with the decoded record holds.
        const QString name = localText(between(0, 16));
        return name + QString(16 - name.size(), QChar(0));
    }

private:
    std::mt19937 engine;
};

using AreaGenerator = std::function<void(RadioConfig &, Generator &, quint16 version, bool full)>;

// Signed values are drawn only from version 1 and calibration only from version 2; older versions
// leave those fields at their defaults because their layouts carry no bytes for them. Month starts
// at 1 because month 00 decodes as 1.
void hardwareInfo(RadioConfig &c, Generator &g, quint16 v, bool)
{
    HardwareInfoArea &h = c.hardwareInfo;
    for (quint16 &code : h.modelCode)
        code = g.word();
    h.month = quint8(g.between(1, 99));
    h.year = quint8(g.between(0, 99));
    h.serialNumber = g.localText(HardwareInfoArea::kSerialCharacters);
    h.softwareVersion = g.localText(HardwareInfoArea::kSoftwareCharacters);
    for (quint8 &p : h.powerCoefficients)
        p = g.byte();
    h.factoryByte = g.byte();
    h.band = quint8(g.between(0, 1));
    if (v >= 1) {
        // -31 to 31 is what one sign-magnitude byte holds: a sign bit over five magnitude bits.
        h.signedValue1 = qint8(g.between(-31, 31));
        h.signedValue2 = qint8(g.between(-31, 31));
    }
    if (v >= 2) {
        for (int k = 0; k < HardwareInfoArea::kCalibrationValues; ++k) {
            // The full signed 24-bit range, which the codec stores in three bytes.
            h.calibration1[k] = g.between(-0x800000, 0x7FFFFF);
            h.calibration2[k] = g.between(-0x800000, 0x7FFFFF);
        }
    }
}

// dmrId is 24 bits wide. uneditedByte stops at 9 because a larger value decodes as 0.
// dmrAttenuator and agc are set to 0 below the version that adds their byte, which matches what
// decoding such a version leaves there.
void generalParametr(RadioConfig &c, Generator &g, quint16 v, bool)
{
    GeneralParametrArea &p = c.generalParametr;
    p.dmrId = quint32(g.between(0, 0xFFFFFF));
    p.gpsPollTime = g.byte();
    p.accelPollTime = g.byte();
    for (quint16 &code : p.buttonCodes)
        code = g.word();
    p.longPressTime = g.byte();
    p.micGain = g.byte();
    p.headsetMicGain = g.byte();
    p.squelchThreshold = g.byte();
    p.uneditedByte = quint8(g.between(0, 9));
    p.recorder = g.byte();
    p.dmrAttenuator = v >= 1 ? g.byte() : 0;
    p.agc = v >= 2 ? g.byte() : 0;
}

void soundEvent(RadioConfig &c, Generator &g, quint16, bool)
{
    for (int i = 0; i < SoundEventArea::kPairs; ++i) {
        // The first four events are always present because the decoder marks them present even
        // when they are unlisted. The rest appear about three times in ten and are otherwise {0,
        // 0}.
        const bool present = i < 4 || g.chance(30);
        c.soundEvent.events[i] = {present ? g.byte() : quint8(0), quint8(present)};
    }
}

void position(RadioConfig &c, Generator &g, quint16, bool)
{
    // The third member stays 0, as it does in every decoded position.
    for (PositionArea::Entry &e : c.position.entries)
        e = {g.byte(), g.byte(), 0};
}

void digitalChannel(RadioConfig &c, Generator &g, quint16 v, bool full)
{
    DigitalChannelArea &a = c.digitalChannel;
    // slot, gps and acs take only 0 or 1 and colour only 0 to 15, the values the decoder reads
    // back. sendInfo and timeSendInfoAbonnent are drawn only from the version that adds their
    // byte.
    a.count = g.count(DigitalChannelArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        DigitalChannelArea::Entry &e = a.entries[i];
        e.name = g.rawName();
        e.regim = g.byte();
        e.slot = quint8(g.between(0, 1));
        e.colour = quint8(g.between(0, 15));
        e.channelReceiv = g.word();
        e.channelTransmit = g.word();
        e.power = g.byte();
        e.rssi = g.byte();
        e.receivGroup = g.byte();
        e.callAbonnentKind = g.byte();
        e.callAbonnentIndex = g.byte();
        e.gps = quint8(g.between(0, 1));
        e.acs = quint8(g.between(0, 1));
        if (v >= 1)
            e.sendInfo = g.byte();
        if (v >= 2)
            e.timeSendInfoAbonnent = g.byte();
    }
}

void analogChannel(RadioConfig &c, Generator &g, quint16 v, bool full)
{
    AnalogChannelArea &a = c.analogChannel;
    a.count = g.count(AnalogChannelArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        AnalogChannelArea::Entry &e = a.entries[i];
        e.name = g.rawName();
        e.channelReceiv = g.word();
        e.channelTransmit = g.word();
        e.power = g.byte();
        e.signalCalling1 = g.byte();
        e.signalCalling2 = g.byte();
        // Version 0 entries end after the calling signals, and corrVoice is drawn only from
        // version 2 on.
        if (v == 0)
            continue;
        e.freqStep = quint8(g.between(0, 1));
        e.corrVoice = v >= 2 ? quint8(g.between(0, 1)) : 0;
        e.receivCanon = g.byte();
        e.receivTpl = g.word();
        e.receivDcs = g.word();
        e.receivInvDcs = quint8(g.between(0, 1));
        e.transmitSubton = g.byte();
        e.transmitTpl = g.word();
        e.transmitDcs = g.word();
        e.transmitInvDcs = quint8(g.between(0, 1));
    }
}

void contacts(RadioConfig &c, Generator &g, quint16 v, bool full)
{
    ContactsArea &a = c.contacts;
    a.count = g.count(ContactsArea::kCapacity, full);
    // Types stop at 1 in version 0 and at 2 later, since higher types decode as 0. The fourth
    // member stays 0.
    for (int i = 0; i < a.count; ++i)
        a.entries[i] = {g.rawName(), quint8(g.between(0, v == 0 ? 1 : 2)), quint32(g.between(0, 0xFFFFFF)), 0};
}

void receivGroups(RadioConfig &c, Generator &g, quint16, bool full)
{
    ReceivGroupsArea &a = c.receivGroups;
    a.count = g.count(ReceivGroupsArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        ReceivGroupsArea::Entry &e = a.entries[i];
        // Member counts also go through Generator::count, so full fills every group to kMembers as
        // well.
        e.count = g.count(ReceivGroupsArea::kMembers, full);
        for (int m = 0; m < e.count; ++m)
            e.contacts[m] = g.byte();
    }
}

void scanChannel(RadioConfig &c, Generator &g, quint16, bool full)
{
    ScanChannelArea &a = c.scanChannel;
    a.count = g.count(ScanChannelArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        ScanChannelArea::Entry &e = a.entries[i];
        // Only kinds 0 and 1 are drawn, since a group of another kind decodes as an empty place.
        e.type = quint8(g.between(0, 1));
        e.count = g.count(ScanChannelArea::kMembers, full);
        for (int m = 0; m < e.count; ++m)
            e.channels[m] = g.byte();
    }
}

void manDown(RadioConfig &c, Generator &g, quint16, bool)
{
    ManDownArea &m = c.manDown;
    m.volume = g.byte();
    // 10 to 300 and 0 to 30 are the ranges the decoder leaves unclamped. Only the first
    // alarmParameters record is set.
    m.repeatPeriod = quint16(g.between(10, 300));
    m.blockingTime = quint8(g.between(0, 30));
    m.alarmParameters[0] = {g.byte(), g.byte(), g.byte(), g.byte(), g.byte()};
}

void analogSignal(RadioConfig &c, Generator &g, quint16, bool full)
{
    AnalogSignalArea &a = c.analogSignal;
    a.count = g.count(AnalogSignalArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        AnalogSignalArea::Entry &e = a.entries[i];
        // Outside full mode about four entries in ten are fixed signals. Each has one tone whose
        // frequency comes from fixedFrequency for the type and whose duration is the duration
        // code, or kActualDuration for code 4. Full mode makes every entry manual so it can hold
        // kTones tones.
        if (!full && g.chance(40)) {
            e.type = quint8(g.between(0, 3));
            e.duration = quint8(g.between(0, 4));
            e.count = 1;
            e.tones[0] = {AnalogSignalArea::fixedFrequency(e.type),
                          e.duration < 4 ? quint16(e.duration) : AnalogSignalArea::kActualDuration};
            continue;
        }
        e.type = AnalogSignalArea::kManualType;
        e.count = g.count(AnalogSignalArea::kTones, full);
        for (int t = 0; t < e.count; ++t) {
            // Frequencies stop at 3900, and durations are multiples of 10 from 100 to 20000 or
            // kActualDuration, the values the decoder keeps as read.
            e.tones[t].frequency = quint16(g.between(0, 3900));
            e.tones[t].duration =
                g.chance(10) ? AnalogSignalArea::kActualDuration : quint16(10 * g.between(10, 2000));
        }
    }
}

void tier3(RadioConfig &c, Generator &g, quint16, bool)
{
    Tier3Area &t = c.tier3;
    t.networkSize = g.byte();
    t.networkNumber = g.word();
    t.dmrla = g.byte();
    t.category = g.byte();
    t.receiveGroup = g.byte();
    for (quint16 &code : t.buttonCodes)
        code = g.word();
    for (quint8 *timer : {&t.TV_Inactive, &t.TD_Inactive, &t.Trand_TC, &t.T_dereg, &t.TNP_Timer, &t.TP_Timer,
                          &t.T_Pending, &t.T_AnswerCall, &t.T_Nosig, &t.TV_Item, &t.TD_Item, &t.T_PACKET_TIMER})
        *timer = g.byte();
    t.T_EMERG_TIMER = g.word();
    t.T_MS_MS_TIMER = g.word();
    t.T_MS_LINE_TIMER = g.word();
    t.T_DENREG = g.word();
    // textCoding is held to 0 or 1 because a larger value reads back as 1.
    t.textCoding = quint8(g.between(0, 1));
}

// Builds address text in the form decoding produces. Type 4 gives four dotted decimals. Type 5
// gives eight lowercase hex groups with no leading zeros and no "::", each group zero about three
// times in ten. Any other type gives 1 to 44 decimal digits.
QString address(Generator &g, quint8 type)
{
    if (type == 4)
        return QStringLiteral("%1.%2.%3.%4").arg(g.byte()).arg(g.byte()).arg(g.byte()).arg(g.byte());
    if (type == 5) {
        QStringList groups;
        for (int i = 0; i < 8; ++i)
            groups.append(QString::number(g.chance(30) ? 0 : g.word(), 16));
        return groups.join(QLatin1Char(':'));
    }
    QString digits;
    const int length = g.between(1, 44);
    for (int i = 0; i < length; ++i)
        digits.append(QChar('0' + g.between(0, 9)));
    return digits;
}

void extendetContacts(RadioConfig &c, Generator &g, quint16, bool full)
{
    ExtendetContactsArea &a = c.extendetContacts;
    a.count = g.count(ExtendetContactsArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        // Types 0 to 5 are drawn; the encoder refuses type 6.
        const quint8 type = quint8(g.between(0, 5));
        a.entries[i] = {g.rawName(), type, address(g, type)};
    }
}

void textMessages(RadioConfig &c, Generator &g, quint16, bool full)
{
    TextMessagesArea &a = c.textMessages;
    a.count = g.count(TextMessagesArea::kCapacity, full);
    for (int i = 0; i < a.count; ++i) {
        // The length goes through Generator::count, so full gives kMaxCharacters. Half the units
        // are any 16-bit value, lone surrogates included, so the text must survive as raw UTF-16
        // units.
        const int length = g.count(TextMessagesArea::kMaxCharacters, full);
        QString text;
        for (int u = 0; u < length; ++u)
            text.append(g.chance(50) ? g.localChar() : QChar(ushort(g.word())));
        a.messages[i] = text;
    }
}

void fastClickAction(RadioConfig &c, Generator &g, quint16, bool full)
{
    FastClickActionArea &a = c.fastClickAction;
    a.count = g.count(FastClickActionArea::kCapacity, full);
    // The fifth member stays 0.
    for (int i = 0; i < a.count; ++i)
        a.entries[i] = {g.byte(), g.byte(), g.byte(), g.byte(), 0};
}

void configNet(RadioConfig &c, Generator &g, quint16 v, bool)
{
    ConfigNetArea &n = c.configNet;
    n.subnet = g.byte();
    n.registrationId = quint32(g.between(0, 0xFFFFFF));
    n.gpsPortId = g.byte();
    // Version 0 carries only the subnet, registration id and GPS port; everything after these
    // waits for version 1.
    if (v == 0)
        return;
    n.firstRegistrationWait = g.byte();
    n.registrationAttempts = g.word();
    n.registrationReplyWait = g.word();
    n.gpsCriterion = g.byte();
    n.distance = g.word();
    for (auto *bytes : {&n.startTime, &n.endTime}) {
        for (quint8 &b : *bytes)
            b = g.byte();
    }
    for (auto *bytes : {&n.sendInterval, &n.maxSendInterval}) {
        for (quint8 &b : *bytes)
            b = g.byte();
    }
}

// Indexed by block number. The null entry for block 15 makes both tests skip that block.
const AreaGenerator kGenerators[RadioConfig::kBlockCount] = {
    hardwareInfo, generalParametr, soundEvent,   position, digitalChannel,   analogChannel,
    contacts,     receivGroups,    scanChannel,  manDown,  analogSignal,     tier3,
    extendetContacts, textMessages, fastClickAction, nullptr, configNet,
};

} // namespace

Q_DECLARE_METATYPE(AreaGenerator)

class TestCodecProperties : public QObject
{
    Q_OBJECT

private slots:
    void encodedAreaDecodesToItself_data();
    void encodedAreaDecodesToItself();
    void fullTablesSurviveTheRoundTrip();
};

void TestCodecProperties::encodedAreaDecodesToItself_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("version");
    for (int block = 0; block < RadioConfig::kBlockCount; ++block) {
        if (!kGenerators[block])
            continue; // block 15 is never encoded
        // One data row per block and per version from 0 to the newest, with names such as "block 4
        // v2".
        for (int v = 0; v <= ListVersionBlocks::programVersionOf(block); ++v)
            QTest::addRow("block %d v%d", block, v) << block << v;
    }
}

void TestCodecProperties::encodedAreaDecodesToItself()
{
    QFETCH(int, block);
    QFETCH(int, version);
    // Seeded per row, so each row can be repeated alone, whatever rows ran before it.
    Generator g(quint32(1000 * block + version));
    for (int n = 0; n < kCasesPerVersion; ++n) {
        // A fresh RadioConfig per case, so untouched fields keep their defaults and can match the
        // equally fresh decoded record.
        RadioConfig area;
        kGenerators[block](area, g, quint16(version), false);
        QByteArray bytes;
        QCOMPARE(int(area.encodeBlock(block, quint16(version), bytes)), int(CodecOk));
        RadioConfig decoded;
        QCOMPARE(int(decoded.decodeBlock(block, bytes)), int(CodecOk));
        // Whole-record equality, so a decoder that also wrote into another area fails here too.
        if (decoded != area)
            QFAIL(qPrintable(QStringLiteral("case %1 of %2 bytes does not come back").arg(n).arg(bytes.size())));
        // Re-encoding the decoded record must reproduce the bytes, which shows the encoding
        // depends only on what decoding restores.
        QByteArray again;
        QCOMPARE(int(decoded.encodeBlock(block, quint16(version), again)), int(CodecOk));
        QCOMPARE(again, bytes);
    }
}

void TestCodecProperties::fullTablesSurviveTheRoundTrip()
{
    // One seed and one record for all blocks, with each generator touching only its own area.
    Generator g(7);
    RadioConfig area;
    for (int block = 0; block < RadioConfig::kBlockCount; ++block) {
        if (kGenerators[block])
            kGenerators[block](area, g, ListVersionBlocks::programVersionOf(block), true);
    }
    // These counts confirm that full reached each capacity: 100 contacts, 32 members in scan group
    // 64, 64 members in receive group 100, 16 tones in signal 16 and 500 characters in message 16.
    QCOMPARE(area.contacts.count, 100);
    QCOMPARE(area.scanChannel.entries[63].count, 32);
    QCOMPARE(area.receivGroups.entries[99].count, 64);
    QCOMPARE(area.analogSignal.entries[15].count, 16);
    QCOMPARE(area.textMessages.messages[15].size(), 500);
    RadioConfig decoded;
    // Block 15 is never encoded, so its area is copied over to keep the final comparison about the
    // encoded blocks alone.
    decoded.clientCoefficientPower = area.clientCoefficientPower;
    // All blocks decode into the same record, so the final equality holds only if each decode
    // leaves the other areas as they are.
    for (int block = 0; block < RadioConfig::kBlockCount; ++block) {
        if (!kGenerators[block])
            continue;
        QByteArray bytes;
        QCOMPARE(int(area.encodeBlock(block, ListVersionBlocks::programVersionOf(block), bytes)), int(CodecOk));
        QCOMPARE(int(decoded.decodeBlock(block, bytes)), int(CodecOk));
    }
    QVERIFY(decoded == area);
}

QTEST_GUILESS_MAIN(TestCodecProperties)
#include "tst_codec_properties.moc"
