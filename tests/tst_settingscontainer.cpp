// The "settings.s520k" framing and the payloads of the port and the recent files, without a GUI.
#include "core/SettingsContainer.h"
#include "support/SettingsFile.h"

#include <QtTest>

namespace {

// A 32-bit value in four little-endian bytes, as the section framing stores key lengths, sizes and
// path lengths.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray recentPayload(const QStringList &paths)
{
    // Past the 21 bytes of the section head.
    return SettingsFile::recentFiles(paths).mid(21);
}

// Sections "", "A", "B" and "Stop" (whose reader refuses) that note what they were given.
class Recorder
{
public:
    Recorder()
    {
        // The writers do nothing. Each reader logs "key:payload", and the "Stop" reader returns
        // false.
        for (const QByteArray &key : {QByteArray(), QByteArray("A"), QByteArray("B"), QByteArray("Stop")})
            settings.addSection(
                key, [](QByteArray &) { return true; },
                [this, key](const QByteArray &payload) {
                    read << QString::fromLatin1(key + ':' + payload);
                    return key != "Stop";
                });
    }
    // Copying is deleted because the readers capture this, so a copy's readers would log into the
    // original's list.
    Recorder(const Recorder &) = delete;

    QStringList readFrom(const QByteArray &content)
    {
        // The log is cleared on each call, so one recorder serves many reads.
        read.clear();
        settings.read(content);
        return read;
    }

private:
    SettingsContainer settings;
    QStringList read;
};

} // namespace

class SettingsContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("read");
        const QByteArray m = SettingsContainer::kMagic;
        const QByteArray a = SettingsFile::section("A", "1");
        const QByteArray b = SettingsFile::section("B", "22");
        // A key section head: length 2 and the key "B" with its NUL, to be followed by a size and
        // a payload.
        const QByteArray keyB = le32(2) + QByteArray("B", 2);
        QTest::newRow("whole content") << m + a + b << QStringList({"A:1", "B:22"});
        QTest::newRow("no content") << QByteArray() << QStringList();
        QTest::newRow("foreign magic") << QByteArray("settings_tv520k_v1") + a << QStringList();
        QTest::newRow("magic cut short") << m.left(17) << QStringList();
        // A section with an unregistered key is skipped using its size, and reading goes on.
        QTest::newRow("unknown key passed over by its size")
            << m + SettingsFile::section("Other", "xyz") + b << QStringList({"B:22"});
        QTest::newRow("key read up to its first NUL")
            << m + le32(4) + QByteArray("A\0zz", 4) + le32(1) + "1" + b << QStringList({"A:1", "B:22"});
        // A key with no NUL is skipped by its size rather than matched.
        QTest::newRow("key without NUL matches nothing") << m + le32(1) + "A" + le32(1) + "1" + b << QStringList({"B:22"});
        // An empty key matches nothing, even though a section with an empty key is registered.
        QTest::newRow("empty key matches nothing") << m + SettingsFile::section("", "1") + b << QStringList({"B:22"});
        // Only two of the four length bytes follow, so reading stops after A.
        QTest::newRow("key length cut short") << m + a + QByteArray("\x02\x00", 2) << QStringList({"A:1"});
        QTest::newRow("key length 0 ends reading") << m + a + le32(0) + b << QStringList({"A:1"});
        // A key length past the end of the content stops reading.
        QTest::newRow("key longer than the rest ends reading") << m + a + le32(0x100) + keyB + le32(2) + "22"
                                                                 << QStringList({"A:1"});
        QTest::newRow("data ending after the key") << m + a + keyB << QStringList({"A:1"});
        QTest::newRow("size cut short") << m + a + keyB + QByteArray("\x02\x00", 2) << QStringList({"A:1"});
        QTest::newRow("data ending after the size") << m + a + keyB + le32(2) << QStringList({"A:1"});
        // A size of 0 stops reading before any reader is called, so not even B's reader runs and A
        // is never reached.
        QTest::newRow("size 0 ends reading") << m + SettingsFile::section("B", "") + a << QStringList();
        // The size is taken as signed: quint32(-4) reads as -4 and stops reading.
        QTest::newRow("negative size ends reading") << m + keyB + le32(quint32(-4)) + a << QStringList();
        QTest::newRow("size beyond the rest ends reading") << m + a + keyB + le32(3) + "22" << QStringList({"A:1"});
        // After a reader refuses, the later sections are not read.
        QTest::newRow("refusing reader ends reading") << m + SettingsFile::section("Stop", "x") + a
                                                        << QStringList({"Stop:x"});
        QTest::newRow("repeated key read each time") << m + a + SettingsFile::section("A", "9")
                                                       << QStringList({"A:1", "A:9"});
    }
    void readingRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, read);
        Recorder recorder;
        QCOMPARE(recorder.readFrom(content), read);
    }

    void cutContentKeepsTheSectionsBeforeTheCut()
    {
        const QByteArray head = SettingsContainer::kMagic + SettingsFile::section("A", "1");
        const QByteArray content = head + SettingsFile::section("Other", "xyz") + SettingsFile::section("B", "22");
        Recorder recorder;
        // Tries every prefix length. A is read once the cut reaches the end of its section. The
        // skipped "Other" section and B are usable only in full, so B appears only when nothing is
        // cut.
        for (int cut = 0; cut <= content.size(); ++cut) {
            QStringList expected;
            if (cut >= head.size())
                expected << "A:1";
            if (cut == content.size())
                expected << "B:22";
            QCOMPARE(recorder.readFrom(content.left(cut)), expected);
        }
    }

    void buildWritesSectionsInRegistrationOrder()
    {
        SettingsContainer settings;
        const auto writes = [](const QByteArray &payload) {
            return [payload](QByteArray &out) {
                out = payload;
                return true;
            };
        };
        const auto ignores = [](const QByteArray &) { return true; };
        // Sections are written after the magic in the order they were added, not sorted by key.
        settings.addSection("B", writes("22"), ignores);
        // An empty payload is written as a section with size 0 unless the section is added with
        // OmitEmpty.
        settings.addSection("Empty", writes(QByteArray()), ignores);
        settings.addSection("Omitted", writes(QByteArray()), ignores, SettingsContainer::OmitEmpty);
        // OmitEmpty leaves out only empty payloads: A's "1" is still written.
        settings.addSection("A", writes("1"), ignores, SettingsContainer::OmitEmpty);
        QByteArray content;
        QVERIFY(settings.build(content));
        QCOMPARE(content.toHex(), (SettingsContainer::kMagic + SettingsFile::section("B", "22") +
                                   SettingsFile::section("Empty", QByteArray()) + SettingsFile::section("A", "1"))
                                      .toHex());
    }

    void failingWriterFailsTheBuild()
    {
        SettingsContainer settings;
        bool laterAsked = false;
        // The first writer fails, so build fails without asking the later writer.
        settings.addSection("A", [](QByteArray &) { return false; }, [](const QByteArray &) { return true; });
        settings.addSection(
            "B", [&](QByteArray &) { return laterAsked = true; }, [](const QByteArray &) { return true; });
        QByteArray content;
        QVERIFY(!settings.build(content));
        QVERIFY(!laterAsked);
    }

    void portNumberIsReadOnlyFromTwoBytes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("number");
        // Two little-endian bytes are read as a signed number: ffff is -1, 0400 is 4 and 0001 is
        // 256.
        QTest::newRow("no port") << QByteArray::fromHex("ffff") << true << -1;
        QTest::newRow("COM4") << QByteArray::fromHex("0400") << true << 4;
        QTest::newRow("COM256") << QByteArray::fromHex("0001") << true << 256;
        // Any other length is refused and leaves the output value at 7.
        QTest::newRow("one byte") << QByteArray::fromHex("04") << false << 7;
        QTest::newRow("three bytes") << QByteArray::fromHex("040000") << false << 7;
    }
    void portNumberIsReadOnlyFromTwoBytes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, taken);
        QFETCH(int, number);
        qint16 read = 7;
        QCOMPARE(SettingsContainer::comNumberFromPayload(payload, read), taken);
        QCOMPARE(int(read), number);
        if (taken)
            QCOMPARE(SettingsContainer::comNumberPayload(read).toHex(), payload.toHex());
    }

    void recentFilesAreReadUpToABadEntry_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("paths");
        const QStringList two = {"/tmp/a.tv520k", "/tmp/Станция б.tv520k"};
        // Paths keep their order through the payload.
        QTest::newRow("two paths, newest first") << recentPayload(two) << two;
        QTest::newRow("entry past the payload ends the list")
            << recentPayload({"/a"}) + le32(0x100) + "xx" + recentPayload({"/b"}) << QStringList({"/a"});
        // An entry of length 0 is skipped, and the entries after it are still read.
        QTest::newRow("zero-length entry skipped") << le32(0) + recentPayload({"/a"}) << QStringList({"/a"});
        // Lengths count bytes of 16-bit units: 3 bytes give the one unit "a", and the lone
        // trailing byte is dropped.
        QTest::newRow("odd length drops its half unit")
            << le32(3) + QByteArray("a\0b", 3) + recentPayload({"/b"}) << QStringList({"a", "/b"});
        // A length with no path bytes after it ends the list.
        QTest::newRow("length without its path") << recentPayload({"/a"}) + le32(2) << QStringList({"/a"});
    }
    void recentFilesAreReadUpToABadEntry()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, paths);
        QCOMPARE(SettingsContainer::recentFilesFromPayload(payload), paths);
    }

    void emptyRecentPathsAreNotWritten()
    {
        // Empty paths are left out, so the payload for {"/a", "", "/b"} equals the one for {"/a",
        // "/b"}, and a list of only empty paths gives an empty payload.
        QCOMPARE(SettingsContainer::recentFilesPayload({"/a", "", "/b"}).toHex(), recentPayload({"/a", "/b"}).toHex());
        QVERIFY(SettingsContainer::recentFilesPayload({""}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(SettingsContainerTest)
#include "tst_settingscontainer.moc"
