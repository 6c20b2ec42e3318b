#include "core/ListVersionBlocks.h"

ListVersionBlocks::ListVersionBlocks()
{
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
    for (int block : {3, 4, 5, 8})
        entries[block].blockKind = kind;
}

VersionBlock &ListVersionBlocks::entry(int block)
{
    return entries[block >= 0 && block < kBlockCount ? block : kBlockCount];
}

const VersionBlock &ListVersionBlocks::entry(int block) const
{
    return entries[block >= 0 && block < kBlockCount ? block : kBlockCount];
}
