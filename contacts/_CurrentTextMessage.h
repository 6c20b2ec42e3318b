#pragma once

#include "contacts/TextMessageRecord.h"
#include "editing/ListPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The detail panel of the text-message page: the selected message in one line edit, written
// back as typed on "Применить".
class _CurrentTextMessage : public ListPanel<TextMessageRecord>
{
    Q_OBJECT

public:
    _CurrentTextMessage(QWidget *owner, QGroupBox *box);

    QLineEdit *messageEdit() const { return edtMessage; }

public slots:
    void destroy_model_text_message();
    void on_btnSetMessage_clicked();

protected:
    // A long message is shown from its beginning.
    void rowShown() override;
    void columnRefreshed(int column) override;

private:
    QLabel *lblMessage = nullptr;
    QLineEdit *edtMessage = nullptr;
    QPushButton *btnSetMessage = nullptr;
};
