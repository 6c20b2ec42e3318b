/*
 * Declares the GPS/GLONASS page as a QObject that builds its widgets into a given page widget and
 * keeps them as raw pointers owned by their Qt parents. Getters expose the start button, the
 * running flag, the poll timer, the mode box and the sky items to code outside the class.
 */
#pragma once

#include "ui/StationContext.h"

#include "link/GpsSatellite.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <array>

class MyUi_MainWindow;
class QCheckBox;
class QFont;
class QGraphicsEllipseItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QGraphicsView;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// Page "ГЛОНАСС+GPS": the receiver's fix, satellites, sky view and NMEA log.
class _GPSParametr : public QObject
{
    Q_OBJECT

public:
    // Rows per satellite table; this also caps how many satellites of each system get a row, a
    // used flag and a sky mark.
    static constexpr int kSatelliteRows = 32;
    // Signal bars run 0..99 dB-Hz; a stronger report fills the bar.
    static constexpr int kBarMaximum = 99;

    _GPSParametr(MyUi_MainWindow *ui, const StationContext &station, QWidget *page, const QFont &smallFont, const QFont &pageFont);
    ~_GPSParametr() override;

    // The start/stop button; its caption shows the state.
    QPushButton *monitorButton() const { return btnGPSMonitoring; }
    bool isRunning() const { return running; }
    // Read-only access; only the page starts and stops this timer.
    const QTimer &pollTimer() const { return gpsTimer; }
    // The group that the general-parameter panel fills with its GPS settings.
    QGroupBox *gpsModeBox() const { return gpsModeGroup; }
    // Display period in seconds: the general parameters' "Время опроса:".
    int pollSeconds() const;

    // What the sky view shows of the satellites, one circle and one number per satellite.
    const QList<QGraphicsEllipseItem *> &satelliteCircles() const { return skyCircles; }
    // Both lists hold items that the next tick or a reset deletes, so pointers taken from them
    // stay valid only until then.
    const QList<QGraphicsTextItem *> &satelliteLabels() const { return skyLabels; }

public slots:
    void on_chkShowLog_clicked(bool checked);
    void on_btnGPSMonitoring_clicked();
    void on_btnClearLog_clicked();
    // Timer slot; it restarts the timer itself instead of relying on a repeating interval.
    void GPS_Timer_Event();

private:
    void setRunning(bool on);
    // One row of a satellite table; buildSatelliteBox creates and parents both widgets.
    struct SatelliteRow {
        QLabel *number = nullptr;
        QProgressBar *bar = nullptr;
    };
    using SatelliteTable = std::array<SatelliteRow, kSatelliteRows>;

    void buildForm(QWidget *contents, const QFont &pageFont);
    QGroupBox *buildParametersBox(QWidget *parent, const QFont &pageFont);
    QLineEdit *addValueRow(QVBoxLayout *column, const QString &label, const char *name);
    QGroupBox *buildSatelliteBox(QWidget *parent, const QString &title, SatelliteTable &table,
                                 const QFont &pageFont, const char *name);
    void buildSkyView();
    void placeSatellite(const QString &numberText, const GpsSatellite &satellite, bool used);
    void clearSky();
    void showSatellites(SatelliteTable &table, const QVector<GpsSatellite> &inView,
                        const QVector<bool> &used);
    void showValidity(bool valid);
    void resetDisplay();
    void stopMonitor();

    MyUi_MainWindow *ui;
    // A copy of the station context; its link is read anew on every start and every tick.
    StationContext station;
    // Changed only through setRunning, which also updates the button caption.
    bool running = false;

    QGroupBox *gpsModeGroup = nullptr;
    QGroupBox *parametersBox = nullptr;
    QLabel *lblValidIcon = nullptr;
    QLineEdit *edtDateTime = nullptr;
    QLineEdit *edtGpsCount = nullptr;
    QLineEdit *edtGlonassCount = nullptr;
    QLineEdit *edtSpeed = nullptr;
    QLineEdit *edtLatitude = nullptr;
    QLineEdit *edtLongitude = nullptr;
    QLineEdit *edtAltitude = nullptr;
    QLineEdit *edtNorthSouth = nullptr;
    QLineEdit *edtWestEast = nullptr;
    QCheckBox *chkShowLog = nullptr;
    QPushButton *btnGPSMonitoring = nullptr;
    QGroupBox *monitorGroup = nullptr;
    QGroupBox *gpsGroup = nullptr;
    QGroupBox *glonassGroup = nullptr;
    QGroupBox *skyGroup = nullptr;
    QGraphicsView *skyView = nullptr;
    QGroupBox *logGroup = nullptr;
    QPlainTextEdit *logEdit = nullptr;
    QPushButton *btnClearLog = nullptr;
    // Filled by buildSatelliteBox; the pointers stay null until the form is built.
    SatelliteTable gpsRows;
    SatelliteTable glonassRows;

    // Held by value, so it is destroyed with the page; its timeout is connected in buildSkyView.
    QTimer gpsTimer;
    QGraphicsScene *skyScene = nullptr;
    // Scene size, set again in buildSkyView; placeSatellite takes half of each as the centre.
    int skyWidth = 250;
    int skyHeight = 250;
    // Circles and labels of the current tick, deleted by clearSky.
    QList<QGraphicsEllipseItem *> skyCircles;
    QList<QGraphicsTextItem *> skyLabels;
};
