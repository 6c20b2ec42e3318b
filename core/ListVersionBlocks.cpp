/*
 * Holds, for each block, the versions known to the program and the station, its exchange kind and
 * its write, presence and read marks. reset and prepareForSave set the table to program defaults.
 * entry gives one block's record, with a spare entry for bad numbers. applyStructureRecord
 * overwrites the records from a station's structure reply.
 */
#include "core/ListVersionBlocks.h"

#include "core/areas/ByteReader.h"

ListVersionBlocks::ListVersionBlocks()
{
    // This also clears the spare entry, which reset leaves alone.
    for (VersionBlock &e : entries)
        e = VersionBlock{};
    reset();
}

quint16 ListVersionBlocks::programVersionOf(int block)
{
    switch (block) {
    case 0:
        return 3;
    case 1:
    case 4:
    case 5:
        return 2;
    case 6:
    case 15:
    case 16:
        return 1;
    default:
        return 0;
    }
}

void ListVersionBlocks::reset()
{
    for (int i = 0; i < kBlockCount; ++i) {
        VersionBlock &e = entries[i];
        e = VersionBlock{};
        e.toWrite = 1;
        e.blockPresent = 1;
        e.readAllowed = 1;
        e.programVersion = programVersionOf(i);
        e.deviceVersion = e.programVersion;
        e.workVersion = e.programVersion;
    }
    // Hardware information and the client power coefficients are never written to a station.
    entries[0].toWrite = 0;
    entries[15].toWrite = 0;
}

void ListVersionBlocks::prepareForSave(StationBand band)
{
    for (int i = 0; i < kBlockCount; ++i) {
        VersionBlock &e = entries[i];
        e.deviceVersion = e.programVersion;
        e.workVersion = e.programVersion;
        e.blockKind = BlockCommon;
        e.toWrite = 1;
        e.blockPresent = 1;
        e.readAllowed = 1;
    }
    const quint8 kind = band == BandUHF ? BlockUHF : BlockVHF;
    // Blocks 3, 4, 5 and 8 are exchanged with the commands of the station's band, and every other
    // block uses the common commands.
    for (int block : {3, 4, 5, 8})
        entries[block].blockKind = kind;
}

VersionBlock &ListVersionBlocks::entry(int block)
{
    // Index 17 is the spare, so a wrong block number never reaches past the array.
    return entries[block >= 0 && block < kBlockCount ? block : kBlockCount];
}

const VersionBlock &ListVersionBlocks::entry(int block) const
{
    return entries[block >= 0 && block < kBlockCount ? block : kBlockCount];
}

namespace {
// Structure entry types of format 2 and of formats 0 and 1.
constexpr quint8 kTypeCommon = 0x00;
constexpr quint8 kTypeBand = 0x01;
constexpr quint8 kTypeSeparateV2 = 0x10;
constexpr quint8 kTypeAbsentV2 = 0xFF;
constexpr quint8 kTypeSeparateV0 = 0x02;
constexpr quint8 kBandUhfV2 = 0xDD;
constexpr int kHeadBytes = 2; // format, band
} // namespace

ListVersionBlocks::StructureResult ListVersionBlocks::applyStructureRecord(const QByteArray &data,
                                                                           StationBand &band)
{
    if (data.size() < kHeadBytes)
        return StructureResult::Ignored;
    ByteReader reader(data);
    const quint8 format = reader.u8();
    const quint8 bandByte = reader.u8();

    StationBand recordBand;
    int entryBytes;
    int count;
    if (format == 2) {
        if (bandByte != 0x00 && bandByte != kBandUhfV2)
            return StructureResult::Ignored;
        recordBand = bandByte == kBandUhfV2 ? BandUHF : BandVHF;
        entryBytes = 4;
        // Format 2 entries name their block, so count is not capped: 10 data bytes give 2 entries,
        // and an eleventh byte is ignored.
        count = (data.size() - kHeadBytes) / entryBytes;
    } else if (format == 0 || format == 1) {
        if (bandByte != BandVHF && bandByte != BandUHF)
            return StructureResult::Ignored;
        recordBand = bandByte;
        entryBytes = 3;
        // Format 0 and 1 entries are numbered by position, so any entry past the 17th would name
        // no block.
        count = qMin((data.size() - kHeadBytes) / entryBytes, kBlockCount);
    } else {
        return StructureResult::Ignored;
    }

    // The band and the cleared presence marks stay even if a later entry has an unknown type.
    band = recordBand;
    for (int i = 0; i < kBlockCount; ++i)
        entries[i].blockPresent = 0;

    // count fits the record, so every entry is read whole.
    for (int k = 0; k < count; ++k) {
        const int block = format == 2 ? reader.u8() : k;
        const quint16 version = reader.u16();
        const quint8 type = reader.u8();
        // Only format 2 can name a block past 16; such entries are read and then skipped.
        if (block >= kBlockCount)
            continue;

        VersionBlock &e = entries[block];
        e.deviceVersion = version;
        // A station version of 3 against a program version of 2 gives a work version of 2.
        e.workVersion = qMin(version, e.programVersion);
        if (type == kTypeCommon) {
            e.blockKind = BlockCommon;
            // A block whose reading is not allowed stays absent.
            e.blockPresent = e.readAllowed;
        } else if (type == kTypeBand) {
            e.blockKind = recordBand == BandUHF ? BlockUHF : BlockVHF;
            e.blockPresent = e.readAllowed;
        } else if (format == 2 && type == kTypeSeparateV2) {
            e.blockKind = BlockSeparate;
            e.blockPresent = e.readAllowed;
        } else if (format == 2 && type == kTypeAbsentV2) {
            // Listed but absent: the versions stay recorded.
        } else if (format != 2 && type == kTypeSeparateV0) {
            // Older stations list such blocks but cannot exchange them.
            e.blockKind = BlockSeparate;
        } else {
            return StructureResult::BadType;
        }
    }
    // A two-byte record with a valid head clears every presence mark and reports Cleared.
    return count > 0 ? StructureResult::Received : StructureResult::Cleared;
}
