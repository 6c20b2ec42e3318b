// Takes a full configuration (every table at its limit) through the whole editor round: decode,
// clean-up after decoding, load into the block models, store from them, clean-up before encoding
// and encode. Prints the median time of each step over the rounds and the models that took part.
#include "core/ListVersionBlocks.h"
#include "core/areas/CodecResult.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "support/ConfigFixture.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 25;

// Takes the vector by value so sorting leaves the caller's samples alone. With 25 rounds it
// returns the 13th smallest value, at index 12.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    QApplication app(argc, argv);
    // The window runs with an empty temporary directory as its working directory for the whole
    // benchmark.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    // A box at start-up (no port) is answered at once.
    QTimer closer;
    // Fires every 5 ms and answers any modal QMessageBox with Ok, so neither construction nor the
    // rounds wait on a user.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start(5);

    MainWindow window;
    BlockModels models;
    // The window fills models with its block models. present counts how many blocks have one and
    // is only printed.
    window.uiObject()->getModels(models);
    int present = 0;
    for (int b = 0; b < Block::Count; ++b)
        present += models.has(b);

    const std::vector<QByteArray> blocks = ConfigFixture::stationBlocks(ConfigFixture::full());
    int bytes = 0;
    for (const QByteArray &b : blocks)
        bytes += b.size();

    const char *const names[] = {"decode", "clean-up after decode", "load into models", "store from models",
                                 "clean-up before encode", "encode"};
    std::vector<std::vector<double>> times(6);
    std::vector<double> totals;
    QElapsedTimer t;
    for (int round = 0; round < kRounds; ++round) {
        ListVersionBlocks table;
        table.prepareForSave(BandVHF);
        RadioConfig config;
        double step[6];

        t.start();
        // Bounded by both the fixture's block count and Block::Count, so any extra blocks are
        // ignored.
        for (int b = 0; b < int(blocks.size()) && b < Block::Count; ++b) {
            if (config.decodeBlock(b, blocks[size_t(b)]) != CodecOk) {
                std::fprintf(stderr, "block %d does not decode\n", b);
                return 1;
            }
        }
        step[0] = t.nsecsElapsed() / 1e6;
        t.restart();
        config.fixReferencesAfterDecode();
        step[1] = t.nsecsElapsed() / 1e6;
        t.restart();
        models.load(config);
        step[2] = t.nsecsElapsed() / 1e6;
        t.restart();
        // Storing into a copy keeps config as it was decoded; only stored goes on to the clean-up
        // and the encoding.
        RadioConfig stored = config;
        models.store(stored);
        step[3] = t.nsecsElapsed() / 1e6;
        t.restart();
        stored.fixReferencesBeforeEncode(table);
        step[4] = t.nsecsElapsed() / 1e6;
        t.restart();
        for (int b = 0; b < Block::Count; ++b) {
            QByteArray out;
            // The client coefficients block is skipped when encoding; any other block that fails
            // stops the benchmark.
            if (b != Block::ClientCoefficientPower
                && stored.encodeBlock(b, table.entry(b).workVersion, out) != CodecOk) {
                std::fprintf(stderr, "block %d does not encode\n", b);
                return 1;
            }
        }
        step[5] = t.nsecsElapsed() / 1e6;

        // Each step's time goes into its own list, and the round total is kept separately. The
        // printed whole round is therefore the median of the totals, not the sum of the step
        // medians.
        double total = 0;
        for (int i = 0; i < 6; ++i) {
            times[size_t(i)].push_back(step[i]);
            total += step[i];
        }
        totals.push_back(total);
    }

    std::printf("full configuration: %d bytes in %d blocks, %d of %d block models, %d rounds\n", bytes,
                int(blocks.size()), present, int(Block::Count), kRounds);
    for (int i = 0; i < 6; ++i)
        std::printf("%-24s %8.3f ms\n", names[i], median(times[size_t(i)]));
    std::printf("%-24s %8.3f ms (target under 50 ms)\n", "whole round", median(totals));
    return 0;
}
