#pragma once

#include "editing/SingleRecordRow.h"

#include <array>

class _ClientCoefficientPowerModel;

// Block 15: the three client power coefficients, read only.
struct ClientCoefficientPowerRecord : SingleRecordRow {
    static constexpr int kColumns = 3;

    const _ClientCoefficientPowerModel *owner = nullptr;
    std::array<quint8, kColumns> coefficients{{10, 128, 255}};

    ClientCoefficientPowerRecord(const _ClientCoefficientPowerModel *owner, int flags);
    ClientCoefficientPowerRecord(const ClientCoefficientPowerRecord &source, int flags);

    QVariant columnData(int column, int role) const;
    // Nothing is ever edited: the block is never written.
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const ClientCoefficientPowerRecord &source, int column);
    void clampToRanges() {}
    void setupSpinColumn(int column, QSpinBox *spin) const;
};
