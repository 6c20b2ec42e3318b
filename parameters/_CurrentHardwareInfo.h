#pragma once

#include "editing/SingleRecordPanel.h"
#include "parameters/HardwareInfoRecord.h"

class QComboBox;
class QFont;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// The "Об устройстве" form: model name, date of manufacture and serial number, all read only,
// and the station software version, which belongs to no column.
class _CurrentHardwareInfo : public SingleRecordPanel<HardwareInfoRecord>
{
    Q_OBJECT

public:
    _CurrentHardwareInfo(QWidget *ownerWindow, QWidget *container, const QFont &labelFont);

    QLineEdit *modelEdit() const { return edtModel; }
    QComboBox *monthCombo() const { return cmbMonth; }
    QSpinBox *yearSpin() const { return spnYear; }
    QLineEdit *serialEdit() const { return edtSerial; }
    // Filled by a version read or a file load, saved into files; never part of the model.
    QLineEdit *softwareVersionEdit() const { return edtSoftwareVersion; }

public slots:
    void destroy_model_hardware_info();

private:
    QGridLayout *grid = nullptr;
    QLabel *lblModel = nullptr;
    QLineEdit *edtModel = nullptr;
    QLabel *lblDate = nullptr;
    QComboBox *cmbMonth = nullptr;
    QSpinBox *spnYear = nullptr;
    QLabel *lblYear = nullptr;
    QLabel *lblSerial = nullptr;
    QLineEdit *edtSerial = nullptr;
    QLabel *lblSoftwareVersion = nullptr;
    QLineEdit *edtSoftwareVersion = nullptr;
};
