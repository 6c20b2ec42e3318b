#pragma once

#include "core/areas/ClientCoefficientPowerArea.h"
#include "editing/SingleRecordModel.h"
#include "parameters/ClientCoefficientPowerRecord.h"

// Block 15: read from stations and files like every block, never edited, shown or written.
// Whether the coefficients differ from the factory ones is told from the decoded record.
class _ClientCoefficientPowerModel : public SingleRecordModel<ClientCoefficientPowerRecord>
{
    Q_OBJECT

public:
    explicit _ClientCoefficientPowerModel(QWidget *owner, QObject *parent = nullptr);

    void loadFromConfig(const ClientCoefficientPowerArea &area);
    void loadFromRecord(const RadioConfig &config) override;
};
