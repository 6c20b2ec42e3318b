/*
 * Declares the one-touch action page: a ListPageBase subclass that owns the action table, the
 * panel box and shared pointers to the action model and panel. It has a getter for each, plus
 * slots that setupModel binds by name.
 */
#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTableView;
class _FastClickActionModel;
class _CurrentFastClickAction;

// The page "Доступ одним нажатием": the one-touch actions, their panel and the list commands.
class _FastActionParametr : public ListPageBase
{
    Q_OBJECT

public:
    // At most 16 actions; this is the row limit handed to the base class.
    static constexpr int kLimit = 16;

    _FastActionParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_FastActionParametr() override;

    _FastClickActionModel *model() const { return fastClickActionModel.data(); }
    _CurrentFastClickAction *panel() const { return currentFastClickAction.data(); }
    QTableView *view() const { return tableActions; }

public slots:
    void Action_Add_FastClick();
    void Action_Create_Copy_FastClick();
    void Action_Del_FastClick();
    void Action_Del_All_FastClick();
    void SelectionChangedFastClick();
    void ShowMenuFastClick(QPoint pos);
    void fast_click_action_count_change(const QModelIndex &parent, int first, int last);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *tableActions = nullptr;
    QGroupBox *boxAction = nullptr;
    // Declared first, the model outlives the panel when the page is destroyed.
    QSharedPointer<_FastClickActionModel> fastClickActionModel;
    QSharedPointer<_CurrentFastClickAction> currentFastClickAction;
};
