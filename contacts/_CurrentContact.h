#pragma once

#include "contacts/ContactRecord.h"
#include "editing/ListPanel.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// The form beside the contacts table: name, type and DMR ID of the selected contact,
// written back with "Применить".
class _CurrentContact : public ListPanel<ContactRecord>
{
    Q_OBJECT

public:
    _CurrentContact(QWidget *owner, QGroupBox *box);

    QLineEdit *nameEdit = nullptr;
    QComboBox *typeCombo = nullptr;
    QSpinBox *dmrIdSpin = nullptr;

public slots:
    void destroy_model_contact();
    void on_btnSetValuesContact_clicked();
};
