#include "core/ConfigFile.h"

#include "core/ListVersionBlocks.h"

#include <QIODevice>
#include <QtEndian>

namespace {
bool readExactly(QIODevice &file, char *out, qint64 size)
{
    return file.read(out, size) == size;
}

qint64 bytesLeft(QIODevice &file)
{
    return file.size() - file.pos();
}

bool writeAll(QIODevice &file, const QByteArray &bytes)
{
    return bytes.isEmpty() || file.write(bytes) == bytes.size();
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
} // namespace

bool ConfigFile::read(QIODevice &file, ListVersionBlocks &table, std::vector<QByteArray> &blocks,
                      QString &versionText)
{
    blocks.clear();
    versionText.clear();
    char head[4];
    if (!readExactly(file, head, 4))
        return false;
    const quint32 count = qFromLittleEndian<quint32>(head);
    for (quint32 i = 0; i < count; ++i) {
        char record[6];
        if (!readExactly(file, record, 6))
            return false;
        const quint32 length = qFromLittleEndian<quint32>(record + 2);
        if (length == 0) {
            blocks.emplace_back();
            continue;
        }
        // Checked before allocating: the length comes from the file.
        if (qint64(length) > bytesLeft(file))
            return false;
        VersionBlock &entry = table.entry(int(qMin<quint32>(i, ListVersionBlocks::kBlockCount)));
        entry.blockPresent = entry.toWrite;
        QByteArray data(int(length), Qt::Uninitialized);
        if (!readExactly(file, data.data(), length))
            return false;
        blocks.push_back(data);
    }

    char trailer[4];
    if (!readExactly(file, trailer, 4))
        return true;
    const quint32 textLength = qFromLittleEndian<quint32>(trailer);
    if (textLength == 0)
        return true;
    // A text length beyond the end is as damaged as a block length beyond it.
    if (qint64(textLength) > bytesLeft(file))
        return false;
    QByteArray text(int(textLength), Qt::Uninitialized);
    if (readExactly(file, text.data(), textLength)) {
        const int nul = text.indexOf('\0');
        versionText = QString::fromLatin1(nul >= 0 ? text.left(nul) : text);
    }
    return true;
}

bool ConfigFile::write(QIODevice &file, const std::vector<EncodedBlock> &blocks, const QString &versionText)
{
    if (!writeAll(file, le32(quint32(blocks.size()))))
        return false;
    for (const EncodedBlock &block : blocks) {
        if (!writeAll(file, le16(block.version)) || !writeAll(file, le32(quint32(block.data.size()))) ||
            !writeAll(file, block.data))
            return false;
    }
    // Characters beyond Latin-1 become "?".
    const QByteArray text = versionText.toLatin1();
    return writeAll(file, le32(quint32(text.size()))) && writeAll(file, text);
}
