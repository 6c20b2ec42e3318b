/*
 * Builds and drives the GPS/GLONASS monitoring page: a scrolling form with the receiver's values,
 * two tables of 32 satellite rows, a sky view drawn in a graphics scene, and an NMEA log that
 * starts hidden. The start button toggles monitoring on the station's link. While monitoring runs,
 * a timer fires once per poll period; each tick copies the receiver state into a GpsSnapshot
 * inside the link's withGpsState call, then writes the copy to the widgets. The constructor must
 * build the form before buildSkyView connects its buttons and resetDisplay fills its fields, and
 * every stop in this file goes through stopMonitor.
 */
#include "ui/_GPSParametr.h"

#include "link/TV520K_COM_Protocol.h"
#include "link/GpsState.h"
#include "ui/MonitorCaption.h"
#include "parameters/_CurrentGeneralParametr.h"
#include "ui/MyUi_MainWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtMath>

namespace {


// Style sheet applied to each of the 64 satellite bars in buildSatelliteBox.
const char *const kBarStyle = "QProgressBar::chunk {\n"
                              "background-color: #10FF20;\n"
                              "margin: 0px;\n"
                              "}\n"
                              "QProgressBar{\n"
                              "color: #000000;\n"
                              "background-color: #FFFFFF;\n"
                              "border: 1px solid gray;\n"
                              "border-radius: 2px;\n"
                              "}\n";

// What one tick shows, copied from GpsState while the link's lock is held.
struct GpsSnapshot {
    QString latitude;
    QString longitude;
    bool north = true;
    bool west = false;
    bool valid = false;
    double altitude = 0;
    double speed = 0;
    QTime time;
    QDate date;
    // Satellites in view per system, in the order the state lists them; row i of a table shows
    // element i.
    QVector<GpsSatellite> gps;
    QVector<GpsSatellite> glonass;
    // One flag per satellite, at most kSatelliteRows of them, filled by usedFlags.
    QVector<bool> gpsUsed;
    QVector<bool> glonassUsed;
    // Stays empty when the log is hidden, because the tick copies the log only when it will be
    // shown.
    QStringList log;
};

// Returns flags for the first 32 satellites only. With 40 in view, 32 flags come back, matching
// the rows showSatellites can fill; a missing flag reads as false there through QVector::value.
QVector<bool> usedFlags(const GpsState &state, const QVector<GpsSatellite> &satellites)
{
    QVector<bool> used;
    for (int i = 0; i < satellites.size() && i < _GPSParametr::kSatelliteRows; ++i)
        used.append(state.isSatelliteUsed(satellites[i].number));
    return used;
}

// Pen for the sky grid and the satellite circles: solid, with square caps and bevel joins.
QPen skyPen(const QColor &colour, int width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

// The order matters: buildForm creates every widget, buildSkyView then connects the checkbox and
// buttons and hides the log, and resetDisplay writes into the fields, which would still be null if
// it ran first.
_GPSParametr::_GPSParametr(MyUi_MainWindow *owner, const StationContext &station, QWidget *page, const QFont &, const QFont &pageFont)
    : QObject(nullptr), ui(owner), station(station)
{
    // The page frame: the form scrolls when the window is smaller than the form.
    auto *pageGrid = new QGridLayout(page);
    pageGrid->setSpacing(0);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    // This is an initial size; the resizable scroll area fits it to the viewport and scrolls when
    // the viewport is below the form's minimum size.
    contents->setGeometry(0, 0, 1044, 473);
    buildForm(contents, pageFont);
    scroll->setWidget(contents);
    pageGrid->addWidget(scroll, 0, 0);

    buildSkyView();
    resetDisplay();
}

_GPSParametr::~_GPSParametr() = default;

int _GPSParametr::pollSeconds() const
{
    // "Время опроса:" of the general parameters, whether or not its box is checked.
    const QSpinBox *spin = ui && ui->currentGeneralParametr ? ui->currentGeneralParametr->gpsSpin() : nullptr;
    // Falls back to 1 s when there is no window, no general-parameter panel, or no spin box; a
    // value of 5 gives a 5000 ms timer interval.
    return spin ? spin->value() : 1;
}

// ---- the form -------------------------------------------------------------------

void _GPSParametr::buildForm(QWidget *contents, const QFont &pageFont)
{
    auto *grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(6);
    gpsModeGroup = new QGroupBox(QStringLiteral("Режим работы GPS:"), contents);
    gpsModeGroup->setObjectName(QStringLiteral("gpsModeGroup"));
    gpsModeGroup->setFont(pageFont);
    // Without a general-parameter panel, the mode group stays empty.
    if (ui->currentGeneralParametr)
        ui->currentGeneralParametr->buildGpsSection(gpsModeGroup, pageFont);
    modeRow->addWidget(gpsModeGroup);
    modeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left->addLayout(modeRow);
    left->addWidget(buildParametersBox(contents, pageFont));
    grid->addLayout(left, 0, 0);

    monitorGroup = new QGroupBox(QStringLiteral("Мониторинг:"), contents);
    monitorGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    monitorGroup->setMinimumWidth(800);
    auto *monitorGrid = new QGridLayout(monitorGroup);
    monitorGrid->setSpacing(6);
    monitorGrid->setContentsMargins(11, 11, 11, 11);
    gpsGroup = buildSatelliteBox(monitorGroup, QStringLiteral("GPS:"), gpsRows, pageFont, "gps");
    glonassGroup = buildSatelliteBox(monitorGroup, QStringLiteral("ГЛОНАСС:"), glonassRows, pageFont, "glonass");
    // In the monitor grid, the GPS and GLONASS tables take rows 0 to 2 of columns 0 and 1; the sky
    // view sits in row 0 of column 2 and the log in rows 1 to 2.
    monitorGrid->addWidget(gpsGroup, 0, 0, 3, 1);
    monitorGrid->addWidget(glonassGroup, 0, 1, 3, 1);

    skyGroup = new QGroupBox(QStringLiteral("Расположение:"), monitorGroup);
    // The 300 × 300 group holds a 270 × 270 view, which shows the 250 × 250 scene set up in
    // buildSkyView.
    skyGroup->setFixedSize(300, 300);
    skyGroup->setAlignment(Qt::AlignLeft);
    auto *skyLayout = new QVBoxLayout(skyGroup);
    skyView = new QGraphicsView(skyGroup);
    skyView->setObjectName(QStringLiteral("skyView"));
    skyView->setFixedSize(270, 270);
    skyLayout->addWidget(skyView);
    monitorGrid->addWidget(skyGroup, 0, 2);

    logGroup = new QGroupBox(QStringLiteral("Лог:"), monitorGroup);
    logGroup->setObjectName(QStringLiteral("logGroup"));
    logGroup->setMinimumHeight(100);
    auto *logLayout = new QVBoxLayout(logGroup);
    auto *logScroll = new QScrollArea(logGroup);
    logScroll->setFrameShape(QFrame::NoFrame);
    logScroll->setWidgetResizable(true);
    auto *logContents = new QWidget;
    logContents->setGeometry(0, 0, 263, 118);
    auto *logGrid = new QGridLayout(logContents);
    logEdit = new QPlainTextEdit(logContents);
    logEdit->setObjectName(QStringLiteral("logEdit"));
    logEdit->setReadOnly(true);
    logEdit->setMinimumHeight(100);
    logGrid->addWidget(logEdit, 0, 0);
    btnClearLog = new QPushButton(QStringLiteral("Очистить лог"), logContents);
    btnClearLog->setObjectName(QStringLiteral("btnClearLog"));
    logGrid->addWidget(btnClearLog, 1, 0);
    logScroll->setWidget(logContents);
    logLayout->addWidget(logScroll);
    monitorGrid->addWidget(logGroup, 1, 2, 2, 1);

    grid->addWidget(monitorGroup, 0, 1);
    // The spacer in column 2 takes any surplus width, keeping the form at the left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
}

QGroupBox *_GPSParametr::buildParametersBox(QWidget *parent, const QFont &)
{
    // Stored in the member before any row is added, because addValueRow parents its widgets to
    // parametersBox.
    parametersBox = new QGroupBox(QStringLiteral("Параметры:"), parent);
    parametersBox->setMaximumWidth(400);
    auto *column = new QVBoxLayout(parametersBox);
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);

    auto *validRow = new QHBoxLayout;
    auto *validLabel = new QLabel(QStringLiteral("Достоверность:"), parametersBox);
    validLabel->setMaximumHeight(20);
    lblValidIcon = new QLabel(parametersBox);
    lblValidIcon->setObjectName(QStringLiteral("lblValidIcon"));
    lblValidIcon->setMaximumSize(20, 20);
    lblValidIcon->setScaledContents(true);
    validRow->addWidget(validLabel);
    validRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    validRow->addWidget(lblValidIcon);
    column->addLayout(validRow);

    edtDateTime = addValueRow(column, QStringLiteral("Дата время:"), "edtDateTime");
    // At least 115 px, and wide enough for the whole date and time in the font in use.
    const int dateTimeWidth = edtDateTime->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00:00"));
    // If the sample text measures 110 px, the field gets 122 px; at 90 px the result of 102 falls
    // below 115, so 115 is used.
    edtDateTime->setMinimumWidth(qMax(115, dateTimeWidth + 12));
    edtGpsCount = addValueRow(column, QStringLiteral("Спутников GPS:"), "edtGpsCount");
    edtGlonassCount = addValueRow(column, QStringLiteral("Спутников ГЛОНАСС:"), "edtGlonassCount");
    edtSpeed = addValueRow(column, QStringLiteral("Скорость:"), "edtSpeed");
    edtLatitude = addValueRow(column, QStringLiteral("Широта:"), "edtLatitude");
    edtLongitude = addValueRow(column, QStringLiteral("Долгота:"), "edtLongitude");
    edtAltitude = addValueRow(column, QStringLiteral("Высота:"), "edtAltitude");
    edtNorthSouth = addValueRow(column, QStringLiteral("СЮ полушарие:"), "edtNorthSouth");
    edtWestEast = addValueRow(column, QStringLiteral("ЗВ полушарие:"), "edtWestEast");
    // These two take typing; the next tick or reset overwrites it.
    edtGlonassCount->setReadOnly(false);
    edtAltitude->setReadOnly(false);

    chkShowLog = new QCheckBox(QStringLiteral("Отображать лог"), parametersBox);
    chkShowLog->setObjectName(QStringLiteral("chkShowLog"));
    column->addWidget(chkShowLog);

    auto *buttonRow = new QHBoxLayout;
    // The caption comes from monitorCaption for the stopped state; setRunning replaces it on every
    // change.
    btnGPSMonitoring = new QPushButton(monitorCaption(false), parametersBox);
    btnGPSMonitoring->setObjectName(QStringLiteral("btnGPSMonitoring"));
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(btnGPSMonitoring);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttonRow);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return parametersBox;
}

// Adds a label, a spacer and a read-only line edit as one row of the column, and returns the edit.
// It works only after buildParametersBox has set parametersBox.
QLineEdit *_GPSParametr::addValueRow(QVBoxLayout *column, const QString &label, const char *name)
{
    QWidget *box = parametersBox;
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(label, box));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *field = new QLineEdit(box);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    row->addWidget(field);
    column->addLayout(row);
    return field;
}

// Fills all kSatelliteRows entries of the table with a number label and a bar, naming them from
// the prefix: "gps" gives gpsNumber0 through gpsBar31. Every row exists even when fewer satellites
// are in view.
QGroupBox *_GPSParametr::buildSatelliteBox(QWidget *parent, const QString &title, SatelliteTable &table,
                                           const QFont &pageFont, const char *name)
{
    auto *box = new QGroupBox(title, parent);
    box->setMinimumWidth(50);
    box->setMaximumWidth(300);
    auto *layout = new QVBoxLayout(box);
    auto *scroll = new QScrollArea(box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    // The contents start 716 px tall for the 32 rows, and the scroll area scrolls them inside the
    // box.
    contents->setGeometry(0, 0, 197, 716);
    auto *grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    for (int i = 0; i < kSatelliteRows; ++i) {
        SatelliteRow &row = table[size_t(i)];
        row.number = new QLabel(QStringLiteral("00"), contents);
        row.number->setObjectName(QStringLiteral("%1Number%2").arg(QLatin1String(name)).arg(i));
        row.bar = new QProgressBar(contents);
        row.bar->setObjectName(QStringLiteral("%1Bar%2").arg(QLatin1String(name)).arg(i));
        row.bar->setMaximumHeight(16);
        row.bar->setFont(pageFont);
        row.bar->setAutoFillBackground(false);
        row.bar->setRange(0, kBarMaximum);
        row.bar->setValue(0);
        row.bar->setAlignment(Qt::AlignCenter);
        // The bar shows the ratio itself, not a percentage of the bar.
        row.bar->setFormat(QStringLiteral("%v Дб/Гц"));
        row.bar->setStyleSheet(QString::fromLatin1(kBarStyle));
        grid->addWidget(row.number, i, 0);
        grid->addWidget(row.bar, i, 1);
    }
    scroll->setWidget(contents);
    layout->addWidget(scroll);
    return box;
}

// ---- the sky view ---------------------------------------------------------------

void _GPSParametr::buildSkyView()
{
    // The scene is parented to the view, so Qt deletes it together with the view.
    skyScene = new QGraphicsScene(skyView);
    skyWidth = 250;
    skyHeight = 250;
    skyScene->setSceneRect(0, 0, skyWidth, skyHeight);
    skyScene->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));

    const QPen pen = skyPen(Qt::yellow, 1);
    // Axis lines through the centre of the 250 × 250 scene.
    skyScene->addLine(1, 124, 248, 124, pen);
    skyScene->addLine(124, 1, 124, 248, pen);
    for (int elevation : {30, 45, 60}) {
        // Ring radius for an elevation: 30° gives 125·0.866 − 20 ≈ 88.3, 45° gives ≈ 68.4, and 60°
        // gives 42.5. Each ring's label sits at its right edge.
        const double radius = 125 * qCos(qDegreesToRadians(double(elevation))) - 20;
        skyScene->addEllipse(125 - radius, 125 - radius, 2 * radius, 2 * radius, pen, Qt::NoBrush);
        QGraphicsTextItem *label = skyScene->addText(QString::number(elevation));
        label->setDefaultTextColor(Qt::yellow);
        label->setPos(125 + radius, 125);
    }
    // The zenith label sits at the scene centre; the grid, rings and labels are not in the sky
    // lists, so clearSky leaves them in place.
    QGraphicsTextItem *zenith = skyScene->addText(QStringLiteral("90"));
    zenith->setDefaultTextColor(Qt::yellow);
    zenith->setPos(125, 125);

    skyView->setScene(skyScene);
    gpsTimer.stop();
    // These connections are made once, from the constructor; connecting again would run each slot
    // twice per signal.
    connect(&gpsTimer, SIGNAL(timeout()), this, SLOT(GPS_Timer_Event()));
    connect(chkShowLog, SIGNAL(clicked(bool)), this, SLOT(on_chkShowLog_clicked(bool)));
    connect(btnGPSMonitoring, SIGNAL(clicked()), this, SLOT(on_btnGPSMonitoring_clicked()));
    connect(btnClearLog, SIGNAL(clicked()), this, SLOT(on_btnClearLog_clicked()));
    // The log group starts hidden; on_chkShowLog_clicked shows it.
    logGroup->hide();
}

// Places a satellite on a polar plot at radius cos(elevation)·85 px from the centre (125, 125). At
// elevation 0 and azimuth 0, theta is −90°, giving (125, 40), straight up because scene y grows
// downward; azimuth 90 gives (210, 125). The label and circle both take (x, y) as their top-left
// corner and are stored so clearSky can delete them.
void _GPSParametr::placeSatellite(const QString &numberText, const GpsSatellite &satellite, bool used)
{
    const int cx = skyWidth / 2;
    const int cy = skyHeight / 2;
    // Elevation 90 is the centre; azimuth 0 points up, 90 to the right.
    const double r = qCos(satellite.elevation * M_PI / 180) * (cx - 40);
    const double theta = (satellite.azimuth - 90) * M_PI / 180;
    const double x = cx + qCos(theta) * r;
    const double y = cy + qSin(theta) * r;

    QGraphicsTextItem *label = skyScene->addText(numberText);
    label->setDefaultTextColor(Qt::white);
    label->setPos(x, y);
    skyLabels.append(label);

    QGraphicsEllipseItem *circle =
        skyScene->addEllipse(x, y, 20, 20, skyPen(used ? Qt::green : Qt::blue, 2), Qt::NoBrush);
    skyCircles.append(circle);
}

void _GPSParametr::clearSky()
{
    // Deletes only the items placeSatellite added, since deleting a graphics item removes it from
    // its scene. The lists are then cleared so no deleted pointer stays in them.
    qDeleteAll(skyCircles);
    skyCircles.clear();
    qDeleteAll(skyLabels);
    skyLabels.clear();
}

// ---- slots ----------------------------------------------------------------------

void _GPSParametr::on_chkShowLog_clicked(bool checked)
{
    logGroup->setVisible(checked);
}

void _GPSParametr::on_btnClearLog_clicked()
{
    logEdit->clear();
}

void _GPSParametr::on_btnGPSMonitoring_clicked()
{
    // The same button both starts and stops monitoring, chosen by the running flag.
    if (running) {
        stopMonitor();
        return;
    }
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    // An unusable link leaves the page stopped, with nothing changed.
    if (!link->isUsable())
        return;
    // The flag is set before starting, so a stop triggered during startGpsMonitoring, which clears
    // it, is not overwritten; the check below then sees the stop.
    setRunning(true);
    link->startGpsMonitoring();
    // A write that failed seriously has closed the port, and the closing has stopped the monitor.
    if (!running || !link->isUsable()) {
        stopMonitor();
        return;
    }
    // The first tick comes one poll period after the start.
    gpsTimer.start(pollSeconds() * 1000);
}

void _GPSParametr::stopMonitor()
{
    // Within this file this is the only stop path, used by the button, a failed start and a tick
    // that finds the link unusable.
    resetDisplay();
    setRunning(false);
    station.link->stopGpsMonitoring();
    gpsTimer.stop();
}

void _GPSParametr::GPS_Timer_Event()
{
    // Stopping on entry and restarting at the end keeps ticks from overlapping. The next interval
    // starts after this tick's work and re-reads pollSeconds, so a changed poll period applies
    // from the next tick.
    gpsTimer.stop();
    // After a stop, the timer stays stopped.
    if (!running)
        return;
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    if (!link->isUsable()) {
        stopMonitor();
        return;
    }
    // Old satellite marks are removed before this tick places the new ones.
    clearSky();

    GpsSnapshot s;
    // Read once, so the copy inside the lock and the display below agree on whether the log is
    // shown.
    const bool withLog = chkShowLog->isChecked();
    // Only copying happens inside the lambda; every widget update follows after withGpsState
    // returns.
    link->withGpsState([&](GpsState &state) {
        state.ageGpsData();
        s.latitude = state.latitude();
        s.longitude = state.longitude();
        s.north = state.north();
        s.west = state.west();
        s.valid = state.valid();
        s.altitude = state.altitude();
        s.speed = state.speed();
        s.time = state.fixTime();
        s.date = state.fixDate();
        s.gps = state.gpsInView();
        s.glonass = state.glonassInView();
        s.gpsUsed = usedFlags(state, s.gps);
        s.glonassUsed = usedFlags(state, s.glonass);
        if (withLog)
            s.log = state.nmeaLog();
    });

    // A hidden log is neither copied nor written, so the edit keeps what it last showed.
    if (withLog)
        logEdit->setPlainText(s.log.join(QLatin1Char('\n')));
    // Date and time as the receiver sent them (UTC).
    edtDateTime->setText(s.date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                         s.time.toString(QStringLiteral("hh:mm:ss")));
    // The counts are the full lists in view, not capped at the 32 table rows.
    edtGpsCount->setText(QString::number(s.gps.size()));
    edtGlonassCount->setText(QString::number(s.glonass.size()));
    // Fixed six decimals: a speed of 12.5 shows as 12.500000 км/ч.
    edtSpeed->setText(QStringLiteral("%1 км/ч").arg(s.speed, 0, 'f', 6));
    edtLatitude->setText(s.latitude);
    edtLongitude->setText(s.longitude);
    showValidity(s.valid);
    // Up to six significant digits: 123.456789 shows as 123.457 м.
    edtAltitude->setText(QStringLiteral("%1 м").arg(s.altitude, 0, 'g', 6));
    edtNorthSouth->setText(s.north ? QStringLiteral("Северное") : QStringLiteral("Южное"));
    edtWestEast->setText(s.west ? QStringLiteral("Западное") : QStringLiteral("Восточное"));
    showSatellites(gpsRows, s.gps, s.gpsUsed);
    showSatellites(glonassRows, s.glonass, s.glonassUsed);

    gpsTimer.start(pollSeconds() * 1000);
}

void _GPSParametr::showSatellites(SatelliteTable &table, const QVector<GpsSatellite> &inView,
                                  const QVector<bool> &used)
{
    // Row i shows satellite i of the list; rows past the list's end are reset to 00 and an empty
    // bar.
    for (int i = 0; i < kSatelliteRows; ++i) {
        SatelliteRow &row = table[size_t(i)];
        if (i < inView.size()) {
            const GpsSatellite &satellite = inView[i];
            QString number = QString::number(satellite.number);
            // Pads to two digits: 7 becomes 07, while 123 stays 123.
            if (number.size() < 2)
                number.prepend(QLatin1Char('0'));
            row.number->setText(number);
            // A report above the bar's range would otherwise leave the bar at its old value.
            row.bar->setValue(qBound(0, int(satellite.snr), kBarMaximum));
            // The padded number also serves as the sky label; a missing used flag reads as false.
            placeSatellite(number, satellite, used.value(i));
        } else {
            row.number->setText(QStringLiteral("00"));
            row.bar->setValue(0);
        }
    }
}

void _GPSParametr::showValidity(bool valid)
{
    // Icons come from the Qt resource system: ok when the fix is valid, cancel otherwise.
    lblValidIcon->setPixmap(QPixmap(valid ? QStringLiteral(":ok.ico") : QStringLiteral(":cancel.ico")));
}

// Placeholder values shown before the first tick and after each stop. All 32 rows of both tables
// are reset, so the tables must already be built.
void _GPSParametr::resetDisplay()
{
    clearSky();
    edtDateTime->setText(QStringLiteral("01.01.2000 00:00:00"));
    edtGpsCount->setText(QStringLiteral("0"));
    edtGlonassCount->setText(QStringLiteral("0"));
    edtSpeed->setText(QStringLiteral("0.0 км/ч"));
    edtLatitude->setText(QStringLiteral("0°0.0'"));
    edtLongitude->setText(QStringLiteral("0°0.0'"));
    showValidity(false);
    edtAltitude->setText(QStringLiteral("0 м"));
    edtNorthSouth->setText(QStringLiteral("Северное"));
    edtWestEast->setText(QStringLiteral("Восточное"));
    for (SatelliteTable *table : {&gpsRows, &glonassRows}) {
        for (SatelliteRow &row : *table) {
            row.number->setText(QStringLiteral("00"));
            row.bar->setValue(0);
        }
    }
}

void _GPSParametr::setRunning(bool on)
{
    // Flag and caption change together, so the button text follows the state.
    running = on;
    btnGPSMonitoring->setText(monitorCaption(on));
}
