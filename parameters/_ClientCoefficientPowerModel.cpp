/*
 * Holds block 15's power coefficients as a current record and a default record; loading copies
 * only the coefficients into the current record and leaves the default as created.
 */
#include "parameters/_ClientCoefficientPowerModel.h"

#include "core/RadioConfig.h"

_ClientCoefficientPowerModel::_ClientCoefficientPowerModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<ClientCoefficientPowerRecord>(owner, ClientCoefficientPowerRecord::kColumns, parent)
{
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

void _ClientCoefficientPowerModel::loadFromConfig(const ClientCoefficientPowerArea &area)
{
    currentRecord->coefficients = area.coefficients;
}

void _ClientCoefficientPowerModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.clientCoefficientPower);
}
