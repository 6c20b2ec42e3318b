// Saves what the main window shows, for a person to check the look:
//   torva-screenshot OUT.png WIDTH HEIGHT [TAB] [--station]
// With --station a simulated station serves COM5 (a GPS fix and a tilted accelerometer), the
// port is opened and the monitor of the shown page is switched on before the grab.
#include "link/ComPorts.h"
#include "ui/MainWindow.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_GPSParametr.h"
#include "ui/_MonitoringAcselerometrParametr.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool withStation = args.removeAll(QStringLiteral("--station")) > 0;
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
    return window.grab().save(args[1]) ? 0 : 1;
}
