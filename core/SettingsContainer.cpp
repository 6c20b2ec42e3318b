/*
 * Builds and parses the settings content: the magic, then keyed sections of known length, each
 * handled by the writer and reader registered for its key. build runs the writers in registration
 * order and frames their payloads; read walks the frames, matches the keys and hands whole
 * payloads to the readers. Static helpers convert the port number and the recent files to and from
 * payloads.
 */
#include "core/SettingsContainer.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"

const QByteArray SettingsContainer::kMagic = QByteArrayLiteral("settings_tv520k_v0");

// Duplicate keys are both written by build, but find returns only the first, so a later duplicate
// is never read.
void SettingsContainer::addSection(const QByteArray &key, Writer writer, Reader reader, EmptyPayload empty)
{
    sections.push_back({key, std::move(writer), std::move(reader), empty});
}

const SettingsContainer::Section *SettingsContainer::find(const QByteArray &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const Section &section : sections)
        if (section.key == key)
            return &section;
    return nullptr;
}

bool SettingsContainer::build(QByteArray &out) const
{
    // When a writer fails, out keeps the part built so far.
    out = kMagic;
    ByteWriter writer(out);
    for (const Section &section : sections) {
        QByteArray payload;
        if (!section.writer(payload))
            return false;
        if (payload.isEmpty() && section.empty == OmitEmpty)
            continue;
        // The length counts the NUL: the key "COM_NAME" has 8 bytes, so 9 is written.
        writer.u32(quint32(section.key.size() + 1));
        writer.bytes(section.key);
        writer.u8(0);
        writer.u32(quint32(payload.size()));
        writer.bytes(payload);
    }
    return true;
}

void SettingsContainer::read(const QByteArray &data) const
{
    ByteReader in(data);
    if (in.bytes(kMagic.size()) != kMagic)
        return;
    // Lengths come from the file: each is checked against what remains before it is used.
    while (in.remaining() > 0) {
        const quint32 keyLength = in.u32();
        if (!in.ok() || keyLength == 0 || keyLength > quint32(in.remaining()))
            break;
        const QByteArray keyBytes = in.bytes(int(keyLength));
        if (in.remaining() == 0)
            break;
        // Read as signed, so a size with its top bit set is negative and stops the reading.
        const qint32 size = qint32(in.u32());
        // A size of 0 ends the content too; data ending at the size leaves no payload.
        if (!in.ok() || size <= 0 || size > in.remaining())
            break;
        const QByteArray payload = in.bytes(size);
        // A key without its NUL matches nothing.
        const int nul = keyBytes.indexOf('\0');
        const Section *section = find(nul >= 0 ? keyBytes.left(nul) : QByteArray());
        // Sections with unknown keys are passed over, since their payload has already been
        // consumed.
        if (section && !section->reader(payload))
            break;
    }
}

QByteArray SettingsContainer::comNumberPayload(qint16 number)
{
    QByteArray payload;
    ByteWriter(payload).u16(quint16(number));
    return payload;
}

bool SettingsContainer::comNumberFromPayload(const QByteArray &payload, qint16 &number)
{
    if (payload.size() != 2)
        return false;
    // Read back as signed, so 0xFFFF gives -1, meaning no port.
    number = qint16(ByteReader(payload).u16());
    return true;
}

QByteArray SettingsContainer::recentFilesPayload(const QStringList &paths)
{
    QByteArray payload;
    ByteWriter writer(payload);
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        writer.u32(quint32(path.size()) * 2);
        writer.utf16(path);
    }
    return payload;
}

QStringList SettingsContainer::recentFilesFromPayload(const QByteArray &payload)
{
    QStringList paths;
    ByteReader in(payload);
    // Four bytes or fewer cannot hold a path.
    while (in.remaining() > 4) {
        const quint32 length = in.u32();
        if (length > quint32(in.remaining()))
            break;
        if (length != 0)
            paths << in.utf16(int(length / 2));
        // An odd length leaves half a unit, passed over.
        in.skip(int(length % 2));
    }
    return paths;
}
