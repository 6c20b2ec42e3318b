#include "ui/_ConfigButtonsParametr.h"

#include "ui/_ToneFrequenzParametr.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>

_ConfigButtonsParametr::_ConfigButtonsParametr(MyUi_MainWindow *ui, QWidget *contents, const QFont &smallFont,
                                               const QFont &pageFont)
    : ui(ui)
{
    Q_UNUSED(smallFont);
    Q_UNUSED(pageFont);
    gridLayout = new QGridLayout(contents);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the button tabs of the general parameters.
    toneFrequenz.reset(new _ToneFrequenzParametr(ui, contents));
    gridLayout->addWidget(toneFrequenz->outerBox(), 1, 0);
    toneFrequenz->setupModel();
}

_ConfigButtonsParametr::~_ConfigButtonsParametr() = default;
