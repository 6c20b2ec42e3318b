#include "ui/_GPSParametr.h"

#include <QFont>

_GPSParametr::_GPSParametr(MyUi_MainWindow *owner, QWidget *page, const QFont &smallFont, const QFont &pageFont)
    : QObject(nullptr), ui(owner)
{
    Q_UNUSED(page);
    Q_UNUSED(smallFont);
    Q_UNUSED(pageFont);
}

_GPSParametr::~_GPSParametr() = default;
