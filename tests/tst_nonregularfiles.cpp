// Settings and configuration paths that are not regular files (a pipe, a link to a device), and
// a settings file in a folder that refuses new files.

#include "support/MessageBoxWatcher.h"
#include "support/PipeOpenWatcher.h"
#include "support/RefusingFolder.h"
#include "support/SettingsFile.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Each test makes its own ScopedWorkDir; settingsPath names the settings file inside it, which the
// tests make into a link, a pipe or a file in a folder that refuses new files.
class NonRegularFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedWorkDir> dir;

    // lstat does not follow links, so only a path that is itself a FIFO passes.
    static bool isPipe(const QString &path)
    {
        struct stat status;
        return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

    // Passes only for a link whose stored target is exactly /dev/zero, so a link replaced by a
    // regular file fails.
    static bool isLinkToDevZero(const QString &path)
    {
        const QFileInfo info(path);
        return info.isSymLink() && info.symLinkTarget() == QLatin1String("/dev/zero");
    }

    // ru_maxrss is the process's peak resident size in KiB; a failed call gives -1, which fails
    // the bound check.
    static qint64 peakMemoryKiB()
    {
        struct rusage usage;
        return getrusage(RUSAGE_SELF, &usage) == 0 ? qint64(usage.ru_maxrss) : -1;
    }

    static QStringList recentPaths(const MainWindow &w)
    {
        QStringList paths;
        for (const RecentFileEntry &e : w.uiObject()->recentFiles)
            paths << e.path;
        return paths;
    }

    QString settingsPath() const { return dir->filePath(MainWindow::kSettingsFileName); }

private slots:
    void init()
    {
        dir = std::make_unique<ScopedWorkDir>();
        // Set before any MainWindow is built in the test.
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        qputenv("TORVA_COM_PORTS", "");
    }
    void cleanup() { dir.reset(); }

    // Runs first, so the peak memory of the process is this test's.
    void settingsLinkedToADeviceAreNotRead()
    {
        // The settings path becomes a link to an endless device.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), settingsPath()));
        MessageBoxWatcher boxes;
        {
            // No setting changes: nothing is to be written at exit, whatever reads the link.
            MainWindow w;
            // Default values, so nothing from the device was taken as settings.
            QCOMPARE(w.uiObject()->savedComNumber, qint16(-1));
            QVERIFY(w.uiObject()->recentFiles.empty());
        }
        // The link is left in place after the window closes.
        QVERIFY(isLinkToDevZero(settingsPath()));
        QCOMPARE(boxes.count(), 0);
        const qint64 peak = peakMemoryKiB();
        // 512 * 1024 KiB is 512 MiB; reading the endless device into memory would pass this bound.
        QVERIFY2(peak > 0 && peak < 512 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
    }

    void settingsPipeIsNeitherOpenedNorReplaced()
    {
        // A pipe at the settings path, checked below for zero opens.
        PipeOpenWatcher pipe(settingsPath());
        QVERIFY(pipe.made());
        MessageBoxWatcher boxes;
        {
            MainWindow w;
            QCOMPARE(w.uiObject()->savedComNumber, qint16(-1));
            QVERIFY(w.uiObject()->recentFiles.empty());
            // A changed setting, which the window would write as it closes.
            w.uiObject()->addRecentFile(QStringLiteral("/tmp/a.tv520k"));
        }
        pipe.stop();
        // Even with a changed setting to write, the window neither opened nor replaced the pipe.
        QCOMPARE(pipe.opens(), 0);
        QVERIFY(isPipe(settingsPath()));
        QCOMPARE(boxes.count(), 0);
    }

    void configurationThatIsNotARegularFileCannotBeOpened_data()
    {
        // Pipe reached from the recent list or the dialog; the device link only from the recent
        // list.
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<bool>("fromDialog");
        QTest::newRow("pipe in the recent list") << true << false;
        QTest::newRow("pipe chosen in the file dialog") << true << true;
        QTest::newRow("link to /dev/zero in the recent list") << false << false;
    }
    void configurationThatIsNotARegularFileCannotBeOpened()
    {
        QFETCH(bool, pipe);
        QFETCH(bool, fromDialog);
        const QString path = dir->filePath(QStringLiteral("special.tv520k"));
        std::unique_ptr<PipeOpenWatcher> watcher;
        if (pipe) {
            watcher = std::make_unique<PipeOpenWatcher>(path);
            QVERIFY(watcher->made());
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        MessageBoxWatcher boxes;
        MainWindow w;
        // A marker showing that a refused load leaves the form untouched.
        w.uiObject()->softwareVersionEdit()->setText(QStringLiteral("kept"));
        if (fromDialog) {
            // The handler picks the special path in the file dialog and accepts it.
            boxes.setDialogHandler([&](QDialog *d) {
                auto *fd = qobject_cast<QFileDialog *>(d);
                QVERIFY(fd);
                fd->selectFile(path);
                QMetaObject::invokeMethod(fd, "accept");
            });
            w.Load_Config();
        } else {
            w.uiObject()->addRecentFile(path);
            const QList<QAction *> items = w.uiObject()->menuRecent->actions();
            // After one file is added, the menu holds two actions; the second opens path.
            QCOMPARE(items.size(), 2);
            items[1]->trigger();
        }
        if (watcher) {
            watcher->stop();
            QCOMPARE(watcher->opens(), 0);
            QVERIFY(isPipe(path));
        } else {
            QVERIFY(isLinkToDevZero(path));
        }
        QCOMPARE(boxes.summary(), QStringLiteral("[Загрузка конфигурации] Ошибка открытия конфигурации"));
        QCOMPARE(boxes.boxes()[0].parent, &w);
        QCOMPARE(w.uiObject()->softwareVersionEdit()->text(), QStringLiteral("kept"));
        // An entry from the recent list stays; a dialog choice that failed is not added.
        QCOMPARE(recentPaths(w), fromDialog ? QStringList() : QStringList({path}));
    }

    void settingsAreWrittenInPlaceWhenTheFolderRefusesNewFiles()
    {
        // The settings file holds only these bytes before the window starts.
        const QByteArray old = SettingsFile::magic() + SettingsFile::comName(-1);
        SettingsFile::write(settingsPath(), old);
        QVERIFY(RefusingFolder::letAnyoneWrite(settingsPath()));
        MessageBoxWatcher boxes;
        auto w = std::make_unique<MainWindow>();
        w->uiObject()->addRecentFile(QStringLiteral("/tmp/a.tv520k"));
        {
            RefusingFolder folder(dir->path());
            if (!folder.refuses())
                QSKIP("neither the folder's mode nor the file-system uid of nobody refuses new files here");
            // As root, folder modes refuse nothing, so the folder must have switched to nobody.
            if (geteuid() == 0)
                QVERIFY(folder.switchedToNobody());
            // The file itself can still be written.
            QFile inPlace(settingsPath());
            QVERIFY(inPlace.open(QIODevice::Append));
            inPlace.close();
            // The window is destroyed inside the refusing scope, so its settings write meets the
            // refusal.
            w.reset(); // the window writes its settings as it closes
        }
        // The new settings are the old bytes followed by table widths and the one recent file.
        QCOMPARE(SettingsFile::read(settingsPath()).toHex(),
                 (old + SettingsFile::builtTableWidths() + SettingsFile::recentFiles({"/tmp/a.tv520k"})).toHex());
        // No second file is left beside the settings.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({MainWindow::kSettingsFileName}));
        QCOMPARE(boxes.count(), 0);
    }

    void configurationSaveIntoAFolderThatRefusesNewFilesStillFails()
    {
        const QString folderPath = dir->filePath(QStringLiteral("configs"));
        QVERIFY(QDir().mkdir(folderPath));
        const QString path = QDir(folderPath).filePath(QStringLiteral("old.tv520k"));
        // 5000 bytes of 0x5A, to check below that a failed save leaves the file unchanged.
        const QByteArray old(5000, '\x5A');
        SettingsFile::write(path, old);
        QVERIFY(RefusingFolder::letAnyoneWrite(path));
        MessageBoxWatcher boxes;
        MainWindow w;
        {
            RefusingFolder folder(folderPath);
            if (!folder.refuses())
                QSKIP("neither the folder's mode nor the file-system uid of nobody refuses new files here");
            w.saveConfigFile(path);
        }
        QCOMPARE(boxes.summary(), QStringLiteral("[Сохранение конфигурации] Ошибка открытия конфигурации"));
        // A refused save leaves the file, the folder listing and the recent list as they were.
        QCOMPARE(SettingsFile::read(path), old);
        QCOMPARE(QDir(folderPath).entryList(QDir::Files | QDir::Hidden), QStringList({"old.tv520k"}));
        QVERIFY(w.uiObject()->recentFiles.empty());
    }
};

QTEST_MAIN(NonRegularFilesTest)
#include "tst_nonregularfiles.moc"
