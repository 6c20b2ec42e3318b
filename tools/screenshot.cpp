// Saves what the main window shows, for a person to check the look:
//   torva-screenshot OUT.png WIDTH HEIGHT [TAB] [--station] [--dialog com|file|about|progress] [--sample]
// With --station a simulated station serves COM5 (a GPS fix and a tilted accelerometer), the
// port is opened and the monitor of the shown page is switched on before the grab. With
// --dialog the named dialog is shown over the window and grabbed instead. With --sample a small
// configuration is loaded into the tables and a row of the shown page is selected.
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "ui/AboutDialog.h"
#include "ui/ComPortDialog.h"
#include "ui/DesktopSetup.h"
#include "ui/MyUi_MainWindow.h"
#include "channels/_AnalogSignalModel.h"
#include "core/RadioConfig.h"
#include "channels/_AnalogChannelModel.h"
#include "ui/_AnalogChannelsParametr.h"
#include "ui/_ConfigButtonsParametr.h"
#include "ui/_GPSParametr.h"
#include "ui/_ToneFrequenzParametr.h"
#include "ui/_MonitoringAcselerometrParametr.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QProgressDialog>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTableView>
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
// A few rows in the tables the pages show: a fixed call signal and a three-tone sequence.
RadioConfig sampleConfig()
{
    RadioConfig config;
    AnalogSignalArea &callSignals = config.analogSignal;
    callSignals.count = 2;
    callSignals.entries[0].type = 2;
    callSignals.entries[0].duration = 2;
    callSignals.entries[0].count = 1;
    callSignals.entries[0].tones[0] = {2100, 2};
    AnalogSignalArea::Entry &sequence = callSignals.entries[1];
    sequence.type = AnalogSignalArea::kManualType;
    sequence.count = 3;
    sequence.tones[0] = {1000, 500};
    sequence.tones[1] = {2400, 1200};
    sequence.tones[2] = {700, 800};
    AnalogChannelArea &channels = config.analogChannel;
    channels.count = 3;
    const char *const names[] = {"Диспетчер", "Пост 2", "Резерв"};
    for (int i = 0; i < 3; ++i) {
        AnalogChannelArea::Entry &e = channels.entries[size_t(i)];
        e.name = QString::fromUtf8(names[i]);
        e.channelReceiv = quint16(1259 + 40 * i);
        e.channelTransmit = quint16(1259 + 40 * i);
        e.power = 1;
        e.signalCalling1 = 2;
        e.signalCalling2 = quint8(i % 3);
        e.receivCanon = quint8(i);
        e.receivTpl = 215; // 88.5 Hz
        e.receivDcs = 19;  // 023
        e.transmitSubton = quint8(i);
        e.transmitTpl = 215;
        e.transmitDcs = 19;
    }
    return config;
}

void loadSample(My_Ui::MainWindow *ui)
{
    BlockModels models;
    ui->getModels(models);
    models.load(sampleConfig());
    if (_ToneFrequenzParametr *page = ui->configButtonsParametr ? ui->configButtonsParametr->toneFrequenzParametr() : nullptr) {
        page->tree()->expandAll();
        page->tree()->setCurrentIndex(page->signalModel()->signalItem(1));
    }
    if (_AnalogChannelsParametr *page = ui->analogChannelsParametr.data())
        page->table()->setCurrentIndex(page->channelModel()->index(1, 0));
}
} // namespace

int main(int argc, char *argv[])
{
    DesktopSetup::prepareEnvironment();
    QApplication app(argc, argv);
    DesktopSetup::apply(app);
    QStringList args = app.arguments();
    const bool withStation = args.removeAll(QStringLiteral("--station")) > 0;
    const bool withSample = args.removeAll(QStringLiteral("--sample")) > 0;
    QString dialogKind;
    if (const int at = args.indexOf(QStringLiteral("--dialog")); at >= 0 && at + 1 < args.size()) {
        dialogKind = args[at + 1];
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    if (args.size() < 4) {
        fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT [TAB] [--station]\n", argv[0]);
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
    if (withSample)
        loadSample(ui);
    if (args.size() > 4) {
        const int tab = args[4].toInt();
        if (tab >= 0 && tab < ui->tabButtons.size())
            ui->tabButtons[tab]->click();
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
