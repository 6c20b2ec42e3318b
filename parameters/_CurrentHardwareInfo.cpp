/*
 * Lays out the device-information form as a four-row grid in the container it is given: model,
 * date of manufacture, serial number and software version. The line edits are frameless and read
 * only, and the month combo box and year spin box are disabled, so none of these widgets can be
 * edited by the user. The destroy slot drops the model when it goes away.
 */
#include "parameters/_CurrentHardwareInfo.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

_CurrentHardwareInfo::_CurrentHardwareInfo(QWidget *ownerWindow, QWidget *container, const QFont &labelFont)
    : SingleRecordPanel<HardwareInfoRecord>(ownerWindow, container, SLOT(destroy_model_hardware_info()))
{
    // The grid is built directly in the container, which is also handed to the base panel.
    grid = new QGridLayout(container);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    lblModel = new QLabel(QStringLiteral("Модель:"), container);
    lblModel->setFont(labelFont);
    edtModel = new QLineEdit(container);
    edtModel->setMinimumSize(200, 0);
    QFont modelFont;
    modelFont.setWeight(50);
    modelFont.setKerning(true);
    edtModel->setFont(modelFont);
    edtModel->setFrame(false);
    edtModel->setEchoMode(QLineEdit::Normal);
    edtModel->setReadOnly(true);
    grid->addWidget(lblModel, 0, 0);
    // Spanning columns 1 to 3 lines the edit up with the month, year and "г." row below.
    grid->addWidget(edtModel, 0, 1, 1, 3);

    lblDate = new QLabel(QStringLiteral("Дата выпуска:"), container);
    lblDate->setFont(labelFont);
    cmbMonth = new QChoiceComboBox(container);
    cmbMonth->setEditable(false);
    cmbMonth->setEnabled(false);
    spnYear = new QSpinBox(container);
    spnYear->setEnabled(false);
    lblYear = new QLabel(QStringLiteral("г."), container);
    grid->addWidget(lblDate, 1, 0);
    grid->addWidget(cmbMonth, 1, 1);
    grid->addWidget(spnYear, 1, 2);
    grid->addWidget(lblYear, 1, 3);

    lblSerial = new QLabel(QStringLiteral("Серийный номер:"), container);
    lblSerial->setFont(labelFont);
    edtSerial = new QLineEdit(container);
    edtSerial->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // 16777215 is QWIDGETSIZE_MAX, so only the height is capped, at 100 pixels.
    edtSerial->setMaximumSize(16777215, 100);
    edtSerial->setFont(labelFont);
    edtSerial->setReadOnly(true);
    edtSerial->setFrame(false);
    grid->addWidget(lblSerial, 2, 0);
    grid->addWidget(edtSerial, 2, 1, 1, 3);

    lblSoftwareVersion = new QLabel(QStringLiteral("Версия ПО:"), container);
    edtSoftwareVersion = new QLineEdit(container);
    edtSoftwareVersion->setFrame(false);
    edtSoftwareVersion->setReadOnly(true);
    grid->addWidget(lblSoftwareVersion, 3, 0);
    grid->addWidget(edtSoftwareVersion, 3, 1, 1, 3);
}

void _CurrentHardwareInfo::destroy_model_hardware_info()
{
    // Called when the bound model is destroyed, so the form stops referring to it.
    forgetModel();
}
