/*
 * Tests the "*.tv520k" configuration file format end to end. Helpers build files by hand in the
 * container layout: a 32-bit little-endian record count, then one record per block with a two-byte
 * version and a 32-bit length before its body, then an optional length-prefixed version text. Each
 * test writes such a file into its own work directory and passes it to a fresh MainWindow's load
 * or save call. A MessageBoxWatcher created before the window records the boxes raised and answers
 * file dialogs. The tests then check the exact boxes, the version edit, the recent-file list and
 * the raw bytes. The last test calls ConfigFile::read directly on a QBuffer.
 */
#include "core/ConfigFile.h"
#include "core/ListVersionBlocks.h"
#include "ui/MainWindow.h"
#include "core/RadioConfig.h"
#include "support/ConfigFixture.h"
#include "support/FullDisk.h"
#include "support/MessageBoxWatcher.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtEndian>
#include <QtTest>
#include <memory>

// "*.tv520k" files: the container, saving and loading through the main window.
class ConfigFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedWorkDir> dir;
    // Created after the work directory and before the window, and destroyed between them in
    // cleanup, so boxes raised while the window is built or torn down are caught too.
    std::unique_ptr<MessageBoxWatcher> watcher;
    std::unique_ptr<MainWindow> window;

    MyUi_MainWindow *ui() const { return window->uiObject(); }

    // Four bytes, least significant first: le32(3) gives 03 00 00 00. Used for the record count,
    // the block lengths and the trailer length.
    static QByteArray le32(quint32 v)
    {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    }

    // A file as the program writes it, built by hand from station blocks.
    static QByteArray fileOf(const std::vector<QByteArray> &blocks, const QByteArray &trailer, bool withTrailer = true)
    {
        // Worked example: one block 00 00 AA with trailer "ab" gives 01000000, then 0000 03000000
        // 0000AA, then 02000000 6162.
        QByteArray f = le32(quint32(blocks.size()));
        for (const QByteArray &b : blocks)
            f += (b.isEmpty() ? QByteArray(2, 0) : b.left(2)) + le32(quint32(b.size())) + b;
        // With withTrailer false, the trailer's length field is left out as well, so the file ends
        // right after the last block.
        if (withTrailer)
            f += le32(quint32(trailer.size())) + trailer;
        return f;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // A failing QVERIFY here returns only from this helper, but the failure is still recorded
        // for the running test.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // An empty result stands for a file that could not be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::vector<QByteArray> fileBlocks()
    {
        std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(ConfigFixture::small());
        blocks[15].clear(); // files never carry it
        return blocks;
    }

    QStringList recentPaths() const
    {
        QStringList paths;
        for (const RecentFileEntry &e : ui()->recentFiles)
            paths << e.path;
        return paths;
    }

private slots:
    void init()
    {
        // Each test gets a new work directory, so files from one test never reach the next.
        dir = std::make_unique<ScopedWorkDir>();
        // Both variables are set before the window is constructed, so its construction already
        // sees them.
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        qputenv("TORVA_COM_PORTS", "");
        watcher = std::make_unique<MessageBoxWatcher>();
        window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init, so the window goes while the watcher and the
        // work directory still exist.
        window.reset();
        watcher.reset();
        dir.reset();
    }

    void loadedFileSavesBackToTheSameBytes()
    {
        const QByteArray original = fileOf(fileBlocks(), "2.1.07");
        const QString in = dir->filePath("in.tv520k");
        writeFile(in, original);
        window->loadConfigFile(in);
        // A successful load shows exactly one box, parented on the window.
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(watcher->boxes()[0].title, QStringLiteral("Загрузка конфигурации"));
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Данные успешно загружены"));
        QCOMPARE(watcher->boxes()[0].parent, window.get());
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("2.1.07"));

        const QString out = dir->filePath("out.tv520k");
        window->saveConfigFile(out);
        // A successful save adds no box, so the count stays at the one box from the load.
        QCOMPARE(watcher->count(), 1);
        const QByteArray saved = readFile(out);
        // Comparing hex strings gives readable output when the bytes differ.
        QCOMPARE(saved.toHex(), original.toHex());
        qint64 blockBytes = 0;
        for (const QByteArray &b : fileBlocks())
            blockBytes += b.size();
        // The size is 4 for the count, 6 per record head for 17 records, the block bodies, 4 for
        // the trailer length and 6 for "2.1.07".
        QCOMPARE(saved.size(), 4 + 17 * 6 + blockBytes + 4 + 6);
        // The list is most recent first: the saved path comes ahead of the loaded one.
        QCOMPARE(recentPaths(), QStringList({out, in}));
    }

    void blockFifteenRecordIsSixBytes()
    {
        const QString out = dir->filePath("empty.tv520k");
        window->saveConfigFile(out);
        const QByteArray saved = readFile(out);
        // Starts after the count and skips records 0 to 14. Each record is 6 head bytes plus the
        // length read at offset + 2, so the walk lands on record 15.
        int offset = 4;
        for (int i = 0; i < 15; ++i)
            offset += 6 + int(qFromLittleEndian<quint32>(saved.constData() + offset + 2));
        // Never encoded: version and length both 0.
        QCOMPARE(saved.mid(offset, 6), QByteArray(6, 0));
    }

    void versionTextIsWrittenInLatin1_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Latin-1") << QStringLiteral("v2.7-ée") << QByteArray("v2.7-\xe9\x65");
        QTest::newRow("Cyrillic becomes ?") << QStringLiteral("Вер 1") << QByteArray("??? 1");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void versionTextIsWrittenInLatin1()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        ui()->softwareVersionEdit()->setText(text);
        const QString out = dir->filePath("v.tv520k");
        window->saveConfigFile(out);
        const QByteArray saved = readFile(out);
        // The file ends with the trailer length followed by its bytes. The empty row expects just
        // le32(0).
        QCOMPARE(saved.right(bytes.size() + 4), le32(quint32(bytes.size())) + bytes);
    }

    void eighteenRecordsLoadAndTheLastIsNotDecoded()
    {
        std::vector<QByteArray> blocks = fileBlocks();
        // An 18th record after the 17 blocks, which makes the count that fileOf writes 18.
        blocks.push_back(QByteArray::fromHex("0000deadbeef"));
        const QString path = dir->filePath("18.tv520k");
        writeFile(path, fileOf(blocks, "x"));
        window->loadConfigFile(path);
        QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Данные успешно загружены"));
    }

    void fileWithoutTrailerEmptiesTheVersion()
    {
        ui()->softwareVersionEdit()->setText(QStringLiteral("old"));
        const QString path = dir->filePath("nt.tv520k");
        // No trailer length at all, which differs from a zero-length trailer.
        writeFile(path, fileOf(fileBlocks(), QByteArray(), false));
        window->loadConfigFile(path);
        QCOMPARE(watcher->count(), 1);
        QVERIFY(ui()->softwareVersionEdit()->text().isEmpty());
    }

    void lengthsThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = fileOf(fileBlocks(), "2.1");
        QTest::newRow("cut inside a block") << good.left(200);
        // left(3) ends inside the four count bytes. left(7) keeps the count and three of the first
        // record's six head bytes.
        QTest::newRow("cut in the count") << good.left(3);
        QTest::newRow("cut in a record head") << good.left(7);
        // A record that claims 0xFFFFFFFF bytes but is followed by only three.
        QByteArray huge = good.left(4) + QByteArray::fromHex("0300") + QByteArray::fromHex("ffffffff") + "xyz";
        QTest::newRow("block length 0xFFFFFFFF") << huge;
        QTest::newRow("count beyond the records") << le32(0xFFFFFFFF) + good.mid(4, 500);
        // good ends with le32(3) and "2.1", 7 bytes in all. These are replaced by a trailer length
        // of 1000 with the same three bytes.
        QTest::newRow("trailer longer than the file") << good.left(good.size() - 7) + le32(1000) + "2.1";
    }
    void lengthsThatDoNotFitAreRefused()
    {
        QFETCH(QByteArray, content);
        ui()->softwareVersionEdit()->setText(QStringLiteral("kept"));
        const QString path = dir->filePath("bad.tv520k");
        writeFile(path, content);
        window->loadConfigFile(path);
        // A refused file shows one untitled, parentless box and leaves both the version edit and
        // the recent list unchanged.
        QCOMPARE(watcher->count(), 1);
        QCOMPARE(watcher->boxes()[0].text, QStringLiteral("Ошибка длины"));
        QVERIFY(watcher->boxes()[0].title.isEmpty());
        QVERIFY(!watcher->boxes()[0].parent);
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("kept"));
        QVERIFY(ui()->recentFiles.empty());
    }

    void undecodableBlockLeavesTheEditorAlone()
    {
        std::vector<QByteArray> blocks = fileBlocks();
        // fileOf writes the shortened length, so the container stays consistent and the failure
        // comes from decoding block 6, not from the length checks.
        blocks[6].chop(1);
        const QString path = dir->filePath("b6.tv520k");
        writeFile(path, fileOf(blocks, "new"));
        ui()->softwareVersionEdit()->setText(QStringLiteral("kept"));
        window->loadConfigFile(path);
        QCOMPARE(watcher->summary(), QStringLiteral("[Ошибка декодирования] Ошибка декодирования блока №6. Код ошибки №4."));
        QCOMPARE(ui()->softwareVersionEdit()->text(), QStringLiteral("kept"));
        QVERIFY(ui()->recentFiles.empty());
    }

    void missingFilesAreReported()
    {
        window->loadConfigFile(dir->filePath("gone.tv520k"));
        // The target directory does not exist, so opening for the save fails. The load's message
        // is listed before the save's.
        window->saveConfigFile(dir->filePath("no-such-dir/x.tv520k"));
        QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Ошибка открытия конфигурации\n"
                                                    "[Сохранение конфигурации] Ошибка открытия конфигурации"));
        QVERIFY(ui()->recentFiles.empty());
    }

    void saveThatCannotReachTheDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::addColumn<int>("tables"); // 0 defaults, 1 about 10 KB (less than the write buffer), 2 full tables
        QTest::addColumn<int>("bytesLeft");
        // A save smaller than the write buffer used to replace the old file by nothing.
        QTest::newRow("full tmpfs, defaults") << true << 0 << 0;
        QTest::newRow("tmpfs with 8 KiB left, 10 KB file") << true << 1 << 8192;
        QTest::newRow("tmpfs with 8 KiB left, full tables") << true << 2 << 8192;
        QTest::newRow("flush fails") << false << 1 << 0;
    }
    void saveThatCannotReachTheDiskKeepsTheOldFile()
    {
        QFETCH(bool, realDisk);
        QFETCH(int, tables);
        QFETCH(int, bytesLeft);
        std::unique_ptr<FullDisk> disk;
        if (realDisk) {
            // Without the small tmpfs the row is skipped, not failed.
            disk = std::make_unique<FullDisk>();
            if (!disk->mounted())
                QSKIP("a small tmpfs needs root");
        }
        if (tables > 0) {
            RadioConfig config = tables == 1 ? ConfigFixture::small() : ConfigFixture::full();
            if (tables == 1) {
                // Ten messages, each 450 copies of one letter that differs per message, bring the
                // file to the size the data comment gives.
                config.textMessages.count = 10;
                for (int m = 0; m < 10; ++m)
                    config.textMessages.messages[m] = QString(450, QChar(0x0430 + m));
            }
            writeFile(dir->filePath("source.tv520k"), fileOf(ConfigFixture::stationBlocks(config), "1:2:3"));
            window->loadConfigFile(dir->filePath("source.tv520k"));
            // Clearing both leaves only what the save produces, so the load's success box and
            // recent entry do not count.
            watcher->clear();
            ui()->Clear_History();
        }
        // 5000 bytes of one known value, so any change to the file shows in the comparison.
        const QByteArray old(5000, '\x5A');
        const QString path = realDisk ? disk->filePath("old.tv520k") : dir->filePath("old.tv520k");
        if (realDisk) {
            QVERIFY(disk->put("old.tv520k", old));
            // The old file is put in place first, and then the disk is filled until bytesLeft
            // remain.
            QVERIFY(disk->fill(bytesLeft));
        } else {
            writeFile(path, old);
        }
        {
            // A null unique_ptr owns nothing, so FailingFlush exists only in the row without a
            // real disk, and only around this save.
            std::unique_ptr<FailingFlush> failing(realDisk ? nullptr : new FailingFlush);
            window->saveConfigFile(path);
        }
        QCOMPARE(watcher->summary(), QStringLiteral("[Ошибка] Ошибка записи файла"));
        // The failed save must leave the previous 5000 bytes exactly as they were.
        QCOMPARE(readFile(path), old);
        QVERIFY(ui()->recentFiles.empty());
    }

    void recentFileWhosePathVanishedSaysSo()
    {
        const QString path = dir->filePath("r.tv520k");
        window->saveConfigFile(path);
        QFile::remove(path);
        // The save adds its path to the recent menu, which then holds two actions. The expected
        // load error shows that the second action reopens the removed file.
        QList<QAction *> items = ui()->menuRecent->actions();
        QCOMPARE(items.size(), 2);
        items[1]->trigger();
        QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Ошибка открытия конфигурации"));
    }

    void fileDialogsAskForTheFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("extension added") << "backup" << "backup.tv520k";
        // The extension check is case sensitive: ".TV520K" does not count, so ".tv520k" is
        // appended.
        QTest::newRow("capital extension kept, ours added") << "B.TV520K" << "B.TV520K.tv520k";
        QTest::newRow("extension present") << "c.tv520k" << "c.tv520k";
    }
    void fileDialogsAskForTheFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QString caption;
        // The save dialog gets the typed name and the load dialog gets the name the save should
        // have produced. A successful load therefore shows the file landed under that name.
        watcher->setDialogHandler([&](QDialog *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            caption = fd->windowTitle();
            const bool saving = fd->acceptMode() == QFileDialog::AcceptSave;
            fd->selectFile(dir->filePath(saving ? typed : written));
            // Invoking the accept slot has the same effect as pressing OK.
            QMetaObject::invokeMethod(fd, "accept");
        });
        window->Save_Config();
        QCOMPARE(caption, QStringLiteral("Выбрать файл конфигурации"));
        QVERIFY(QFile::exists(dir->filePath(written)));
        QCOMPARE(watcher->count(), 0);

        window->Load_Config();
        QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Данные успешно загружены"));
    }

    void cancelledFileDialogsSayNoFileWasChosen()
    {
        // No dialog handler is set, so both dialogs end without a file and each call reports that.
        window->Load_Config();
        window->Save_Config();
        QCOMPARE(watcher->summary(), QStringLiteral("[Загрузка конфигурации] Не выбран ни один файл\n"
                                                    "[Сохранение конфигурации] Не выбран ни один файл"));
    }

    void containerReaderMarksPresentBlocks()
    {
        // Only block 2 has a body. The other 16 become zero-version, zero-length records.
        std::vector<QByteArray> blocks(17);
        blocks[2] = QByteArray::fromHex("0000aa");
        QByteArray bytes = fileOf(blocks, QByteArray("ab\0cd", 5));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ListVersionBlocks table;
        // Every entry starts as not present, so the checks below see only what read sets.
        for (int i = 0; i < 17; ++i) {
            table.entry(i).toWrite = 1;
            table.entry(i).blockPresent = 0;
        }
        std::vector<QByteArray> read;
        QString text;
        QVERIFY(ConfigFile::read(buffer, table, read, text));
        QCOMPARE(int(read.size()), 17);
        QCOMPARE(read[2], blocks[2]);
        // The text stops at the NUL: "ab", not all five trailer bytes.
        QCOMPARE(text, QStringLiteral("ab"));
        for (int i = 0; i < 17; ++i)
            QCOMPARE(int(table.entry(i).blockPresent), i == 2 ? 1 : 0);
    }
};

// QTEST_MAIN runs every private slot in turn, with init before and cleanup after each.
QTEST_MAIN(ConfigFileTest)
#include "tst_configfile.moc"
