// Decodes and encodes a full configuration (every table at its capacity, about 39 KB of blocks)
// and prints the time of one round.
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

// Numbers each display name, as in "Цифра 7", so every entry differs from the others.
QString name(const char *prefix, int i)
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(prefix)).arg(i);
}

// Fills every table to its capacity so that the encoded blocks reach their largest sizes. The
// first loop writes exactly 100 entries into each of the digital channel, analog channel, contact
// and extended contact tables.
RadioConfig fullConfig()
{
    RadioConfig c;
    c.digitalChannel.count = DigitalChannelArea::kCapacity;
    c.analogChannel.count = AnalogChannelArea::kCapacity;
    c.contacts.count = ContactsArea::kCapacity;
    c.extendetContacts.count = ExtendetContactsArea::kCapacity;
    for (int i = 0; i < 100; ++i) {
        c.digitalChannel.entries[i].name = name("Цифра", i);
        c.digitalChannel.entries[i].receivGroup = quint8(i);
        c.digitalChannel.entries[i].callAbonnentIndex = quint8(i);
        c.analogChannel.entries[i].name = name("Аналог", i);
        c.analogChannel.entries[i].signalCalling1 = quint8(i % 16 + 1);
        c.contacts.entries[i] = {name("Группа", i), 0, quint32(1000 + i), 0};
        // Each long address is 44 copies of one digit, cycling from 0 to 9 with the entry index.
        c.extendetContacts.entries[i] = {name("Абонент", i), quint8(i % 4), QString(44, QChar('0' + i % 10))};
    }
    c.receivGroups.count = ReceivGroupsArea::kCapacity;
    for (int g = 0; g < ReceivGroupsArea::kCapacity; ++g) {
        c.receivGroups.entries[g].count = ReceivGroupsArea::kMembers;
        // Member indices wrap at 100 through (g + m) % 100, so every member names an entry below
        // 100.
        for (int m = 0; m < ReceivGroupsArea::kMembers; ++m)
            c.receivGroups.entries[g].contacts[m] = quint8((g + m) % 100);
    }
    c.scanChannel.count = ScanChannelArea::kCapacity;
    for (int g = 0; g < ScanChannelArea::kCapacity; ++g) {
        c.scanChannel.entries[g].type = quint8(g % 2);
        c.scanChannel.entries[g].count = ScanChannelArea::kMembers;
        for (int m = 0; m < ScanChannelArea::kMembers; ++m)
            c.scanChannel.entries[g].channels[m] = quint8((g + m) % 100);
    }
    c.analogSignal.count = AnalogSignalArea::kCapacity;
    for (int s = 0; s < AnalogSignalArea::kCapacity; ++s) {
        AnalogSignalArea::Entry &e = c.analogSignal.entries[s];
        e.type = AnalogSignalArea::kManualType;
        e.count = AnalogSignalArea::kTones;
        // Tone t gets frequency 500 + 100·t with 200 as its second value; tone 3, for example,
        // gets 800.
        for (int t = 0; t < AnalogSignalArea::kTones; ++t)
            e.tones[t] = {quint16(500 + 100 * t), 200};
    }
    c.textMessages.count = TextMessagesArea::kCapacity;
    // Each message is kMaxCharacters copies of one letter, U+0430 plus the message index, so every
    // message is distinct.
    for (int m = 0; m < TextMessagesArea::kCapacity; ++m)
        c.textMessages.messages[m] = QString(TextMessagesArea::kMaxCharacters, QChar(0x0430 + m));
    c.fastClickAction.count = FastClickActionArea::kCapacity;
    for (int a = 0; a < FastClickActionArea::kCapacity; ++a)
        c.fastClickAction.entries[a] = {0, 0, quint8(a), 0xFF, 0};
    return c;
}

} // namespace

int main()
{
    ListVersionBlocks table;
    // The table prepared for VHF supplies the block versions the encoder writes.
    table.prepareForSave(BandVHF);
    std::vector<EncodedBlock> encoded;
    QString error;
    RadioConfig source = fullConfig();
    source.generalParametr.micGain = 0; // in dB, as the models store it
    source.generalParametr.headsetMicGain = 0;
    // This first encode only produces the input blocks and is not timed.
    if (!source.encodeConfig(encoded, error, table, false)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::vector<QByteArray> blocks;
    int total = 0;
    for (const EncodedBlock &b : encoded) {
        blocks.push_back(b.data);
        total += b.data.size();
    }
    // From here on the table shows the client coefficients block as absent, and every round
    // decodes against a copy of it.
    table.entry(RadioConfig::kClientCoefficientsBlock).blockPresent = 0;

    constexpr int kRounds = 200;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kRounds; ++round) {
        // Each round decodes with its own copy of the table, so no round sees a table changed by
        // an earlier one.
        ListVersionBlocks readTable = table;
        RadioConfig decoded;
        if (!decoded.decodeConfig(blocks, error, readTable)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::vector<EncodedBlock> out;
        if (!decoded.encodeConfig(out, error, table, false)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    // The total nanoseconds are divided by the 200 rounds, then by 1e6 for milliseconds;
    // 600,000,000 ns over 200 rounds prints 3.000 ms.
    const double perRound = double(timer.nsecsElapsed()) / kRounds / 1e6;
    std::printf("codec round trip: %d bytes in 17 blocks, %.3f ms per decode + encode (limit 5 ms)\n", total,
                perRound);
    return 0;
}
