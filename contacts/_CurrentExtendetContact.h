#pragma once

#include "contacts/ExtendetContactRecord.h"
#include "editing/ListPanel.h"

class IPCtrl;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The form beside the Tier III table: name, type and address of the selected contact. The
// address is typed into a line editor under the type's mask, or into an IPCtrl for IP4.
class _CurrentExtendetContact : public ListPanel<ExtendetContactRecord>
{
    Q_OBJECT

public:
    _CurrentExtendetContact(QWidget *owner, QGroupBox *box);

    // The address column: shown in both editors, read from the one the type combo selects.
    ColumnBinding addressBinding();

    QLineEdit *nameEdit = nullptr;
    QComboBox *typeCombo = nullptr;
    QLineEdit *addressEdit = nullptr;
    IPCtrl *addressIp = nullptr;

public slots:
    void destroy_model_extendet_contact();
    void on_comboExtendetContactType_activated(int index);
    void on_btnSetValuesExtendetContact_clicked();

protected:
    void rowShown() override;
    void formReset() override;
    void columnRefreshed(int column) override;

private:
    // The mask and the editor of the working record's type; with the text, also its address.
    void showAddressEditor(bool withText);
};
