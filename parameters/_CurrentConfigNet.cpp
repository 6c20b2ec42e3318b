/*
 * Builds the block 16 editing panel in code: three group boxes in a grid hold the IP, registration
 * and GPS-sending editors, which the model binds to record columns. Two labels show addresses
 * derived from the subnet spin box and an ID, and they are redrawn whenever either value changes.
 * The time check boxes and edits keep the start no later than the end and warn when a finished
 * edit breaks that order. The enabled state of each bound editor follows the working record's
 * column flags.
 */
#include "parameters/_CurrentConfigNet.h"
#include "editing/QChoiceComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>

namespace {
constexpr int kBoxWidth = 400;
constexpr int kComboWidth = 130;

// Creates a titled group with its own grid layout, handed back through grid for the caller to
// fill.
QGroupBox *makeGroup(const QString &title, QWidget *parent, QGridLayout *&grid)
{
    auto *box = new QGroupBox(title, parent);
    grid = new QGridLayout(box);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    return box;
}

QLabel *makeLabel(const QString &text, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}
} // namespace

_CurrentConfigNet::_CurrentConfigNet(QWidget *ownerWindow, QWidget *container, const QFont &font)
    : SingleRecordPanel<ConfigNetRecord>(ownerWindow, container, SLOT(destroy_model_config_net()))
{
    mainLayout = new QGridLayout(container);
    mainLayout->setSpacing(6);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    QGridLayout *grid = nullptr;
    groupIpService = makeGroup(QStringLiteral("IP Service:"), container, grid);
    lblConfigNetRadioIp = makeLabel(QString(), groupIpService, font);
    spnConfigNetSubnet = new QSpinBox(groupIpService);
    spnConfigNetSubnet->setFont(font);
    spnConfigNetSubnet->setMaximumWidth(100);
    spnConfigNetID_RRS_GPS = new QSpinBox(groupIpService);
    spnConfigNetID_RRS_GPS->setFont(font);
    spnConfigNetGpsPort = new QSpinBox(groupIpService);
    spnConfigNetGpsPort->setFont(font);
    lblConfigNetRegistrationIp = makeLabel(QString(), groupIpService, font);
    // Each row puts a UTF-8 caption in column 0 and its editor in column 1.
    const std::pair<const char *, QWidget *> ipRows[] = {
        {"Radio IP:", lblConfigNetRadioIp},
        {"Подсеть:", spnConfigNetSubnet},
        {"ID для Регистрации/GPS:", spnConfigNetID_RRS_GPS},
        {"Идентификатор порта для GPS:", spnConfigNetGpsPort},
        {"IP Регистрации/GPS:", lblConfigNetRegistrationIp},
    };
    for (int row = 0; row < int(std::size(ipRows)); ++row) {
        grid->addWidget(makeLabel(QString::fromUtf8(ipRows[row].first), groupIpService, font), row, 0);
        grid->addWidget(ipRows[row].second, row, 1);
    }
    mainLayout->addWidget(groupIpService, 0, 0);

    groupRegistration = makeGroup(QStringLiteral("Регистрация:"), container, grid);
    comboFirstRegistration = new QChoiceComboBox(groupRegistration);
    comboRegistrationAttempts = new QChoiceComboBox(groupRegistration);
    comboReplyWait = new QChoiceComboBox(groupRegistration);
    const std::pair<const char *, QComboBox *> registrationRows[] = {
        {"Время ожидания посылки первой регистрации:", comboFirstRegistration},
        {"Количество попыток регистрации:", comboRegistrationAttempts},
        {"Ожидания ответа регистрации:", comboReplyWait},
    };
    // The combo boxes get a common minimum width, so short lists do not make them narrow.
    for (int row = 0; row < int(std::size(registrationRows)); ++row) {
        registrationRows[row].second->setMinimumWidth(kComboWidth);
        grid->addWidget(makeLabel(QString::fromUtf8(registrationRows[row].first), groupRegistration, font), row, 0);
        grid->addWidget(registrationRows[row].second, row, 1);
    }
    mainLayout->addWidget(groupRegistration, 0, 1);

    groupGpsCriteria = makeGroup(QStringLiteral("Критерии посылки GPS:"), container, grid);
    comboConfigNetTriggerType = new QChoiceComboBox(groupGpsCriteria);
    comboConfigNetTriggerType->setMinimumWidth(kComboWidth);
    spnConfigNetDistance = new QSpinBox(groupGpsCriteria);
    spnConfigNetDistance->setFont(font);
    chkConfigNetIsStartTime = new QCheckBox(QStringLiteral("Время начала посылок:"), groupGpsCriteria);
    dteConfigNetStartTime = new QDateTimeEdit(groupGpsCriteria);
    chkConfigNetIsEndTime = new QCheckBox(QStringLiteral("Время окончания посылок:"), groupGpsCriteria);
    dteConfigNetEndTime = new QDateTimeEdit(groupGpsCriteria);
    intervalConfigNetSend = new QIntervalTime(groupGpsCriteria, font);
    intervalConfigNetMaxSend = new QIntervalTime(groupGpsCriteria, font);
    // Editors sit in column 2 so that they line up with the interval layouts, which span columns 1
    // and 2.
    grid->addWidget(makeLabel(QStringLiteral("Посылка:"), groupGpsCriteria, font), 0, 0);
    grid->addWidget(comboConfigNetTriggerType, 0, 2);
    grid->addWidget(makeLabel(QStringLiteral("Расстояние:"), groupGpsCriteria, font), 1, 0);
    grid->addWidget(spnConfigNetDistance, 1, 2);
    grid->addWidget(chkConfigNetIsStartTime, 2, 0);
    grid->addWidget(dteConfigNetStartTime, 2, 2);
    grid->addWidget(chkConfigNetIsEndTime, 3, 0);
    grid->addWidget(dteConfigNetEndTime, 3, 2);
    grid->addWidget(makeLabel(QStringLiteral("Интервал посылок:"), groupGpsCriteria, font), 4, 0);
    // The interval editor is a layout, so it goes in with addLayout rather than addWidget.
    grid->addLayout(intervalConfigNetSend, 4, 1, 1, 2);
    grid->addWidget(makeLabel(QStringLiteral("Максимальный интервал посылок:"), groupGpsCriteria, font), 5, 0);
    grid->addLayout(intervalConfigNetMaxSend, 5, 1, 1, 2);
    mainLayout->addWidget(groupGpsCriteria, 1, 0);

    // 400 px wide, or what the labels need in the font at hand; a set minimum would otherwise
    // let the scroll area squeeze the criteria below their labels.
    for (QGroupBox *box : {groupIpService, groupRegistration})
        box->setFixedWidth(qMax(kBoxWidth, box->minimumSizeHint().width()));
    groupGpsCriteria->setMinimumWidth(qMax(kBoxWidth, groupGpsCriteria->minimumSizeHint().width()));

    // Spacers in the row and column beyond the groups take up the spare room and keep the groups
    // packed at the top left.
    mainLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1, 1, 2);

    // String-based connections: each slot name must match a declared slot exactly.
    connect(spnConfigNetSubnet, SIGNAL(valueChanged(int)), this, SLOT(on_spnConfigNetSubnet_valueChanged(int)));
    connect(spnConfigNetID_RRS_GPS, SIGNAL(valueChanged(int)), this, SLOT(on_spnConfigNetID_RRS_GPS_valueChanged(int)));
    connect(comboConfigNetTriggerType, SIGNAL(activated(int)), this, SLOT(on_comboConfigNetTriggerType_activated(int)));
    connect(chkConfigNetIsStartTime, SIGNAL(clicked(bool)), this, SLOT(on_chkConfigNetIsStartTime_clicked(bool)));
    connect(chkConfigNetIsEndTime, SIGNAL(clicked(bool)), this, SLOT(on_chkConfigNetIsEndTime_clicked(bool)));
    connect(dteConfigNetStartTime, SIGNAL(editingFinished()), this, SLOT(on_dteConfigNetStartTime_finished()));
    connect(dteConfigNetEndTime, SIGNAL(editingFinished()), this, SLOT(on_dteConfigNetEndTime_finished()));

    // Fills the radio IP label once the subnet spin box exists.
    change_my_dmr_id(myDmrId);
}

QString _CurrentConfigNet::netIpText(int subnet, quint32 id)
{
    return QStringLiteral("%1.%2.%3.%4").arg(subnet).arg((id >> 16) & 0xFF).arg((id >> 8) & 0xFF).arg(id & 0xFF);
}

QDateTime _CurrentConfigNet::minimumDateTime()
{
    return QDateTime(QDate(2023, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
}

QDateTime _CurrentConfigNet::maximumDateTime()
{
    // The last moment of 2255, the latest year a year byte counted from 2000 can hold.
    return QDateTime(QDate(2255, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
}

// Shows a time without being clamped by a minimum left from an earlier value.
void _CurrentConfigNet::showDateTime(QDateTimeEdit *edit, const QDateTime &time)
{
    if (!time.isValid()) {
        // Not set: nothing of an earlier value stays on show.
        edit->setMinimumDateTime(minimumDateTime());
        edit->setDateTime(minimumDateTime());
        return;
    }
    // A time from the station before the usual minimum stays as it is until the user edits it.
    edit->setMinimumDateTime(qMin(time, minimumDateTime()));
    edit->setDateTime(time);
}

// Slot handed to the base panel at construction.
void _CurrentConfigNet::destroy_model_config_net()
{
    forgetModel();
}

void _CurrentConfigNet::change_my_dmr_id(int value)
{
    // Kept so that a subnet change can redraw the radio IP without a new ID.
    myDmrId = value;
    lblConfigNetRadioIp->setText(netIpText(spnConfigNetSubnet->value(), quint32(value)));
}

void _CurrentConfigNet::change_rrs_gps_ip()
{
    lblConfigNetRegistrationIp->setText(
        netIpText(spnConfigNetSubnet->value(), quint32(spnConfigNetID_RRS_GPS->value())));
}

// The subnet is part of both addresses, so both labels are redrawn.
void _CurrentConfigNet::on_spnConfigNetSubnet_valueChanged(int)
{
    change_my_dmr_id(myDmrId);
    change_rrs_gps_ip();
}

void _CurrentConfigNet::on_spnConfigNetID_RRS_GPS_valueChanged(int)
{
    change_rrs_gps_ip();
}

void _CurrentConfigNet::rowShown()
{
    change_my_dmr_id(myDmrId);
    change_rrs_gps_ip();
}

// Keeps the derived labels and the enabled states in step when one column is refreshed.
void _CurrentConfigNet::columnRefreshed(int column)
{
    switch (column) {
    case ConfigNetRecord::ColSubnet:
        change_my_dmr_id(myDmrId);
        change_rrs_gps_ip();
        break;
    case ConfigNetRecord::ColRegistrationId: change_rrs_gps_ip(); break;
    // These columns can change which other columns are enabled.
    case ConfigNetRecord::ColGpsCriterion:
    case ConfigNetRecord::ColStartEnabled:
    case ConfigNetRecord::ColEndEnabled: refreshEnabledStates(); break;
    default: break;
    }
}

void _CurrentConfigNet::refreshEnabledStates()
{
    // Without a working record there are no flags to read.
    if (!working)
        return;
    for (int c = 0; c < int(bindings.size()); ++c) {
        const PanelBinding &b = bindings[size_t(c)];
        if (!b.bound())
            continue;
        const bool enabled = working->columnFlags(c) & Qt::ItemIsEnabled;
        b.setWidgetEnabled(enabled);
        // The auxiliary item, such as an interval layout, follows its column's state too.
        b.setAuxEnabled(enabled);
    }
}

void _CurrentConfigNet::on_comboConfigNetTriggerType_activated(int index)
{
    if (!model() || selectedRow < 0 || !working)
        return;
    // The combo index is written straight into the working record; enabled states are then
    // recomputed, since the criterion is one of the columns that change them.
    working->setColumnData(ConfigNetRecord::ColGpsCriterion, index, Qt::EditRole);
    refreshEnabledStates();
}

// Shared by both time check boxes: own is the edit of the clicked box and other the opposite edit.
void _CurrentConfigNet::timeBoxClicked(int column, bool checked, QDateTimeEdit *own, QDateTimeEdit *other,
                                       bool ownIsStart)
{
    // The flag is stored only while a model and a row are active; the widgets update either way.
    if (model() && selectedRow >= 0 && working)
        working->setColumnData(column, checked, Qt::EditRole);
    if (!checked) {
        showDateTime(own, QDateTime());
    } else if (other->isEnabled()) {
        // An enabled other edit means the other time is set; e.g. checking start at 12:00 with the
        // end at 10:00 moves start to 10:00.
        const bool outOfOrder = ownIsStart ? other->dateTime() < own->dateTime() : own->dateTime() < other->dateTime();
        if (outOfOrder) {
            // Signals are blocked so that the correction does not set off the edit-finished check.
            const QSignalBlocker blockOwn(own);
            const QSignalBlocker blockOther(other);
            own->setDateTime(other->dateTime());
        }
    }
    // Disabling an unchecked edit also keeps timeEditFinished from checking its order.
    own->setEnabled(checked);
}

void _CurrentConfigNet::on_chkConfigNetIsStartTime_clicked(bool checked)
{
    timeBoxClicked(ConfigNetRecord::ColStartEnabled, checked, dteConfigNetStartTime, dteConfigNetEndTime, true);
}

void _CurrentConfigNet::on_chkConfigNetIsEndTime_clicked(bool checked)
{
    timeBoxClicked(ConfigNetRecord::ColEndEnabled, checked, dteConfigNetEndTime, dteConfigNetStartTime, false);
}

// Shared by both edits: own is the edit just finished, and it is reset to the other's time on a
// conflict.
void _CurrentConfigNet::timeEditFinished(QDateTimeEdit *own, bool ownIsStart)
{
    // Order is checked only when both times are set.
    if (!dteConfigNetStartTime->isEnabled() || !dteConfigNetEndTime->isEnabled())
        return;
    if (dteConfigNetEndTime->dateTime() >= dteConfigNetStartTime->dateTime())
        return;
    // Blocked while the box is up: losing focus to it would finish the edit once more.
    const QSignalBlocker blockStart(dteConfigNetStartTime);
    const QSignalBlocker blockEnd(dteConfigNetEndTime);
    QMessageBox::warning(owner, QStringLiteral("Ошибка"),
                         QStringLiteral("Время старта должно быть не больше времени окончания."), QMessageBox::Ok);
    // The edited time takes the other's value; e.g. an end of 09:00 after a 10:00 start becomes
    // 10:00.
    own->setDateTime(ownIsStart ? dteConfigNetEndTime->dateTime() : dteConfigNetStartTime->dateTime());
}

void _CurrentConfigNet::on_dteConfigNetStartTime_finished()
{
    timeEditFinished(dteConfigNetStartTime, true);
}

void _CurrentConfigNet::on_dteConfigNetEndTime_finished()
{
    timeEditFinished(dteConfigNetEndTime, false);
}
