/*
 * Declares the model of block 9: one man-down record, the three fixed text lists its combos use,
 * conversion to and from ManDownArea, and binding to the man-down panel.
 */
#pragma once

#include "core/areas/ManDownArea.h"
#include "editing/SingleRecordModel.h"
#include "parameters/ManDownRecord.h"

#include <QStringList>

class _CurrentManDown;

// Block 9: the man-down alarm and the settings of its fall signal.
class _ManDownModel : public SingleRecordModel<ManDownRecord>
{
    Q_OBJECT

public:
    explicit _ManDownModel(QWidget *owner, QObject *parent = nullptr);

    // The lists are filled once in the constructor and are returned by reference.
    const QStringList &alarmTypeList() const { return alarmTypes; }
    const QStringList &blockingTimeList() const { return blockingTimes; }
    const QStringList &activationAngleList() const { return activationAngles; }

    void loadFromConfig(const ManDownArea &area);
    void storeToConfig(ManDownArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(const QSharedPointer<_CurrentManDown> &panel);

private:
    QStringList alarmTypes;
    QStringList blockingTimes;
    QStringList activationAngles;
};
