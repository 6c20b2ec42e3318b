#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// Band of a station, one byte of the hardware information.
using StationBand = quint8;
enum : StationBand { BandVHF = 0, BandUHF = 1 };

// Selects the block-layer read and write commands: 0 = 3/2, 1 = 7/6, 2 = 9/8, 3 = 17/16.
enum BlockKind : quint8 {
    BlockCommon = 0,
    BlockVHF = 1,
    BlockUHF = 2,
    BlockSeparate = 3,
};

struct VersionBlock {
    quint16 deviceVersion = 0;
    quint16 programVersion = 0;
    quint16 workVersion = 0;
    quint8 blockKind = BlockCommon;
    quint8 toWrite = 0;
    quint8 blockPresent = 1;
    quint8 readAllowed = 1;
};

// What the program and the station know of each of the 17 blocks.
class ListVersionBlocks
{
public:
    static constexpr int kBlockCount = 17;

    ListVersionBlocks();
    virtual ~ListVersionBlocks() = default;

    void reset();
    void prepareForSave(StationBand band);

    // Block numbers above 16 share the spare entry.
    VersionBlock &entry(int block);
    const VersionBlock &entry(int block) const;

    static quint16 programVersionOf(int block);

    // What one structure record of a station reply did to the table.
    enum class StructureResult {
        Ignored,  // too short, unknown format or band: the table is untouched
        Cleared,  // valid but without entries: only the presence marks were cleared
        Received, // entries applied
        BadType,  // an entry of unknown type; the entries before it stay applied
    };
    // Applies the data of a structure record ([u8 format][u8 band][entries]); band receives the
    // station's band unless the record is ignored.
    StructureResult applyStructureRecord(const QByteArray &data, StationBand &band);

private:
    std::array<VersionBlock, kBlockCount + 1> entries;
};
