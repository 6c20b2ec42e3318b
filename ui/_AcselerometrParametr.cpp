/*
 * Builds the accelerometer box. Its first row holds the mode group, followed by a spacer that
 * pushes the group left. When the general parameters object exists, it fills the mode group with
 * its accelerometer section. Under the row goes the man-down panel, and setupModel then binds a
 * new model to that panel.
 */
#include "ui/_AcselerometrParametr.h"

#include "parameters/_CurrentManDown.h"
#include "parameters/_CurrentGeneralParametr.h"
#include "parameters/_ManDownModel.h"
#include "ui/MyUi_MainWindow.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

_AcselerometrParametr::_AcselerometrParametr(MyUi_MainWindow *owner, QWidget *ownerWindow, QGroupBox *box,
                                             const QFont &pageFont)
    : QObject(nullptr), ui(owner), ownerWindow(ownerWindow)
{
    verticalLayout = new QVBoxLayout(box);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);

    groupMode = new QGroupBox(QStringLiteral("Режим работы акселерометра:"), box);
    groupMode->setFont(pageFont);
    // Without a general parameters object the mode group stays empty.
    if (ui->currentGeneralParametr)
        ui->currentGeneralParametr->buildAccelerometerSection(groupMode, pageFont);
    horizontalLayout->addWidget(groupMode);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    // The panel has to exist before setupModel, which attaches it to the new model.
    panel.reset(new _CurrentManDown(ownerWindow, box, verticalLayout));
    verticalLayout->addSpacing(40);

    setupModel();
}

_AcselerometrParametr::~_AcselerometrParametr() = default;

void _AcselerometrParametr::setupModel()
{
    model.reset(new _ManDownModel(ownerWindow));
    model->attachPanel(panel);
}
