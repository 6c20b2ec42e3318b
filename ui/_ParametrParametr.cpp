#include "ui/_ParametrParametr.h"

#include "ui/_ClockMonitoring.h"
#include "ui/_MonitoringParametr.h"

#include <QFont>
#include <QWidget>

_ParametrParametr::_ParametrParametr(MyUi_MainWindow *owner, QWidget *contents, const QFont &smallFont,
                                     const QFont &pageFont)
    : QObject(nullptr), ui(owner)
{
    Q_UNUSED(smallFont);
    clock.reset(new _ClockMonitoring(owner, contents));
    monitoring.reset(new _MonitoringParametr(owner, contents, pageFont));
}

_ParametrParametr::~_ParametrParametr() = default;

void _ParametrParametr::on_spnPSh_valueChanged(int value)
{
    Q_UNUSED(value);
}
