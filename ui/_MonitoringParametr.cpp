#include "ui/_MonitoringParametr.h"

#include <QFont>

_MonitoringParametr::_MonitoringParametr(MyUi_MainWindow *owner, QWidget *contents, const QFont &pageFont)
    : QObject(nullptr), ui(owner)
{
    Q_UNUSED(contents);
    Q_UNUSED(pageFont);
}

_MonitoringParametr::~_MonitoringParametr() = default;
