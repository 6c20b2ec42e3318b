// The port list on POSIX: which serial devices become which COM numbers, and the port the
// program takes at start-up from them.
#include "link/ComPorts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class ComPortsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // "5=pts,7=gone": numbers to files of the test folder; "pts" exists, "gone" does not.
    QMap<int, QString> overridesOf(const QString &spec) const
    {
        // Each item splits at its first '=': the left part becomes the number through toInt, and
        // the right part becomes a file name inside the temporary folder. For example, "5=pts"
        // maps 5 to dir/pts. SkipEmptyParts turns an empty spec into an empty map.
        QMap<int, QString> map;
        for (const QString &item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts))
            map.insert(item.section(QLatin1Char('='), 0, 0).toInt(), dir.filePath(item.section(QLatin1Char('='), 1)));
        return map;
    }

    // Joins the numbers in list order, so a row's "listed" column checks both which ports appear
    // and how they are ordered. An empty list gives "".
    static QString numbers(const std::vector<ComPortEntry> &ports)
    {
        QStringList list;
        for (const ComPortEntry &port : ports)
            list << QString::number(port.number);
        return list.join(QLatin1Char(','));
    }

private slots:
    // Creates the empty file "pts" once, before any row runs, so overrides naming it point at an
    // existing node while "gone" never exists.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QFile pts(dir.filePath(QStringLiteral("pts")));
        QVERIFY(pts.open(QIODevice::WriteOnly));
    }

    // Each row passes the reported devices and overrides to listPosixComPorts, then passes the
    // saved port and that list to choosePortAtStartUp.
    void devicesBecomeNumbers_data()
    {
        QTest::addColumn<QStringList>("present"); // what Qt's enumeration reports
        QTest::addColumn<QString>("overrides");   // TORVA_COM_PORTS
        QTest::addColumn<bool>("onlyOverrides");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<int>("saved");           // the port of the last run
        QTest::addColumn<int>("chosen");          // -1: none
        QTest::addColumn<bool>("opened");

        QTest::newRow("USB adaptor, first run") << QStringList{"/dev/ttyUSB0"} << "" << false << "1" << -1 << 1 << false;
        QTest::newRow("ACM device, saved") << QStringList{"/dev/ttyACM2"} << "" << false << "35" << 35 << 35 << true;
        QTest::newRow("real UART, saved") << QStringList{"/dev/ttyS0"} << "" << false << "65" << 65 << 65 << true;
        // Every machine has /dev/ttyS0..31; Qt reports only those with hardware behind them.
        QTest::newRow("UART nodes without hardware, first run") << QStringList{} << "" << false << "" << -1 << -1 << false;
        // With nothing listed, saved port 66 is still chosen but left closed.
        QTest::newRow("UART without hardware, saved") << QStringList{} << "" << false << "" << 66 << 66 << false;
        QTest::newRow("simulator pty") << QStringList{} << "5=pts" << false << "5" << 5 << 5 << true;
        // An override whose file is missing is dropped from the list, yet saved port 7 is still
        // chosen, unopened.
        QTest::newRow("entry whose node is gone") << QStringList{} << "7=gone" << false << "" << 7 << 7 << false;
        // The override keeps number 1, the list still holds 1 and 2 once each, and saved port 1 is
        // opened.
        QTest::newRow("entry takes a device's number")
            << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "1=pts" << false << "1,2" << 1 << 1 << true;
        // onlyOverrides drops every reported device. With no saved port (-1), the lone entry 5 is
        // chosen but not opened.
        QTest::newRow("only the entries")
            << QStringList{"/dev/ttyUSB0", "/dev/ttyS0"} << "5=pts" << true << "5" << -1 << 5 << false;
        // Saved port 300 is not among 32, 33 and 68, so the choice falls to 32, the lowest, and
        // nothing is opened.
        QTest::newRow("ascending, whatever the order reported")
            << QStringList{"/dev/ttyS3", "/dev/ttyACM0", "/dev/ttyUSB31"} << "" << false << "32,33,68" << 300 << 32
            << false;
        // None of these names gets a number, so the list is empty and nothing is chosen.
        QTest::newRow("devices without a number")
            << QStringList{"/dev/ttyAMA0", "/dev/rfcomm0", "/dev/ttyUSB32", "/dev/ttyS192", "/dev/ttyUSB01"} << ""
            << false << "" << -1 << -1 << false;
    }
    void devicesBecomeNumbers()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, overrides);
        QFETCH(bool, onlyOverrides);
        QFETCH(QString, listed);
        QFETCH(int, saved);
        QFETCH(int, chosen);
        QFETCH(bool, opened);

        PosixPortSources sources;
        sources.presentDevices = present;
        sources.overrides = overridesOf(overrides);
        sources.onlyOverrides = onlyOverrides;
        const std::vector<ComPortEntry> ports = listPosixComPorts(sources);
        QCOMPARE(numbers(ports), listed);

        const StartUpPort choice = choosePortAtStartUp(saved, ports);
        QCOMPARE(choice.chosen ? choice.port.number : -1, chosen);
        QCOMPARE(choice.open, opened);
    }

    void deviceIsShownBesideTheNumber_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("USB adaptor") << "/dev/ttyUSB0" << "ttyUSB0";
        QTest::newRow("pty") << "/dev/pts/7" << "pts/7";
        QTest::newRow("outside /dev") << "/run/user/torva" << "torva";
    }
    // The rows expect the path with "/dev/" removed, keeping subfolders such as "pts/7". A path
    // outside /dev keeps only its last part.
    void deviceIsShownBesideTheNumber()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(comPortDevice({1, path}), shown);
    }
};

QTEST_GUILESS_MAIN(ComPortsTest)
#include "tst_comports.moc"
