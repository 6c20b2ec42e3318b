#pragma once

#include "editing/SingleRecordRow.h"

#include <QString>
#include <array>

class _HardwareInfoModel;

// Block 0 as one row of 36 columns:
//   0..2 hardware codes, 3 month (1..12), 4 year (2000..2099), 5 serial number, 6 model name,
//   7..9 factory power coefficients, 10 additional byte, 11 band, 12..13 the signed values
//   as their 8-bit patterns, 14..24 and 25..35 the two calibration sets.
struct HardwareInfoRecord : SingleRecordRow {
    enum Column {
        ColCode1 = 0,
        ColMonth = 3,
        ColYear = 4,
        ColSerial = 5,
        ColModelName = 6,
        ColCoefficient1 = 7,
        ColFurther1 = 10, // additional byte, band, signed value 1, signed value 2
        ColCalibration1 = 14,
        ColCalibration2 = 25,
        kColumns = 36,
    };
    static constexpr int kCodes = 3;
    static constexpr int kCoefficients = 3;
    static constexpr int kFurther = 4;
    static constexpr int kCalibrationValues = 11;
    static constexpr int kSerialLength = 12;
    static constexpr int kModelNameLength = 32;
    static constexpr quint32 kFirstYear = 2000;
    static constexpr quint32 kLastYear = 2099; // the block keeps two digits

    const _HardwareInfoModel *owner = nullptr;
    std::array<quint16, kCodes> codes{};
    quint8 month = 1;
    quint32 year = kFirstYear;
    QString serialNumber = QString(kSerialLength, QLatin1Char(' '));
    QString modelName = QString(kModelNameLength, QLatin1Char(' '));
    std::array<quint8, kFurther> further{};
    std::array<quint8, kCoefficients> coefficients{{10, 128, 255}};
    std::array<qint32, kCalibrationValues> calibration1{};
    std::array<qint32, kCalibrationValues> calibration2{};

    HardwareInfoRecord(const _HardwareInfoModel *owner, int flags);
    HardwareInfoRecord(const HardwareInfoRecord &source, int flags);

    QVariant columnData(int column, int role) const;
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const HardwareInfoRecord &source, int column);
    void clampToRanges();
    // The date is shown but never edited, the texts are read only.
    int columnFlags(int column) const;
    void setupComboColumn(int column, QComboBox *combo) const;
    void setupSpinColumn(int column, QSpinBox *spin) const;
    void setupLineColumn(int column, QLineEdit *edit) const;
};
