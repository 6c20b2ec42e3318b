#pragma once

#include "link/ComPorts.h"

#include <QDialog>
#include <QList>
#include <vector>

class QRadioButton;

// "Выбор COM порта": one radio button per port present, the current one checked; a current
// port that is absent now is shown checked but cannot be chosen.
class ComPortDialog : public QDialog
{
    Q_OBJECT

public:
    ComPortDialog(const std::vector<ComPortEntry> &ports, const ComPortEntry &current, QWidget *parent);

    // The index in the port list of the checked port, -1 when none of them is checked.
    int chosenPort() const;

private:
    QList<QRadioButton *> choices;
};
