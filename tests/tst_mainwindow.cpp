/*
 * Tests MainWindow start-up and its settings. This covers the title and About dialog, and which
 * COM port is chosen and opened from the environment's port list and the saved settings file. It
 * also covers the port dialog, and the binary settings file written when the window closes: its
 * section order, what survives a damaged file or a failing disk, and when the file is left
 * untouched. Ports are RawPty pseudo-terminals or a plain file that cannot be opened as a serial
 * port. MessageBoxWatcher records message boxes and drives dialogs. Each test runs in a fresh
 * working directory, where the settings file is found by its fixed name.
 */
#include "ui/MainWindow.h"
#include "core/ColumnWidthBlob.h"
#include "editing/ListModelBase.h"
#include "link/TV520K_COM_Protocol.h"
#include "support/FullDisk.h"
#include "support/MessageBoxWatcher.h"
#include "support/RawPty.h"
#include "support/SettingsFile.h"
#include "support/TestEnvironment.h"
#include "ui/AboutDialog.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ContactsParametr.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

// A table of one column, like the text messages.
class MessageWidthModel : public ListModelBase
{
public:
    // A table with one column, "Column_Message", of default width 300 and no rows. Indexes exist
    // only where hasIndex allows.
    MessageWidthModel() : ListModelBase(nullptr, 1)
    {
        addColumn(QStringLiteral("Сообщение"), 300, Qt::AlignLeft, "Column_Message");
    }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
    }
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    void validateAll() override {}
};

// Start-up, the COM port choice, About and the settings of the last run.
class MainWindowTest : public QObject
{
    Q_OBJECT

    struct RadioState {
        // A snapshot of one radio button in the port dialog.
        QString text;
        bool checked;
        bool enabled;
    };

    std::unique_ptr<ScopedWorkDir> dir;

    // The spec is comma-separated "number=path" pairs, such as "3=/dev/pts/5,7=/dev/pts/6", and an
    // empty spec lists no ports.
    static void setPorts(const QString &spec)
    {
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        qputenv("TORVA_COM_PORTS", spec.toLocal8Bit());
    }

    // The device as the port list shows it beside the number.
    static QString device(const QString &path)
    {
        // For example, "/dev/ttyUSB2" gives "ttyUSB2" and "/tmp/x/pty7" gives "pty7".
        return path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : QFileInfo(path).fileName();
    }

    static QList<RadioState> radios(QDialog *dialog)
    {
        QList<RadioState> list;
        // The radios are returned in findChildren order, which the dialog tests index by position.
        for (QRadioButton *b : dialog->findChildren<QRadioButton *>())
            list.append({b->text(), b->isChecked(), b->isEnabled()});
        return list;
    }

    // Clicks every push button with the given text, not just the first.
    static void press(QDialog *dialog, const QString &text)
    {
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == text)
                b->click();
    }

    // A path that exists but cannot be opened as a serial port.
    QString notATty()
    {
        // A regular file holding "x" inside the test directory.
        const QString path = dir->filePath(QStringLiteral("not-a-tty"));
        SettingsFile::write(path, "x");
        return path;
    }

private slots:
    void init()
    {
        // Every test starts with an empty port list until it calls setPorts itself.
        dir = std::make_unique<ScopedWorkDir>();
        setPorts(QString());
    }
    void cleanup() { dir.reset(); }

    // About is modal and fixed at 350 × 200. Its text is eight lines starting with an empty one,
    // and the bOk button hides it.
    void titleAndAboutShowTheProgramVersion()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Конфигуратор TORVA (v. 2.7)"));
        QVERIFY(!QImage(QStringLiteral(":logo.ico")).isNull());

        w.About_Program();
        AboutDialog *about = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<AboutDialog *>(top))
                about = d;
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about->minimumSize(), QSize(350, 200));
        QCOMPARE(about->maximumSize(), QSize(350, 200));
        const QStringList lines = about->infoLabel()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines, QStringList({"", " ", "\"Конфигуратор TORVA\"  ", " ", "Программа конфигурирования",
                                     "носимых радиостанций \"TORVA\"", " ", "Версия 2.7"}));
        QVERIFY(!about->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        about->findChild<QPushButton *>(QStringLiteral("bOk"))->click();
        QVERIFY(!about->isVisible());
    }

    // Before the window fills it in, the dialog shows its placeholder text and no icon.
    void aboutDialogShowsPlaceholderUntilGivenItsText()
    {
        AboutDialog d;
        QCOMPARE(d.infoLabel()->text(), QStringLiteral("TextLabel"));
        QVERIFY(d.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    // With no ports and no settings file, the number is -1, the name is empty, no box appears and
    // the read commands stay disabled.
    void noPortAndNothingSavedLeavesThePortClosedSilently()
    {
        MessageBoxWatcher watcher;
        MainWindow w;
        QCOMPARE(watcher.count(), 0);
        QCOMPARE(w.uiObject()->currentPort.number, -1);
        QVERIFY(w.uiObject()->currentPort.name.isEmpty());
        QVERIFY(!w.protocolLink()->isPortOpen());
        QCOMPARE(w.uiObject()->comToggleButton->text(), QStringLiteral("Вкл. СОМ Порт"));
        QVERIFY(!w.uiObject()->actionRead->isEnabled());
        QVERIFY(!w.uiObject()->readButton->isEnabled());
    }

    // The saved port 7 is opened although port 3 comes first in the list. Both the toggle button
    // and the action come up checked.
    void savedListedPortIsOpenedAtStartUp()
    {
        RawPty pty;
        setPorts(QStringLiteral("3=%1,7=%2").arg(notATty(), pty.slavePath()));
        SettingsFile::write(MainWindow::kSettingsFileName, SettingsFile::magic() + SettingsFile::comName(7));
        MainWindow w;
        QVERIFY(w.protocolLink()->isPortOpen());
        QCOMPARE(w.uiObject()->currentPort.number, 7);
        QCOMPARE(w.uiObject()->comToggleButton->text(),
                 QStringLiteral("Откл. СОМ Порт(СОМ7, %1)").arg(device(pty.slavePath())));
        QVERIFY(w.uiObject()->comToggleButton->isChecked());
        QVERIFY(w.uiObject()->actionPortToggle->isChecked());
        for (QAction *a : {w.uiObject()->actionRead, w.uiObject()->actionWrite, w.uiObject()->actionClone})
            QVERIFY(a->isEnabled());
    }

    // An opening failure at start-up is silent, yet the button still names port 7 by its file
    // name. The same failure through EnDisCOMPort shows one Information box parented to the
    // window.
    void savedPortThatFailsToOpenShowsNothingAtStartUp()
    {
        MessageBoxWatcher watcher;
        setPorts(QStringLiteral("7=%1").arg(notATty()));
        SettingsFile::write(MainWindow::kSettingsFileName, SettingsFile::magic() + SettingsFile::comName(7));
        MainWindow w;
        QCOMPARE(watcher.count(), 0);
        QVERIFY(!w.protocolLink()->isPortOpen());
        QVERIFY(!w.uiObject()->actionRead->isEnabled());
        QCOMPARE(w.uiObject()->comToggleButton->text(), QStringLiteral("Вкл. СОМ Порт(СОМ7, not-a-tty)"));

        // After start-up the same failure is reported.
        w.EnDisCOMPort(true);
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.boxes()[0].title, QStringLiteral("Ошибка COM порта"));
        QCOMPARE(watcher.boxes()[0].text, QStringLiteral("Ошибка открытия COM порта"));
        QCOMPARE(watcher.boxes()[0].icon, QMessageBox::Information);
        QCOMPARE(watcher.boxes()[0].parent, &w);
        QVERIFY(!w.uiObject()->actionRead->isEnabled());
    }

    // Saved port 5 is not in the list, so it is chosen but never opened. The dialog lists the two
    // listed ports first, then port 5 checked but disabled. Accepting while only port 5 is checked
    // changes nothing.
    void absentSavedPortIsChosenButNotOpened()
    {
        RawPty three, seven;
        setPorts(QStringLiteral("3=%1,7=%2").arg(three.slavePath(), seven.slavePath()));
        SettingsFile::write(MainWindow::kSettingsFileName, SettingsFile::magic() + SettingsFile::comName(5));
        MessageBoxWatcher watcher;
        MainWindow w;
        QCOMPARE(w.uiObject()->currentPort.number, 5);
        QVERIFY(!w.protocolLink()->isPortOpen());

        QList<RadioState> shown;
        watcher.setDialogHandler([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Выбор COM порта"));
            shown = radios(d);
            press(d, QStringLiteral("Установить"));
        });
        w.on_actionCOM_triggered();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].text, QStringLiteral("COM3 (%1)").arg(device(three.slavePath())));
        QVERIFY(!shown[0].checked && shown[0].enabled);
        QCOMPARE(shown[1].text, QStringLiteral("COM7 (%1)").arg(device(seven.slavePath())));
        QVERIFY(!shown[1].checked && shown[1].enabled);
        QCOMPARE(shown[2].text, QStringLiteral("COM5 (ttyUSB4)"));
        QVERIFY(shown[2].checked && !shown[2].enabled);
        // Accepted with only the absent port checked: nothing changes.
        QCOMPARE(w.uiObject()->currentPort.number, 5);
        QVERIFY(!w.protocolLink()->isPortOpen());
    }

    // With no saved port, the first listed port (3) is chosen but not opened.
    void withoutSavedPortTheFirstListedIsChosen()
    {
        RawPty three, seven;
        setPorts(QStringLiteral("3=%1,7=%2").arg(three.slavePath(), seven.slavePath()));
        MainWindow w;
        QCOMPARE(w.uiObject()->currentPort.number, 3);
        QVERIFY(!w.protocolLink()->isPortOpen());
        QCOMPARE(w.uiObject()->comToggleButton->text(),
                 QStringLiteral("Вкл. СОМ Порт(СОМ3, %1)").arg(device(three.slavePath())));
    }

    void comPortDialogChoosesAndOpens_data()
    {
        QTest::addColumn<int>("choose");   // radio index to check, -1 = leave as it is
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("open");
        QTest::newRow("accept untouched reopens") << -1 << true << 3 << true;
        QTest::newRow("choose the other port") << 1 << true << 7 << true;
        QTest::newRow("cancel changes nothing") << 1 << false << 3 << false;
    }
    // Opening the dialog does not change what is checked: the first radio is checked, so accepting
    // it untouched opens port 3. Choosing index 1 switches to port 7 and opens it, while Cancel
    // leaves port 3 closed. No message box appears in any row.
    void comPortDialogChoosesAndOpens()
    {
        QFETCH(int, choose);
        QFETCH(bool, accept);
        QFETCH(int, current);
        QFETCH(bool, open);
        RawPty three, seven;
        setPorts(QStringLiteral("3=%1,7=%2").arg(three.slavePath(), seven.slavePath()));
        MessageBoxWatcher watcher;
        MainWindow w;
        watcher.setDialogHandler([&](QDialog *d) {
            const QList<QRadioButton *> buttons = d->findChildren<QRadioButton *>();
            QCOMPARE(buttons.size(), 2);
            QVERIFY(buttons[0]->isChecked());
            if (choose >= 0)
                buttons[choose]->setChecked(true);
            press(d, accept ? QStringLiteral("Установить") : QStringLiteral("Отменить"));
        });
        w.on_actionCOM_triggered();
        QCOMPARE(w.uiObject()->currentPort.number, current);
        QCOMPARE(w.protocolLink()->isPortOpen(), open);
        QCOMPARE(watcher.count(), 0);
    }

    // The list is emptied after the port opened, so the dialog reads the list when it opens. It
    // reports that no ports exist and closes the open port.
    void comPortDialogWithoutPortsSaysSo()
    {
        RawPty pty;
        setPorts(QStringLiteral("4=%1").arg(pty.slavePath()));
        MessageBoxWatcher watcher;
        MainWindow w;
        w.EnDisCOMPort(true);
        QVERIFY(w.protocolLink()->isPortOpen());
        setPorts(QString());
        w.on_actionCOM_triggered();
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.boxes()[0].title, QStringLiteral("Выбор COM порта"));
        QCOMPARE(watcher.boxes()[0].text, QStringLiteral("COM портов нет в наличии"));
        QCOMPARE(watcher.boxes()[0].parent, &w);
        QVERIFY(!w.protocolLink()->isPortOpen());
    }

    // The button click and the toggle action both flip the port, and the text switches between
    // "Вкл." and "Откл.".
    void comToggleFollowsThePortState()
    {
        RawPty pty;
        setPorts(QStringLiteral("5=%1").arg(pty.slavePath()));
        MainWindow w;
        MyUi_MainWindow *ui = w.uiObject();
        const QString at = device(pty.slavePath());
        QCOMPARE(ui->comToggleButton->text(), QStringLiteral("Вкл. СОМ Порт(СОМ5, %1)").arg(at));
        ui->comToggleButton->click();
        QVERIFY(w.protocolLink()->isPortOpen());
        QCOMPARE(ui->comToggleButton->text(), QStringLiteral("Откл. СОМ Порт(СОМ5, %1)").arg(at));
        ui->actionPortToggle->trigger();
        QVERIFY(!w.protocolLink()->isPortOpen());
        QCOMPARE(ui->comToggleButton->text(), QStringLiteral("Вкл. СОМ Порт(СОМ5, %1)").arg(at));
        QVERIFY(!ui->comToggleButton->isChecked());
    }

    // Closing the pseudo-terminal's master while idle closes the port without a message. QTRY
    // waits because this is noticed asynchronously.
    void idlePulledCableClosesThePortWithoutMessage()
    {
        auto pty = std::make_unique<RawPty>();
        setPorts(QStringLiteral("5=%1").arg(pty->slavePath()));
        MessageBoxWatcher watcher;
        MainWindow w;
        w.EnDisCOMPort(true);
        QVERIFY(w.protocolLink()->isPortOpen());
        pty->closeMaster();
        QTRY_VERIFY(!w.protocolLink()->isPortOpen());
        QCOMPARE(watcher.count(), 0);
        QVERIFY(!w.uiObject()->actionRead->isEnabled());
        QVERIFY(!w.uiObject()->comToggleButton->isChecked());
    }

    // The first run saves port 9 because it is the only one listed. Adding "/tmp/a.tv520k" again
    // moves it to the front rather than duplicating it, so a, b, a keeps two entries with a first.
    // The window writes the file when it is destroyed at the end of the block.
    void settingsKeepPortAndRecentFilesAcrossRuns()
    {
        RawPty pty;
        setPorts(QStringLiteral("9=%1").arg(pty.slavePath()));
        {
            MainWindow w;
            QCOMPARE(w.uiObject()->savedComNumber, qint16(9));
            w.uiObject()->addRecentFile(QStringLiteral("/tmp/a.tv520k"));
            w.uiObject()->addRecentFile(QStringLiteral("/tmp/Станция б.tv520k"));
            w.uiObject()->addRecentFile(QStringLiteral("/tmp/a.tv520k"));
        }
        const QByteArray written = SettingsFile::read(MainWindow::kSettingsFileName);
        QCOMPARE(written.toHex(), (SettingsFile::magic() + SettingsFile::comName(9) + SettingsFile::builtTableWidths() +
                                   SettingsFile::recentFiles({"/tmp/a.tv520k", "/tmp/Станция б.tv520k"}))
                                      .toHex());
        // The second run has no ports yet still reads 9 from the file. The recent menu holds the
        // clear entry followed by the two files.
        setPorts(QString());
        MainWindow w;
        QCOMPARE(w.uiObject()->savedComNumber, qint16(9));
        QStringList paths;
        for (const RecentFileEntry &e : w.uiObject()->recentFiles)
            paths << e.path;
        QCOMPARE(paths, QStringList({"/tmp/a.tv520k", "/tmp/Станция б.tv520k"}));
        QList<QAction *> items = w.uiObject()->menuRecent->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("Очистить список"));
        QCOMPARE(w.uiObject()->recentFilePath(items[1]), QStringLiteral("/tmp/a.tv520k"));
    }

    // A run that changes nothing leaves the file byte for byte, including the unknown "ManDown"
    // and "Other" sections.
    void unchangedSettingsAreNotRewritten()
    {
        const QByteArray content = SettingsFile::magic() + SettingsFile::comName(-1) +
                                   SettingsFile::section("ManDown", "ignored") + SettingsFile::section("Other", "x");
        SettingsFile::write(MainWindow::kSettingsFileName, content);
        { MainWindow w; }
        QCOMPARE(SettingsFile::read(MainWindow::kSettingsFileName), content);
        // Nothing to remember on a first run: no file is made.
        QFile::remove(MainWindow::kSettingsFileName);
        { MainWindow w; }
        QVERIFY(!QFile::exists(MainWindow::kSettingsFileName));
    }

    // The path is fixed when the window is built, so moving the current directory before it closes
    // still writes into the test directory.
    void settingsFilePathIsFixedAtStartUp()
    {
        RawPty pty;
        setPorts(QStringLiteral("2=%1").arg(pty.slavePath()));
        const QString expected = QDir::current().absoluteFilePath(MainWindow::kSettingsFileName);
        {
            MainWindow w;
            QDir::setCurrent(QDir::tempPath());
        }
        QVERIFY(QFile::exists(expected));
    }

    // Each row gives the port number and recent count that must survive. "size zero ends reading"
    // ignores the COM_NAME after it. The size errors keep the COM_NAME read before them but no
    // recent files. In the last row, reading continues past the broken section, so its one path
    // and the COM_NAME of 6 after it are both read.
    void damagedSettingsKeepDefaultsForWhatWasNotRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("comNumber");
        QTest::addColumn<int>("recent");
        const QByteArray m = SettingsFile::magic();
        QTest::newRow("foreign file") << QByteArray("settings_other_v0") + SettingsFile::comName(4) << -1 << 0;
        QTest::newRow("magic cut short") << m.left(10) << -1 << 0;
        QTest::newRow("truncated section") << m + SettingsFile::comName(4).left(15) << -1 << 0;
        QTest::newRow("COM_NAME of wrong size")
            << m + SettingsFile::section("COM_NAME", QByteArray::fromHex("040000")) << -1 << 0;
        QTest::newRow("size zero ends reading")
            << m + SettingsFile::section("Scan", QByteArray()) + SettingsFile::comName(4) << -1 << 0;
        QTest::newRow("size beyond the file")
            << m + SettingsFile::comName(4) + QByteArray::fromHex("0d000000") + "RECENT_FILES" + QByteArray(1, 0) +
                   QByteArray::fromHex("ffffff7f") + "abcd"
            << 4 << 0;
        QTest::newRow("negative size")
            << m + SettingsFile::comName(4) + QByteArray::fromHex("06000000") + "Other" + QByteArray(1, 0) +
                   QByteArray::fromHex("f0ffffff") + SettingsFile::recentFiles({"/x"})
            << 4 << 0;
        QTest::newRow("key longer than the file") << m + QByteArray::fromHex("ffffff00") + "COM" << -1 << 0;
        QTest::newRow("recent path past its section keeps the earlier ones")
            << m + SettingsFile::section("RECENT_FILES", SettingsFile::recentFiles({"/a"}).mid(21) +
                                                          QByteArray::fromHex("20000000") + "xx") +
                   SettingsFile::comName(6)
            << 6 << 1;
    }
    void damagedSettingsKeepDefaultsForWhatWasNotRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, comNumber);
        QFETCH(int, recent);
        SettingsFile::write(MainWindow::kSettingsFileName, content);
        MainWindow w;
        QCOMPARE(int(w.uiObject()->savedComNumber), comNumber);
        QCOMPARE(int(w.uiObject()->recentFiles.size()), recent);
    }

    void settingsBytesAreThoseStationToolsExpect()
    {
        // With no port chosen the whole file is the magic and the 19 bytes of COM_NAME.
        QCOMPARE(SettingsFile::magic() + SettingsFile::comName(-1),
                 QByteArray("settings_tv520k_v0") + QByteArray::fromHex("09000000") + "COM_NAME" +
                     QByteArray::fromHex("00 02000000 ffff"));
        // A column-width section of a table that is not built is passed over by its size.
        const QByteArray widths = QByteArray::fromHex("0c000000") + "TextMessage" + QByteArray::fromHex("00 12000000") +
                                  QByteArray::fromHex("0e00") + "Column_Message" + QByteArray::fromHex("2c01");
        SettingsFile::write(MainWindow::kSettingsFileName, SettingsFile::magic() + widths + SettingsFile::comName(4));
        MainWindow w;
        QCOMPARE(w.uiObject()->savedComNumber, qint16(4));
    }

    // Sections are written in a fixed order after the magic and COM_NAME: the Position,
    // DigitalChannel and AnalogChannel widths, then Contact, ExContact, ContactGroups, TextMessage
    // and ActionPress, and finally the recent files. A table registered later takes its place in
    // that order rather than going last. The Contact section must carry the width set on its
    // column 0.
    void columnWidthSectionsSitInTheirOrderBetweenPortAndRecentFiles()
    {
        MainWindow w;
        // The tables the window built, and a one-column table registered in place of the messages.
        QTableView *contactView = w.uiObject()->contactsParametr->tableView();
        contactView->setColumnWidth(0, 120);
        MessageWidthModel messages;
        QTableView messageView;
        messages.attachView(&messageView);
        w.uiObject()->registerColumnWidths("TextMessage", &messages, &messageView);
        w.uiObject()->addRecentFile(QStringLiteral("/a"));
        QByteArray content;
        QVERIFY(w.uiObject()->buildSettings(content));
        const QByteArray noPort = QByteArray::fromHex("09000000") + "COM_NAME" + QByteArray::fromHex("00 02000000 ffff");
        const QByteArray contact = QByteArray::fromHex("08000000") + "Contact" + QByteArray::fromHex("00 2f000000 0b00") +
                                   "Column_Name" + QByteArray::fromHex("7800 0b00") + "Column_Type" +
                                   QByteArray::fromHex("aa00 0d00") + "Column_DMR_ID" + QByteArray::fromHex("9600");
        const QByteArray exContact =
            SettingsFile::columnWidths("ExContact", {{"Column_Name", 300}, {"Column_Type", 70}, {"Column_Address", 290}});
        const QByteArray textMessage = QByteArray::fromHex("0c000000") + "TextMessage" +
                                       QByteArray::fromHex("00 12000000 0e00") + "Column_Message" + QByteArray::fromHex("2c01");
        const QByteArray contactGroups =
            SettingsFile::columnWidths("ContactGroups", {{"Column_Name", 130}, {"Column_DMRID", 120}});
        const QByteArray actionPress = SettingsFile::columnWidths(
            "ActionPress", {{"Column_Type", 150}, {"Column_Contact", 150}, {"Column_Message", 300}});
        QCOMPARE(content.toHex(), (SettingsFile::magic() + noPort + SettingsFile::positionWidths() +
                                   SettingsFile::digitalChannelWidths() + SettingsFile::analogChannelWidths() +
                                   contact + exContact + contactGroups + textMessage + actionPress +
                                   SettingsFile::recentFiles({"/a"}))
                                      .toHex());
    }

    // Locals are destroyed in reverse order, so the first window writes its settings while the
    // view still holds 250. Loading then restores both the view's width and the model's default
    // width.
    void registeredColumnWidthComesBackFromTheSavedFile()
    {
        {
            MessageWidthModel model;
            QTableView view;
            model.attachView(&view);
            MainWindow w;
            w.uiObject()->registerColumnWidths("TextMessage", &model, &view);
            view.setColumnWidth(0, 250);
        }
        MessageWidthModel model;
        QTableView view;
        model.attachView(&view);
        MainWindow w;
        w.uiObject()->registerColumnWidths("TextMessage", &model, &view);
        w.uiObject()->loadSettings(MainWindow::kSettingsFileName);
        QCOMPARE(view.columnWidth(0), 250);
        QCOMPARE(model.defaultWidth(0), quint16(250));
    }

    void settingsThatCannotReachTheDiskKeepTheOldFile_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("full tmpfs") << true;
        QTest::newRow("flush fails") << false;
    }
    // FullDisk changes the current directory, so the test moves back at the end.
    void settingsThatCannotReachTheDiskKeepTheOldFile()
    {
        QFETCH(bool, realDisk);
        std::unique_ptr<FullDisk> disk;
        if (realDisk) {
            disk = std::make_unique<FullDisk>();
            if (!disk->mounted())
                QSKIP("a small tmpfs needs root");
            QDir::setCurrent(disk->filePath(QString()));
        }
        const QByteArray old = SettingsFile::magic() + SettingsFile::comName(-1) + SettingsFile::recentFiles({"/old"});
        SettingsFile::write(MainWindow::kSettingsFileName, old);
        MessageBoxWatcher boxes;
        {
            // failing is declared before w, so it is destroyed after w, and the write made as the
            // window closes runs while the flush still fails. The long recent path gives the
            // window new content to write. The disk is filled only after start-up has read the old
            // file.
            std::unique_ptr<FailingFlush> failing;
            MainWindow w;
            w.uiObject()->addRecentFile(QStringLiteral("/new/") + QString(300, QLatin1Char('n')));
            if (realDisk)
                QVERIFY(disk->fill());
            else
                failing = std::make_unique<FailingFlush>();
        } // the window writes its settings as it closes
        // The old file survives unchanged, and the failure is not reported by any box.
        QCOMPARE(SettingsFile::read(MainWindow::kSettingsFileName), old);
        QCOMPARE(boxes.count(), 0);
        QDir::setCurrent(dir->path());
    }

    // Of 40 saved paths, only the first 30 are loaded, and the menu holds them plus the clear
    // entry.
    void thirtyOfFortyRecentFilesAreKept()
    {
        QStringList paths;
        for (int i = 0; i < 40; ++i)
            paths << QStringLiteral("/cfg/%1.tv520k").arg(i);
        const QByteArray content = SettingsFile::magic() + SettingsFile::comName(-1) + SettingsFile::recentFiles(paths);
        SettingsFile::write(MainWindow::kSettingsFileName, content);
        {
            MainWindow w;
            QCOMPARE(int(w.uiObject()->recentFiles.size()), 30);
            QCOMPARE(w.uiObject()->recentFiles.front().path, paths.first());
            QCOMPARE(w.uiObject()->recentFiles.back().path, paths[29]);
            QCOMPARE(w.uiObject()->menuRecent->actions().size(), 31);
        }
        // The baseline is what was applied, so the file keeps its 40 until something changes.
        QCOMPARE(SettingsFile::read(MainWindow::kSettingsFileName), content);
    }

    // Clearing the list leaves only the clear entry. The rewritten file drops the recent files
    // section but keeps the built tables' widths.
    void clearingTheListDropsTheSection()
    {
        SettingsFile::write(MainWindow::kSettingsFileName,
                            SettingsFile::magic() + SettingsFile::comName(-1) + SettingsFile::recentFiles({"/a", "/b"}));
        {
            MainWindow w;
            w.uiObject()->actionClearList->trigger();
            QCOMPARE(w.uiObject()->menuRecent->actions().size(), 1);
        }
        QCOMPARE(SettingsFile::read(MainWindow::kSettingsFileName),
                 SettingsFile::magic() + SettingsFile::comName(-1) + SettingsFile::builtTableWidths());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
