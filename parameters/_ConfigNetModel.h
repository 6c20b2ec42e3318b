#pragma once

#include "core/areas/ConfigNetArea.h"
#include "editing/SingleRecordModel.h"
#include "parameters/ConfigNetRecord.h"

#include <QStringList>

class _CurrentConfigNet;

// Block 16: the data network: addresses, registration and GPS reporting.
class _ConfigNetModel : public SingleRecordModel<ConfigNetRecord>
{
    Q_OBJECT

public:
    explicit _ConfigNetModel(QWidget *owner, QObject *parent = nullptr);

    const QStringList &gpsCriterionList() const { return gpsCriteria; }
    const QStringList &firstRegistrationList() const { return firstRegistrationWaits; }
    const QStringList &registrationAttemptsList() const { return registrationAttempts; }
    const QStringList &replyWaitList() const { return replyWaits; }

    void loadFromConfig(const ConfigNetArea &area);
    void storeToConfig(ConfigNetArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(const QSharedPointer<_CurrentConfigNet> &panel);

    // The six time bytes [hour, minute, second, day, month, year - 2000]; all zero = not set.
    static QDateTime timeFromBytes(const std::array<quint8, 6> &bytes);
    static std::array<quint8, 6> bytesFromTime(bool enabled, const QDateTime &time);
    // The interval bytes [hours, minutes, seconds, days] with every carry made, so the parts
    // are those the interval editor shows and gives back.
    static quint64 intervalSeconds(const DurationParts &parts);
    static DurationParts intervalFromBytes(const std::array<quint8, 4> &bytes);
    static std::array<quint8, 4> bytesFromInterval(const DurationParts &parts);

private:
    QStringList gpsCriteria;
    QStringList firstRegistrationWaits;
    QStringList registrationAttempts;
    QStringList replyWaits;
};
