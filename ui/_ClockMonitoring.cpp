#include "ui/_ClockMonitoring.h"

#include "core/ConfigExchange.h"
#include "core/MainWindow.h"
#include "core/TV520K_COM_Protocol.h"
#include "ui/MyUi_MainWindow.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QProgressDialog>

_ClockMonitoring::_ClockMonitoring(MyUi_MainWindow *owner, QWidget *contents) : QObject(nullptr), ui(owner)
{
    Q_UNUSED(contents);
}

_ClockMonitoring::~_ClockMonitoring() = default;

bool _ClockMonitoring::readDeviceClock(QProgressDialog *dialog)
{
    MainWindow *w = ui->ownerWindow;
    const QSharedPointer<TV520K_COM_Protocol> link = w->protocolLink();
    std::vector<quint8> bcd;
    const bool read = w->configExchange().readStationClock(link, dialog, bcd);
    const bool jobGoesOn = !(dialog && dialog->wasCanceled()) && link->isUsable();
    if (!read && dialog && jobGoesOn)
        QMessageBox::warning(dialog, QStringLiteral("Чтение конфигурации"),
                             QStringLiteral("Ошибка чтения даты и времени устройства"), QMessageBox::Ok);
    return dialog ? jobGoesOn : true;
}
