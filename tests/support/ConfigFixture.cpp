/*
 * Builds complete RadioConfig fixtures from table sizes and turns them into station blocks for a
 * simulator. small and full differ only in the counts they pass to build, which fills each table's
 * first entries and points every cross reference at an existing entry, or at 255 (0 for an analog
 * signal) when the target table is empty. stationBlocks encodes a copy and overwrites block 15,
 * and load then hands the blocks to a StationSimulator.
 */
#include "ConfigFixture.h"

#include "core/ListVersionBlocks.h"
#include "sim/StationSimulator.h"

#include <vector>

namespace ConfigFixture {

namespace {
// Entries 0..count-1 are filled by direct index, so each count must fit its area's entry array;
// references take an index modulo the target count, so they wrap instead of running past the end.
RadioConfig build(int contacts, int channels, int groups, int members, int scans, int scanMembers, int signalCount,
                  int tones, int messages, int messageLength, int actions, int exContacts)
{
    RadioConfig c;
    c.hardwareInfo.serialNumber = QStringLiteral("TV0123456789");
    c.hardwareInfo.softwareVersion = QStringLiteral("2.1.07").leftJustified(32, QLatin1Char(' '));
    c.hardwareInfo.month = 7;
    c.hardwareInfo.year = 24;
    c.generalParametr.dmrId = 1234;
    c.generalParametr.micGain = 5;
    c.generalParametr.headsetMicGain = 12;
    c.generalParametr.squelchThreshold = 120;
    // What the editor can show: button 1's short press in the analog mode offers no "Откл.",
    // and the long press is edited within 1.0..2.5 s.
    c.generalParametr.buttonCodes[1] = 4;
    c.generalParametr.longPressTime = 150;
    c.generalParametr.buttonCodes[14] = 0x0400; // digital mode: contact 0

    c.contacts.count = contacts;
    for (int i = 0; i < contacts; ++i) {
        ContactsArea::Entry &e = c.contacts.entries[size_t(i)];
        e.name = QStringLiteral("Абонент %1").arg(i);
        // Groups and individuals (every version carries them); enough groups for a full receive group.
        e.type = quint8(i % 4 == 3);
        e.dmrId = quint32(1000 + i);
    }
    // Indices of the type 0 contacts, the only ones placed in receive groups.
    std::vector<quint8> groupContacts;
    for (int i = 0; i < contacts; ++i)
        if (c.contacts.entries[size_t(i)].type == 0)
            groupContacts.push_back(quint8(i));
    c.receivGroups.count = groups;
    for (int g = 0; g < groups; ++g) {
        ReceivGroupsArea::Entry &e = c.receivGroups.entries[size_t(g)];
        // With no type 0 contact every group is left empty, which avoids a modulo by zero below.
        // In small, groupContacts is {0, 1, 2}, so group 0 holds 0, 1 and group 1 holds 1, 2.
        e.count = groupContacts.empty() ? 0 : members;
        // Distinct group contacts, each group starting one further on.
        for (int m = 0; m < e.count; ++m)
            e.contacts[size_t(m)] = groupContacts[size_t(g + m) % groupContacts.size()];
    }
    c.digitalChannel.count = channels;
    c.analogChannel.count = channels;
    for (int i = 0; i < channels; ++i) {
        DigitalChannelArea::Entry &d = c.digitalChannel.entries[size_t(i)];
        d.name = QStringLiteral("Ц%1").arg(i);
        d.channelReceiv = quint16(1 + i);
        d.channelTransmit = quint16(2 + i);
        // With 3 channels and 2 groups the channels get groups 0, 1, 0.
        d.receivGroup = groups ? quint8(i % groups) : 255;
        d.callAbonnentIndex = contacts ? quint8(i % contacts) : 255;
        AnalogChannelArea::Entry &a = c.analogChannel.entries[size_t(i)];
        a.name = QStringLiteral("А%1").arg(i);
        a.channelReceiv = quint16(10 + i);
        a.channelTransmit = quint16(20 + i);
        // Signal numbers start at 1, leaving 0 for none; small gives 1, 2, 1.
        a.signalCalling1 = signalCount ? quint8(1 + i % signalCount) : 0;
        a.receivTpl = quint16(i * 10);
    }
    c.scanChannel.count = scans;
    for (int s = 0; s < scans; ++s) {
        ScanChannelArea::Entry &e = c.scanChannel.entries[size_t(s)];
        e.type = quint8(s % 2);
        e.count = scanMembers;
        for (int m = 0; m < scanMembers; ++m)
            e.channels[size_t(m)] = quint8((s + m) % qMax(channels, 1));
    }
    c.analogSignal.count = signalCount;
    for (int s = 0; s < signalCount; ++s) {
        AnalogSignalArea::Entry &e = c.analogSignal.entries[size_t(s)];
        e.type = AnalogSignalArea::kManualType;
        e.count = tones;
        for (int t = 0; t < tones; ++t)
            e.tones[size_t(t)] = {quint16(400 + 10 * t + s), quint16(100 + 10 * t)}; // the station keeps 10 ms steps
    }
    c.extendetContacts.count = exContacts;
    for (int i = 0; i < exContacts; ++i) {
        ExtendetContactsArea::Entry &e = c.extendetContacts.entries[size_t(i)];
        e.name = QStringLiteral("Т%1").arg(i);
        e.type = 4;
        e.address = QStringLiteral("10.0.%1.%2").arg(i / 200).arg(i % 200 + 1);
    }
    c.textMessages.count = messages;
    for (int i = 0; i < messages; ++i)
        c.textMessages.messages[size_t(i)] = QString(messageLength, QChar(0x0410 + i));
    c.fastClickAction.count = actions;
    for (int i = 0; i < actions; ++i) {
        FastClickActionArea::Entry &e = c.fastClickAction.entries[size_t(i)];
        // Types cycle 0, 1, 2, so every third action carries a message.
        e.type = quint8(i % 3);
        e.contactTable = 0;
        e.contactRow = contacts ? quint8(i % contacts) : 255;
        // Only a message action names a message; the editor clears it for calls.
        e.message = messages && e.type == 2 ? quint8(i % messages) : 255;
    }
    for (int p = 0; p < PositionArea::kPositions; ++p) {
        PositionArea::Entry &e = c.position.entries[size_t(p)];
        e.typePosition = quint8(p % 3 + 1);
        e.indexList = quint8(1 + p % 2);
        // Only type 3 positions get a scan kind, alternating 0 and 1.
        e.scanKind = e.typePosition == 3 ? quint8(p % 2) : 0;
    }
    return c;
}
} // namespace

RadioConfig small()
{
    // Four contacts, three channels, two receive groups of two, two scan groups of two and two
    // signals of three tones.
    return build(4, 3, 2, 2, 2, 2, 2, 3, 2, 12, 3, 2);
}

RadioConfig full()
{
    return build(100, 100, 100, 64, 64, 32, 16, 16, 16, 500, 16, 100);
}

std::vector<QByteArray> stationBlocks(const RadioConfig &config, quint8 clientCoefficient0)
{
    RadioConfig copy = config;
    ListVersionBlocks table;
    table.prepareForSave(config.hardwareInfo.band);
    std::vector<EncodedBlock> encoded;
    QString error;
    copy.encodeConfig(encoded, error, table, false);
    std::vector<QByteArray> blocks;
    for (const EncodedBlock &b : encoded)
        blocks.push_back(b.data);
    // Version 1 of the client coefficients: a spare byte, then the first two coefficients.
    blocks[15] = QByteArray::fromHex("010000") + QByteArray(1, char(clientCoefficient0)) + QByteArray(1, char(128));
    return blocks;
}

void load(StationSimulator &sim, const std::vector<QByteArray> &blocks, quint8 band)
{
    sim.blocks().setBand(band);
    // A zero band selects the Vhf kind, and any other value selects the Uhf kind.
    const SimBlockStation::Kind bandKind = band ? SimBlockStation::Uhf : SimBlockStation::Vhf;
    for (int i = 0; i < int(blocks.size()); ++i) {
        // Only blocks 3, 4, 5 and 8 are stored per band; the rest are common.
        const bool bandBlock = i == 3 || i == 4 || i == 5 || i == 8;
        sim.blocks().setBlockData(quint16(i), blocks[size_t(i)], bandBlock ? bandKind : SimBlockStation::Common);
    }
}

} // namespace ConfigFixture
