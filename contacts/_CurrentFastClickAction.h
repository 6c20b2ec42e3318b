#pragma once

#include "contacts/FastClickActionRecord.h"
#include "editing/ListPanel.h"

class QComboBox;
class QLabel;
class QPushButton;

// The detail panel of the one-touch action page: type, called party and message of the
// selected action in three combos, written back on "Применить". The contact and message combos
// take their items from the model's lists each time they show a value.
class _CurrentFastClickAction : public ListPanel<FastClickActionRecord>
{
    Q_OBJECT

public:
    _CurrentFastClickAction(QWidget *owner, QGroupBox *box);

    // The three combos bound to the columns, for the model's attachPanel.
    void bindCombos();
    QComboBox *combo(int column) const;

public slots:
    void destroy_model_fast_click_action();
    void on_comboFastClickActionType_activated(int index);
    void on_btnSetFastClick_clicked();

protected:
    void rowShown() override;
    void columnRefreshed(int column) override;

private:
    // Every combo from the working record, enabled as the working type allows.
    void showWorkingRecord();
    void enableByType();
    QStringList itemsOf(int column) const;

    QLabel *lblType = nullptr;
    QComboBox *comboFastClickActionType = nullptr;
    QLabel *lblContact = nullptr;
    QComboBox *comboContact = nullptr;
    QLabel *lblMessage = nullptr;
    QComboBox *comboMessage = nullptr;
    QPushButton *btnSetFastClick = nullptr;
};
