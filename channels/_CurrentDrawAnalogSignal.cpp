/*
 * Keeps one QCustomPlot in step with the selected call signal of an analog signal model.
 * selection_signal stores a persistent index to the chosen signal. data_change, row removals and
 * reset_state call redraw, which clears the graphs and, when a non-default record is shown, plots
 * it as a staircase of frequency over time. The ModelFollower connects the model's destruction,
 * row-removal, data-change and reset signals to the slots. Until bindModel has supplied a model,
 * selections are ignored.
 */
#include "channels/_CurrentDrawAnalogSignal.h"

#include "channels/_AnalogSignalModel.h"

#include <qcustomplot.h>
#include <algorithm>

namespace {
constexpr int kPlotMinimumWidth = 300;
// Caps the summed tone durations, in milliseconds, so no staircase runs past the signal's limit.
constexpr int kSignalEndMs = AnalogSignalRecord::kSignalLimit;
// A tone starts a tenth of a millisecond after the previous one ends, so each step stands.
constexpr double kStepWidth = 0.0001; // s
} // namespace

_CurrentDrawAnalogSignal::_CurrentDrawAnalogSignal(QWidget *owner, QWidget *parent)
    : owner(owner)
{
    plot = new QCustomPlot(parent);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(plot->sizePolicy().hasHeightForWidth());
    plot->setSizePolicy(policy);
    plot->setMinimumSize(kPlotMinimumWidth, 0);
    // Mirrors the bottom and left axes onto the top and right ones, which setUpAxes shows without
    // labels, so the frame follows every drag or zoom.
    connect(plot->xAxis, SIGNAL(rangeChanged(QCPRange)), plot->xAxis2, SLOT(setRange(QCPRange)));
    connect(plot->yAxis, SIGNAL(rangeChanged(QCPRange)), plot->yAxis2, SLOT(setRange(QCPRange)));
}

void _CurrentDrawAnalogSignal::bindModel(_AnalogSignalModel *newModel)
{
    follower.follow(newModel);
    // model is a QPointer, so it reads null once the model is deleted, even before
    // destroy_model_analog_signal has run.
    model = newModel;
}

void _CurrentDrawAnalogSignal::setUpAxes()
{
    plot->yAxis->setRange(0, kTopFrequency);
    plot->xAxis->setLabel(QStringLiteral("Длительность сигнала(сек.)"));
    plot->xAxis->ticker()->setTickCount(2);
    plot->yAxis->setLabel(QStringLiteral("Частота(Гц)"));
    plot->xAxis2->setVisible(true);
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setTickLabels(false);
}

void _CurrentDrawAnalogSignal::selection_signal(const QModelIndex &index)
{
    if (!model)
        return;
    QModelIndex signal;
    // A non-negative result from locate means the index led to a signal and fills signal with that
    // signal's index; any other case stores an invalid index, so redraw clears the plot.
    if (index.isValid() && model->locate(index, signal) >= 0)
        signalItem = signal;
    else
        signalItem = QModelIndex();
    redraw();
}

void _CurrentDrawAnalogSignal::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                           const QVector<int> &roles)
{
    Q_UNUSED(roles);
    // Redraws only when the changed range covers the shown signal, so edits to other rows leave
    // the plot alone.
    if (model && signalItem.isValid() && model->rangeCovers(signalItem, topLeft, bottomRight))
        redraw();
}

void _CurrentDrawAnalogSignal::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Serves dataChanged connections that carry no roles; the three-argument form ignores the
    // roles anyway.
    data_change(topLeft, bottomRight, QVector<int>());
}

void _CurrentDrawAnalogSignal::destroy_model_analog_signal()
{
    follower.forget();
    model = nullptr;
}

void _CurrentDrawAnalogSignal::reset_state()
{
    // After a model reset the persistent index may point nowhere, so the shown signal is dropped
    // and the plot is cleared.
    signalItem = QModelIndex();
    redraw();
}

// A persistent index turns invalid when its row is removed. A top-level removal that leaves
// signalItem invalid while a graph is still drawn therefore means the shown signal was among the
// removed rows.
void _CurrentDrawAnalogSignal::model_rows_removed(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
    // The drawn signal went with its rows.
    if (!parent.isValid() && !signalItem.isValid() && plot->graphCount() > 0)
        redraw();
}

void _CurrentDrawAnalogSignal::redraw()
{
    // The old graph is removed and the empty plot is repainted first, so every early return below
    // leaves a blank plot.
    plot->clearGraphs();
    plot->replot(QCustomPlot::rpRefreshHint);
    if (!model || !signalItem.isValid())
        return;
    const QSharedPointer<AnalogSignalRecord> r = model->recordAt(signalItem);
    // A record flagged isDefault draws nothing.
    if (!r || r->isDefault)
        return;
    QVector<double> x;
    QVector<double> y;
    // Each tone with a non-zero duration adds two points at its frequency, from just after its
    // start to its end. For example, tones of 500 ms at 1000 Hz and 300 ms at 2000 Hz give x =
    // 0.0001, 0.5, 0.5001, 0.8 and y = 1000, 1000, 2000, 2000.
    if (r->isManual() && r->toneCount() > 0) {
        // Whole milliseconds are summed; seconds only for the axis.
        int t = 0;
        for (int i = 0; i < r->toneCount(); ++i) {
            const int d = r->toneDuration(i);
            if (d != 0) {
                const double f = r->toneFrequency(i);
                x << t / 1000.0 + kStepWidth;
                y << f;
                // Clamps the tone's end to the limit; the check below then stops the loop, and
                // later tones are not drawn.
                t = std::min(t + d, kSignalEndMs);
                x << t / 1000.0;
                y << f;
            }
            if (t >= kSignalEndMs)
                break;
        }
    } else {
        // Otherwise there is one step at the fixed frequency, from just after zero to the fixed
        // duration.
        const int d = r->fixedDuration();
        if (d != 0) {
            const double f = r->fixedFrequency();
            x << kStepWidth << d / 1000.0;
            y << f << f;
        }
    }
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine));
    graph->setBrush(QBrush(QColor(0, 0, 255, 20), Qt::SolidPattern));
    // The true flag tells the graph that its keys already come sorted, so it does not sort them
    // again.
    graph->setData(x, y, true);
    // Rescaling fits both axes to the data; the y range is then set back to 0..kTopFrequency, so
    // every signal shares one frequency scale.
    graph->rescaleAxes(false);
    plot->yAxis->setRange(0, kTopFrequency);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    plot->replot(QCustomPlot::rpRefreshHint);
}
