// The whole-file writer in its two answers to a folder that refuses new files, without a GUI.
#include "core/WholeFileWriter.h"
#include "support/FullDisk.h"
#include "support/RefusingFolder.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class WholeFileWriterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    // The one file every test writes; files() expects it to be the only entry in the directory
    // after each write.
    QString target() const { return dir->filePath(QStringLiteral("target")); }

    // Gives an empty array when the file cannot be opened, so a missing target fails the
    // comparison instead of stopping the test.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A target anyone may write, whatever the file-system uid.
    void writeOld()
    {
        QFile f(target());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QVERIFY(RefusingFolder::letAnyoneWrite(target()));
    }

    // Hidden files are listed too, so a temporary file left next to the target makes the
    // comparison with {"target"} fail.
    QStringList files() const { return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    // Each test gets its own temporary directory, which is removed again in cleanup.
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir.reset(); }

    void refusingFolderFailsOrIsWrittenInPlace_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("whole or nothing") << false;
        QTest::newRow("in place when refused") << true;
    }
    void refusingFolderFailsOrIsWrittenInPlace()
    {
        // Without the in-place choice, a refusing folder must give OpenFailed and keep "old"; with
        // it, the target is overwritten with "new". In both rows the folder holds only the target
        // afterwards.
        QFETCH(bool, inPlace);
        writeOld();
        WholeFileWriter::Result result = WholeFileWriter::WriteFailed;
        {
            // The refusing folder lives only inside this block, so the file is read back and
            // listed after it is gone.
            RefusingFolder folder(dir->path());
            // When neither way of refusing works on this system, the test is skipped rather than
            // passing without a refusal.
            if (!folder.refuses())
                QSKIP("neither the folder's mode nor the file-system uid of nobody refuses new files here");
            result = WholeFileWriter::write(target(), "new",
                                            inPlace ? WholeFileWriter::WriteInPlaceWhenFolderRefuses
                                                    : WholeFileWriter::FailWhenFolderRefuses);
        }
        QCOMPARE(int(result), int(inPlace ? WholeFileWriter::Written : WholeFileWriter::OpenFailed));
        QCOMPARE(readFile(target()), inPlace ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(files(), QStringList({"target"}));
    }

    void inPlaceWriteStillSeesAFailedFlush()
    {
        writeOld();
        // Starting from Written means that only a WriteFailed result from the call lets the test
        // pass.
        WholeFileWriter::Result result = WholeFileWriter::Written;
        {
            RefusingFolder folder(dir->path());
            if (!folder.refuses())
                QSKIP("neither the folder's mode nor the file-system uid of nobody refuses new files here");
            // Even on the in-place path, a flush that fails must be reported as WriteFailed rather
            // than Written.
            FailingFlush failing;
            result = WholeFileWriter::write(target(), "new", WholeFileWriter::WriteInPlaceWhenFolderRefuses);
        }
        QCOMPARE(int(result), int(WholeFileWriter::WriteFailed));
    }

    void folderThatTakesNewFilesKeepsTheOldFileOnFailure_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("whole or nothing") << false;
        QTest::newRow("in place when refused") << true;
    }
    void folderThatTakesNewFilesKeepsTheOldFileOnFailure()
    {
        QFETCH(bool, inPlace);
        // Here the folder accepts new files, so both rows must behave alike. A failed flush keeps
        // "old" and leaves no extra file, and the same call made after FailingFlush is gone writes
        // "new".
        writeOld();
        const WholeFileWriter::FolderRefusal refusal =
            inPlace ? WholeFileWriter::WriteInPlaceWhenFolderRefuses : WholeFileWriter::FailWhenFolderRefuses;
        {
            FailingFlush failing;
            QCOMPARE(int(WholeFileWriter::write(target(), "new", refusal)), int(WholeFileWriter::WriteFailed));
        }
        QCOMPARE(readFile(target()), QByteArray("old"));
        QCOMPARE(files(), QStringList({"target"}));
        QCOMPARE(int(WholeFileWriter::write(target(), "new", refusal)), int(WholeFileWriter::Written));
        QCOMPARE(readFile(target()), QByteArray("new"));
        QCOMPARE(files(), QStringList({"target"}));
    }
};

QTEST_GUILESS_MAIN(WholeFileWriterTest)
#include "tst_wholefilewriter.moc"
