#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The "settings.s520k" content: the 18 bytes "settings_tv520k_v0" (no length, no NUL), then
// sections to the end, little-endian:
//   u32 key length (counting the NUL) | key | NUL | i32 payload size | payload
// Each section is registered with a writer and a reader of its payload; build() writes them
// in registration order, read() hands each known payload to its reader.
class SettingsContainer
{
public:
    static const QByteArray kMagic;

    // Fills the payload; false fails the whole build.
    using Writer = std::function<bool(QByteArray &payload)>;
    // Takes a payload that is there whole; false stops the reading.
    using Reader = std::function<bool(const QByteArray &payload)>;
    enum EmptyPayload { WriteEmpty, OmitEmpty };

    void addSection(const QByteArray &key, Writer writer, Reader reader, EmptyPayload empty = WriteEmpty);

    // The magic, then each section; false as soon as a writer fails.
    bool build(QByteArray &out) const;
    // Applies the sections up to the first one that is not there whole; content without the
    // magic applies nothing. Sections nobody registered are passed over by their size.
    void read(const QByteArray &data) const;

    // "COM_NAME": i16 port number, -1 = no port.
    static QByteArray comNumberPayload(qint16 number);
    // False, number untouched, unless the payload is exactly the two bytes.
    static bool comNumberFromPayload(const QByteArray &payload, qint16 &number);

    // "RECENT_FILES": per non-empty path u32 byte length (2 per UTF-16 unit), UTF-16LE units.
    static QByteArray recentFilesPayload(const QStringList &paths);
    // The paths before the first entry that runs past the payload; zero-length entries skipped.
    static QStringList recentFilesFromPayload(const QByteArray &payload);

private:
    struct Section {
        QByteArray key;
        Writer writer;
        Reader reader;
        EmptyPayload empty;
    };
    const Section *find(const QByteArray &key) const;

    std::vector<Section> sections;
};
