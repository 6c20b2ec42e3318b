/*
 * Gives each editable list page its button row, row limit, selection handling and context menu.
 * buildButtonRow must run before bindList, which wires the buttons it made. Afterwards the page's
 * own slots forward to the *Command methods. These run the page's Commands callbacks and then
 * re-enable the buttons through countCommand. The view and model are held through QPointer, so
 * once either is destroyed the page reads as having no rows and no current row.
 */
#include "ui/ListPageBase.h"

#include "ui/MyUi_MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

// owner is the main window taken from the ui station, or null when ui is null. Limit warnings use
// it as their parent.
ListPageBase::ListPageBase(MyUi_MainWindow *ui, int limit, const QString &limitMessage,
                           const Entries &entries)
    : QObject(nullptr)
    , ui(ui)
    , owner(ui ? ui->station.window : nullptr)
    , rowLimit(limit)
    , limitMessage(limitMessage)
    , entries(entries)
{
}

void ListPageBase::buildButtonRow(bool withDeleteEmpty)
{
    buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    // The buttons are made without a parent and get one once the page puts this row into its own
    // layout.
    btnAdd = new QPushButton(QStringLiteral("Добавить"));
    btnCopy = new QPushButton(QStringLiteral("Копировать"));
    btnDel = new QPushButton(QStringLiteral("Удалить"));
    if (withDeleteEmpty) {
        btnDelEmpty = new QPushButton(QStringLiteral("Удалить пустые"));
        btnDelEmpty->setMinimumWidth(130);
    }
    btnDelAll = new QPushButton(QStringLiteral("Удалить все"));
    if (withDeleteEmpty)
        btnDelAll->setMinimumWidth(120);
    // btnDelEmpty is still null when withDeleteEmpty is false, hence the skip. Only "Добавить"
    // starts enabled, until countCommand first runs.
    for (QPushButton *b : {btnAdd, btnCopy, btnDel, btnDelEmpty, btnDelAll}) {
        if (!b)
            continue;
        buttons->addWidget(b);
        b->setEnabled(b == btnAdd);
    }
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttons->addItem(spacer);
}

void ListPageBase::bindList(QAbstractItemView *itemView, QAbstractItemModel *itemModel,
                            const Commands &pageCommands, const SlotNames &names)
{
    view = itemView;
    model = itemModel;
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    commands = pageCommands;
    slotNames = names;

    // A null button or a null slot name is skipped, so pages without "Удалить пустые" leave that
    // pair unwired.
    const std::pair<QPushButton *, const char *> wiring[] = {
        {btnAdd, names.add},       {btnCopy, names.copy},           {btnDel, names.remove},
        {btnDelEmpty, names.removeEmpty}, {btnDelAll, names.removeAll},
    };
    for (const auto &w : wiring) {
        if (w.first && w.second)
            connect(w.first, SIGNAL(clicked(bool)), this, w.second);
    }
    // Connected only if the view already has a selection model when bindList runs.
    if (names.selection && view->selectionModel())
        connect(view->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)), this,
                names.selection);
    if (names.menu)
        connect(view, SIGNAL(customContextMenuRequested(QPoint)), this, names.menu);
    // Both row inserts and row removals call the page's count slot, so the buttons follow the row
    // count.
    if (names.count) {
        connect(model, SIGNAL(rowsInserted(QModelIndex,int,int)), this, names.count);
        connect(model, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, names.count);
    }
}

int ListPageBase::rowCount() const
{
    return model ? model->rowCount() : 0;
}

int ListPageBase::currentRow() const
{
    return view && view->selectionModel() ? view->selectionModel()->currentIndex().row() : -1;
}

bool ListPageBase::hasSelection() const
{
    return view && view->selectionModel() && !view->selectionModel()->selectedIndexes().isEmpty();
}

bool ListPageBase::belowLimit() const
{
    // With a limit of 16, for example, adding and copying are allowed while there are 15 rows or
    // fewer.
    return rowCount() < rowLimit;
}

void ListPageBase::warnLimit() const
{
    QMessageBox::warning(owner, QStringLiteral("Ошибка"), limitMessage);
}

void ListPageBase::addCommand()
{
    // At the limit the page's warning is shown instead of calling append. The result of append is
    // not used.
    if (!belowLimit()) {
        warnLimit();
        return;
    }
    if (commands.append)
        commands.append();
}

void ListPageBase::copyCommand()
{
    if (!belowLimit()) {
        warnLimit();
        return;
    }
    // A model reset clears the current row while the buttons keep their state.
    const int row = currentRow();
    // When there is no current row (-1), nothing is copied.
    if (row >= 0 && commands.copy)
        commands.copy(row);
}

void ListPageBase::deleteCommand()
{
    const int row = currentRow();
    // The panel and buttons are refreshed only when remove reports success. The same holds for the
    // two bulk deletes below.
    if (row >= 0 && commands.remove && commands.remove(row))
        selectionCommand();
}

void ListPageBase::deleteEmptyCommand()
{
    if (commands.removeEmpty && commands.removeEmpty())
        selectionCommand();
}

void ListPageBase::deleteAllCommand()
{
    if (commands.removeAll && commands.removeAll())
        selectionCommand();
}

// Hands the panel the current row, or -1 when nothing is selected, then updates the buttons.
void ListPageBase::selectionCommand()
{
    if (commands.show)
        commands.show(hasSelection() ? currentRow() : -1);
    countCommand();
}

// For example, with limit 16, 16 rows and row 3 current: Добавить and Копировать are off, while
// Удалить, Удалить пустые and Удалить все are on.
void ListPageBase::countCommand()
{
    const int n = rowCount();
    const int r = currentRow();
    if (btnAdd)
        btnAdd->setEnabled(n < rowLimit);
    if (btnCopy)
        btnCopy->setEnabled(r != -1 && n > 0 && n < rowLimit);
    if (btnDel)
        btnDel->setEnabled(r != -1 && n > 0);
    if (btnDelEmpty)
        btnDelEmpty->setEnabled(n > 0);
    if (btnDelAll)
        btnDelAll->setEnabled(n > 0);
}

void ListPageBase::fillContextMenu(QMenu &menu)
{
    const bool selected = hasSelection();
    // Each entry triggers the same page slot its button uses. A null slot name still adds the
    // entry, but leaves it unconnected.
    auto entry = [&](const QString &text, const char *slot) {
        QAction *action = menu.addAction(text);
        if (slot)
            connect(action, SIGNAL(triggered(bool)), this, slot);
    };
    // Follows the same limits as countCommand, but copy and remove are offered on a selection
    // rather than on a current row.
    if (rowCount() < rowLimit)
        entry(entries.add, slotNames.add);
    if (selected) {
        if (rowCount() < rowLimit)
            entry(entries.copy, slotNames.copy);
        entry(entries.remove, slotNames.remove);
    }
    if (rowCount() > 0) {
        if (!entries.removeEmpty.isEmpty())
            entry(entries.removeEmpty, slotNames.removeEmpty);
        entry(entries.clear, slotNames.removeAll);
    }
}

void ListPageBase::menuCommand(QObject *sender, const QPoint &pos)
{
    // Only the page's kind of view (a table, or the group page's list) opens the menu.
    auto *source = qobject_cast<QAbstractItemView *>(sender);
    // inherits compares by class name, so a sender of the view's class or a subclass of it opens
    // the menu, and anything else is ignored.
    if (!source || !view || !source->inherits(view->metaObject()->className()))
        return;
    // pos comes in viewport coordinates. exec blocks until the menu closes, and the menu with its
    // actions is destroyed on return.
    const QPoint global = source->viewport()->mapToGlobal(pos);
    QMenu menu;
    fillContextMenu(menu);
    menu.exec(global);
}
