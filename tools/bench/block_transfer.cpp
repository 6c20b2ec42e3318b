// Reads and writes a full configuration (every table full, about 39 KB of blocks) through the
// block layer against the station simulator on a pty, and prints for each direction the time,
// the number of packet exchanges and time / (exchanges x 50 ms): the pause after each request
// is the floor, so a ratio near 1 means the layer loses nothing else on the way.
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "ui/ProgressJob.h"
#include "sim/StationSimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Block sizes of a configuration with every table full, at the simulator's default versions.
constexpr int kBlockBytes[ListVersionBlocks::kBlockCount] = {
    129,   // hardware information, version 3
    71,    // general parameters, version 2
    43,    // sound events
    53,    // selector positions
    3103,  // 100 digital channels of 31 bytes
    3703,  // 100 analog channels of 37 bytes
    2003,  // 100 contacts
    6503,  // 100 receive groups of 64 members
    2179,  // 64 scan groups of 32 channels
    15,    // man-down alarm
    1059,  // 16 call signals of 16 tones
    58,    // Tier III parameters
    4299,  // 100 Tier III contacts with long addresses
    16035, // 16 text messages of 500 characters
    67,    // 16 one-touch actions
    5,     // client power coefficients
    35,    // data network, version 1
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int exchanges(StationSimulator &sim)
{
    return sim.requestsWithCode(0x1D).size() + sim.requestsWithCode(0x1C).size();
}

void report(const char *what, qint64 ms, int count, double cpu)
{
    const double ratio = count > 0 ? double(ms) / (count * double(ConfigExchange::kPauseMs)) : 0.0;
    std::printf("%-6s %6lld ms  %4d exchanges  ratio %.3f  cpu %.1f %%\n", what,
                static_cast<long long>(ms), count, ratio, ms > 0 ? 100.0 * cpu * 1000.0 / ms : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    StationSimulator sim;
    if (!sim.isOpen()) {
        std::fprintf(stderr, "no pty for the simulator\n");
        return 1;
    }
    QSharedPointer<TV520K_COM_Protocol> link(new TV520K_COM_Protocol);
    link->openPort(sim.slaveName());
    if (!link->isUsable()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.slaveName()));
        return 1;
    }

    ListVersionBlocks defaults;
    int total = 0;
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        const quint16 version = defaults.entry(i).programVersion;
        QByteArray bytes(kBlockBytes[i], char(0x5A));
        bytes[0] = char(version & 0xFF);
        bytes[1] = char(version >> 8);
        const bool band = i == 3 || i == 4 || i == 5 || i == 8;
        sim.blocks().setBlockData(quint16(i), bytes, band ? SimBlockStation::Vhf : SimBlockStation::Common);
        total += bytes.size();
    }
    std::printf("configuration: %d bytes in %d blocks\n", total, ListVersionBlocks::kBlockCount);

    QProgressDialog dialog;
    dialog.setRange(0, 100);
    dialog.setValue(0);
    ProgressJob job(&dialog);
    ConfigExchange exchange;

    ListVersionBlocks table;
    std::vector<QByteArray> blocks;
    sim.clearRequests();
    double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    if (!exchange.readAll(link, &job, blocks, table)) {
        std::fprintf(stderr, "read failed\n");
        return 1;
    }
    report("read", clock.elapsed(), exchanges(sim), cpuSeconds() - cpu);

    std::vector<EncodedBlock> encoded(ListVersionBlocks::kBlockCount);
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i)
        encoded[i] = {table.entry(i).workVersion, blocks[i]};
    sim.clearRequests();
    cpu = cpuSeconds();
    clock.restart();
    if (!exchange.writeAll(link, &job, encoded, table, QStringLiteral("Запись данных"))) {
        std::fprintf(stderr, "write failed\n");
        return 1;
    }
    report("write", clock.elapsed(), exchanges(sim), cpuSeconds() - cpu);
    return 0;
}
