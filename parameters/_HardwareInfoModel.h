#pragma once

#include "core/areas/HardwareInfoArea.h"
#include "editing/SingleRecordModel.h"
#include "parameters/HardwareInfoRecord.h"

#include <QStringList>

class _CurrentHardwareInfo;

// Block 0: the station as the factory set it up. Read from the station and kept in files,
// never written to a station; the page shows the model name, the date and the serial number.
class _HardwareInfoModel : public SingleRecordModel<HardwareInfoRecord>
{
    Q_OBJECT

public:
    explicit _HardwareInfoModel(QWidget *owner, QObject *parent = nullptr);

    const QStringList &monthList() const { return months; }

    void loadFromConfig(const HardwareInfoArea &area);
    void storeToConfig(HardwareInfoArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(const QSharedPointer<_CurrentHardwareInfo> &panel);

private:
    QStringList months;
};
