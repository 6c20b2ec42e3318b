// Which paths count as regular files for reading and for the settings save, without a GUI.
#include "core/RegularFile.h"
#include "support/PipeOpenWatcher.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Each test gets a fresh temporary directory, which cleanup removes along with everything made in
// it.
class RegularFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir.reset(); }

    void regularFilesAreReadThroughTheirLinks_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("file") << false;
        QTest::newRow("link to a file") << true;
    }
    // A plain file and a symbolic link to it both open for reading and give the file's three
    // bytes, and neither counts as another kind.
    void regularFilesAreReadThroughTheirLinks()
    {
        QFETCH(bool, throughLink);
        const QString target = dir->filePath(QStringLiteral("target"));
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("abc");
        out.close();
        const QString path = throughLink ? dir->filePath(QStringLiteral("link")) : target;
        if (throughLink)
            QVERIFY(QFile::link(target, path));
        QFile file(path);
        QVERIFY(RegularFile::openForReading(file));
        QCOMPARE(file.size(), qint64(3));
        QCOMPARE(file.readAll(), QByteArray("abc"));
        QVERIFY(!RegularFile::isOtherKind(path));
    }

    void otherKindsAreNeverOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("folder") << "folder";
    }
    // A named pipe, a link to a device and a folder are each refused by openForReading, leave the
    // file closed, and count as another kind.
    void otherKindsAreNeverOpened()
    {
        QFETCH(QString, kind);
        const QString path = dir->filePath(QStringLiteral("other"));
        std::unique_ptr<PipeOpenWatcher> pipe;
        if (kind == QLatin1String("pipe")) {
            pipe = std::make_unique<PipeOpenWatcher>(path);
            QVERIFY(pipe->made());
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        QFile file(path);
        QVERIFY(!RegularFile::openForReading(file));
        QVERIFY(!file.isOpen());
        QVERIFY(RegularFile::isOtherKind(path));
        // An open count of zero on the pipe shows it was refused without ever being opened.
        if (pipe) {
            pipe->stop();
            QCOMPARE(pipe->opens(), 0);
        }
    }

    void nothingThereIsNoOtherKind_data()
    {
        QTest::addColumn<bool>("danglingLink");
        QTest::newRow("no file") << false;
        QTest::newRow("link to no file") << true;
    }
    // A missing path and a dangling link both fail to open but are not another kind, so
    // isOtherKind tells absent paths apart from non-regular ones.
    void nothingThereIsNoOtherKind()
    {
        QFETCH(bool, danglingLink);
        const QString path = dir->filePath(QStringLiteral("absent"));
        if (danglingLink)
            QVERIFY(QFile::link(dir->filePath(QStringLiteral("gone")), path));
        QFile file(path);
        QVERIFY(!RegularFile::openForReading(file));
        QVERIFY(!RegularFile::isOtherKind(path));
    }
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
