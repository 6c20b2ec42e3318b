/*
 * Copies block 0 between the hardwareInfo area of a RadioConfig and the model's single current
 * record, and binds four record columns to widgets on the hardware page. loadFromRecord and
 * storeToRecord pass the config's area on to loadFromConfig and storeToConfig. The load copies
 * most fields as they are. The store clamps month, year, the two signed values and every
 * calibration value back into what the area can hold. attachPanel binds the model, hands the panel
 * its binding table, sets widget ranges from the default record and then selects row 0.
 */
#include "parameters/_HardwareInfoModel.h"

#include "core/RadioConfig.h"
#include "parameters/_CurrentHardwareInfo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {
// The bounds of a signed 24-bit value, -8388608 to 8388607; storeToConfig clamps each calibration
// value into them.
constexpr qint32 kCalibrationMin = -(1 << 23); // signed 24-bit in the block
constexpr qint32 kCalibrationMax = (1 << 23) - 1;
// The record keeps the two signed values as quint8; storeToConfig reads them back as qint8 and
// clamps them to -31..31.
constexpr qint8 kSignedValueLimit = 31;        // sign and five bits in the block
} // namespace

_HardwareInfoModel::_HardwareInfoModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<HardwareInfoRecord>(owner, HardwareInfoRecord::kColumns, parent)
{
    // Twelve month names in calendar order, handed out by monthList for the month combo.
    months = QStringList{QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),
                         QStringLiteral("Апрель"), QStringLiteral("Май"), QStringLiteral("Июнь"),
                         QStringLiteral("Июль"), QStringLiteral("Август"), QStringLiteral("Сентябрь"),
                         QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};
    // Two records are made with the same defaultFlags; the methods below read currentRecord for
    // values and defaultRecord for widget setup.
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

void _HardwareInfoModel::loadFromConfig(const HardwareInfoArea &area)
{
    HardwareInfoRecord &r = *currentRecord;
    r.codes = area.modelCode;
    r.month = area.month;
    // The area holds the year as an offset from kFirstYear, while the record holds the full year;
    // storeToConfig subtracts kFirstYear again.
    r.year = HardwareInfoRecord::kFirstYear + area.year;
    r.serialNumber = area.serialNumber;
    r.modelName = area.softwareVersion;
    r.coefficients = area.powerCoefficients;
    // The signed values are cast to quint8 for the record, so -3 is kept as 253 and becomes -3
    // again on store.
    r.further = {area.factoryByte, area.band, quint8(area.signedValue1), quint8(area.signedValue2)};
    r.calibration1 = area.calibration1;
    r.calibration2 = area.calibration2;
}

void _HardwareInfoModel::storeToConfig(HardwareInfoArea &area) const
{
    const HardwareInfoRecord &r = *currentRecord;
    area.modelCode = r.codes;
    // Month and year go into two decimal digits each.
    area.month = quint8(std::clamp<int>(r.month, 1, 12));
    // The year is clamped to kFirstYear..kLastYear before the offset is taken, so any year below
    // kFirstYear is stored as 0.
    area.year = quint8(std::clamp(r.year, HardwareInfoRecord::kFirstYear, HardwareInfoRecord::kLastYear)
                       - HardwareInfoRecord::kFirstYear);
    area.serialNumber = r.serialNumber;
    area.softwareVersion = r.modelName;
    area.powerCoefficients = r.coefficients;
    area.factoryByte = r.further[0];
    area.band = r.further[1];
    // Example: 253 reads as qint8 -3 and is kept; 200 reads as -56 and is stored as -31.
    area.signedValue1 = std::clamp<qint8>(qint8(r.further[2]), -kSignedValueLimit, kSignedValueLimit);
    area.signedValue2 = std::clamp<qint8>(qint8(r.further[3]), -kSignedValueLimit, kSignedValueLimit);
    // The load copies calibration values unclamped, so a value out of range changes only when it
    // is stored.
    for (int k = 0; k < HardwareInfoRecord::kCalibrationValues; ++k) {
        area.calibration1[size_t(k)] = std::clamp(r.calibration1[size_t(k)], kCalibrationMin, kCalibrationMax);
        area.calibration2[size_t(k)] = std::clamp(r.calibration2[size_t(k)], kCalibrationMin, kCalibrationMax);
    }
}

void _HardwareInfoModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.hardwareInfo);
}

void _HardwareInfoModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.hardwareInfo);
}

void _HardwareInfoModel::attachPanel(const QSharedPointer<_CurrentHardwareInfo> &panel)
{
    // A null panel is ignored and nothing is bound.
    if (!panel)
        return;
    panel->bindModel(this);
    // One entry per column; only month, year, serial and model name get widgets, and the other
    // entries stay default-constructed.
    std::vector<PanelBinding> table(HardwareInfoRecord::kColumns);
    table[HardwareInfoRecord::ColMonth] = ColumnBinding::comboBox(panel->monthCombo());
    table[HardwareInfoRecord::ColYear] = ColumnBinding::spinBox(panel->yearSpin());
    table[HardwareInfoRecord::ColSerial] = ColumnBinding::lineEdit(panel->serialEdit());
    table[HardwareInfoRecord::ColModelName] = ColumnBinding::lineEdit(panel->modelEdit());
    panel->setBindings(std::move(table));
    // Combo items, ranges and lengths come from the default record, not from the current one.
    defaultRecord->setupComboColumn(HardwareInfoRecord::ColMonth, panel->monthCombo());
    defaultRecord->setupSpinColumn(HardwareInfoRecord::ColYear, panel->yearSpin());
    defaultRecord->setupLineColumn(HardwareInfoRecord::ColSerial, panel->serialEdit());
    defaultRecord->setupLineColumn(HardwareInfoRecord::ColModelName, panel->modelEdit());
    // Row 0 is the model's only row.
    panel->selection_table_row(0);
}
