// Feeds arbitrary bytes to the "*.tv520k" reader and decodes what it accepts.
#include "core/ConfigFile.h"
#include "core/ListVersionBlocks.h"
#include "core/RadioConfig.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ListVersionBlocks table;
    // Every entry starts marked with toWrite 1 and blockPresent 0, so any presence the decode then
    // sees comes only from what ConfigFile::read sets for the blocks it finds in the input.
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        table.entry(i).toWrite = 1;
        table.entry(i).blockPresent = 0;
    }
    std::vector<QByteArray> blocks;
    QString text;
    if (ConfigFile::read(buffer, table, blocks, text)) {
        RadioConfig config;
        QString error;
        // The decode result and its error text are ignored: an accepted file only has to decode
        // without crashing.
        config.decodeConfig(blocks, error, table);
    }
    return 0;
}
