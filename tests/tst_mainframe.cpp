/*
 * Tests the main window's frame: fifteen tab buttons over a page stack and how they wrap into rows
 * as the width changes, the menus and tool bar, the COM port and band labels, the order of block
 * models, and the DPI scale factor. Each test gets a fresh working directory and a fresh window
 * from init. The port-list environment variables are set before construction, so the window sees
 * no ports. cleanup destroys the window before the directory.
 */
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "editing/MyBaseAbstractModel.h"
#include "editing/ScreenScale.h"
#include "support/RawPty.h"
#include "support/TestEnvironment.h"
#include "ui/MyUi_MainWindow.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <memory>

// The window frame: tab strip, menus and tool bar.
class MainFrameTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedWorkDir> dir;
    // Held by pointer so cleanup can destroy the window before the working directory it may write
    // into.
    std::unique_ptr<MainWindow> window;

    // Gives access to the window's form object, where the tabs, menus and buttons live.
    MyUi_MainWindow *ui() const { return window->uiObject(); }

    // An action that opens a submenu is listed by that submenu's title, so "Последние
    // конфигурации" appears in the File menu's list.
    static QStringList texts(const QList<QAction *> &actions)
    {
        QStringList list;
        for (QAction *a : actions)
            list << (a->menu() ? a->menu()->title() : a->text());
        return list;
    }

    // Calls SortingToolButtons directly after the resize instead of waiting for the timed
    // relayout. The height is always 700, which the page-frame geometry checks in
    // tabsWrapAtTheWindowWidth rely on.
    QList<QPoint> tabPositions(int width)
    {
        window->resize(width, 700);
        ui()->SortingToolButtons();
        QList<QPoint> positions;
        for (QToolButton *b : ui()->tabButtons)
            positions << b->pos();
        return positions;
    }

    // Counts runs of equal y among the positions, which are assumed to be in row order. For
    // example, y values 0, 0, 20 give {2, 1}.
    static QList<int> rowSizes(const QList<QPoint> &positions)
    {
        QList<int> rows;
        int lastY = -1;
        for (const QPoint &p : positions) {
            if (p.y() != lastY) {
                rows << 0;
                lastY = p.y();
            }
            ++rows.last();
        }
        return rows;
    }

private slots:
    // The environment is set before the window is built, so the window lists no COM ports.
    void init()
    {
        dir = std::make_unique<ScopedWorkDir>();
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        qputenv("TORVA_COM_PORTS", "");
        window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    // With 8 tabs in the first row at 1160 wide, tab 14 is the seventh tab of the second row. That
    // gives x = 130 × 6 = 780 and y = 20.
    void windowStartsOnTheFirstOfFifteenPages()
    {
        QCOMPARE(window->size(), QSize(1160, 818));
        QCOMPARE(window->minimumSize(), QSize(600, 400));
        QCOMPARE(ui()->pageStack->count(), 15);
        QCOMPARE(ui()->pageStack->currentIndex(), 0);
        QCOMPARE(ui()->tabButtons.size(), 15);
        QVERIFY(ui()->tabButtons[0]->isChecked());
        // Laid out by the 10 ms relayout after construction.
        QTRY_COMPARE(ui()->tabButtons[14]->pos(), QPoint(780, 20));
        const QStringList expected = {"Об устройстве", "Параметры", "Параметры Tier 3", "Настройка кнопок", "Каналы",
                                      "Цифр. каналы", "Аналог. каналы", "Сканирование", "Контакты", "Группы контактов",
                                      "Текстовые сообщения", "Доступ одним нажатием", "Mandown", "ГЛОНАСС+GPS", "Сеть"};
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(ui()->tabButtons[i]->text(), expected[i]);
            QCOMPARE(ui()->tabButtons[i]->isChecked(), i == 0);
            QCOMPARE(ui()->tabButtons[i]->size(), QSize(130, 20));
        }
        QCOMPARE(ui()->pageStack->font().pointSize(), 8);
    }

    // Fourteen clicks give exactly 14 page changes. Clicking the already checked tab emits nothing
    // and does not uncheck it.
    void eachTabShowsItsOwnPageOncePerClick()
    {
        QSignalSpy pageChanges(ui()->pageStack, SIGNAL(currentChanged(int)));
        for (int i = 1; i < 15; ++i) {
            ui()->tabButtons[i]->click();
            QCOMPARE(ui()->pageStack->currentIndex(), i);
            for (int j = 0; j < 15; ++j)
                QCOMPARE(ui()->tabButtons[j]->isChecked(), j == i);
        }
        QCOMPARE(pageChanges.count(), 14);
        // A click on the checked tab keeps it checked and the page unchanged.
        ui()->tabButtons[14]->click();
        QVERIFY(ui()->tabButtons[14]->isChecked());
        QCOMPARE(ui()->pageStack->currentIndex(), 14);
        QCOMPARE(pageChanges.count(), 14);
    }

    // The strip is width − 10 pixels wide and each button steps 130. The data imply that a button
    // at x fits while x + 129 stays below width − 10. At 660 the fifth button fits (520 + 129 =
    // 649 < 650), giving rows of 5, 5, 5.
    void tabsWrapAtTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("initial width") << 1160 << QList<int>{8, 7};
        QTest::newRow("minimum width") << 600 << QList<int>{4, 4, 4, 3};
        // 520 + 129 == 659 - 10: that button already starts a new row.
        QTest::newRow("wrap edge exactly") << 659 << QList<int>{4, 4, 4, 3};
        QTest::newRow("one pixel wider") << 660 << QList<int>{5, 5, 5};
    }
    // The c-th button of row r must sit at (130c, 20r). The strip is 20 pixels high per row but at
    // least 37. The page frame starts just below the strip and loses 20 pixels for each row beyond
    // the first. At 600 wide there are 4 rows, so the strip is 80 high and the frame sits at y 85
    // with height 700 − 79 − 60 = 561.
    void tabsWrapAtTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, rows);
        const QList<QPoint> positions = tabPositions(width);
        QCOMPARE(rowSizes(positions), rows);
        int index = 0;
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r]; ++c, ++index)
                QCOMPARE(positions[index], QPoint(130 * c, 20 * r));
        const int stripHeight = 20 * rows.size();
        QCOMPARE(ui()->tabStrip->geometry(), QRect(5, 5, width - 10, qMax(stripHeight, 37)));
        QCOMPARE(ui()->pageFrame->geometry(), QRect(5, stripHeight + 5, width - 10, 700 - 79 - (stripHeight - 20)));
    }

    // At 700 wide the strip is 690, so five tabs fit per row and 15 tabs make 3 rows. Tab 5 starts
    // the second row at (0, 20), and the frame moves to 3 × 20 + 5. QTRY waits for the timed
    // relayout.
    void resizingTheWindowRelaysTheTabs()
    {
        window->show();
        window->resize(700, 600);
        QTRY_COMPARE(ui()->tabButtons[5]->pos(), QPoint(0, 20));
        QCOMPARE(ui()->pageFrame->y(), 20 * 3 + 5);
    }

    // actionHelp exists with its text but must not appear in any of the five menus.
    void menusHoldTheirCommandsInOrder()
    {
        QCOMPARE(texts(ui()->menuBar->actions()), QStringList({"Файл", "Конфигурирование", "Настройки", "Справка"}));
        QCOMPARE(texts(ui()->menuFile->actions()),
                 QStringList({"Загрузить из файла", "Сохранить в файл", "Последние конфигурации", "Выход"}));
        QCOMPARE(texts(ui()->menuConfig->actions()), QStringList({"Считать данные", "Записать данные", "Клонировать"}));
        QCOMPARE(texts(ui()->menuSettings->actions()), QStringList({"COM порт", "Вкл./Откл. порт"}));
        QCOMPARE(texts(ui()->menuHelp->actions()), QStringList({"О программе"}));
        QCOMPARE(texts(ui()->menuRecent->actions()), QStringList({"Очистить список"}));
        QVERIFY(ui()->actionPortToggle->isCheckable());
        QVERIFY(!ui()->actionCOM->isCheckable());
        QVERIFY(!ui()->actionAbout->icon().isNull());
        QCOMPARE(ui()->actionHelp->text(), QStringLiteral("Справка"));
        for (QMenu *m : {ui()->menuFile, ui()->menuConfig, ui()->menuSettings, ui()->menuHelp, ui()->menuRecent})
            QVERIFY(!m->actions().contains(ui()->actionHelp));
    }

    // The tool bar buttons are read in child order. The six read, write and clone commands, as
    // actions and buttons, are disabled until the port opens on the pseudo-terminal, and disabled
    // again once it closes. The toggle text names the device by the path after "/dev/".
    void toolBarFollowsThePortState()
    {
        QStringList shown;
        for (QPushButton *b : ui()->toolBar->findChildren<QPushButton *>())
            shown << b->text();
        QCOMPARE(shown, QStringList({" Режим: УКВ ", "Открыть", "Сохранить", "Считать", "Записать", "Клонировать",
                                     "Настройки СОМ", "Вкл. СОМ Порт", "Выход"}));
        QVERIFY(!ui()->toolBar->isMovable());
        QVERIFY(!ui()->bandLabel->isEnabled());
        QVERIFY(ui()->bandLabel->font().bold());
        // Cyrillic С, О, М in the COM texts.
        QVERIFY(ui()->comSettingsButton->text().contains(QString::fromUtf8("\u0421\u041e\u041c")));

        auto commands = [this] {
            return QVector<bool>{ui()->actionRead->isEnabled(), ui()->actionWrite->isEnabled(),
                               ui()->actionClone->isEnabled(), ui()->readButton->isEnabled(),
                               ui()->writeButton->isEnabled(), ui()->cloneButton->isEnabled()};
        };
        QCOMPARE(commands(), QVector<bool>(6, false));
        RawPty pty;
        ui()->setComPort({12, pty.slavePath()});
        window->EnDisCOMPort(true);
        QVERIFY(window->protocolLink()->isPortOpen());
        QCOMPARE(commands(), QVector<bool>(6, true));
        QCOMPARE(ui()->comToggleButton->text(), QStringLiteral("Откл. СОМ Порт(СОМ12, %1)").arg(pty.slavePath().mid(5)));
        window->EnDisCOMPort(false);
        QCOMPARE(commands(), QVector<bool>(6, false));
    }

    // The port suffix appears only for numbers 1 to 256 with a non-empty name. The device is the
    // part after "/dev/", or the file name for paths elsewhere.
    void comButtonTextNamesOnlyAValidPort_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("port 3") << 3 << "/dev/ttyUSB2" << QStringLiteral("Вкл. СОМ Порт(СОМ3, ttyUSB2)");
        QTest::newRow("no name") << 3 << "" << QStringLiteral("Вкл. СОМ Порт");
        QTest::newRow("number 0") << 0 << "x" << QStringLiteral("Вкл. СОМ Порт");
        QTest::newRow("number 257") << 257 << "x" << QStringLiteral("Вкл. СОМ Порт");
        QTest::newRow("number 256") << 256 << "/dev/ttyS191" << QStringLiteral("Вкл. СОМ Порт(СОМ256, ttyS191)");
        QTest::newRow("device outside /dev") << 7 << "/tmp/x/pty7" << QStringLiteral("Вкл. СОМ Порт(СОМ7, pty7)");
    }
    // savedComNumber takes the number even when the button text leaves it out, for example 0 or
    // 257.
    void comButtonTextNamesOnlyAValidPort()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, text);
        ui()->setComPort({number, name});
        QCOMPARE(ui()->comToggleButton->text(), text);
        QCOMPARE(ui()->savedComNumber, qint16(number));
    }

    // Only band 1 shows ДМВ; 0 and any other value such as 5 show УКВ.
    void bandLabelShowsTheBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("text");
        QTest::newRow("UHF") << 1 << " Режим: ДМВ ";
        QTest::newRow("VHF") << 0 << " Режим: УКВ ";
        QTest::newRow("other") << 5 << " Режим: УКВ ";
    }
    // bandMode keeps the raw value, so 5 reads back as 5 even though the label shows УКВ.
    void bandLabelShowsTheBand()
    {
        QFETCH(int, band);
        QFETCH(QString, text);
        ui()->setBandMode(quint8(band));
        QCOMPARE(ui()->bandLabel->text(), text);
        QCOMPARE(int(ui()->bandMode), band);
    }

    // Every model present must be the class named at its block's index. The thirteen listed blocks
    // must exist; Position, DigitalChannel, ScanChannel and Tier3 may be absent. QVERIFY2 prints
    // the number of a missing block.
    void modelsComeInBlockOrder()
    {
        BlockModels models;
        ui()->getModels(models);
        // Each table that exists sits at its block's place.
        const char *const names[Block::Count] = {
            "_HardwareInfoModel", "_GeneralParametrModel", "_SoundEventModel", "_PositionModel",
            "_DigitalChannelModel", "_AnalogChannelModel", "_ContactsModel", "_ReceivGroupsModel",
            "_ScanChannelModel", "_ManDownModel", "_AnalogSignalModel", "_Tier3Model",
            "_ExtendetContactsModel", "_TextMessagesModel", "_FastClickActionModel",
            "_ClientCoefficientPowerModel", "_ConfigNetModel"};
        for (int block = 0; block < Block::Count; ++block) {
            if (models.has(block))
                QCOMPARE(models.at(block)->metaObject()->className(), names[block]);
        }
        for (int block : {Block::HardwareInfo, Block::GeneralParametr, Block::SoundEvent, Block::AnalogChannel, Block::Contacts, Block::ManDown,
                          Block::AnalogSignal, Block::ExtendetContacts, Block::ReceivGroups,
                          Block::TextMessages, Block::FastClickAction, Block::ClientCoefficientPower, Block::ConfigNet})
            QVERIFY2(models.has(block), qPrintable(QString::number(block)));
    }

    // 96.08 and 95.6 both give factor 1.0, which fits rounding the DPI to 96 before dividing. 144
    // gives 144 / 96 = 1.5.
    void screenScaleRoundsTheDpiFirst_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("factor");
        QTest::newRow("96.08 is no scaling") << 96.08 << 1.0;
        QTest::newRow("95.6 is no scaling") << 95.6 << 1.0;
        QTest::newRow("144") << 144.0 << 1.5;
    }
    void screenScaleRoundsTheDpiFirst()
    {
        QFETCH(double, dpi);
        QFETCH(double, factor);
        QCOMPARE(scaleFactorForDpi(dpi), factor);
    }

    // Stopping or disabling monitoring when none is running leaves it inactive.
    void stoppingMonitorsWithNoneRunningChangesNothing()
    {
        QVERIFY(!ui()->isMonitoringActive());
        ui()->stopMonitoring();
        ui()->disableMonitoring();
        QVERIFY(!ui()->isMonitoringActive());
    }
};

QTEST_MAIN(MainFrameTest)
#include "tst_mainframe.moc"
