/*
 * Builds the buttons page as a two-row grid. When the general parameters object exists, it builds
 * the button tabs, which go into row 0. The tone frequency box goes into row 1, and its model is
 * then set up.
 */
#include "ui/_ConfigButtonsParametr.h"

#include "parameters/_CurrentGeneralParametr.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ToneFrequenzParametr.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

_ConfigButtonsParametr::_ConfigButtonsParametr(MyUi_MainWindow *ui, QWidget *contents, const QFont &smallFont,
                                               const QFont &pageFont)
    : ui(ui)
{
    gridLayout = new QGridLayout(contents);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Without a general parameters object, row 0 stays empty and only the tone box is shown.
    if (ui->currentGeneralParametr) {
        ui->currentGeneralParametr->buildButtonsSection(contents, smallFont, pageFont);
        gridLayout->addWidget(ui->currentGeneralParametr->buttonTabs(), 0, 0);
    }
    toneFrequenz.reset(new _ToneFrequenzParametr(ui, contents));
    gridLayout->addWidget(toneFrequenz->outerBox(), 1, 0);
    toneFrequenz->setupModel();
}

_ConfigButtonsParametr::~_ConfigButtonsParametr() = default;
