/*
 * Lays out the positions page as a table on the left and a side panel 250 to 320 wide, then binds
 * one position model to both. When the table's selection changes, the panel receives the current
 * row, or -1 when nothing is selected.
 */
#include "ui/_PositionsParametr.h"

#include "channels/_CurrentPosition.h"
#include "channels/_PositionModel.h"
#include "ui/MyUi_MainWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTableView>

_PositionsParametr::_PositionsParametr(MyUi_MainWindow *ui, QWidget *host)
    : QObject(nullptr)
    , ui(ui)
{
    // A null ui leaves the panel and the model with a null owner window.
    QWidget *owner = ui ? ui->station.window : nullptr;
    layout = new QHBoxLayout(host);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    view = new QTableView(host);
    view->setMinimumSize(480, 0);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(view);
    panelBox = new QGroupBox(host);
    panelBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panelBox->setMinimumWidth(250);
    panelBox->setMaximumWidth(320);
    layout->addWidget(panelBox);
    panel.reset(new _CurrentPosition(owner, panelBox));

    model.reset(new _PositionModel(owner));
    model->attachView(view);
    model->attachPanel(panel);
    // Connected after the model is attached, because setModel on a view replaces its selection
    // model.
    connect(view->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)), this,
            SLOT(SelectionChangedPositions()));
}

_PositionsParametr::~_PositionsParametr() = default;

void _PositionsParametr::SelectionChangedPositions()
{
    QItemSelectionModel *selection = view->selectionModel();
    // Selecting row 3 passes 3. Clearing the selection passes -1, even though currentIndex may
    // still be valid.
    const int row = selection && !selection->selectedIndexes().isEmpty() ? selection->currentIndex().row() : -1;
    panel->selection_table_row(row);
}
