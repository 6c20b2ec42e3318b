/*
 * Presents hardware block 0 as one row of a single-record table, with most columns mapped onto
 * fixed-size arrays by their offset from their group's first column. columnData answers stored
 * numbers and texts, showing the month through the owner's month names. setColumnData stores an
 * edited value at the width of its field, copyColumn moves one field between records, and
 * clampToRanges repairs text lengths and the date after loading. columnFlags and the setup methods
 * keep the date and the two texts from being edited and give their editors matching bounds.
 */
#include "parameters/HardwareInfoRecord.h"

#include "parameters/_HardwareInfoModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {
// Half-open test: first = 14 with count 11 accepts 14..24, so groups laid end to end never
// overlap.
bool inRange(int column, int first, int count)
{
    return column >= first && column < first + count;
}
} // namespace

HardwareInfoRecord::HardwareInfoRecord(const _HardwareInfoModel *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
}

// Copies the owner pointer and each field one by one, but takes the flags it is given.
HardwareInfoRecord::HardwareInfoRecord(const HardwareInfoRecord &source, int flags)
    : SingleRecordRow(flags)
    , owner(source.owner)
    , codes(source.codes)
    , month(source.month)
    , year(source.year)
    , serialNumber(source.serialNumber)
    , modelName(source.modelName)
    , further(source.further)
    , coefficients(source.coefficients)
    , calibration1(source.calibration1)
    , calibration2(source.calibration2)
{
}

QVariant HardwareInfoRecord::columnData(int column, int role) const
{
    if (role != RawValueRole && !isValueRole(role))
        return QVariant();
    // Each group column reads its array at the column's offset from the group start.
    if (inRange(column, ColCode1, kCodes))
        return int(codes[size_t(column - ColCode1)]);
    if (column == ColMonth) {
        // Raw is a combo position: months 1..12 become 0..11, and a month past 12 becomes 0.
        if (role == RawValueRole)
            return month <= 12 ? int(month) - 1 : 0;
        // A month outside 1..12 shows the first name; a list too short gives an empty string
        // through QStringList::value.
        const QStringList &months = owner->monthList();
        return month >= 1 && month <= 12 ? months.value(month - 1) : months.value(0);
    }
    if (column == ColYear)
        return uint(year);
    if (column == ColSerial)
        return serialNumber;
    if (column == ColModelName)
        return modelName;
    if (inRange(column, ColCoefficient1, kCoefficients))
        return int(coefficients[size_t(column - ColCoefficient1)]);
    if (inRange(column, ColFurther1, kFurther))
        return int(further[size_t(column - ColFurther1)]);
    // Calibration values are signed 32-bit: column 16 shows calibration1[2], and column 27 shows
    // calibration2[2].
    if (inRange(column, ColCalibration1, kCalibrationValues))
        return int(calibration1[size_t(column - ColCalibration1)]);
    if (inRange(column, ColCalibration2, kCalibrationValues))
        return int(calibration2[size_t(column - ColCalibration2)]);
    return QVariant();
}

bool HardwareInfoRecord::setColumnData(int column, const QVariant &value, int role)
{
    if (!isValueRole(role))
        return false;
    if (inRange(column, ColCode1, kCodes))
        codes[size_t(column - ColCode1)] = saturate<quint16>(value);
    else if (column == ColMonth)
        month = quint8(std::clamp(value.toInt(), 0, 11) + 1); // a combo index 0..11 is month 1..12
    else if (column == ColYear)
        year = saturate<quint32>(value);
    else if (column == ColSerial)
        serialNumber = value.toString();
    else if (column == ColModelName)
        modelName = value.toString();
    else if (inRange(column, ColCoefficient1, kCoefficients))
        coefficients[size_t(column - ColCoefficient1)] = saturate<quint8>(value);
    else if (inRange(column, ColFurther1, kFurther))
        further[size_t(column - ColFurther1)] = saturate<quint8>(value);
    else if (inRange(column, ColCalibration1, kCalibrationValues))
        calibration1[size_t(column - ColCalibration1)] = saturate<qint32>(value);
    else if (inRange(column, ColCalibration2, kCalibrationValues))
        calibration2[size_t(column - ColCalibration2)] = saturate<qint32>(value);
    else
        return false;
    return true;
}

// Copies one field; a column outside every group leaves the record as it is.
void HardwareInfoRecord::copyColumn(const HardwareInfoRecord &source, int column)
{
    if (inRange(column, ColCode1, kCodes))
        codes[size_t(column - ColCode1)] = source.codes[size_t(column - ColCode1)];
    else if (column == ColMonth)
        month = source.month;
    else if (column == ColYear)
        year = source.year;
    else if (column == ColSerial)
        serialNumber = source.serialNumber;
    else if (column == ColModelName)
        modelName = source.modelName;
    else if (inRange(column, ColCoefficient1, kCoefficients))
        coefficients[size_t(column - ColCoefficient1)] = source.coefficients[size_t(column - ColCoefficient1)];
    else if (inRange(column, ColFurther1, kFurther))
        further[size_t(column - ColFurther1)] = source.further[size_t(column - ColFurther1)];
    else if (inRange(column, ColCalibration1, kCalibrationValues))
        calibration1[size_t(column - ColCalibration1)] = source.calibration1[size_t(column - ColCalibration1)];
    else if (inRange(column, ColCalibration2, kCalibrationValues))
        calibration2[size_t(column - ColCalibration2)] = source.calibration2[size_t(column - ColCalibration2)];
}

// Shortens the texts to their field lengths without padding shorter ones, clamps the year to
// 2000..2099 (1999 becomes 2000) and resets a month outside 1..12 to 1.
void HardwareInfoRecord::clampToRanges()
{
    modelName.truncate(kModelNameLength);
    serialNumber.truncate(kSerialLength);
    year = std::clamp(year, kFirstYear, kLastYear);
    if (month == 0 || month > 12)
        month = 1;
}

// The month and year lose both editable and enabled, the serial number and model name only
// editable; every other column keeps the base flags.
int HardwareInfoRecord::columnFlags(int column) const
{
    if (column == ColMonth || column == ColYear)
        return flags & ~int(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    if (column == ColSerial || column == ColModelName)
        return flags & ~int(Qt::ItemIsEditable);
    return flags;
}

// Only the month column gets the owner's names, whose order matches the raw index 0..11.
void HardwareInfoRecord::setupComboColumn(int column, QComboBox *combo) const
{
    if (column == ColMonth && combo)
        combo->insertItems(combo->count(), owner->monthList());
}

void HardwareInfoRecord::setupSpinColumn(int column, QSpinBox *spin) const
{
    if (column == ColYear && spin)
        spin->setRange(int(kFirstYear), int(kLastYear));
}

// The line edits are limited to the lengths clampToRanges truncates to, 12 and 32 characters.
void HardwareInfoRecord::setupLineColumn(int column, QLineEdit *edit) const
{
    if (!edit)
        return;
    if (column == ColSerial)
        edit->setMaxLength(kSerialLength);
    else if (column == ColModelName)
        edit->setMaxLength(kModelNameLength);
}
