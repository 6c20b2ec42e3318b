/*
 * Shows the station's accelerometer while the Mandown page is on screen. Three read-only fields
 * show each axis in g, and a 300×300 scene draws the reading as a box in an oblique view: X to the
 * right, Z up, Y running down-left at 30°. The button starts a one-second QTimer chain. Each tick
 * reads the answer to the previous tick's request, sends a new request, and only then shows that
 * earlier answer. running, askedSession and noAnswerCount are shared by the button, the tick and
 * stopMonitor, which ends a run on a page change, an unusable link or too many silent ticks.
 */
#include "ui/_MonitoringAcselerometrParametr.h"

#include "link/TV520K_COM_Protocol.h"
#include "ui/MonitorCaption.h"
#include "ui/MyUi_MainWindow.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPen>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtMath>

namespace {

const QString kZeroText = QStringLiteral("0*g");

// tan, cos and sin of 30°, used for the slope of the drawn Y axis and for the oblique offset of Y
// values.
constexpr double kTan30 = 0.5773502691896257;
constexpr double kCos30 = 0.8660254037844387;
constexpr double kSin30 = 0.49999999999999994;
// Ticks with the answer still awaited before the station counts as silent.
constexpr int kAllowedMisses = 3;

} // namespace

_MonitoringAcselerometrParametr::_MonitoringAcselerometrParametr(MyUi_MainWindow *owner, const StationContext &station, QWidget *box,
                                                                 const QFont &pageFont)
    : QObject(nullptr), ui(owner), station(station)
{
    outerLayout = new QHBoxLayout(box);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(box);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    contents = new QWidget;
    contents->setGeometry(0, 0, 480, 337);

    auto *grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    auto *viewColumn = new QVBoxLayout;
    viewColumn->setSpacing(6);
    viewColumn->setContentsMargins(-1, 0, -1, -1);
    graphicsView = new QGraphicsView(contents);
    // buildScene reads this fixed size back as the scene width and height, so it must be set
    // before buildScene runs.
    graphicsView->setFixedSize(300, 300);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewColumn->addWidget(graphicsView);
    viewColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(viewColumn, 0, 0);

    auto *controlColumn = new QVBoxLayout;
    controlColumn->setSpacing(6);
    controlColumn->addLayout(addValueRow(QStringLiteral("X:"), AxisX, pageFont));
    controlColumn->addLayout(addValueRow(QStringLiteral("Y:"), AxisY, pageFont));
    controlColumn->addLayout(addValueRow(QStringLiteral("Z:"), AxisZ, pageFont));
    pushButton_2 = new QPushButton(monitorCaption(false), contents);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    controlColumn->addWidget(pushButton_2);
    controlColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(controlColumn, 0, 1);

    scrollArea->setWidget(contents);
    outerLayout->addWidget(scrollArea);

    // The scene is built after the view is sized, and the timer is connected afterwards; no tick
    // runs until the button starts one.
    buildScene();
    connect(&timer, SIGNAL(timeout()), this, SLOT(Acs_Timer_Event()));
    connect(pushButton_2, SIGNAL(clicked()), this, SLOT(on_pushButton_2_clicked()));
    showZeros();
}

_MonitoringAcselerometrParametr::~_MonitoringAcselerometrParametr() = default;

// Creates one axis's label and field inside contents and stores them by axis index, so valueField
// and showZeros can reach them directly. Each field is read-only and holds at most 16 characters.
QHBoxLayout *_MonitoringAcselerometrParametr::addValueRow(const QString &label, Axis axis, const QFont &pageFont)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    QLabel *&name = labels[size_t(axis)];
    name = new QLabel(label, contents);
    name->setFont(pageFont);
    QLineEdit *&field = fields[size_t(axis)];
    field = new QLineEdit(contents);
    field->setReadOnly(true);
    field->setMaxLength(16);
    field->setFont(pageFont);
    row->addWidget(name);
    row->addWidget(field);
    return row;
}

// Draws a line and, at each end asked for, an arrow head made of two barbs that reach l back along
// the line and w to either side. The unit direction (c, s) comes from atan(dy/dx) for a slanted
// line, and is ±1 on a single axis for a horizontal or vertical one. A zero-length line gets no
// heads.
void _MonitoringAcselerometrParametr::addArrowLine(double x1, double y1, double x2, double y2, double w, double l,
                                                   bool arrowAtStart, bool arrowAtEnd, const QPen &pen)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double c = 0;
    double s = 0;
    bool direction = true;
    if (dx != 0 && dy != 0) {
        const double a = qAtan(dy / dx);
        c = qCos(a);
        s = qSin(a);
    } else if (dy == 0 && dx != 0) {
        c = dx > 0 ? 1 : -1;
    } else if (dx == 0 && dy != 0) {
        s = dy > 0 ? 1 : -1;
    } else {
        direction = false;
    }
    scene->addLine(x1, y1, x2, y2, pen);
    if (!direction)
        return;
    // For a left-to-right horizontal line, c = 1 and s = 0, so with l = 5 and w = 3 the start
    // barbs end at (x1 + 5, y1 ∓ 3).
    if (arrowAtStart) {
        scene->addLine(x1, y1, x1 + l * c + w * s, y1 + l * s - w * c, pen);
        scene->addLine(x1, y1, x1 + l * c - w * s, y1 + l * s + w * c, pen);
    }
    if (arrowAtEnd) {
        // The end barbs start l back from (x2, y2): for a left-to-right horizontal line ending at
        // x2 = 295, they run from (290, y2 ∓ 3).
        scene->addLine(x2 - l * c + w * s, y2 - l * s - w * c, x2, y2, pen);
        scene->addLine(x2 - l * c - w * s, y2 - l * s + w * c, x2, y2, pen);
    }
}

void _MonitoringAcselerometrParametr::buildScene()
{
    scene = new QGraphicsScene(graphicsView);
    scene->setBackgroundBrush(QBrush(QColor(192, 192, 192), Qt::SolidPattern));
    sceneWidth = graphicsView->width();
    sceneHeight = graphicsView->height();
    const int W = sceneWidth;
    const int H = sceneHeight;
    const int cx = W / 2;
    const int cy = H / 2;
    // The view shows the whole drawing centred, however far the box reaches.
    scene->setSceneRect(0, 0, W, H);

    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // t is the Y axis's rise over half the width: 150 × tan 30° ≈ 86.6 px in the 300 px view. That
    // axis therefore runs from (5, 236.6) to (295, 63.4), passing through the centre.
    const double t = cx * kTan30;
    addArrowLine(cx, 5, cx, H - 5, 3, 5, true, false, QPen(green, 1));
    addArrowLine(5, cy, W - 5, cy, 3, 5, false, true, QPen(red, 1));
    addArrowLine(5, cy + t, W - 5, cy - t, 3, 5, true, false, QPen(blue, 1));

    QGraphicsSimpleTextItem *x = scene->addSimpleText(QStringLiteral("X"));
    x->setBrush(red);
    x->setPos(W - 10, cy + 3);
    QGraphicsSimpleTextItem *y = scene->addSimpleText(QStringLiteral("Y"));
    y->setBrush(blue);
    // The Y label sits near the lower-left end of the depth axis, at (15, 230) for the 300 px
    // view.
    y->setPos(15, cy + cx * kSin30 + 5);
    QGraphicsSimpleTextItem *z = scene->addSimpleText(QStringLiteral("Z"));
    z->setBrush(green);
    z->setPos(cx - 10, 5);

    const QPen resultant(QColor(128, 0, 0), 2, Qt::SolidLine);
    const QPen edge(Qt::black, 1, Qt::DotLine);
    const QPen component(Qt::black, 1, Qt::SolidLine);
    // All 13 items start as zero-length lines at the centre, so showSample only has to move them.
    // Item 0 gets the thick dark red pen, items 1 to 9 the dotted pen and items 10 to 12 the thin
    // solid pen.
    for (int i = 0; i < kLineItems; ++i)
        lines[size_t(i)] = scene->addLine(cx, cy, cx, cy, i == 0 ? resultant : i <= 9 ? edge : component);

    graphicsView->setScene(scene);
}

// The two ends of the range get out-of-range texts: -32767 and -32768 give "< -2*g", and 32767
// gives "> 2*g". Other values scale 32767 to 2 g with three significant digits; for example 8192
// gives 0.50002, shown as "0.5*g".
QString _MonitoringAcselerometrParametr::valueText(qint16 v)
{
    if (v < -32766)
        return QStringLiteral("< -2*g");
    if (v == 32767)
        return QStringLiteral("> 2*g");
    return QStringLiteral("%1*g").arg(QString::number(2.0 * v / 32767, 'g', 3));
}

void _MonitoringAcselerometrParametr::showZeros()
{
    for (QLineEdit *field : fields)
        field->setText(kZeroText);
}

// A start is refused while the link is unusable; otherwise the first tick runs at once instead of
// a second later.
void _MonitoringAcselerometrParametr::on_pushButton_2_clicked()
{
    if (!running) {
        if (!station.link->isUsable())
            return;
        noAnswerCount = 0;
        setRunning(true);
        Acs_Timer_Event();
        return;
    }
    stopMonitor();
}

// The box keeps its last drawing.
void _MonitoringAcselerometrParametr::stopMonitor()
{
    showZeros();
    setRunning(false);
    timer.stop();
}

void _MonitoringAcselerometrParametr::Acs_Timer_Event()
{
    // The timer is stopped first, so every early return leaves the chain ended; only the final
    // start schedules the next tick.
    timer.stop();
    if (!running)
        return;
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    // Leaving the Mandown page or losing the link ends the run instead of ticking unseen.
    if (ui->pages()->currentWidget() != ui->pageManDown || !link->isUsable()) {
        stopMonitor();
        return;
    }

    QByteArray raw;
    const bool asked = askedSession == link->portSession();
    if (!asked) {
        // A station on a port opened again is counted afresh, as at a start.
        noAnswerCount = 0;
    } else if (!link->readAnswer(TV520K_COM_Protocol::AnswerAccelerometer, raw)) {
        // Misses are counted only after a request in the same port session. Starting from 0, the
        // count climbs to 4 over four silent ticks; the fifth silent tick warns and stops.
        if (noAnswerCount > kAllowedMisses) {
            QMessageBox::warning(station.window, QStringLiteral("Ожидание ответа"),
                                 QStringLiteral("Устройство не отвечает"), QMessageBox::Ok);
            stopMonitor();
            return;
        }
        ++noAnswerCount;
    } else {
        noAnswerCount = 0;
    }

    // The sample is the answer to the previous tick's request (zeros when it did not come).
    std::array<qint16, AxisCount> v{};
    for (int axis = 0; axis < AxisCount; ++axis) {
        const int at = 2 * axis;
        qint16 value = 0;
        // Each axis takes two bytes, low byte first, in Z, X, Y order; an answer too short for an
        // axis leaves it 0. For example, bytes 0x00 0x40 give 16384, which is stored negated as
        // -16384.
        if (at + 1 < raw.size())
            value = qint16(quint8(raw[at]) | (quint8(raw[at + 1]) << 8));
        // The sensor's axes point the other way; -32768 has no opposite and stays.
        v[size_t(axis)] = value == -32768 ? value : qint16(-value);
    }
    // The request is sent after the read, so the next tick reads its answer.
    link->requestAccelerometer();
    // A write that failed seriously has closed the port, and the closing has stopped the monitor.
    if (!running || !link->isUsable()) {
        stopMonitor();
        return;
    }
    // The session is recorded only after a write that kept the link usable, which marks the next
    // tick as one that may read.
    askedSession = link->portSession();
    // A tick in a new session has only sent a request, so it draws nothing and leaves the fields
    // and the drawing as they were.
    if (asked)
        showSample(v);
    timer.start(1000);
}

void _MonitoringAcselerometrParametr::showSample(const std::array<qint16, AxisCount> &v)
{
    for (int axis = 0; axis < AxisCount; ++axis)
        fields[size_t(axis)]->setText(valueText(v[size_t(axis)]));

    const double W = sceneWidth;
    const double H = sceneHeight;
    const double cx = sceneWidth / 2;
    const double cy = sceneHeight / 2;
    // Each extent is the value as a share of half the view: with the 300 px view, 32767 gives
    // about 150 px, which reaches the edge from the centre.
    extentZ = 0.5 * v[AxisZ] * H / 32768;
    extentX = 0.5 * v[AxisX] * W / 32768;
    extentY = 0.5 * v[AxisY] * W / 32768;
    const double q = extentZ;
    const double p = extentX;
    const double r = extentY;
    // Y is drawn obliquely: an extent r moves a point r·cos30° left and r·sin30° down, so r = 100
    // gives an offset of (-86.6, +50).
    const double dx = -r * kCos30; // depth runs down and to the left
    const double dy = r * kSin30;
    const QPointF O(cx, cy);
    const QPointF X(cx + p, cy);
    const QPointF Z(cx, cy - q);
    const QPointF Y(cx + dx, cy + dy);
    const QPointF XZ(cx + p, cy - q);
    const QPointF ZY(cx + dx, cy - q + dy);
    const QPointF XY(cx + p + dx, cy + dy);
    const QPointF XYZ(cx + p + dx, cy - q + dy);

    // The segments follow the pen order set in buildScene: the resultant from O to the far corner
    // XYZ, then the nine box edges, then the three components.
    const std::array<QLineF, kLineItems> segments = {
        QLineF(O, XYZ), QLineF(Z, ZY), QLineF(Z, XZ), QLineF(ZY, XYZ), QLineF(XZ, XYZ), QLineF(ZY, Y),
        QLineF(XYZ, XY), QLineF(XZ, X), QLineF(Y, XY), QLineF(X, XY), QLineF(O, X), QLineF(O, Z), QLineF(O, Y)};
    for (int i = 0; i < kLineItems; ++i)
        lines[size_t(i)]->setLine(segments[size_t(i)]);
}

void _MonitoringAcselerometrParametr::setRunning(bool on)
{
    running = on;
    // The caption is recomputed from the new state on every call, so the button always matches
    // running.
    pushButton_2->setText(monitorCaption(on));
}
