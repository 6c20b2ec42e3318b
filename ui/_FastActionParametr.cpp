/*
 * Builds the one-touch action page in the host widget: a button row, a table spanning two grid
 * rows, and to its right a group box up to 300 px wide with the current-action panel, with a
 * spacer under it. Instead of rowEntries() it passes its own five button labels to the base class,
 * the fourth one empty, together with a limit of 16 rows. setupModel then attaches model, view and
 * panel, and binds the list commands to this class's slots.
 */
#include "ui/_FastActionParametr.h"

#include "contacts/_CurrentFastClickAction.h"
#include "contacts/_FastClickActionModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTableView>

// The labels follow the order of the slots in setupModel; the empty fourth label lines up with the
// null fourth slot.
_FastActionParametr::_FastActionParametr(MyUi_MainWindow *ui, QWidget *host)
    : ListPageBase(ui, kLimit, QStringLiteral("Достигнуто максимальное количество действий"),
                   {QStringLiteral("Добавить действие"), QStringLiteral("Создать копию действия"),
                    QStringLiteral("Удалить выбранное действие"), QString(),
                    QStringLiteral("Очистить список действий")})
{
    grid = new QGridLayout(host);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    boxAction = new QGroupBox(host);
    boxAction->setMinimumWidth(0);
    boxAction->setMaximumWidth(300);
    currentFastClickAction.reset(new _CurrentFastClickAction(ownerWindow(), boxAction));
    // The panel box is added before the button row, but grid positions decide the layout, not
    // insertion order: it sits in row 1, column 1.
    grid->addWidget(boxAction, 1, 1);

    buildButtonRow(false);
    grid->addLayout(buttonRow(), 0, 0);
    // The spacer in row 2 of column 1 takes the height left below the panel box, so the box stays
    // at the top.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    tableActions = new QTableView(host);
    tableActions->setMinimumSize(300, 0);
    // The table spans rows 1 and 2 of column 0, so it runs beside both the panel box and the
    // spacer.
    grid->addWidget(tableActions, 1, 0, 2, 1);

    setupModel();
}

_FastActionParametr::~_FastActionParametr() = default;

void _FastActionParametr::setupModel()
{
    fastClickActionModel.reset(new _FastClickActionModel(ownerWindow()));
    fastClickActionModel->attachView(tableActions);
    fastClickActionModel->attachPanel(currentFastClickAction);
    // As on the other list pages, each slot string must match this class's slot declarations
    // exactly, or the connection fails at run time.
    bindList(tableActions, fastClickActionModel.data(),
             listCommands(fastClickActionModel.data(), currentFastClickAction.data()),
             {SLOT(Action_Add_FastClick()), SLOT(Action_Create_Copy_FastClick()), SLOT(Action_Del_FastClick()),
              nullptr, SLOT(Action_Del_All_FastClick()), SLOT(SelectionChangedFastClick()),
              SLOT(ShowMenuFastClick(QPoint)), SLOT(fast_click_action_count_change(QModelIndex,int,int))});
}

void _FastActionParametr::Action_Add_FastClick() { addCommand(); }
void _FastActionParametr::Action_Create_Copy_FastClick() { copyCommand(); }
void _FastActionParametr::Action_Del_FastClick() { deleteCommand(); }
void _FastActionParametr::Action_Del_All_FastClick() { deleteAllCommand(); }
void _FastActionParametr::SelectionChangedFastClick() { selectionCommand(); }
void _FastActionParametr::ShowMenuFastClick(QPoint pos) { menuCommand(sender(), pos); }

// Called with an index and a row range that it ignores; only the count command runs.
void _FastActionParametr::fast_click_action_count_change(const QModelIndex &, int, int)
{
    countCommand();
}
