/*
 * Golden-byte tests for the block codecs and their byte helpers. buildFixtures pairs hand-written
 * bytes for each block and version with an expect function that sets the same values on a
 * RadioConfig. The fixture tests decode those bytes and compare whole records, and encode the
 * expected record back to the same bytes. They also check that a length one byte off, or an
 * unknown version, fails and leaves busyRecord untouched. Two data-driven tables probe decoder
 * edge cases through one test body; the remaining tests cover sign-magnitude bytes, IPv6 text,
 * packed digits, name cutting, encoder limits, button codes and ByteReader and ByteWriter at each
 * width.
 */
#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "core/areas/CodecResult.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/ButtonFunctionCode.h"

#include <QtTest>

#include <functional>

using ConfigCheck = std::function<bool(const RadioConfig &)>;
using ConfigSpoil = std::function<void(RadioConfig &)>;
// Registered so that check and spoil functions can travel in QTest data columns.
Q_DECLARE_METATYPE(ConfigCheck)
Q_DECLARE_METATYPE(ConfigSpoil)

namespace {

QByteArray hex(const char *text)
{
    // Blanks are removed first, so fixtures can group bytes by field.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 16-byte name field: Windows-1251 bytes padded with NUL.
QByteArray name16(const QByteArray &cp1251)
{
    // Callers pass at most 16 bytes; the rest of the field is NUL.
    return cp1251 + QByteArray(16 - cp1251.size(), '\0');
}

QByteArray padded(const QByteArray &text, int width)
{
    // Right-pads with spaces, as the 32-byte software version field needs.
    return text + QByteArray(width - text.size(), ' ');
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray le16(quint32 v)
{
    // Little-endian, low byte first: 0x0456 gives 56 04.
    return bytesOf({int(v & 0xFF), int(v >> 8 & 0xFF)});
}

QByteArray le24(quint32 v)
{
    // Keeps only the low 24 bits, so a negative value wraps: -1000 becomes 18 FC FF.
    return bytesOf({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF)});
}

// Names as the decoders leave them: 16 characters with their NUL padding (the clean-up trims).
QString rawName(const QString &name)
{
    return name + QString(16 - name.size(), QChar(0));
}

// One golden case. block and version select the codec, bytes are the exact block, and expect
// writes the decoded values into a default RadioConfig. exactLength says one trailing extra byte
// must be refused, and hasEncoder is false only for block 15.
struct Fixture {
    QByteArray label;
    int block;
    quint16 version;
    QByteArray bytes;
    std::function<void(RadioConfig &)> expect;
    bool exactLength;
    bool hasEncoder;
};

quint16 newestVersion(int block)
{
    // The newest version the codec knows for the block.
    return ListVersionBlocks::programVersionOf(block);
}

// ---- block 0 -------------------------------------------------------------------------------
QByteArray hardwareBytes(quint16 version)
{
    // Layout: version, three 16-bit model codes, month and year as ASCII "0723", a 12-character
    // serial and a 32-character software version. The date therefore sits at offset 8 and the
    // serial at 12.
    QByteArray b = le16(version) + hex("0111 0222 0333") + "0723" + "SN0123456789"
        + padded("FW 1.2.3 " + hex("D0") + "-520", 32) + hex("0A 80 FE 5A");
    // Offset 60 is the band byte. Version 3 writes 0xDD and earlier versions 0x01, and both mean
    // band 1.
    b += version == 3 ? hex("DD") : hex("01");
    // At offsets 61 and 62: 0x25 is -5 in sign-magnitude (sign bit 0x20, magnitude 5), and 0x0C is
    // 12.
    if (version >= 1)
        b += hex("25 0C");
    if (version >= 2) {
        // Eleven pairs of 24-bit values. Pair k carries 0x010203 * (k + 1) and -(k + 1) * 1000, so
        // pair 0 is 03 02 01 18 FC FF.
        for (int k = 0; k < 11; ++k)
            b += le24(quint32(0x010203 * (k + 1))) + le24(quint32(-(k + 1) * 1000));
    }
    return b;
}

void expectHardware(RadioConfig &c, quint16 version)
{
    HardwareInfoArea &h = c.hardwareInfo;
    h.modelCode = {{0x1101, 0x2202, 0x3303}};
    h.month = 7;
    h.year = 23;
    h.serialNumber = QStringLiteral("SN0123456789");
    // leftJustified pads to 32 because the decoder keeps the field's trailing blanks. The D0 byte
    // in the fixture decodes to the Cyrillic letter here.
    h.softwareVersion = QStringLiteral("FW 1.2.3 Р-520").leftJustified(32);
    h.powerCoefficients = {{0x0A, 0x80, 0xFE}};
    h.factoryByte = 0x5A;
    h.band = 1;
    if (version >= 1) {
        h.signedValue1 = -5;
        h.signedValue2 = 12;
    }
    if (version >= 2) {
        for (int k = 0; k < 11; ++k) {
            h.calibration1[k] = 0x010203 * (k + 1);
            h.calibration2[k] = -(k + 1) * 1000;
        }
    }
}

// ---- block 1 -------------------------------------------------------------------------------
quint16 buttonCode(int k)
{
    // High byte k % 7 and low byte k + 0x10, so k = 9 gives 0x0219, written as 19 02.
    return quint16((k % 7) << 8 | (k + 0x10));
}

QByteArray generalBytes(quint16 version)
{
    // 56 34 12 is the 24-bit dmrId 0x123456, followed by the two poll times; the 28 button codes
    // start at offset 7.
    QByteArray b = le16(version) + hex("563412 07 09");
    for (int k = 0; k < 28; ++k)
        b += le16(buttonCode(k));
    // Offsets 63 to 68 hold long press, the two mic gains, squelch, uneditedByte at 67 and
    // recorder. That makes 69 bytes in version 0, and each later version adds one.
    b += hex("96 05 0B A0 06 02");
    if (version >= 1)
        b += hex("03");
    if (version >= 2)
        b += hex("04");
    return b;
}

void expectGeneral(RadioConfig &c, quint16 version)
{
    GeneralParametrArea &g = c.generalParametr;
    g.dmrId = 0x123456;
    g.gpsPollTime = 7;
    g.accelPollTime = 9;
    for (int k = 0; k < 28; ++k)
        g.buttonCodes[k] = buttonCode(k);
    g.longPressTime = 0x96;
    g.micGain = 5;
    g.headsetMicGain = 11;
    g.squelchThreshold = 0xA0;
    g.uneditedByte = 6;
    g.recorder = 2;
    g.dmrAttenuator = version >= 1 ? 3 : 0;
    g.agc = version >= 2 ? 4 : 0;
}

// ---- block 4 -------------------------------------------------------------------------------
QByteArray digitalBytes(quint16 version)
{
    QByteArray b = le16(version) + hex("02");
    // Entry: 16-byte name, regim, then one byte with slot in bit 0 and colour in the bits above
    // (0x1B is slot 1, colour 13). Then come receive and transmit channel, power, rssi, receive
    // group, call kind and index, gps and acs. Versions 1 and 2 each append one byte.
    b += name16("Alpha") + hex("03 1B B80B 5604 02 04 06 01 07 01 00");
    if (version >= 1)
        b += hex("08");
    if (version >= 2)
        b += hex("09");
    // Windows-1251 bytes that decode to the Cyrillic name in expectDigital.
    b += name16(hex("CA E0 ED E0 EB")) + hex("05 04 0100 A11A 01 00 FF 01 FF 00 01");
    if (version >= 1)
        b += hex("00");
    if (version >= 2)
        b += hex("0A");
    return b;
}

void expectDigital(RadioConfig &c, quint16 version)
{
    DigitalChannelArea &d = c.digitalChannel;
    d.count = 2;
    DigitalChannelArea::Entry &a = d.entries[0];
    a.name = rawName(QStringLiteral("Alpha"));
    a.regim = 3;
    a.slot = 1;
    a.colour = 13;
    a.channelReceiv = 3000;
    a.channelTransmit = 0x0456;
    a.power = 2;
    a.rssi = 4;
    a.receivGroup = 6;
    a.callAbonnentKind = 1;
    a.callAbonnentIndex = 7;
    a.gps = 1;
    a.acs = 0;
    if (version >= 1)
        a.sendInfo = 8;
    if (version >= 2)
        a.timeSendInfoAbonnent = 9;
    DigitalChannelArea::Entry &e = d.entries[1];
    e.name = rawName(QStringLiteral("Канал"));
    e.regim = 5;
    e.slot = 0;
    e.colour = 2;
    e.channelReceiv = 1;
    e.channelTransmit = 0x1AA1;
    e.power = 1;
    e.rssi = 0;
    e.receivGroup = 255;
    e.callAbonnentKind = 1;
    e.callAbonnentIndex = 255;
    e.gps = 0;
    e.acs = 1;
    if (version >= 1)
        e.sendInfo = 0;
    if (version >= 2)
        e.timeSendInfoAbonnent = 10;
}

// ---- block 5 -------------------------------------------------------------------------------
QByteArray analogBytes(quint16 version)
{
    QByteArray b = le16(version) + hex("02") + name16("Analog 1") + hex("3412 7856 01");
    // Version 0 has three zero bytes before the two calling signals. From version 1 a single
    // freqStep byte stands there, version 2 adds corrVoice after the signals, and the receive and
    // transmit tone fields follow.
    if (version == 0)
        b += hex("000000 05 06");
    else
        b += hex("01 05 06") + (version >= 2 ? hex("00") : QByteArray()) + hex("02 D204 5301 01 03 E803 A500 00");
    b += name16("Analog 2") + hex("2301 6745 04");
    if (version == 0)
        return b + hex("000000 08 09");
    return b + hex("01 08 09") + (version >= 2 ? hex("01") : QByteArray()) + hex("00 0A00 0B00 00 01 0C00 0D00 00");
}

void expectAnalog(RadioConfig &c, quint16 version)
{
    AnalogChannelArea &a = c.analogChannel;
    a.count = 2;
    AnalogChannelArea::Entry &f = a.entries[1];
    f.name = rawName(QStringLiteral("Analog 2"));
    f.channelReceiv = 0x0123;
    f.channelTransmit = 0x4567;
    f.power = 4;
    f.signalCalling1 = 8;
    f.signalCalling2 = 9;
    if (version >= 1) {
        f.freqStep = 1;
        f.corrVoice = version >= 2 ? 1 : 0;
        f.receivTpl = 10;
        f.receivDcs = 11;
        f.transmitSubton = 1;
        f.transmitTpl = 12;
        f.transmitDcs = 13;
    }
    AnalogChannelArea::Entry &e = a.entries[0];
    e.name = rawName(QStringLiteral("Analog 1"));
    e.channelReceiv = 0x1234;
    e.channelTransmit = 0x5678;
    e.power = 1;
    e.signalCalling1 = 5;
    e.signalCalling2 = 6;
    if (version == 0)
        return;
    e.freqStep = 1;
    e.corrVoice = 0;
    e.receivCanon = 2;
    e.receivTpl = 0x04D2;
    e.receivDcs = 0x0153;
    e.receivInvDcs = 1;
    e.transmitSubton = 3;
    e.transmitTpl = 0x03E8;
    e.transmitDcs = 0x00A5;
    e.transmitInvDcs = 0;
}

// ---- block 6 -------------------------------------------------------------------------------
QByteArray contactBytes(quint16 version)
{
    // Version 0 holds two contacts and version 1 three; each is a 16-byte name, a type byte and a
    // 24-bit id.
    QByteArray b = le16(version) + (version == 0 ? hex("02") : hex("03"));
    b += name16("Group") + hex("00 0C0B0A");
    b += name16(hex("C8 E2 E0 ED")) + hex("01 563412");
    if (version >= 1)
        b += name16("All") + hex("02 FFFFFF");
    return b;
}

void expectContacts(RadioConfig &c, quint16 version)
{
    ContactsArea &a = c.contacts;
    a.count = version == 0 ? 2 : 3;
    a.entries[0].name = rawName(QStringLiteral("Group"));
    a.entries[0].type = 0;
    a.entries[0].dmrId = 0x0A0B0C;
    a.entries[1].name = rawName(QStringLiteral("Иван"));
    a.entries[1].type = 1;
    a.entries[1].dmrId = 0x123456;
    if (version >= 1) {
        a.entries[2].name = rawName(QStringLiteral("All"));
        a.entries[2].type = 2;
        a.entries[2].dmrId = 0xFFFFFF;
    }
}

QByteArray tier3Bytes()
{
    // Byte 2 is the record count c. The one record is 55 bytes, so the block is 58 bytes with
    // textCoding last, at offset 57.
    QByteArray b = hex("0000 01 03 3412 05 02 07");
    for (int k = 0; k < 14; ++k)
        b += le16(quint16(0x0400 + k * 3));
    // The nine single-byte timers, then TV_Item and TD_Item.
    b += hex("14 15 16 17 18 19 1A 1B 1C 3C 3B");
    // T_EMERG_TIMER, T_PACKET_TIMER, T_MS_MS_TIMER, T_MS_LINE_TIMER, T_DENREG and textCoding, in
    // wire order.
    b += hex("2100 0E 3D00 3E00 0701 01");
    return b;
}

void expectTier3(RadioConfig &c)
{
    Tier3Area &t = c.tier3;
    t.networkSize = 3;
    t.networkNumber = 0x1234;
    t.dmrla = 5;
    t.category = 2;
    t.receiveGroup = 7;
    for (int k = 0; k < 14; ++k)
        t.buttonCodes[k] = quint16(0x0400 + k * 3);
    t.TV_Inactive = 0x14;
    t.TD_Inactive = 0x15;
    t.Trand_TC = 0x16;
    t.T_dereg = 0x17;
    t.TNP_Timer = 0x18;
    t.TP_Timer = 0x19;
    t.T_Pending = 0x1A;
    t.T_AnswerCall = 0x1B;
    t.T_Nosig = 0x1C;
    t.TV_Item = 0x3C;
    t.TD_Item = 0x3B;
    t.T_EMERG_TIMER = 0x21;
    t.T_PACKET_TIMER = 14;
    t.T_MS_MS_TIMER = 0x3D;
    t.T_MS_LINE_TIMER = 0x3E;
    t.T_DENREG = 0x0107;
    t.textCoding = 1;
}

std::vector<Fixture> buildFixtures()
{
    std::vector<Fixture> f;
    for (quint16 v = 0; v <= 3; ++v) {
        f.push_back({"hardware v" + QByteArray::number(v), 0, v, hardwareBytes(v),
                     [v](RadioConfig &c) { expectHardware(c, v); }, true, true});
    }
    for (quint16 v = 0; v <= 2; ++v)
        f.push_back({"general v" + QByteArray::number(v), 1, v, generalBytes(v),
                     [v](RadioConfig &c) { expectGeneral(c, v); }, true, true});
    // Count 6, then pairs of event index and value. Each listed event reads as {value, 1}, event 5
    // and event 31 included.
    f.push_back({"sound events", 2, 0, hex("0000 06 0001 0102 0203 0304 0505 1F06"),
                 [](RadioConfig &c) {
                     // Events above 3 that are not listed come back as {0, 0}, so the expectation
                     // clears the array before setting the six listed ones.
                     c.soundEvent.events.fill({});
                     for (int i = 0; i < 4; ++i)
                         c.soundEvent.events[i] = {quint8(i + 1), 1};
                     c.soundEvent.events[5] = {5, 1};
                     c.soundEvent.events[31] = {6, 1};
                 },
                 true, true});
    {
        // Flag 01, then 16 triples of position number, typePosition and indexList. This 51-byte
        // layout accepts trailing bytes, hence exactLength is false.
        QByteArray b = hex("0000 01");
        for (int k = 0; k < 16; ++k)
            b += bytesOf({k, "\x00\x02\x03\x04\x05"[k % 5], 0x10 + k});
        f.push_back({"positions", 3, 0, b,
                     [](RadioConfig &c) {
                         for (int k = 0; k < 16; ++k)
                             c.position.entries[k] = {quint8("\x00\x02\x03\x04\x05"[k % 5]), quint8(0x10 + k), 0};
                     },
                     false, true});
    }
    for (quint16 v = 0; v <= 2; ++v)
        f.push_back({"digital channels v" + QByteArray::number(v), 4, v, digitalBytes(v),
                     [v](RadioConfig &c) { expectDigital(c, v); }, true, true});
    for (quint16 v = 0; v <= 2; ++v)
        f.push_back({"analog channels v" + QByteArray::number(v), 5, v, analogBytes(v),
                     [v](RadioConfig &c) { expectAnalog(c, v); }, true, true});
    for (quint16 v = 0; v <= 1; ++v)
        f.push_back({"contacts v" + QByteArray::number(v), 6, v, contactBytes(v),
                     [v](RadioConfig &c) { expectContacts(c, v); }, true, true});
    // Count 3, then a member count and the member bytes for each group; the middle group is empty.
    f.push_back({"receive groups", 7, 0, hex("0000 03 02 0307 00 01 2A"),
                 [](RadioConfig &c) {
                     c.receivGroups.count = 3;
                     c.receivGroups.entries[0].count = 2;
                     c.receivGroups.entries[0].contacts[0] = 3;
                     c.receivGroups.entries[0].contacts[1] = 7;
                     c.receivGroups.entries[2].count = 1;
                     c.receivGroups.entries[2].contacts[0] = 0x2A;
                 },
                 false, true});
    // For each group: kind, member count and channel bytes.
    f.push_back({"scan groups", 8, 0, hex("0000 02 00 02 0401 01 03 050607"),
                 [](RadioConfig &c) {
                     ScanChannelArea &s = c.scanChannel;
                     s.count = 2;
                     s.entries[0].count = 2;
                     s.entries[0].channels[0] = 4;
                     s.entries[0].channels[1] = 1;
                     s.entries[1].type = 1;
                     s.entries[1].count = 3;
                     s.entries[1].channels[0] = 5;
                     s.entries[1].channels[1] = 6;
                     s.entries[1].channels[2] = 7;
                 },
                 false, true});
    // Group count 1, then volume 12, alarmType 0, repeatPeriod 180 (B4 00) and blockingTime 17.
    // One record of kind 0 with its five bytes follows.
    f.push_back({"man-down", 9, 0, hex("0000 01 0C 00 B400 11 01 00 0201070409"),
                 [](RadioConfig &c) {
                     c.manDown.volume = 12;
                     c.manDown.repeatPeriod = 180;
                     c.manDown.blockingTime = 17;
                     c.manDown.alarmParameters[0] = {2, 1, 7, 4, 9};
                 },
                 false, true});
    // Count 3. Each entry is a type and a tone count, then a frequency word and a duration word
    // per tone. Type 2 with duration 2 keeps its code, type 0xFF is manual with two tones, and a
    // fixed tone of duration 0xFFFF reads as duration code 4.
    f.push_back({"call signals", 10, 0, hex("0000 03 02 01 3408 0200 FF 02 E803 2C01 B80B FFFF 03 01 7805 FFFF"),
                 [](RadioConfig &c) {
                     AnalogSignalArea &s = c.analogSignal;
                     s.count = 3;
                     s.entries[0].type = 2;
                     s.entries[0].duration = 2;
                     s.entries[0].count = 1;
                     s.entries[0].tones[0] = {2100, 2};
                     s.entries[1].type = 0xFF;
                     s.entries[1].count = 2;
                     s.entries[1].tones[0] = {1000, 300};
                     s.entries[1].tones[1] = {3000, 0xFFFF};
                     s.entries[2].type = 3;
                     s.entries[2].duration = 4;
                     s.entries[2].count = 1;
                     s.entries[2].tones[0] = {1400, 0xFFFF};
                 },
                 false, true});
    f.push_back({"tier3", 11, 0, tier3Bytes(), [](RadioConfig &c) { expectTier3(c); }, true, true});
    // Each entry is a name, wire type, address length and address. Types 0 and 3 store decimal
    // digits two per byte, with the digit count as length. Wire type 4 with 4 bytes is IPv4, and
    // wire type 4 with 16 bytes decodes as type 5.
    f.push_back({"tier3 contacts", 12, 0,
                 hex("0000 04") + name16("Pabx") + hex("00 03 1230") + name16("Ip4") + hex("04 04 C0A8010A")
                     + name16("Ip6") + hex("04 10 20010DB8000000000000000000000001") + name16("Dispatcher")
                     + hex("03 04 9876"),
                 [](RadioConfig &c) {
                     ExtendetContactsArea &x = c.extendetContacts;
                     x.count = 4;
                     x.entries[0] = {rawName(QStringLiteral("Pabx")), 0, QStringLiteral("123")};
                     x.entries[1] = {rawName(QStringLiteral("Ip4")), 4, QStringLiteral("192.168.1.10")};
                     x.entries[2] = {rawName(QStringLiteral("Ip6")), 5, QStringLiteral("2001:db8:0:0:0:0:0:1")};
                     x.entries[3] = {rawName(QStringLiteral("Dispatcher")), 3, QStringLiteral("9876")};
                 },
                 false, true});
    // Each message is a 16-bit unit count followed by UTF-16LE units; the third message is empty.
    f.push_back({"text messages", 13, 0, hex("0000 03 0200 4800 6900 0600 1F04 4004 3804 3204 3504 4204 0000"),
                 [](RadioConfig &c) {
                     c.textMessages.count = 3;
                     c.textMessages.messages[0] = QStringLiteral("Hi");
                     c.textMessages.messages[1] = QStringLiteral("Привет");
                 },
                 false, true});
    // Count 2 and four bytes per action; the fifth member stays 0.
    f.push_back({"one-touch actions", 14, 0, hex("0000 02 02010503 000007FF"),
                 [](RadioConfig &c) {
                     c.fastClickAction.count = 2;
                     c.fastClickAction.entries[0] = {2, 1, 5, 3, 0};
                     c.fastClickAction.entries[1] = {0, 0, 7, 0xFF, 0};
                 },
                 true, true});
    // Never encoded, so hasEncoder is false. Version 1 carries two coefficient bytes, and the
    // third coefficient decodes as 255.
    f.push_back({"client coefficients v0", 15, 0, hex("0000 00 0B 81 FD"),
                 [](RadioConfig &c) { c.clientCoefficientPower.coefficients = {{0x0B, 0x81, 0xFD}}; }, true, false});
    f.push_back({"client coefficients v1", 15, 1, hex("0100 00 0C 82"),
                 [](RadioConfig &c) { c.clientCoefficientPower.coefficients = {{0x0C, 0x82, 255}}; }, true, false});
    // Version 0 stops after the GPS port. Version 1 adds the registration and GPS fields, two
    // six-byte times and two four-byte intervals.
    f.push_back({"data network v0", 16, 0, hex("0000 0D 563412 75"),
                 [](RadioConfig &c) {
                     c.configNet.subnet = 13;
                     c.configNet.registrationId = 0x123456;
                     c.configNet.gpsPortId = 0x75;
                 },
                 true, true});
    f.push_back({"data network v1", 16, 1,
                 hex("0100 0D 563412 75 0F 3D00 1F00 03 E803 0A141E0F0619 0B151F10071A 01020304 05060708"),
                 [](RadioConfig &c) {
                     ConfigNetArea &n = c.configNet;
                     n.subnet = 13;
                     n.registrationId = 0x123456;
                     n.gpsPortId = 0x75;
                     n.firstRegistrationWait = 15;
                     n.registrationAttempts = 61;
                     n.registrationReplyWait = 31;
                     n.gpsCriterion = 3;
                     n.distance = 1000;
                     n.startTime = {{10, 20, 30, 15, 6, 25}};
                     n.endTime = {{11, 21, 31, 16, 7, 26}};
                     n.sendInterval = {{1, 2, 3, 4}};
                     n.maxSendInterval = {{5, 6, 7, 8}};
                 },
                 true, true});
    return f;
}

const std::vector<Fixture> &fixtures()
{
    // Built once on first use, so the data functions and the tests, which look rows up by index,
    // see the same vector.
    static const std::vector<Fixture> all = buildFixtures();
    return all;
}

RadioConfig expected(const Fixture &f)
{
    // Starts from a default record, so equality also proves the decoder touched no other area.
    RadioConfig c;
    f.expect(c);
    return c;
}

// Overwrites the first two bytes of a copy with the version, little-endian; callers pass at least
// two bytes.
QByteArray withVersion(QByteArray bytes, quint16 version)
{
    bytes[0] = char(version & 0xFF);
    bytes[1] = char(version >> 8);
    return bytes;
}

// A record that differs from the defaults everywhere a decoder writes, to see that a failed
// decode touches nothing.
RadioConfig busyRecord()
{
    RadioConfig c;
    // The fixtures of one block run in order, so the last version's values are the ones that stay.
    for (const Fixture &f : fixtures())
        f.expect(c);
    return c;
}

} // namespace

class TestCodecs : public QObject
{
    Q_OBJECT

private slots:
    void fixtureDecodesToItsArea_data();
    void fixtureDecodesToItsArea();
    void areaEncodesToFixtureBytes_data();
    void areaEncodesToFixtureBytes();
    // Runs over the same rows as the decode test.
    void lengthOffByOneFailsAndKeepsArea_data() { fixtureDecodesToItsArea_data(); }
    void lengthOffByOneFailsAndKeepsArea();
    void unknownVersionFailsBeforeLengthCheck_data() { fixtureDecodesToItsArea_data(); }
    void unknownVersionFailsBeforeLengthCheck();
    void blockShorterThanVersionFails();

    void listBlockEdgeCases_data();
    void listBlockEdgeCases();
    void parameterBlockEdgeCases_data();
    void parameterBlockEdgeCases();

    void signedValueIsSignMagnitude();
    void ip6AddressTextIsParsed_data();
    void ip6AddressTextIsParsed();
    void ip6TextThatIsNoAddressFails();
    void pstnDigitsPackIntoNibbles();
    void hardwareDateIsAlwaysTwoDigits();
    void nameIsCutAndUnencodableBecomesQuestionMark();
    void encoderRefusesWhatDecoderCannotTakeBack_data();
    void encoderRefusesWhatDecoderCannotTakeBack();
    void buttonCodeHelpers();
    void readerFailsPastTheEnd();
    void writerAndReaderAgreeOnEveryWidth();
};

void TestCodecs::fixtureDecodesToItsArea_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(fixtures().size()); ++i)
        QTest::newRow(fixtures()[i].label.constData()) << i;
}

void TestCodecs::areaEncodesToFixtureBytes_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(fixtures().size()); ++i) {
        // hasEncoder is false only for the client coefficient rows.
        if (fixtures()[i].hasEncoder) // block 15 is never encoded
            QTest::newRow(fixtures()[i].label.constData()) << i;
    }
}

void TestCodecs::fixtureDecodesToItsArea()
{
    QFETCH(int, index);
    const Fixture &f = fixtures()[index];
    RadioConfig c;
    QCOMPARE(int(c.decodeBlock(f.block, f.bytes)), int(CodecOk));
    QVERIFY(c == expected(f));
}

void TestCodecs::areaEncodesToFixtureBytes()
{
    QFETCH(int, index);
    const Fixture &f = fixtures()[index];
    QByteArray out;
    QCOMPARE(int(expected(f).encodeBlock(f.block, f.version, out)), int(CodecOk));
    // Compared as spaced hex so that a failure shows which byte differs.
    QCOMPARE(out.toHex(' '), f.bytes.toHex(' '));
}

// Uses busyRecord as the starting point, so any write a decoder makes before failing shows up as a
// difference.
void TestCodecs::lengthOffByOneFailsAndKeepsArea()
{
    QFETCH(int, index);
    const Fixture &f = fixtures()[index];
    const RadioConfig before = busyRecord();
    RadioConfig c = before;
    // One byte short must be refused with the record left as it was, so each decoder must check
    // the length before writing anything.
    QCOMPARE(int(c.decodeBlock(f.block, f.bytes.left(f.bytes.size() - 1))), int(CodecBadLength));
    QVERIFY(c == before);
    // For blocks with an exact length, one extra byte is refused too.
    if (f.exactLength) {
        QCOMPARE(int(c.decodeBlock(f.block, f.bytes + '\0')), int(CodecBadLength));
        QVERIFY(c == before);
    } else {
        // Bytes after the last entry are allowed here.
        RadioConfig fresh;
        // Decoded into a fresh record, since expected(f) holds defaults everywhere else.
        QCOMPARE(int(fresh.decodeBlock(f.block, f.bytes + '\0')), int(CodecOk));
        QVERIFY(fresh == expected(f));
    }
}

void TestCodecs::unknownVersionFailsBeforeLengthCheck()
{
    QFETCH(int, index);
    const Fixture &f = fixtures()[index];
    const RadioConfig before = busyRecord();
    // The version just past the newest and the largest version must both be refused.
    for (quint16 version : {quint16(newestVersion(f.block) + 1), quint16(0xFFFF)}) {
        RadioConfig c = before;
        // Full bytes, only the version bytes and seven extra bytes all give CodecUnknownVersion,
        // so the version is checked before any length.
        QCOMPARE(int(c.decodeBlock(f.block, withVersion(f.bytes, version))), int(CodecUnknownVersion));
        QCOMPARE(int(c.decodeBlock(f.block, withVersion(f.bytes.left(2), version))), int(CodecUnknownVersion));
        QCOMPARE(int(c.decodeBlock(f.block, withVersion(f.bytes + QByteArray(7, 'x'), version))),
                 int(CodecUnknownVersion));
        QVERIFY(c == before);
        if (f.hasEncoder) {
            QByteArray out;
            // Encoding with an unknown version is refused as well.
            QCOMPARE(int(c.encodeBlock(f.block, version, out)), int(CodecUnknownVersion));
        }
    }
}

void TestCodecs::blockShorterThanVersionFails()
{
    RadioConfig c;
    for (int block = 0; block < RadioConfig::kBlockCount; ++block) {
        // Every block, 15 included, needs two bytes for its version, so empty and one-byte input
        // fail on length.
        QCOMPARE(int(c.decodeBlock(block, QByteArray())), int(CodecBadLength));
        QCOMPARE(int(c.decodeBlock(block, hex("00"))), int(CodecBadLength));
    }
}

// Each row holds a block number, bytes, the expected result and a check. The check runs only on
// CodecOk, so rows expecting failure pass an empty check.
void TestCodecs::listBlockEdgeCases_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<ConfigCheck>("check");

    using Check = ConfigCheck;
    // A version 1 digital entry: a 16-byte name plus 14 bytes.
    const QByteArray digitalEntryV1 = name16("A") + QByteArray(14, '\x01');
    // 3 + 2 * 30 = 63 bytes fits two entries exactly.
    QTest::newRow("digital v1, 2 entries, 63 bytes")
        << 4 << hex("0100 02") + digitalEntryV1 + digitalEntryV1 << 0
        << Check([](const RadioConfig &c) { return c.digitalChannel.count == 2; });
    // One trailing byte makes the digital block fail.
    QTest::newRow("digital v1, 2 entries, 64 bytes")
        << 4 << hex("0100 02") + digitalEntryV1 + digitalEntryV1 + hex("00") << 4 << Check();
    // Unlike sound events, a digital block of only its version decodes as an empty table.
    QTest::newRow("version-only digital block is an empty table")
        << 4 << hex("0200") << 0 << Check([](const RadioConfig &c) { return c.digitalChannel.count == 0; });
    // At version 0, gps reads 05 as 1 and acs reads 80 as 1. sendInfo and timeSendInfoAbonnent
    // have no byte here, and the check expects 1 in both.
    QTest::newRow("digital flags read as 0 or 1")
        << 4 << hex("0000 01") + name16("A") + hex("00 00 0100 0100 00 00 FF 00 FF 05 80") << 0
        << Check([](const RadioConfig &c) {
               const DigitalChannelArea::Entry &e = c.digitalChannel.entries[0];
               return e.gps == 1 && e.acs == 1 && e.sendInfo == 1 && e.timeSendInfoAbonnent == 1;
           });
    // A type beyond those the version knows reads as 0.
    QTest::newRow("contact v0 of type 2 reads as group")
        << 6 << hex("0000 01") + name16("Bob") + hex("02 010000") << 0
        << Check([](const RadioConfig &c) {
               return c.contacts.entries[0].type == 0;
           });
    QTest::newRow("contact v1 of type 3 reads as group")
        << 6 << hex("0100 01") + name16("Bob") + hex("03 010000") << 0
        << Check([](const RadioConfig &c) { return c.contacts.entries[0].type == 0; });
    {
        QByteArray b = hex("0000 01");
        for (int k = 0; k < 16; ++k)
            b += k == 2 ? hex("14 03 09") : bytesOf({k, 2, k + 1});
        QTest::newRow("position number 20 leaves position 2 off")
            << 3 << b << 0 << Check([](const RadioConfig &c) {
                   if (c.position.entries[2] != PositionArea::Entry{})
                       return false;
                   for (int k = 3; k < 16; ++k) {
                       if (c.position.entries[k].typePosition != 2 || c.position.entries[k].indexList != k + 1)
                           return false;
                   }
                   return true;
               });
        // replace changes b in place after the earlier row took its copy. A flag byte of 0 means
        // no entries are read.
        QTest::newRow("positions flag 0 reads no entries")
            << 3 << b.replace(2, 1, hex("00")) << 0
            << Check([](const RadioConfig &c) { return c.position == PositionArea{}; });
    }
    // 50 bytes, one short of the 51 this layout needs.
    QTest::newRow("positions shorter than 51 bytes") << 3 << hex("0000 01") + QByteArray(47, '\0') << 4 << Check();
    // A fixed type takes its own frequency, 2100 Hz for type 2, whatever the wire says. A duration
    // above 3 becomes code 4 with tone duration 0xFFFF.
    QTest::newRow("fixed signal type 2 takes 2100 Hz; duration 7 is actual")
        << 10 << hex("0000 01 02 01 E803 0700") << 0 << Check([](const RadioConfig &c) {
               const AnalogSignalArea::Entry &e = c.analogSignal.entries[0];
               return e.type == 2 && e.count == 1 && e.tones[0].frequency == 2100 && e.duration == 4
                   && e.tones[0].duration == 0xFFFF;
           });
    // A fixed entry with no tones still gets one tone: type 1 gives 700 Hz at actual duration, and
    // type 3 gets code 4.
    QTest::newRow("fixed signal without tones is actual duration")
        << 10 << hex("0000 02 01 00 03 00") << 0 << Check([](const RadioConfig &c) {
               const AnalogSignalArea::Entry &a = c.analogSignal.entries[0];
               const AnalogSignalArea::Entry &b = c.analogSignal.entries[1];
               return c.analogSignal.count == 2 && a.type == 1 && a.count == 1 && a.tones[0].frequency == 700
                   && a.duration == 4 && a.tones[0].duration == 0xFFFF && b.type == 3 && b.duration == 4;
           });
    // Type 07 reads as manual 0xFF. Durations 15, 12345 and 30000 become 100, 12340 and 20000,
    // frequency 10000 becomes 3900, and 0xFFFF stays.
    QTest::newRow("manual tones are capped and rounded")
        << 10 << hex("0000 01 07 04 1027 0F00 1027 3930 1027 3075 8813 FFFF") << 0
        << Check([](const RadioConfig &c) {
               const AnalogSignalArea::Entry &e = c.analogSignal.entries[0];
               return e.type == 0xFF && e.count == 4 && e.tones[0].duration == 100 && e.tones[1].duration == 12340
                   && e.tones[2].duration == 20000 && e.tones[3].frequency == 3900
                   && e.tones[3].duration == 0xFFFF && e.tones[0].frequency == 3900;
           });
    // 0x11 is 17 signals, one over the limit, and is refused even with enough bytes.
    QTest::newRow("signal count above 16") << 10 << hex("0000 11") + QByteArray(40, '\0') << 4 << Check();
    QTest::newRow("signal with 17 tones") << 10 << hex("0000 01 FF 11") + QByteArray(68, '\0') << 4 << Check();
    // The second entry lacks its two header bytes.
    QTest::newRow("signal header missing") << 10 << hex("0000 02 FF 00") << 4 << Check();
    // 101 groups are refused here, whereas the row below cuts 101 contacts to 100.
    QTest::newRow("receive group count above 100") << 7 << hex("0000 65") + QByteArray(101, '\0') << 4 << Check();
    QTest::newRow("receive group of 65 members") << 7 << hex("0000 01 41") + QByteArray(65, '\0') << 4 << Check();
    // The first group's member count is missing.
    QTest::newRow("receive groups: count 1 in 3 bytes") << 7 << hex("0000 01") << 4 << Check();
    QTest::newRow("scan group count above 64") << 8 << hex("0000 41") + QByteArray(130, '\0') << 4 << Check();
    QTest::newRow("scan group of 33 members") << 8 << hex("0000 01 00 21") + QByteArray(33, '\0') << 4 << Check();
    // Kind 7 is unknown: its members are skipped and entry 0 stays empty, while the count still
    // says 2.
    QTest::newRow("scan group of unknown kind keeps its place empty")
        << 8 << hex("0000 02 07 02 0102 01 01 09") << 0 << Check([](const RadioConfig &c) {
               const ScanChannelArea &s = c.scanChannel;
               return s.count == 2 && s.entries[0] == ScanChannelArea::Entry{} && s.entries[1].type == 1
                   && s.entries[1].count == 1 && s.entries[1].channels[0] == 9;
           });
    QTest::newRow("tier3 contact ip6")
        << 12 << hex("0000 01") + name16("x") + hex("04 10 20010DB8000000000000000000000001") << 0
        << Check([](const RadioConfig &c) {
               return c.extendetContacts.entries[0].type == 5
                   && c.extendetContacts.entries[0].address == QLatin1String("2001:db8:0:0:0:0:0:1");
           });
    // Only 4 or 16 address bytes appear in the accepted rows; 5 fails.
    QTest::newRow("tier3 contact type 4 with 5 address bytes")
        << 12 << hex("0000 01") + name16("x") + hex("04 05 0102030405") << 4 << Check();
    // Type 5 is refused on the wire; IPv6 travels as wire type 4.
    QTest::newRow("tier3 contact type 5 on the wire") << 12 << hex("0000 01") + name16("x") + hex("05 00") << 4
                                                      << Check();
    // 45 digits is over the limit even though the 23 bytes they need are present.
    QTest::newRow("tier3 contact of 45 digits") << 12 << hex("0000 01") + name16("x") + hex("00 2D") + QByteArray(23, '\0')
                                                << 4 << Check();
    // 17 bytes cannot hold the 16-byte name and the two bytes after it.
    QTest::newRow("tier3 contacts: count 1 in 20 bytes") << 12 << hex("0000 01") + QByteArray(17, '\0') << 4 << Check();
    // 5 digits need 3 bytes and only 2 remain.
    QTest::newRow("tier3 contact address outside the block")
        << 12 << hex("0000 01") + name16("x") + hex("01 05 1234") << 4 << Check();
    // 0x01F5 is 501 units, one over the limit.
    QTest::newRow("text message of 501 units") << 13 << hex("0000 01 F501") + QByteArray(1002, 'a') << 4 << Check();
    // Three units are announced, but only two are present.
    QTest::newRow("text message units outside the block") << 13 << hex("0000 01 0300 4100 4200") << 4 << Check();
    QTest::newRow("text messages count above 16") << 13 << hex("0000 11") + QByteArray(34, '\0') << 4 << Check();
    // 20 actions of 4 bytes fill the 83 bytes. The decoder keeps the first 16 and reports success
    // rather than failing.
    QTest::newRow("one-touch count 20 in 83 bytes")
        << 14 << hex("0000 14") + QByteArray(80, '\x01') << 0
        << Check([](const RadioConfig &c) {
               return c.fastClickAction.count == 16 && c.fastClickAction.entries[15].type == 1
                   && c.fastClickAction.entries[15].keep == 0;
           });
    {
        // 0x65 is 101 contacts of 20 bytes each; the block is accepted and the last contact is
        // dropped.
        QByteArray b = hex("0000 65");
        for (int i = 0; i < 101; ++i)
            b += name16("C" + QByteArray::number(i)) + hex("01 010000");
        QTest::newRow("101 contacts keep the first 100")
            << 6 << b << 0 << Check([](const RadioConfig &c) {
                   return c.contacts.count == 100 && c.contacts.entries[99].name == rawName(QStringLiteral("C99"));
               });
    }
}

void TestCodecs::listBlockEdgeCases()
{
    QFETCH(int, block);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(ConfigCheck, check);
    RadioConfig c;
    const RadioConfig before = c;
    // A rejected decode must leave the record unchanged, and a successful one must pass the row's
    // check.
    QCOMPARE(int(c.decodeBlock(block, bytes)), result);
    if (result != CodecOk)
        QVERIFY(c == before);
    else
        QVERIFY(check(c));
}

void TestCodecs::parameterBlockEdgeCases_data()
{
    using Check = ConfigCheck;
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<ConfigCheck>("check");

    // Builds a hardware block with the four date characters at offset 8 and the band byte at
    // offset 60 replaced.
    auto hardware = [](quint16 version, const QByteArray &date, quint8 band) {
        QByteArray b = hardwareBytes(version);
        b.replace(8, 4, date);
        b[60] = char(band);
        return b;
    };
    // The band byte's meaning depends on the version. In version 3, 0xDD and 0x01 give bands 1 and
    // 0; in version 2, 0x01 and 0x02 give bands 1 and 0.
    QTest::newRow("v3 band 0xDD is UHF") << 0 << hardware(3, "0723", 0xDD) << 0
                                         << Check([](const RadioConfig &c) { return c.hardwareInfo.band == 1; });
    QTest::newRow("v3 band 0x01 is VHF") << 0 << hardware(3, "0723", 0x01) << 0
                                         << Check([](const RadioConfig &c) { return c.hardwareInfo.band == 0; });
    QTest::newRow("v2 band 0x01 is UHF") << 0 << hardware(2, "0723", 0x01) << 0
                                         << Check([](const RadioConfig &c) { return c.hardwareInfo.band == 1; });
    QTest::newRow("v2 band 0x02 is VHF") << 0 << hardware(2, "0723", 0x02) << 0
                                         << Check([](const RadioConfig &c) { return c.hardwareInfo.band == 0; });
    // A month that is 00, or not two digits, reads as 1 while the year is kept.
    QTest::newRow("month 00 reads as 1") << 0 << hardware(1, "0023", 1) << 0
                                         << Check([](const RadioConfig &c) { return c.hardwareInfo.month == 1; });
    QTest::newRow("month not digits reads as 1")
        << 0 << hardware(0, "ab23", 1) << 0
        << Check([](const RadioConfig &c) { return c.hardwareInfo.month == 1 && c.hardwareInfo.year == 23; });
    QTest::newRow("v0 has no signed values or calibration")
        << 0 << hardwareBytes(0) << 0 << Check([](const RadioConfig &c) {
               return c.hardwareInfo.signedValue1 == 0 && c.hardwareInfo.calibration1[3] == 0;
           });
    // One byte short of version 2's 71 bytes.
    QTest::newRow("general v2 of 70 bytes") << 1 << generalBytes(2).left(70) << 4 << Check();
    // Offset 67 is uneditedByte; 10 reads as 0.
    QTest::newRow("general spare setting above 9 reads 0")
        << 1 << generalBytes(0).replace(67, 1, hex("0A")) << 0
        << Check([](const RadioConfig &c) { return c.generalParametr.uneditedByte == 0; });
    // Pairs (1, 0) and (7, 1). Events 0 to 3 come back present even when unlisted or given 0,
    // while unlisted event 4 is {0, 0}.
    QTest::newRow("sound events") << 2 << hex("0000 02 0100 0701") << 0 << Check([](const RadioConfig &c) {
        const auto &e = c.soundEvent.events;
        return e[1] == SoundEventArea::Pair{0, 1} && e[7] == SoundEventArea::Pair{1, 1}
            && e[0] == SoundEventArea::Pair{0, 1} && e[2] == SoundEventArea::Pair{0, 1}
            && e[3] == SoundEventArea::Pair{0, 1} && e[4] == SoundEventArea::Pair{0, 0};
    });
    // Index 32 is past the last event and is ignored.
    QTest::newRow("sound event index 32 is skipped") << 2 << hex("0000 01 2001") << 0 << Check([](const RadioConfig &c) {
        return c.soundEvent.events[0] == SoundEventArea::Pair{0, 1};
    });
    // Without its count byte the block is refused.
    QTest::newRow("sound events of version only") << 2 << hex("0000") << 4 << Check();
    // The wire carries repeat 5 and blocking 40; they are raised to 10 and lowered to 30.
    QTest::newRow("man-down blocking 5 s and repeat 40")
        << 9 << hex("0000 01 03 00 0500 28 01 00 0201070409") << 0 << Check([](const RadioConfig &c) {
               return c.manDown.repeatPeriod == 10 && c.manDown.blockingTime == 30 && c.manDown.volume == 3;
           });
    // Repeat 0x012D is 301 and becomes 300. With no records, the alarm parameters keep their
    // defaults.
    QTest::newRow("man-down repeat period above 300")
        << 9 << hex("0000 01 03 00 2D01 05 00") << 0 << Check([](const RadioConfig &c) {
               return c.manDown.repeatPeriod == 300 && c.manDown.alarmParameters[0] == ManDownArea().alarmParameters[0];
           });
    // A man-down block of only its version, or one with group count 0, decodes to the defaults.
    QTest::newRow("man-down of version only has the defaults")
        << 9 << hex("0000") << 0 << Check([](const RadioConfig &c) { return c.manDown == ManDownArea{}; });
    QTest::newRow("man-down without groups has the defaults")
        << 9 << hex("0000 00") << 0 << Check([](const RadioConfig &c) { return c.manDown == ManDownArea{}; });
    // The first group has records of kind 0, 1 and 0, and the last kind-0 record gives the
    // parameters. The kind-1 record and the second group's volume go unused, and alarmType comes
    // out 0.
    QTest::newRow("man-down: last type-0 record counts, others ignored")
        << 9 << hex("0000 02 03 05 3C00 02 03 00 0101010101 01 0909090909 00 0202020202 04 01 7800 00 00") << 0
        << Check([](const RadioConfig &c) {
               return c.manDown.alarmParameters[0] == ManDownArea::AlarmParameters{2, 2, 2, 2, 2}
                   && c.manDown.alarmType == 0 && c.manDown.volume == 3;
           });
    // The second group stops after two bytes.
    QTest::newRow("man-down second group outside the block")
        << 9 << hex("0000 02 03 00 3C00 02 00 04 01") << 4 << Check();
    // Two records are announced, but only three bytes follow.
    QTest::newRow("man-down records outside the block") << 9 << hex("0000 01 03 00 3C00 02 02 00 0102") << 4 << Check();
    // Two records take 3 + 2 * 55 = 113 bytes, and only the first record's values are kept.
    QTest::newRow("tier3 c = 2 in 113 bytes decodes the first record")
        << 11 << withVersion(tier3Bytes(), 0).replace(2, 1, hex("02")) + QByteArray(55, '\x7F') << 0
        << Check([](const RadioConfig &c) { return c.tier3.networkNumber == 0x1234 && c.tier3.textCoding == 1; });
    QTest::newRow("tier3 c = 0 has the defaults")
        << 11 << hex("0000 00") << 0 << Check([](const RadioConfig &c) { return c.tier3 == Tier3Area{}; });
    // Offset 57 is textCoding; 9 reads as 1.
    QTest::newRow("tier3 coding above 1 reads 1")
        << 11 << tier3Bytes().replace(57, 1, hex("09")) << 0
        << Check([](const RadioConfig &c) { return c.tier3.textCoding == 1; });
    QTest::newRow("coefficients v1 with factory third 0xFF")
        << 15 << hex("0100 00 0A 80") << 0 << Check([](const RadioConfig &c) {
               return c.clientCoefficientPower.coefficients == std::array<quint8, 3>{{10, 128, 255}};
           });
    // These three values equal ConfigNetArea's defaults, so the whole-area comparison also shows
    // that the version 1 fields keep theirs.
    QTest::newRow("data network v0 defaults the rest") << 16 << hex("0000 0C 010000 74") << 0 << Check([](const RadioConfig &c) {
        return c.configNet == ConfigNetArea{};
    });
}

void TestCodecs::parameterBlockEdgeCases()
{
    // This table has the same columns and rules as the list table, so the same body runs it.
    listBlockEdgeCases();
}

// Encodes block 0 at version 1, the first version with the signed bytes at offsets 61 and 62, then
// decodes them back.
void TestCodecs::signedValueIsSignMagnitude()
{
    RadioConfig c;
    c.hardwareInfo.signedValue1 = -5;
    c.hardwareInfo.signedValue2 = 5;
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(0, 1, out)), 0);
    // 0x25 is the sign bit 0x20 over magnitude 5; +5 is plain 0x05.
    QCOMPARE(quint8(out.at(61)), quint8(0x25));
    QCOMPARE(quint8(out.at(62)), quint8(0x05));
    RadioConfig d;
    QCOMPARE(int(d.decodeBlock(0, out)), 0);
    QCOMPARE(int(d.hardwareInfo.signedValue1), -5);
    QCOMPARE(int(d.hardwareInfo.signedValue2), 5);
}

void TestCodecs::ip6AddressTextIsParsed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("compressed") << "2001:db8::1" << hex("20010DB8000000000000000000000001");
    QTest::newRow("full") << "2001:db8:0:0:0:0:0:1" << hex("20010DB8000000000000000000000001");
    // "::" alone stands for eight zero groups.
    QTest::newRow("all zeros") << "::" << QByteArray(16, '\0');
    // Blanks are dropped, and hex digits may be upper case.
    QTest::newRow("upper case with blanks") << " FE80 ::ABCD:1 " << hex("FE8000000000000000000000ABCD0001");
    // The masked editor's form keeps all seven colons; an empty group is 0.
    QTest::newRow("editor form of a new address") << "0:::::::" << QByteArray(16, '\0');
    QTest::newRow("editor form with empty groups") << "2001:db8::::::1" << hex("20010DB8000000000000000000000001");
    // With all eight groups present, a group that is not hex reads as 0.
    QTest::newRow("editor form with a group that is no number")
        << "2001:xyz:1:2:3:4:5:6" << hex("20010000000100020003000400050006");
    QTest::newRow("editor form with blanks") << "fe80 :   :::::: 1" << hex("FE800000000000000000000000000001");
}

void TestCodecs::ip6AddressTextIsParsed()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    RadioConfig c;
    c.extendetContacts.count = 1;
    c.extendetContacts.entries[0] = {QStringLiteral("V6"), 5, text};
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(12, 0, out)), 0);
    // The entry starts after the 3-byte header and 16-byte name: wire type 4, length 16, then the
    // address bytes.
    QCOMPARE(out.mid(3 + 16).toHex(), (hex("04 10") + bytes).toHex());
    RadioConfig d;
    QCOMPARE(int(d.decodeBlock(12, out)), 0);
    QCOMPARE(d.extendetContacts.entries[0].type, quint8(5));
}

void TestCodecs::ip6TextThatIsNoAddressFails()
{
    // Neither eight groups nor one "::" standing for the missing ones.
    for (const char *text : {"", "2001:db8::1::2", "12345::", "1.2.3.4", "hello", "1:2:3:4:5:6:7:8:9", "1:2:3"}) {
        RadioConfig c;
        c.extendetContacts.count = 1;
        c.extendetContacts.entries[0] = {QStringLiteral("V6"), 5, QString::fromLatin1(text)};
        QByteArray out;
        // The encoder fails on length and leaves out empty rather than writing part of the block.
        QCOMPARE(int(c.encodeBlock(12, 0, out)), int(CodecBadLength));
        QVERIFY(out.isEmpty());
    }
}

void TestCodecs::pstnDigitsPackIntoNibbles()
{
    RadioConfig c;
    c.extendetContacts.count = 2;
    c.extendetContacts.entries[0] = {QStringLiteral("P"), 1, QStringLiteral("12345")};
    c.extendetContacts.entries[1] = {QStringLiteral("E"), 2, QString()};
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(12, 0, out)), 0);
    // Digits go two per byte, the first in the high nibble, and an odd count pads the last low
    // nibble with 0.
    QCOMPARE(out.mid(3 + 16, 5).toHex(' '), hex("01 05 12 34 50").toHex(' '));
    // The second entry starts at 3 + 21. An empty address is written as the single digit 0, which
    // decodes as "0".
    QCOMPARE(out.mid(3 + 21 + 16).toHex(' '), hex("02 01 00").toHex(' '));
    RadioConfig d;
    QCOMPARE(int(d.decodeBlock(12, out)), 0);
    QCOMPARE(d.extendetContacts.entries[0].address, QStringLiteral("12345"));
    QCOMPARE(d.extendetContacts.entries[1].address, QStringLiteral("0"));
}

void TestCodecs::hardwareDateIsAlwaysTwoDigits()
{
    RadioConfig c;
    c.hardwareInfo.month = 3;
    c.hardwareInfo.year = 100; // 2100
    c.hardwareInfo.serialNumber = QStringLiteral("ABCDEFGHIJKL");
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(0, 3, out)), 0);
    // Month and year are each written as two digits, year 100 as 00, and the serial is
    // space-padded to 12.
    QCOMPARE(out.mid(8, 16), QByteArray("0300ABCDEFGHIJKL"));
    c.hardwareInfo.serialNumber = QStringLiteral("SN");
    QCOMPARE(int(c.encodeBlock(0, 3, out)), 0);
    QCOMPARE(out.mid(8, 16), QByteArray("0300SN          "));
}

void TestCodecs::nameIsCutAndUnencodableBecomesQuestionMark()
{
    RadioConfig c;
    c.contacts.count = 2;
    c.contacts.entries[0].name = QStringLiteral("Абвгдежзийклмнопрст");
    // The CJK character and the emoji, a surrogate pair, each become a single '?'.
    c.contacts.entries[1].name = QStringLiteral("a\u4e2db") + QString::fromUcs4(U"\U0001F600") + "c";
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(6, 1, out)), 0);
    // Two version 1 contacts of 20 bytes each, after the 3-byte header.
    QCOMPARE(out.size(), 3 + 2 * 20);
    RadioConfig d;
    QCOMPARE(int(d.decodeBlock(6, out)), 0);
    // Cut to the 16 characters of the field; no NUL padding remains because the field is full.
    QCOMPARE(d.contacts.entries[0].name, QStringLiteral("Абвгдежзийклмноп"));
    QCOMPARE(d.contacts.entries[1].name, rawName(QStringLiteral("a?b?c")));
}

// Each row breaks a limit or a form the decoder cannot give back exactly, and the encoder must
// refuse it with CodecBadLength at the newest version.
void TestCodecs::encoderRefusesWhatDecoderCannotTakeBack_data()
{
    using Spoil = ConfigSpoil;
    QTest::addColumn<int>("block");
    QTest::addColumn<ConfigSpoil>("spoil");
    QTest::newRow("101 digital channels") << 4 << Spoil([](RadioConfig &c) { c.digitalChannel.count = 101; });
    QTest::newRow("negative analog count") << 5 << Spoil([](RadioConfig &c) { c.analogChannel.count = -1; });
    QTest::newRow("101 contacts") << 6 << Spoil([](RadioConfig &c) { c.contacts.count = 101; });
    QTest::newRow("101 receive groups") << 7 << Spoil([](RadioConfig &c) { c.receivGroups.count = 101; });
    QTest::newRow("65 group members") << 7 << Spoil([](RadioConfig &c) {
        c.receivGroups.count = 1;
        c.receivGroups.entries[0].count = 65;
    });
    QTest::newRow("65 scan groups") << 8 << Spoil([](RadioConfig &c) { c.scanChannel.count = 65; });
    QTest::newRow("33 scan members") << 8 << Spoil([](RadioConfig &c) {
        c.scanChannel.count = 1;
        c.scanChannel.entries[0].count = 33;
    });
    QTest::newRow("17 signals") << 10 << Spoil([](RadioConfig &c) { c.analogSignal.count = 17; });
    QTest::newRow("17 tones") << 10 << Spoil([](RadioConfig &c) {
        c.analogSignal.count = 1;
        c.analogSignal.entries[0].count = 17;
    });
    QTest::newRow("101 tier3 contacts") << 12 << Spoil([](RadioConfig &c) { c.extendetContacts.count = 101; });
    QTest::newRow("45 address digits") << 12 << Spoil([](RadioConfig &c) {
        c.extendetContacts.count = 1;
        c.extendetContacts.entries[0].address = QString(45, QLatin1Char('7'));
    });
    QTest::newRow("tier3 contact type 6") << 12 << Spoil([](RadioConfig &c) {
        c.extendetContacts.count = 1;
        c.extendetContacts.entries[0].type = 6;
    });
    QTest::newRow("17 messages") << 13 << Spoil([](RadioConfig &c) { c.textMessages.count = 17; });
    QTest::newRow("501 characters") << 13 << Spoil([](RadioConfig &c) {
        c.textMessages.count = 1;
        c.textMessages.messages[0] = QString(501, QLatin1Char('x'));
    });
    QTest::newRow("17 actions") << 14 << Spoil([](RadioConfig &c) { c.fastClickAction.count = 17; });
}

void TestCodecs::encoderRefusesWhatDecoderCannotTakeBack()
{
    QFETCH(int, block);
    QFETCH(ConfigSpoil, spoil);
    RadioConfig c;
    spoil(c);
    QByteArray out;
    QCOMPARE(int(c.encodeBlock(block, ListVersionBlocks::programVersionOf(block), out)), int(CodecBadLength));
}

void TestCodecs::buttonCodeHelpers()
{
    const ButtonFunctionCode code = ButtonFunction::make(ButtonFunctionKind::OneTouchAction, 2);
    // Kind sits in the high byte and row in the low byte: OneTouchAction with row 2 is 0x0602.
    QCOMPARE(code, ButtonFunctionCode(0x0602));
    QVERIFY(ButtonFunction::kind(code) == ButtonFunctionKind::OneTouchAction);
    QCOMPARE(ButtonFunction::row(code), quint8(2));
    QVERIFY(ButtonFunction::kind(0x0405) == ButtonFunctionKind::Contact);
    // A low byte of 0xFF gives kNoRow.
    QCOMPARE(ButtonFunction::row(0x04FF), ButtonFunction::kNoRow);
}

void TestCodecs::readerFailsPastTheEnd()
{
    const QByteArray bytes = hex("01 02 03");
    ByteReader r(bytes);
    QCOMPARE(int(r.u16()), 0x0201);
    QVERIFY(r.has(1));
    QVERIFY(!r.has(2));
    // A failed read consumes the rest, returns 0 and leaves the reader failed; later reads also
    // return 0 or a null string.
    QCOMPARE(int(r.u16()), 0); // one byte left: nothing is read
    QVERIFY(!r.ok());
    // remaining() is 0 after the failure, even though one byte was never read.
    QCOMPARE(r.remaining(), 0);
    QCOMPARE(int(r.u8()), 0);
    QVERIFY(r.utf16(1).isNull());

    ByteReader text(bytes);
    // utf16 fails on a count larger than the bytes left.
    QVERIFY(text.utf16(0x7FFFFFFF).isNull()); // a huge count allocates nothing
    QVERIFY(!text.ok());
    ByteReader negative(bytes);
    // A negative count fails as well.
    QVERIFY(negative.bytes(-1).isEmpty());
    QVERIFY(!negative.ok());
}

// Writes one value of each width and reads them back in the same order; the hex string pins the
// exact bytes.
void TestCodecs::writerAndReaderAgreeOnEveryWidth()
{
    QByteArray out;
    ByteWriter w(out);
    // Only the low byte of 0x1FF is kept.
    w.u8(0x1FF);
    w.u16(0xABCD);
    w.u24(0x123456);
    w.u32(0x89ABCDEF);
    // quint32(-2) keeps its low 24 bits, FE FF FF, and s24 reads them back sign-extended as -2.
    w.u24(quint32(-2));
    w.signMagnitude(-31);
    w.signMagnitude(31);
    // Windows-1251 gives A8 and E6 for the two letters, and the text is padded with blanks to 5
    // bytes.
    w.fixedText(QStringLiteral("Ёж?"), 5, ' ');
    w.utf16(QStringLiteral("Я"));
    // 2F 04 is U+042F, little-endian.
    QCOMPARE(out.toHex(' '), hex("FF CDAB 563412 EFCDAB89 FEFFFF 3F 1F A8E63F2020 2F04").toHex(' '));
    ByteReader r(out);
    QCOMPARE(int(r.u8()), 0xFF);
    QCOMPARE(int(r.u16()), 0xABCD);
    QCOMPARE(r.u24(), 0x123456u);
    QCOMPARE(r.u32(), 0x89ABCDEFu);
    QCOMPARE(r.s24(), -2);
    QCOMPARE(int(r.signMagnitude()), -31);
    QCOMPARE(int(r.signMagnitude()), 31);
    // Reading the fixed field keeps the padding blanks.
    QCOMPARE(r.fixedText(5), QStringLiteral("Ёж?  "));
    QCOMPARE(r.utf16(1), QStringLiteral("Я"));
    QVERIFY(r.ok());
    QCOMPARE(r.remaining(), 0);
}

QTEST_GUILESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
