#include "ui/_MonitoringAcselerometrParametr.h"

#include <QFont>

_MonitoringAcselerometrParametr::_MonitoringAcselerometrParametr(MyUi_MainWindow *owner, QWidget *box,
                                                                 const QFont &pageFont)
    : QObject(nullptr), ui(owner)
{
    Q_UNUSED(box);
    Q_UNUSED(pageFont);
}

_MonitoringAcselerometrParametr::~_MonitoringAcselerometrParametr() = default;
