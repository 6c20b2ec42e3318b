/*
 * Builds the parameters page and links its parts. The constructor puts the general-settings group,
 * which buildParametersSection fills with the sound-event box and the clock group, beside the
 * monitoring group, and then setupModel binds a sound-event model to the sound panel and connects
 * the general settings' spnPSh signal. Each spnPSh change goes to the station link when that link
 * can be used, and it always moves the monitor's threshold line. For that reason the monitor must
 * exist before the connection is made.
 */
#include "ui/_ParametrParametr.h"

#include "link/TV520K_COM_Protocol.h"
#include "parameters/_CurrentGeneralParametr.h"
#include "parameters/_CurrentSoundEvent.h"
#include "parameters/_SoundEventModel.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ClockMonitoring.h"
#include "ui/_MonitoringParametr.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

_ParametrParametr::_ParametrParametr(MyUi_MainWindow *owner, const StationContext &station, QWidget *contents, const QFont &smallFont,
                                     const QFont &pageFont)
    : QObject(nullptr), ui(owner), station(station)
{
    verticalLayout = new QVBoxLayout(contents);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);

    groupGeneral = new QGroupBox(contents);
    groupGeneral->setTitle(QStringLiteral("Общие настройки:"));
    groupGeneral->setMinimumHeight(423);

    groupSoundEvents = new QGroupBox(groupGeneral);
    groupSoundEvents->setTitle(QStringLiteral("Настройка звуковых оповещений:"));
    groupSoundEvents->setFont(smallFont);
    soundEventLayout = new QGridLayout(groupSoundEvents);
    soundEventLayout->setSpacing(6);
    soundEventLayout->setContentsMargins(11, 11, 11, 11);

    // Created before the general section is built, because its group box is passed to
    // buildParametersSection.
    clock.reset(new _ClockMonitoring(owner, station, contents));

    // The sound-event box goes under the microphone group, the clock group into the last row.
    if (owner->currentGeneralParametr)
        owner->currentGeneralParametr->buildParametersSection(groupGeneral, pageFont, groupSoundEvents,
                                                              clock->groupBox());
    soundPanel.reset(new _CurrentSoundEvent(station.window, groupSoundEvents, soundEventLayout, smallFont, pageFont));

    horizontalLayout->addWidget(groupGeneral);
    // Built before setupModel makes the spnPSh connection, since on_spnPSh_valueChanged
    // dereferences it without a check.
    monitoring.reset(new _MonitoringParametr(owner, station, contents, pageFont));
    horizontalLayout->addWidget(monitoring->groupBox());
    // The expanding spacers push the two groups to the left and the row to the top.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    verticalLayout->addLayout(horizontalLayout);
    verticalSpacer = new QSpacerItem(20, 135, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    setupModel();
}

_ParametrParametr::~_ParametrParametr() = default;

void _ParametrParametr::setupModel()
{
    soundModel.reset(new _SoundEventModel(station.window));
    soundModel->attachPanel(soundPanel);
    // With no general-settings object nothing is connected, so threshold changes never reach the
    // link or the chart.
    if (ui->currentGeneralParametr)
        connect(ui->currentGeneralParametr.data(), SIGNAL(spnPSh_valueChanged(int)), this,
                SLOT(on_spnPSh_valueChanged(int)));
}

void _ParametrParametr::on_spnPSh_valueChanged(int value)
{
    // The local copy holds a reference, which keeps the link alive through both calls.
    const QSharedPointer<TV520K_COM_Protocol> link = station.link;
    // The value is sent only when a usable link exists, while the chart line below moves either
    // way. quint8 keeps only the low byte, so values above 255 wrap.
    if (link && link->isUsable())
        link->setPSCH(quint8(value));
    // Scene y grows downward, so a larger value sits higher: value 200 gives y 55, and value 0
    // gives y 255.
    const qreal y = 255 - value;
    // The horizontal line spans x 0 to 400 at that height.
    monitoring->thresholdLine()->setLine(0, y, 400, y);
}
