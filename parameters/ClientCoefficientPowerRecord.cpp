/*
 * Serves the three stored coefficients as a read-only single-record row. Data comes back as int
 * for the raw and value roles, and writes are refused. Column copies and spin setup both check the
 * column index first.
 */
#include "parameters/ClientCoefficientPowerRecord.h"

#include <QSpinBox>

namespace {
bool isColumn(int column)
{
    return column >= 0 && column < ClientCoefficientPowerRecord::kColumns;
}
} // namespace

ClientCoefficientPowerRecord::ClientCoefficientPowerRecord(const _ClientCoefficientPowerModel *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
}

// Only owner and coefficients are carried over; the flags come from the caller.
ClientCoefficientPowerRecord::ClientCoefficientPowerRecord(const ClientCoefficientPowerRecord &source, int flags)
    : SingleRecordRow(flags)
    , owner(source.owner)
    , coefficients(source.coefficients)
{
}

QVariant ClientCoefficientPowerRecord::columnData(int column, int role) const
{
    if (!isColumn(column) || (role != RawValueRole && !isValueRole(role)))
        return QVariant();
    return int(coefficients[size_t(column)]);
}

bool ClientCoefficientPowerRecord::setColumnData(int column, const QVariant &value, int role)
{
    Q_UNUSED(column);
    Q_UNUSED(value);
    Q_UNUSED(role);
    return false;
}

void ClientCoefficientPowerRecord::copyColumn(const ClientCoefficientPowerRecord &source, int column)
{
    if (isColumn(column))
        coefficients[size_t(column)] = source.coefficients[size_t(column)];
}

void ClientCoefficientPowerRecord::setupSpinColumn(int column, QSpinBox *spin) const
{
    // 0..255 covers every quint8, so no stored value can fall outside the spin box.
    if (isColumn(column) && spin)
        spin->setRange(0, 255);
}
