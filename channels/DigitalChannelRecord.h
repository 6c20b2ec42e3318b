#pragma once

#include "channels/DigitalChannelValues.h"

#include <QVariant>

class QComboBox;
class QSpinBox;
class _DigitalChannelModel;

// One row of the digital channel table: its values and mode rules, read through the owning
// model's choice lists.
struct DigitalChannelRecord : DigitalChannelValues
{
    _DigitalChannelModel *owner = nullptr;
    int flags = 0;

    DigitalChannelRecord(_DigitalChannelModel *owner, int flags) : owner(owner), flags(flags) {}
    // A copy leaves the name empty.
    DigitalChannelRecord(const DigitalChannelRecord &source, int flags)
        : DigitalChannelValues(source), owner(source.owner), flags(flags)
    {
        name.clear();
    }

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const DigitalChannelRecord &other, int column);
    // Clamps a loaded row into its ranges and its mode's rules, silently.
    void validate();

    // The record's flags with Qt::ItemIsEnabled by its mode's rules.
    int itemFlags(int column) const;
    // The frequency rule for a new rx or tx; equal frequencies in "Tier 3" and "ОСР" warn and
    // answer false.
    bool checkFrequencyRule(int column, quint16 value);
    // Appends the column's choices for this record to a combo (the called parties by mode, the
    // send-info choices by mode and frequencies).
    void setupCombo(int column, QComboBox *combo) const;
    void setupSpin(int column, QSpinBox *spin) const;

    // The choices of column 10 and column 12 for this record.
    const QStringList &calledPartyList() const;
    const QStringList &sendInfoChoices() const;
};
