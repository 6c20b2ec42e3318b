// A whole configuration from arbitrary blocks: decode (with the clean-up after it), encode
// (with the clean-up before it), and demand that what would be sent refers only to rows that
// exist and decodes again.
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"
#include "core/ButtonFunctionCode.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

// The reference checks below accept 255 in place of a row index, as the empty reference.
constexpr int kNone = 255;

// Aborting makes libFuzzer record the current input as a crash.
void require(bool condition)
{
    if (!condition)
        abort();
}

// The code is split into a kind and a row. Signal calls need an existing analog signal row with at
// least one entry. Contact, tier-3 contact and one-touch kinds need only the row to exist. Every
// other kind passes unchecked.
bool buttonCodeValid(const RadioConfig &c, quint16 code)
{
    const int row = ButtonFunction::row(code);
    switch (ButtonFunction::kind(code)) {
    case ButtonFunctionKind::CallSignal:
    case ButtonFunctionKind::CallSignalA:
    case ButtonFunctionKind::CallSignalB:
        return row < c.analogSignal.count && c.analogSignal.entries[row].count > 0;
    case ButtonFunctionKind::Contact:
        return row < c.contacts.count;
    case ButtonFunctionKind::Tier3Contact:
        return row < c.extendetContacts.count;
    case ButtonFunctionKind::OneTouchAction:
        return row < c.fastClickAction.count;
    default:
        return true;
    }
}

// Every reference in a record ready for encoding names a row that is there.
void requireReferencesValid(const RadioConfig &c)
{
    // A receive group may not be empty, and each member must be an existing contact whose type is
    // 0.
    for (int g = 0; g < c.receivGroups.count; ++g) {
        const ReceivGroupsArea::Entry &group = c.receivGroups.entries[g];
        require(group.count > 0);
        for (int m = 0; m < group.count; ++m)
            require(group.contacts[m] < c.contacts.count && c.contacts.entries[group.contacts[m]].type == 0);
    }
    for (int i = 0; i < c.digitalChannel.count; ++i) {
        const DigitalChannelArea::Entry &e = c.digitalChannel.entries[i];
        require(e.receivGroup == kNone || e.receivGroup < c.receivGroups.count);
        require(e.callAbonnentKind <= 1);
        // callAbonnentKind picks the table the index points into: 0 for contacts, 1 for extended
        // contacts.
        if (e.callAbonnentKind == 0)
            require(e.callAbonnentIndex == kNone || e.callAbonnentIndex < c.contacts.count);
        else
            require(e.callAbonnentIndex == kNone || e.callAbonnentIndex < c.extendetContacts.count);
    }
    for (int i = 0; i < c.analogChannel.count; ++i) {
        for (int signal : {c.analogChannel.entries[i].signalCalling1, c.analogChannel.entries[i].signalCalling2})
            require(signal <= c.analogSignal.count);
    }
    for (int g = 0; g < c.scanChannel.count; ++g) {
        const ScanChannelArea::Entry &group = c.scanChannel.entries[g];
        // A scan group of type 0 lists analog channels, and any other type lists digital channels.
        const int channels = group.type == 0 ? c.analogChannel.count : c.digitalChannel.count;
        for (int m = 0; m < group.count; ++m)
            require(group.channels[m] < channels);
    }
    for (const PositionArea::Entry &p : c.position.entries) {
        // Type 0 refers to nothing, 2 and 3 name analog and digital channels, 4 and 5 name scan
        // groups, and any other type aborts, 1 included.
        switch (p.typePosition) {
        case 0: break;
        case 2: require(p.indexList < c.analogChannel.count); break;
        case 3: require(p.indexList < c.digitalChannel.count); break;
        case 4:
        case 5: require(p.indexList < c.scanChannel.count); break;
        default: require(false);
        }
    }
    require(c.tier3.receiveGroup == kNone || c.tier3.receiveGroup < c.receivGroups.count);
    for (quint16 code : c.tier3.buttonCodes)
        require(buttonCodeValid(c, code));
    for (quint16 code : c.generalParametr.buttonCodes)
        require(buttonCodeValid(c, code));
    for (int i = 0; i < c.fastClickAction.count; ++i) {
        const FastClickActionArea::Entry &e = c.fastClickAction.entries[i];
        require(e.type <= 2 && e.contactTable <= 1);
        require(e.contactRow < (e.contactTable == 0 ? c.contacts.count : c.extendetContacts.count));
        require(e.message == kNone || e.message < c.textMessages.count);
        require(e.type != 2 || e.message != kNone);
    }
    require(c.generalParametr.micGain <= 20 && c.generalParametr.headsetMicGain <= 20);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // Blocks left when the input runs out stay empty and count as absent.
    std::vector<QByteArray> blocks(RadioConfig::kBlockCount);
    ListVersionBlocks table;
    // Every block starts absent. Only blocks filled from the input are marked present.
    for (int i = 0; i < RadioConfig::kBlockCount; ++i)
        table.entry(i).blockPresent = 0;
    for (int i = 0; i < RadioConfig::kBlockCount && input.remaining_bytes() > 0; ++i) {
        const std::string bytes = input.ConsumeRandomLengthString(4096);
        blocks[i] = QByteArray(bytes.data(), int(bytes.size()));
        // A block its decoder refuses is left out, so the rest still reaches the clean-ups.
        RadioConfig scratch;
        // Any nonzero result empties the block.
        if (scratch.decodeBlock(i, blocks[i]) != 0)
            blocks[i].clear();
        table.entry(i).blockPresent = !blocks[i].isEmpty();
    }

    RadioConfig config;
    QString error;
    // Decoding must succeed for any mix of present and absent blocks.
    require(config.decodeConfig(blocks, error, table));

    // What the models got is stored back unchanged and written, once to a file and once as a clone
    // to a station whose contacts block is of version 0.
    for (bool toStation : {false, true}) {
        ListVersionBlocks writeTable;
        if (toStation)
            writeTable.entry(6).workVersion = 0;
        else
            writeTable.prepareForSave(BandUHF);
        // The copy takes the clean-up encodeConfig does before encoding. This leaves config
        // untouched for the second pass of the loop.
        RadioConfig record = config;
        std::vector<EncodedBlock> encoded;
        require(record.encodeConfig(encoded, error, writeTable, toStation));
        // This is checked on record after encoding, because the references only have to be valid
        // once that clean-up has run.
        requireReferencesValid(record);

        std::vector<QByteArray> again;
        for (const EncodedBlock &b : encoded)
            again.push_back(b.data);
        ListVersionBlocks readTable;
        // This indexes again up to kBlockCount, so encodeConfig must return one entry per block,
        // empty ones included. An empty block reads back as absent.
        for (int i = 0; i < RadioConfig::kBlockCount; ++i)
            readTable.entry(i).blockPresent = !again[i].isEmpty();
        RadioConfig reread;
        require(reread.decodeConfig(again, error, readTable));

        // A second save of what was loaded back writes the same blocks.
        std::vector<EncodedBlock> second;
        // The same write table and target are used, so any difference between the two saves comes
        // from the decode of the first.
        require(reread.encodeConfig(second, error, writeTable, toStation));
        for (int i = 0; i < RadioConfig::kBlockCount; ++i)
            require(second[i].data == encoded[i].data);
    }
    return 0;
}
