/*
 * Builds the generated-signals page: a plot in grid cell (0,1) and, in cell (0,0), a signals box
 * with six command buttons over a tree view and the signal panel. The constructor does not call
 * setupModel, and setupModel must have run before any slot does, since the slots use model without
 * a check. setupModel attaches the model to the tree, the panel and the plot, and wires the
 * buttons, the selection, the context menu and the count changes. signal_count_change then uses
 * the signal count and the current item's tone state to decide which buttons are shown and
 * enabled.
 */
#include "ui/_ToneFrequenzParametr.h"

#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogSignal.h"
#include "channels/_CurrentDrawAnalogSignal.h"
#include "ui/MyUi_MainWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>
#include <qcustomplot.h>

_ToneFrequenzParametr::_ToneFrequenzParametr(MyUi_MainWindow *ui, QWidget *host)
    : ui(ui)
{
    groupOuter = new QGroupBox(QStringLiteral("Настройка генерируемых сигналов:"), host);
    outerGrid = new QGridLayout(groupOuter);
    outerGrid->setSpacing(6);
    outerGrid->setContentsMargins(11, 11, 11, 11);

    plot.reset(new _CurrentDrawAnalogSignal(ownerWindow(), groupOuter));
    outerGrid->addWidget(plot->plot, 0, 1);

    groupSignals = new QGroupBox(QStringLiteral("Сигналы:"), groupOuter);
    groupSignals->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    groupSignals->setMinimumSize(520, 200);
    groupSignals->setMaximumSize(700, QWIDGETSIZE_MAX);
    signalsLayout = new QVBoxLayout(groupSignals);
    signalsLayout->setSpacing(6);
    signalsLayout->setContentsMargins(11, 11, 11, 11);

    buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(-1, 0, -1, -1);
    btnAdd = new QPushButton(QStringLiteral("Добавить"), groupSignals);
    btnCopy = new QPushButton(QStringLiteral("Копировать"), groupSignals);
    btnDelete = new QPushButton(QStringLiteral("Удалить"), groupSignals);
    btnAddTone = new QPushButton(QStringLiteral("Добавить тон"), groupSignals);
    btnCopyTone = new QPushButton(QStringLiteral("Копировать тон"), groupSignals);
    btnCopyTone->setMinimumWidth(90);
    btnDeleteTone = new QPushButton(QStringLiteral("Удалить тон"), groupSignals);
    for (QPushButton *b : {btnAdd, btnCopy, btnDelete, btnAddTone, btnCopyTone, btnDeleteTone})
        buttonRow->addWidget(b);
    buttonSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttonRow->addItem(buttonSpacer);
    signalsLayout->addLayout(buttonRow);
    // No item is current yet, so copy and delete start disabled.
    btnCopy->setEnabled(false);
    btnDelete->setEnabled(false);

    treeRow = new QHBoxLayout;
    treeRow->setSpacing(6);
    treeRow->setContentsMargins(-1, 0, -1, -1);
    treeFrecSignals = new QTreeView(groupSignals);
    treeFrecSignals->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    treeFrecSignals->setMinimumSize(0, 0);
    // Right clicks emit customContextMenuRequested, which setupModel connects to the menu handler.
    treeFrecSignals->setContextMenuPolicy(Qt::CustomContextMenu);
    // Cells cannot be edited in place.
    treeFrecSignals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeFrecSignals->setProperty("showDropIndicator", QVariant(false));
    treeFrecSignals->setHeaderHidden(false);
    treeFrecSignals->setSelectionMode(QAbstractItemView::SingleSelection);
    treeRow->addWidget(treeFrecSignals);
    // The panel gets the tree's row layout so its widgets sit beside the tree.
    panel.reset(new _CurrentAnalogSignal(ownerWindow(), groupSignals, treeRow));
    signalsLayout->addLayout(treeRow);
    outerGrid->addWidget(groupSignals, 0, 0);
}

_ToneFrequenzParametr::~_ToneFrequenzParametr() = default;

QWidget *_ToneFrequenzParametr::ownerWindow() const
{
    // A null ui gives a null window, which is then used as the owner and as the warning's parent.
    return ui ? ui->station.window : nullptr;
}

void _ToneFrequenzParametr::setupModel()
{
    model.reset(new _AnalogSignalModel(ownerWindow()));
    model->attachView(treeFrecSignals);
    model->attachPanel(panel);
    model->attachPlot(plot);

    connect(btnAdd, SIGNAL(clicked(bool)), this, SLOT(Action_Add_FrecSignal()));
    connect(btnCopy, SIGNAL(clicked(bool)), this, SLOT(Action_Create_Copy_FrecSignal()));
    connect(btnDelete, SIGNAL(clicked(bool)), this, SLOT(Action_Del_FrecSignal()));
    connect(btnAddTone, SIGNAL(clicked(bool)), this, SLOT(Action_Add_Tone_FrecSignal()));
    connect(btnCopyTone, SIGNAL(clicked(bool)), this, SLOT(Action_Create_Copy_Tone_FrecSignal()));
    connect(btnDeleteTone, SIGNAL(clicked(bool)), this, SLOT(Action_Del_Tone_FrecSignal()));
    // Connected after attachView, because setModel on a view replaces its selection model.
    connect(treeFrecSignals->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)), this,
            SLOT(SelectionChangedAnalogSignal()));
    connect(treeFrecSignals, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(on_treeFrecSignals_customContextMenuRequested(QPoint)));
    // Insertions, removals and a type change reported by the panel all refresh the buttons. Their
    // arguments are ignored.
    connect(model.data(), SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(signal_count_change(QModelIndex,int,int)));
    connect(model.data(), SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(signal_count_change(QModelIndex,int,int)));
    connect(panel.data(), SIGNAL(change_typed_signal(QModelIndex,int,int)), this,
            SLOT(signal_count_change(QModelIndex,int,int)));
    // The tone buttons stay hidden until a manual signal is current.
    btnAddTone->hide();
    btnCopyTone->hide();
    btnDeleteTone->hide();
}

void _ToneFrequenzParametr::warnSignalLimit() const
{
    QMessageBox::warning(ownerWindow(), QStringLiteral("Ошибка"), QStringLiteral("Достигнуто максимальное количество сигналов"),
                         QMessageBox::Ok);
}

void _ToneFrequenzParametr::Action_Add_FrecSignal()
{
    // At the limit nothing is added, and only the warning shows.
    if (model->signalCount() < kSignalLimit)
        model->appendRow();
    else
        warnSignalLimit();
}

void _ToneFrequenzParametr::Action_Create_Copy_FrecSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    // A copy needs a current item. Without one nothing happens and no warning shows.
    if (!cur.isValid())
        return;
    if (model->signalCount() < kSignalLimit)
        model->appendCopy(cur);
    else
        warnSignalLimit();
}

void _ToneFrequenzParametr::Action_Del_FrecSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    // After a successful deletion the current item has changed, so the panel, the plot and the
    // buttons are refreshed.
    if (cur.isValid() && model->deleteSignal(cur))
        SelectionChangedAnalogSignal();
}

void _ToneFrequenzParametr::Action_Add_Tone_FrecSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    QModelIndex signal;
    // locate fills signal with the owning signal's index, so a tone can be added from a signal or
    // from one of its tones. The signal is then expanded to show the new tone.
    if (cur.isValid() && model->locate(cur, signal) >= 0 && model->addTone(cur))
        treeFrecSignals->expand(signal);
}

void _ToneFrequenzParametr::Action_Create_Copy_Tone_FrecSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    // This slot does no refresh of its own. The buttons update through the rowsInserted connection
    // if the copy inserts a row.
    if (cur.isValid())
        model->appendToneCopy(cur);
}

void _ToneFrequenzParametr::Action_Del_Tone_FrecSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    if (cur.isValid() && model->deleteTone(cur))
        SelectionChangedAnalogSignal();
}

void _ToneFrequenzParametr::SelectionChangedAnalogSignal()
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    panel->selection_signal(cur);
    plot->selection_signal(cur);
    // Calling the count handler with dummy arguments refreshes the buttons for the new current
    // item.
    signal_count_change(QModelIndex(), 0, 0);
}

void _ToneFrequenzParametr::signal_count_change(const QModelIndex &, int, int)
{
    const int n = model->signalCount();
    const QModelIndex cur = treeFrecSignals->currentIndex();
    bool manual = false;
    bool isTone = false;
    // toneState sets manual and isTone for the current item. Its result t is compared with
    // kToneLimit below as a tone count.
    const int t = model->toneState(cur, manual, isTone);
    btnAdd->setEnabled(n < kSignalLimit);
    // Copy needs a current item, at least one signal and room for one more. Delete needs a current
    // item and any signal.
    btnCopy->setEnabled(cur.isValid() && n >= 1 && n < kSignalLimit);
    btnDelete->setEnabled(cur.isValid() && n > 0);
    // Example: a current manual signal with no tones (t 0) shows only the add-tone button. With t
    // at 2 and a tone current, all three tone buttons show, and copy and delete tone are enabled.
    btnAddTone->setVisible(manual);
    btnCopyTone->setVisible(manual && t > 0);
    btnDeleteTone->setVisible(manual && t > 0);
    // For a non-manual item the tone buttons are hidden, so their enabled state is left as it was.
    if (!manual)
        return;
    btnAddTone->setEnabled(t < kToneLimit);
    btnCopyTone->setEnabled(isTone && t >= 1 && t < kToneLimit);
    btnDeleteTone->setEnabled(isTone && t > 0);
}

void _ToneFrequenzParametr::fillContextMenu(QMenu *menu)
{
    const QModelIndex cur = treeFrecSignals->currentIndex();
    bool manual = false;
    bool isTone = false;
    const int t = model->toneState(cur, manual, isTone);
    // Each action is connected to a slot on this object. Actions created with addAction belong to
    // the menu and are destroyed with it.
    auto add = [this, menu](const QString &text, const char *slot) {
        QAction *action = menu->addAction(text);
        connect(action, SIGNAL(triggered(bool)), this, slot);
    };
    // On a tone only tone commands are offered. Delete tone is always listed, while add and copy
    // tone appear only below kToneLimit.
    if (isTone) {
        if (t < kToneLimit) {
            add(QStringLiteral("Добавить тон"), SLOT(Action_Add_Tone_FrecSignal()));
            add(QStringLiteral("Копировать тон"), SLOT(Action_Create_Copy_Tone_FrecSignal()));
        }
        add(QStringLiteral("Удалить тон"), SLOT(Action_Del_Tone_FrecSignal()));
        return;
    }
    if (model->signalCount() < kSignalLimit)
        add(QStringLiteral("Добавить сигнал"), SLOT(Action_Add_FrecSignal()));
    // With no current item, adding a signal is the only command that can be offered.
    if (!cur.isValid())
        return;
    if (model->signalCount() < kSignalLimit)
        add(QStringLiteral("Создать копию сигнала"), SLOT(Action_Create_Copy_FrecSignal()));
    add(QStringLiteral("Удалить выбранный сигнал"), SLOT(Action_Del_FrecSignal()));
    // Add tone appears on a signal only when it is manual and has room for another tone.
    if (manual && t < kToneLimit)
        add(QStringLiteral("Добавить тон"), SLOT(Action_Add_Tone_FrecSignal()));
}

void _ToneFrequenzParametr::on_treeFrecSignals_customContextMenuRequested(const QPoint &pos)
{
    // sender is null or not a tree when the slot is called directly, and then no menu opens.
    auto *view = qobject_cast<QTreeView *>(sender());
    if (!view)
        return;
    // pos arrives in viewport coordinates and is mapped to screen coordinates for exec.
    const QPoint global = view->viewport()->mapToGlobal(pos);
    QMenu menu;
    fillContextMenu(&menu);
    // exec blocks until the menu closes, and a chosen action's slot runs before it returns.
    menu.exec(global);
}
