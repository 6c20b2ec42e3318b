// Runs the whole station read and write jobs of the main window on a full configuration (every
// table full) against the station simulator on a pty, and prints for each job the time, the
// number of exchanges with the station and time / (exchanges x 50 ms): the pause after each
// request is the floor, so a ratio near 1 means the jobs lose nothing else on the way.
#include "link/ComPorts.h"
#include "link/ConfigExchange.h"
#include "ui/MainWindow.h"
#include "sim/StationSimulator.h"
#include "support/ConfigFixture.h"
#include "ui/MyUi_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
int exchanges(StationSimulator &sim)
{
    int n = 0;
    for (const StationSimulator::Request &r : sim.requests()) {
        const quint8 code = quint8(r.payload.at(0));
        // Every request that waits for an answer: packets, version, boot version, clock.
        n += code == 0x1D || code == 0x1C || code == 0x01 || code == 0x26 || code == 0x21;
    }
    return n;
}

void report(const char *what, qint64 ms, int count)
{
    const double ratio = count > 0 ? double(ms) / (count * double(ConfigExchange::kPauseMs)) : 0.0;
    std::printf("%-6s %6lld ms  %4d exchanges  ratio %.3f\n", what, static_cast<long long>(ms), count, ratio);
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    StationSimulator sim(5);
    sim.exportComPorts();
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    ConfigFixture::load(sim, ConfigFixture::stationBlocks(ConfigFixture::full()), 0);

    // The success messages are answered at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start(5);

    MainWindow window;
    window.uiObject()->setComPort(comPortFromNumber(5));
    window.EnDisCOMPort(true);

    QElapsedTimer t;
    sim.clearRequests();
    t.start();
    window.on_action_read_triggered();
    report("read", t.elapsed(), exchanges(sim));

    sim.clearRequests();
    t.restart();
    window.on_action_write_triggered();
    report("write", t.elapsed(), exchanges(sim));
    return 0;
}
