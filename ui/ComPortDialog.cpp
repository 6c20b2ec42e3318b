/*
 * Offers the present serial ports as radio buttons in a modal dialog and reports which one was
 * checked when "Установить" accepted it. Only the buttons for present ports go into choices, so
 * the index chosenPort returns matches the ports vector given to the constructor. The greyed
 * button for an absent saved port stays out of choices, so it yields -1.
 */
#include "ui/ComPortDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// "COM5"; on POSIX with the device it stands for, "COM5 (ttyUSB4)".
QString portLabel(const ComPortEntry &port)
{
    // When comPortDevice gives an empty string, the label is the COM name alone.
    const QString device = comPortDevice(port);
    return device.isEmpty() ? QStringLiteral("COM%1").arg(port.number)
                            : QStringLiteral("COM%1 (%2)").arg(port.number).arg(device);
}
} // namespace

ComPortDialog::ComPortDialog(const std::vector<ComPortEntry> &ports, const ComPortEntry &current, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Выбор COM порта"));
    auto *layout = new QVBoxLayout(this);

    bool anyChecked = false;
    for (const ComPortEntry &port : ports) {
        auto *button = new QRadioButton(portLabel(port), this);
        button->setChecked(port.number == current.number);
        anyChecked = anyChecked || button->isChecked();
        choices.append(button);
        layout->addWidget(button);
    }
    // Only numbers 1..256 count as a saved port. For example, a saved 0 that matches nothing adds
    // no extra button, and the dialog opens with nothing checked.
    if (!anyChecked && current.number >= 1 && current.number <= 256) {
        // The saved port is absent now: show it, but it cannot be chosen.
        auto *absent = new QRadioButton(portLabel(current), this);
        absent->setChecked(true);
        absent->setEnabled(false);
        layout->addWidget(absent);
    }
    auto *row = new QHBoxLayout;
    auto *setButton = new QPushButton(QStringLiteral("Установить"), this);
    auto *cancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    connect(setButton, SIGNAL(clicked()), this, SLOT(accept()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(reject()));
    row->addWidget(setButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);
}

int ComPortDialog::chosenPort() const
{
    // Returns the first checked entry in list order. The disabled absent-port button is never in
    // choices.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i]->isChecked())
            return i;
    return -1;
}
