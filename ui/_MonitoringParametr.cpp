/*
 * Builds the "Мониторинг:" box of the parameters page: a 382×257 strip chart with percent and 0–10
 * axis labels, a value row for each monitored quantity, a threshold-line switch, a log switch and
 * a start/stop button. A run is a chain of QTimer ticks, and each tick restarts the timer itself.
 * Each tick reads the sample that answers the previous request, sends the next request, then
 * charts and, if asked, logs that earlier sample. running, askedSession, noAnswerCount and
 * logFailureShown link the button, the tick and stop. A run ends from the button, on leaving page
 * 1, on a dead link, or after too many silent ticks.
 */
#include "ui/_MonitoringParametr.h"

#include "link/TV520K_COM_Protocol.h"
#include "ui/MonitorCaption.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ParametrVariableMonitoring.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Index of this box's page in the main window's page stack; the tick ends the run when any other
// page is current.
constexpr int kParametersPage = 1;
constexpr int kViewWidth = 382;
constexpr int kViewHeight = 257;
constexpr int kStep = 4;        // px between two chart points
constexpr int kBottom = 255;    // y of the value 0
constexpr int kLineEnd = 380;   // x of the newest point
constexpr int kThresholdEnd = 400;

struct ValueKind {
    const char *caption;
    QColor color;
};
} // namespace

_MonitoringParametr::_MonitoringParametr(MyUi_MainWindow *owner, const StationContext &station, QWidget *contents, const QFont &pageFont)
    : QObject(nullptr), ui(owner), station(station)
{
    box = new QGroupBox(contents);
    box->setTitle(QStringLiteral("Мониторинг:"));
    box->setMinimumSize(604, 423);
    boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(6);
    boxLayout->setContentsMargins(11, 11, 11, 11);
    rowLayout = new QHBoxLayout;
    rowLayout->setSpacing(6);

    chartGrid = new QGridLayout;
    chartGrid->setSpacing(6);
    chartGrid->setContentsMargins(-1, -1, -1, 0);

    xAxisLayout = new QHBoxLayout;
    xAxisLayout->setSpacing(6);
    QFont axisFont(QStringLiteral("Arial"));
    axisFont.setWeight(QFont::Normal);
    // Eleven labels, 0 to 10, under the chart, one for each tenth of its width.
    for (int n = 0; n <= 10; ++n) {
        auto *label = new QLabel(QString::number(n), box);
        label->setFont(axisFont);
        if (n > 0)
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        xAxisLayout->addWidget(label);
    }

    yAxisLayout = new QVBoxLayout;
    yAxisLayout->setSpacing(6);
    // The y labels run from 100% at the top down to 0%, spaced by expanding spacers to line up
    // with the quarter grid lines.
    const int percents[] = {100, 75, 50, 25, 0};
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            yAxisLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto *label = new QLabel(QStringLiteral("%1%").arg(percents[i]), box);
        label->setFont(pageFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        yAxisLayout->addWidget(label);
    }

    view = new QGraphicsView(box);
    view->setMinimumSize(kViewWidth, kViewHeight);
    view->setMaximumSize(kViewWidth, kViewHeight);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    chartGrid->addLayout(yAxisLayout, 0, 0);
    chartGrid->addWidget(view, 0, 1);
    chartGrid->addLayout(xAxisLayout, 2, 1);
    chartGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    controlLayout = new QVBoxLayout;
    controlLayout->setSpacing(6);
    // Captions and colours in the order the values arrive: variables is built in this order, so
    // the index of a kind is the index of its byte in a sample.
    static const ValueKind kinds[kValues] = {
        {"Уровень звука:", QColor(255, 0, 0)},
        {"Заряд аккумулятора:", QColor(0, 255, 0)},
        {"Ток потребления:", QColor(0, 0, 255)},
        {"ПШ:", QColor(128, 128, 0)},
        {"RSSI:", QColor(255, 0, 255)},
    };
    auto addValue = [&](int i) {
        variables.push_back(QSharedPointer<_ParametrVariableMonitoring>::create(
            box, controlLayout, kinds[i].color, pageFont, QString::fromUtf8(kinds[i].caption)));
    };
    // The threshold checkbox sits between the fourth row and the RSSI row, but rows are still
    // created in kinds order, so variables[i] matches kinds[i].
    for (int i = 0; i < 4; ++i)
        addValue(i);
    chkThreshold = new QCheckBox(QStringLiteral("Порог ПШ:"), box);
    // The box starts checked, so the threshold line starts visible; toggled is connected later, so
    // no slot runs for this call.
    chkThreshold->setChecked(true);
    controlLayout->addWidget(chkThreshold);
    addValue(4);
    chkLog = new QCheckBox(QStringLiteral("Запись логов:"), box);
    controlLayout->addWidget(chkLog);
    controlLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton = new QPushButton(monitorCaption(false), box);
    pushButton->setFont(pageFont);
    pushButton->setMinimumSize(0, 0);
    controlLayout->addWidget(pushButton);
    controlLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    rowLayout->addLayout(chartGrid);
    rowLayout->addLayout(controlLayout);
    boxLayout->addLayout(rowLayout);

    buildChart();

    connect(chkThreshold, SIGNAL(toggled(bool)), this, SLOT(on_checkBox_toggled(bool)));
    connect(pushButton, SIGNAL(clicked()), this, SLOT(on_pushButton_clicked()));
    connect(&timer, SIGNAL(timeout()), this, SLOT(Monitoring_Timer_Event()));
    for (const auto &value : variables)
        value->valueEdit->setText(QStringLiteral("0"));
}

_MonitoringParametr::~_MonitoringParametr() = default;

// Draws three dotted lines at quarter heights and nine at tenths of the width; for a 382×257 view
// these are y = 64, 128, 192 and x = 38, 76, and so on. Each value then gets kSegments flat
// segments, kStep px wide, along y = kBottom.
void _MonitoringParametr::buildChart()
{
    scene = new QGraphicsScene(view);
    const int w = view->width();
    const int h = view->height();
    QPen grid(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    for (int k = 1; k <= 3; ++k)
        scene->addLine(1, (k * h) / 4, w - 2, (k * h) / 4, grid);
    for (int k = 1; k <= 9; ++k)
        scene->addLine((k * w) / 10, 1, (k * w) / 10, h - 2, grid);
    for (const auto &value : variables) {
        const QPen pen(value->color, 1, Qt::SolidLine);
        value->segments.reserve(_ParametrVariableMonitoring::kSegments);
        for (int j = 0; j < _ParametrVariableMonitoring::kSegments; ++j)
            value->segments.push_back(scene->addLine(kStep * j, kBottom, kStep * j + kStep, kBottom, pen));
    }
    // The threshold line uses the default pen at y = kBottom, out to kLineEnd; only the checkbox
    // changes its visibility.
    lineThreshold = scene->addLine(0, kBottom, kLineEnd, kBottom);
    view->setScene(scene);
}

bool _MonitoringParametr::linkUsable() const
{
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    // A station without a link counts as unusable instead of making the call fail.
    return link && link->isUsable();
}

// The fields drop to 0, but the chart keeps its lines until the next start flattens them; the log
// switch is unlocked again.
void _MonitoringParametr::stop()
{
    for (const auto &value : variables)
        value->valueEdit->setText(QStringLiteral("0"));
    setRunning(false);
    timer.stop();
    chkLog->setEnabled(true);
}

void _MonitoringParametr::on_pushButton_clicked()
{
    if (running) {
        stop();
        return;
    }
    if (!linkUsable())
        return;
    noAnswerCount = 0;
    // Clearing askedSession makes the first tick only send a request, unless the port session
    // itself is 0. Clearing logFailureShown lets a failed write warn once per run.
    askedSession = 0;
    logFailureShown = false;
    setRunning(true);
    // Every line is flattened back to y = kBottom before the first sample is charted.
    for (const auto &value : variables)
        for (int j = 0; j < _ParametrVariableMonitoring::kSegments; ++j)
            value->segments[j]->setLine(kStep * j, kBottom, kStep * j + kStep, kBottom);
    // The log switch is locked for the whole run, so a run either logs every charted sample or
    // none.
    chkLog->setEnabled(false);
    Monitoring_Timer_Event();
}

bool _MonitoringParametr::takeSample(std::vector<quint8> &sample)
{
    QByteArray bytes;
    // The boolean tells whether anything arrived; the bytes, possibly fewer than expected, are
    // copied out either way.
    const bool anyArrived = station.link->readMonitoringSample(bytes);
    sample.assign(bytes.begin(), bytes.end());
    return anyArrived;
}

void _MonitoringParametr::Monitoring_Timer_Event()
{
    timer.stop();
    if (!running) {
        chkLog->setEnabled(true);
        return;
    }
    if (ui->pages()->currentIndex() != kParametersPage || !linkUsable()) {
        stop();
        return;
    }

    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    std::vector<quint8> sample;
    if (askedSession == link->portSession()) {
        if (!takeSample(sample)) {
            // The count grows by one per silent tick until a silent tick finds it already above
            // kSilentTicks; that tick warns once and stops.
            if (noAnswerCount > kSilentTicks) {
                QMessageBox::warning(station.window, QStringLiteral("Ожидание ответа"),
                                     QStringLiteral("Устройство не отвечает"), QMessageBox::Ok);
                stop();
                return;
            }
            ++noAnswerCount;
        } else {
            noAnswerCount = 0;
        }
    } else {
        // A station on a port opened again is counted afresh, as at a start.
        noAnswerCount = 0;
    }

    // The request is sent even after a miss; its answer is what the next tick reads.
    link->requestMonitoringSample();
    // A write that failed seriously has closed the port, and the closing has stopped the run.
    if (!running || !linkUsable()) {
        stop();
        return;
    }
    askedSession = link->portSession();

    // Only a sample of exactly kValues bytes is charted or logged; a missing or short sample
    // leaves the chart unchanged for this tick.
    if (sample.size() == size_t(kValues)) {
        chartSample(sample);
        if (chkLog->isChecked())
            appendLog(sample);
    }
    timer.start(kTickMs);
}

void _MonitoringParametr::chartSample(const std::vector<quint8> &sample)
{
    for (int i = 0; i < kValues; ++i) {
        const auto &value = variables[size_t(i)];
        std::vector<QGraphicsLineItem *> &segments = value->segments;
        // Each segment takes its right neighbour's right end: the line moves one point left.
        for (int j = 0; j < _ParametrVariableMonitoring::kSegments; ++j) {
            const QLineF line = segments[size_t(j)]->line();
            // j rises, so segment j + 1 is read before it is rewritten, and segment j takes its
            // neighbour's old right height. The last segment takes the new point, kBottom minus
            // the byte: 100 gives y = 155, and 255 reaches y = 0 at the top.
            const qreal y2 = j + 1 < _ParametrVariableMonitoring::kSegments ? segments[size_t(j) + 1]->line().y2()
                                                                             : qreal(kBottom - sample[size_t(i)]);
            // The x positions stay fixed; only the heights change.
            segments[size_t(j)]->setLine(line.x1(), line.y2(), line.x2(), y2);
        }
        value->valueEdit->setText(QString::number(sample[size_t(i)]));
    }
}

QByteArray _MonitoringParametr::logLine(const QDateTime &time, const std::vector<quint8> &sample)
{
    // The time stamp is followed by each byte in decimal after a space, then CRLF; values 10 and
    // 200 give the time followed by " 10 200\r\n".
    QByteArray line = time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz")).toLatin1();
    for (quint8 v : sample)
        line += ' ' + QByteArray::number(v);
    line += "\r\n";
    return line;
}

void _MonitoringParametr::appendLog(const std::vector<quint8> &sample)
{
    const QByteArray line = logLine(QDateTime::currentDateTime(), sample);
    // The file is opened afresh for each line, so no handle stays open between ticks.
    QFile file(station.logFilePath);
    // Unbuffered: the line goes out in one write, so a reader never sees half of it.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
                         file.write(line) == line.size();
    file.close();
    // After the first failure in a run, later failures stay silent until the next start clears
    // logFailureShown.
    if (written || logFailureShown)
        return;
    logFailureShown = true;
    QMessageBox::warning(station.window, QStringLiteral("Ошибка"), QStringLiteral("Ошибка записи файла"),
                         QMessageBox::Ok);
}

void _MonitoringParametr::on_checkBox_toggled(bool checked)
{
    // Only the visibility changes; the line keeps its place at kBottom.
    lineThreshold->setVisible(checked);
}

void _MonitoringParametr::setRunning(bool on)
{
    running = on;
    pushButton->setText(monitorCaption(on));
}
