// Saves what the main window shows, for a person to check the look:
//   torva-screenshot OUT.png WIDTH HEIGHT [TAB] [--station] [--dialog com|file|about|progress]
//                    [--config] [--subtab N]
// With --station a simulated station serves COM5 (a GPS fix and a tilted accelerometer), the
// port is opened and the monitor of the shown page is switched on before the grab. With
// --dialog the named dialog is shown over the window and grabbed instead. With --config the
// tables and parameter pages hold a sample configuration and the shown table's second row is
// selected; --subtab picks the inner tab of a page made of tabs.
#include "core/RadioConfig.h"
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "ui/AboutDialog.h"
#include "ui/ComPortDialog.h"
#include "ui/DesktopSetup.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_GPSParametr.h"
#include "ui/_MonitoringAcselerometrParametr.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
// The dialog a person meets, shown (not run) over the window.
std::unique_ptr<QDialog> makeDialog(const QString &kind, MainWindow &window)
{
    if (kind == QLatin1String("com")) {
        const std::vector<ComPortEntry> ports = enumerateComPorts();
        return std::make_unique<ComPortDialog>(ports, window.uiObject()->currentPort, &window);
    }
    if (kind == QLatin1String("file")) {
        auto dialog = std::make_unique<QFileDialog>(&window, QStringLiteral("Выбрать файл конфигурации"),
                                                    QString(), QStringLiteral("*.tv520k"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        return dialog;
    }
    if (kind == QLatin1String("about")) {
        auto dialog = std::make_unique<AboutDialog>(nullptr);
        dialog->setLogoAndText(QImage(QStringLiteral(":logo.ico")), MainWindow::aboutText());
        return dialog;
    }
    if (kind == QLatin1String("progress")) {
        auto dialog = std::make_unique<QProgressDialog>(nullptr, Qt::WindowFlags());
        dialog->setWindowTitle(QStringLiteral("Чтение данных из TORVA"));
        dialog->setMinimumWidth(280);
        dialog->setRange(0, 100);
        dialog->setValue(35);
        return dialog;
    }
    return nullptr;
}
// A few rows in every table built so far, with long Cyrillic names, and parameters of its own
// on every parameter page.
RadioConfig sampleConfig()
{
    RadioConfig c;
    const QStringList names = {QStringLiteral("Дежурная часть"), QStringLiteral("Иванов Пётр"),
                               QStringLiteral("Все абоненты"), QStringLiteral("Смена Ш-2"), QStringLiteral("Склад №4")};
    c.contacts.count = names.size();
    for (int i = 0; i < names.size(); ++i)
        c.contacts.entries[size_t(i)] = {names[i], quint8(i % 3), quint32(16777215 - i * 1111111)};
    c.extendetContacts.count = 6;
    c.extendetContacts.entries[0] = {QStringLiteral("АТС завода"), 0, QStringLiteral("12345678901234567890123456789012345678901234")};
    c.extendetContacts.entries[1] = {QStringLiteral("Шлюз ИП"), 4, QStringLiteral("192.168.100.254")};
    c.extendetContacts.entries[2] = {QStringLiteral("Город"), 1, QStringLiteral("84951234567")};
    c.extendetContacts.entries[3] = {QStringLiteral("Линия связи"), 2, QStringLiteral("7")};
    c.extendetContacts.entries[4] = {QStringLiteral("Диспетчер"), 3, QStringLiteral("2001")};
    c.extendetContacts.entries[5] = {QStringLiteral("Сервер"), 5, QStringLiteral("2001:db8:0:0:0:0:ffff:1")};
    c.hardwareInfo.serialNumber = QStringLiteral("TV0123456789");
    c.hardwareInfo.softwareVersion = QStringLiteral("TORVA Р-520К");
    c.hardwareInfo.month = 9;
    c.hardwareInfo.year = 24;
    c.generalParametr.dmrId = 7654321;
    c.generalParametr.gpsPollTime = 5;
    c.generalParametr.squelchThreshold = 96;
    c.generalParametr.longPressTime = 170;
    c.generalParametr.agc = 0;
    c.generalParametr.micGain = 6;
    c.generalParametr.headsetMicGain = 10;
    c.generalParametr.buttonCodes[0] = 4;
    c.generalParametr.buttonCodes[1] = 4;
    c.generalParametr.buttonCodes[3] = 7;
    c.generalParametr.buttonCodes[2] = 0x0201; // call signal A of row 1
    c.generalParametr.buttonCodes[8] = 0x0100;
    c.generalParametr.buttonCodes[12] = 0x0301;
    // Digital mode, radio short, radio long, headset short, headset long: contacts among them.
    const quint16 digital[14] = {0x0400, 2, 0x0404, 7, 1, 0, 0x0401, 0x0402, 0, 0x0100, 6, 0, 2, 0};
    for (int i = 0; i < 14; ++i)
        c.generalParametr.buttonCodes[size_t(14 + i)] = digital[i];
    c.soundEvent.events[1].value = 1;
    c.manDown.volume = 12;
    c.manDown.repeatPeriod = 120;
    c.manDown.blockingTime = 5;
    c.manDown.alarmParameters[0] = {1, 1, 5, 3, 2};
    c.configNet.subnet = 10;
    c.configNet.registrationId = 0x0A0B0C;
    c.configNet.gpsCriterion = 3;
    c.configNet.distance = 500;
    c.configNet.startTime = {8, 0, 0, 1, 9, 25};
    c.configNet.endTime = {20, 30, 0, 30, 9, 25};
    c.configNet.sendInterval = {0, 5, 0, 0};
    c.configNet.maxSendInterval = {1, 30, 0, 0};
    c.tier3.networkSize = 1;
    c.tier3.networkNumber = 85;
    c.tier3.dmrla = 3;
    c.tier3.category = 1;
    c.tier3.textCoding = 1;
    c.tier3.T_dereg = 15;
    c.tier3.TV_Item = 45;
    c.tier3.T_EMERG_TIMER = 30;
    c.tier3.T_MS_MS_TIMER = 4095;
    c.tier3.T_DENREG = 0;
    c.tier3.buttonCodes[0] = 5;
    c.tier3.buttonCodes[3] = 6;
    c.tier3.buttonCodes[1] = 0x0401;
    c.tier3.buttonCodes[4] = 0x0502;
    // A fixed call signal and a three-tone sequence.
    AnalogSignalArea &callSignals = c.analogSignal;
    callSignals.count = 2;
    callSignals.entries[0] = {2, 2, 1, {}};
    callSignals.entries[0].tones[0] = {2100, 2};
    AnalogSignalArea::Entry &sequence = callSignals.entries[1];
    sequence.type = AnalogSignalArea::kManualType;
    sequence.count = 3;
    sequence.tones[0] = {1000, 500};
    sequence.tones[1] = {2400, 1200};
    sequence.tones[2] = {700, 800};
    const QStringList channelNames = {QStringLiteral("Диспетчер"), QStringLiteral("Пост 2"), QStringLiteral("Резерв")};
    c.analogChannel.count = channelNames.size();
    for (int i = 0; i < channelNames.size(); ++i) {
        AnalogChannelArea::Entry &e = c.analogChannel.entries[size_t(i)];
        e.name = channelNames[i];
        e.channelReceiv = e.channelTransmit = quint16(1259 + 40 * i);
        e.power = 1;
        e.signalCalling1 = 2;
        e.signalCalling2 = quint8(i);
        e.receivCanon = e.transmitSubton = quint8(i);
        e.receivTpl = e.transmitTpl = 215; // 88.5 Hz
        e.receivDcs = e.transmitDcs = 19;  // 023
    }
    // Receive groups of the group contacts "Дежурная часть" (0) and "Смена Ш-2" (3).
    c.receivGroups.count = 2;
    c.receivGroups.entries[0].count = 1;
    c.receivGroups.entries[0].contacts[0] = 3;
    c.receivGroups.entries[1].count = 2;
    c.receivGroups.entries[1].contacts[0] = 0;
    c.receivGroups.entries[1].contacts[1] = 3;
    c.textMessages.count = 3;
    c.textMessages.messages[0] = QStringLiteral("Прибыл на объект");
    c.textMessages.messages[1] = QStringLiteral("Внимание всем постам! Сбор личного состава смены у главного входа "
                                                "через пятнадцать минут, при себе иметь радиостанции, фонари и "
                                                "заряженные аккумуляторы. Ответственный — дежурный по объекту.");
    c.textMessages.messages[2] = QStringLiteral("Требуется помощь");
    // One action of each type: a call, a message, an emergency call to a Tier III contact.
    c.fastClickAction.count = 3;
    c.fastClickAction.entries[0] = {0, 0, 0, 255, 0};
    c.fastClickAction.entries[1] = {2, 0, 3, 1, 0};
    c.fastClickAction.entries[2] = {1, 1, 1, 255, 0};
    // One digital channel per kind of use; the models' form: frequencies as list indexes.
    const struct {
        const char *name;
        quint8 regim;
        quint16 rx, tx;
        quint8 kind, called, sendInfo;
    } channels[] = {{"Дежурный канал", 0, 1258, 1298, 0, 0, 1},
                    {"Ретранслятор ПРС", 1, 1400, 1400, 0, 255, 0},
                    {"Шлюз Tier 3", 3, 1500, 1520, 1, 1, 0},
                    {"Оповещение ОСР", 5, 1600, 1640, 0, 3, 2}};
    c.digitalChannel.count = 4;
    for (int i = 0; i < 4; ++i) {
        DigitalChannelArea::Entry &e = c.digitalChannel.entries[size_t(i)];
        e.name = QString::fromUtf8(channels[i].name);
        e.regim = channels[i].regim;
        e.channelReceiv = quint16(channels[i].rx + 1);
        e.channelTransmit = quint16(channels[i].tx + 1);
        e.callAbonnentKind = channels[i].kind;
        e.callAbonnentIndex = channels[i].called;
        e.sendInfo = channels[i].sendInfo;
        e.power = 1;
        e.colour = quint8(i % 2 ? 0 : 3);
    }
    // An analog and a digital scan group and one left empty.
    c.scanChannel.count = 3;
    c.scanChannel.entries[0] = {0, 3, {0, 1, 2}};
    c.scanChannel.entries[1] = {1, 3, {0, 2, 3}};
    // The first four selector positions in use (mode and 1-based row).
    c.position.entries[0] = {1, 1, 0};
    c.position.entries[1] = {2, 2, 0};
    c.position.entries[2] = {3, 2, 1};
    c.position.entries[3] = {2, 4, 0};
    return c;
}

// The inner tab of the shown page, then its second table row into the detail panel.
void showSample(My_Ui::MainWindow *ui, int subtab)
{
    QWidget *page = ui->pages()->currentWidget();
    if (auto *tabs = page->findChild<QTabWidget *>(); tabs && subtab >= 0 && subtab < tabs->count())
        tabs->setCurrentIndex(subtab);
    // A tree shows its rows opened.
    for (QTreeView *tree : page->findChildren<QTreeView *>()) {
        if (!tree->isVisible() || !tree->model() || tree->model()->rowCount() < 2)
            continue;
        tree->expandAll();
        tree->setCurrentIndex(tree->model()->index(1, 0));
        return;
    }
    // A list of groups shows its second group with its members.
    for (QListView *list : page->findChildren<QListView *>()) {
        if (!list->isVisible() || !list->model() || list->model()->rowCount() < 2)
            continue;
        list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        break;
    }
    for (QTableView *view : page->findChildren<QTableView *>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() < 2)
            continue;
        view->selectionModel()->setCurrentIndex(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        break;
    }
}
} // namespace

int main(int argc, char *argv[])
{
    DesktopSetup::prepareEnvironment();
    QApplication app(argc, argv);
    DesktopSetup::apply(app);
    QStringList args = app.arguments();
    const bool withStation = args.removeAll(QStringLiteral("--station")) > 0;
    const bool withConfig = args.removeAll(QStringLiteral("--config")) > 0;
    int subtab = 0;
    if (const int at = args.indexOf(QStringLiteral("--subtab")); at >= 0 && at + 1 < args.size()) {
        subtab = args[at + 1].toInt();
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    QString dialogKind;
    if (const int at = args.indexOf(QStringLiteral("--dialog")); at >= 0 && at + 1 < args.size()) {
        dialogKind = args[at + 1];
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    if (args.size() < 4) {
        fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT [TAB] [--station] [--config] [--subtab N]\n", argv[0]);
        return 2;
    }

    std::unique_ptr<StationSimulator> sim;
    if (withStation) {
        sim = std::make_unique<StationSimulator>(5);
        if (!sim->isOpen()) {
            fprintf(stderr, "no pseudo-terminal for the station\n");
            return 1;
        }
        sim->exportComPorts();
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        sim->setNmea(StationSimulator::sampleNmea(), 200);
        // Tilted: about 0.8 g down, 0.35 g sideways and 0.5 g into the picture.
        sim->setAccelerometer(13107, -5734, -8192);
    }

    MainWindow window;
    window.resize(args[2].toInt(), args[3].toInt());
    window.show();
    QTest::qWait(300);
    My_Ui::MainWindow *ui = window.uiObject();
    if (args.size() > 4) {
        const int tab = args[4].toInt();
        if (tab >= 0 && tab < ui->tabButtons.size())
            ui->tabButtons[tab]->click();
    }
    if (withConfig) {
        RadioConfig config = sampleConfig();
        window.fillModelsFromConfig(&config);
        if (QLineEdit *version = ui->softwareVersionEdit())
            version->setText(QStringLiteral("2:10:1"));
        QTest::qWait(100);
        showSample(ui, subtab);
    }
    if (withStation) {
        ui->setComPort(comPortFromNumber(sim->comNumber()));
        window.EnDisCOMPort(true);
        QWidget *page = ui->pages()->currentWidget();
        if (page == ui->pageGps && ui->gpsParametr) {
            if (auto *log = ui->pageGps->findChild<QCheckBox *>(QStringLiteral("chkShowLog")))
                log->click();
            ui->gpsParametr->monitorButton()->click();
        } else if (page == ui->pageManDown && ui->monitoringAcselerometrParametr) {
            ui->monitoringAcselerometrParametr->monitorButton()->click();
        }
        // Two display ticks: the first shows the answer to the request made at the start.
        QTest::qWait(2500);
    }
    QTest::qWait(300);
    if (!dialogKind.isEmpty()) {
        std::unique_ptr<QDialog> dialog = makeDialog(dialogKind, window);
        if (!dialog) {
            fprintf(stderr, "no dialog \"%s\"\n", qPrintable(dialogKind));
            return 2;
        }
        dialog->show();
        QTest::qWait(500);
        return dialog->grab().save(args[1]) ? 0 : 1;
    }
    return window.grab().save(args[1]) ? 0 : 1;
}
