// Feeds arbitrary bytes to the settings reader, as if they were "settings.s520k", with the
// program's payload readers; what was read must survive a write and a second read.
#include "core/ColumnWidthBlob.h"
#include "core/SettingsContainer.h"

#include <cstdlib>

namespace {

// Holds the values the three sections read into and write from. Its lambdas capture this, so each
// container must not outlive its Settings.
struct Settings {
    qint16 comNumber = -1;
    QStringList recentFiles;
    // Columns and widths are paired by index when written, so they must stay the same length.
    std::vector<QByteArray> columns = {"Column_Name", "Column_Type", "Column_DMR_ID"};
    std::vector<quint16> widths = {100, 100, 100};

    // Each call returns a fresh container bound to this object, so calling it again for the write
    // still uses what the read stored.
    SettingsContainer container()
    {
        SettingsContainer settings;
        settings.addSection(
            "COM_NAME",
            [this](QByteArray &payload) {
                payload = SettingsContainer::comNumberPayload(comNumber);
                return true;
            },
            [this](const QByteArray &payload) {
                SettingsContainer::comNumberFromPayload(payload, comNumber);
                return true;
            });
        settings.addSection(
            "Contact",
            [this](QByteArray &payload) {
                std::vector<ColumnWidthBlob::Entry> entries;
                for (size_t i = 0; i < columns.size(); ++i)
                    entries.push_back({columns[i], widths[i]});
                payload = ColumnWidthBlob::build(entries);
                return true;
            },
            [this](const QByteArray &payload) {
                for (const auto &[column, width] : ColumnWidthBlob::widthsFor(payload, columns))
                    widths[size_t(column)] = quint16(width);
                return true;
            });
        settings.addSection(
            "RECENT_FILES",
            [this](QByteArray &payload) {
                payload = SettingsContainer::recentFilesPayload(recentFiles);
                return true;
            },
            [this](const QByteArray &payload) {
                // Appends rather than replaces, so paths from more than one RECENT_FILES section
                // accumulate.
                recentFiles += SettingsContainer::recentFilesFromPayload(payload);
                return true;
            },
            SettingsContainer::OmitEmpty);
        return settings;
    }
};

void readAndWriteBack(const QByteArray &content)
{
    Settings first;
    // The result of the read is not checked; whatever it stored must survive the round trip.
    first.container().read(content);
    QByteArray written;
    // A failed build of values just read counts as a crash, as does any mismatch below.
    if (!first.container().build(written))
        abort();
    Settings second;
    second.container().read(written);
    // Empty paths are not written.
    first.recentFiles.removeAll(QString());
    // abort() is how the fuzzer sees a failure.
    if (second.comNumber != first.comNumber || second.recentFiles != first.recentFiles ||
        second.widths != first.widths)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Copies the fuzzer's bytes so both passes read the same input.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    readAndWriteBack(bytes);
    // Most inputs lack the magic; with it in front the fuzzer reaches the sections at once.
    readAndWriteBack(SettingsContainer::kMagic + bytes);
    return 0;
}
