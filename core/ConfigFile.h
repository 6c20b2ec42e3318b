#pragma once

#include "core/EncodedBlock.h"

#include <QByteArray>
#include <QString>
#include <vector>

class ListVersionBlocks;
class QIODevice;

// The "*.tv520k" container: u32 block count; per block u16 version, u32 length and the block
// bytes; then u32 length and the station software version text in Latin-1.
class ConfigFile
{
public:
    // Fills blocks (indexed by block number) and marks the present ones in the table.
    // False when a count or length does not fit in what the file holds.
    static bool read(QIODevice &file, ListVersionBlocks &table, std::vector<QByteArray> &blocks, QString &versionText);
    static bool write(QIODevice &file, const std::vector<EncodedBlock> &blocks, const QString &versionText);
};
