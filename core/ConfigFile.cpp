/*
 * Reads and writes the configuration file container through a QIODevice, with small helpers for
 * exact reads, full writes and little-endian counts. read also marks in the version table which
 * blocks the file carries.
 */
#include "core/ConfigFile.h"

#include "core/ListVersionBlocks.h"
#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"

#include <QIODevice>

namespace {
bool readExactly(QIODevice &file, QByteArray &out, int size)
{
    out = QByteArray(size, Qt::Uninitialized);
    // A short read fails, so a file cut inside a field is refused.
    return file.read(out.data(), size) == size;
}

qint64 bytesLeft(QIODevice &file)
{
    return file.size() - file.pos();
}

bool writeAll(QIODevice &file, const QByteArray &bytes)
{
    // Empty data counts as written without any call to the device.
    return bytes.isEmpty() || file.write(bytes) == bytes.size();
}

QByteArray le32(quint32 v)
{
    QByteArray bytes;
    ByteWriter(bytes).u32(v);
    return bytes;
}
} // namespace

bool ConfigFile::read(QIODevice &file, ListVersionBlocks &table, std::vector<QByteArray> &blocks,
                      QString &versionText)
{
    blocks.clear();
    versionText.clear();
    QByteArray head;
    if (!readExactly(file, head, 4))
        return false;
    const quint32 count = ByteReader(head).u32();
    for (quint32 i = 0; i < count; ++i) {
        QByteArray record; // u16 version, u32 length
        if (!readExactly(file, record, 6))
            return false;
        const quint32 length = ByteReader(record, 2).u32();
        // An empty block keeps its place, so later blocks stay at their numbers.
        if (length == 0) {
            blocks.emplace_back();
            continue;
        }
        // Checked before allocating: the length comes from the file.
        if (qint64(length) > bytesLeft(file))
            return false;
        // Entries past 16 all go to the table's spare entry.
        VersionBlock &entry = table.entry(int(qMin<quint32>(i, ListVersionBlocks::kBlockCount)));
        // A block the table does not write, such as 0 and 15 after reset, stays marked absent.
        entry.blockPresent = entry.toWrite;
        QByteArray data;
        if (!readExactly(file, data, int(length)))
            return false;
        blocks.push_back(data);
    }

    QByteArray trailer;
    // A file that ends right after its blocks is read as valid, with no version text.
    if (!readExactly(file, trailer, 4))
        return true;
    const quint32 textLength = ByteReader(trailer).u32();
    if (textLength == 0)
        return true;
    // A text length beyond the end is as damaged as a block length beyond it.
    if (qint64(textLength) > bytesLeft(file))
        return false;
    QByteArray text;
    if (readExactly(file, text, int(textLength))) {
        const int nul = text.indexOf('\0');
        // The text ends at its first zero byte, if it has one.
        versionText = QString::fromLatin1(nul >= 0 ? text.left(nul) : text);
    }
    return true;
}

bool ConfigFile::write(QIODevice &file, const std::vector<EncodedBlock> &blocks, const QString &versionText)
{
    if (!writeAll(file, le32(quint32(blocks.size()))))
        return false;
    for (const EncodedBlock &block : blocks) {
        QByteArray record;
        ByteWriter writer(record);
        writer.u16(block.version);
        // One block of version 2 with 10 bytes adds 16 bytes: 2 of version, 4 of length, then the
        // data.
        writer.u32(quint32(block.data.size()));
        if (!writeAll(file, record) || !writeAll(file, block.data))
            return false;
    }
    // Characters beyond Latin-1 become "?".
    const QByteArray text = versionText.toLatin1();
    return writeAll(file, le32(quint32(text.size()))) && writeAll(file, text);
}
