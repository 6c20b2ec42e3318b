/*
 * Builds the scan-group form: a member list, add and remove buttons, and a stack of three pages
 * holding the analog channel table, the digital channel table and a blank page. The ListPanel base
 * supplies the selected group's row and its working copy. rowShown and columnRefreshed choose the
 * page from the group's type and make the member-list model show that group over the matching
 * channel model. The buttons pass a channel-table row or a member row to the member-list model.
 * setChannelModels must run before the channel tables have anything to show.
 */
#include "channels/_CurrentScanChannel.h"

#include "channels/_ListScanChannelModel.h"
#include "channels/_ScanChannelModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Creates a horizontal layout with the form's spacing and margins and installs it on host.
QHBoxLayout *boxLayout(QWidget *host)
{
    auto *l = new QHBoxLayout(host);
    l->setSpacing(6);
    l->setContentsMargins(11, 11, 11, 11);
    return l;
}

// A page of the stack: a titled group box around one channel table.
QTableView *channelPage(QStackedWidget *stack, const QString &title)
{
    auto *page = new QWidget;
    auto *group = new QGroupBox(title, page);
    boxLayout(page)->addWidget(group);
    auto *table = new QTableView(group);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    boxLayout(group)->addWidget(table);
    // Pages get their index in the order they are added.
    stack->addWidget(page);
    return table;
}

const QString kAnalogMissing = QStringLiteral("Не выбран ни один аналоговый канал");
const QString kDigitalMissing = QStringLiteral("Не выбран ни один цифровой канал");

} // namespace

_CurrentScanChannel::_CurrentScanChannel(QWidget *owner, QGroupBox *box)
    : ListPanel<ScanChannelRecord>(owner, box, QStringLiteral("Каналы группы № "), -1)
    , listModel(new _ListScanChannelModel(owner))
{
    layout = boxLayout(box);
    lstChannels = new QListView(box);
    lstChannels->setSelectionMode(QAbstractItemView::SingleSelection);
    lstChannels->setMinimumWidth(150);
    lstChannels->setMaximumWidth(350);
    layout->addWidget(lstChannels);

    auto *buttons = new QVBoxLayout();
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnAddChanel = new QPushButton(QStringLiteral("<< Добавить"), box);
    // Both buttons start disabled; updateButtons enables them once a group of a listed kind is
    // shown.
    btnAddChanel->setEnabled(false);
    buttons->addWidget(btnAddChanel);
    btnDelChanel = new QPushButton(QStringLiteral(">> Удалить"), box);
    btnDelChanel->setEnabled(false);
    buttons->addWidget(btnDelChanel);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    stackedWidget = new QStackedWidget(box);
    // The call order fixes the page indices: analog 0, digital 1, and the blank page after them 2,
    // matching AnalogPage, DigitalPage and EmptyPage.
    tblAnalog = channelPage(stackedWidget, QStringLiteral("Аналоговые:"));
    tblDigital = channelPage(stackedWidget, QStringLiteral("Цифровые:"));
    tblDigital->setMinimumWidth(400);
    stackedWidget->addWidget(new QWidget);
    layout->addWidget(stackedWidget);

    listModel->attachView(lstChannels);
    connect(btnAddChanel, SIGNAL(clicked()), this, SLOT(on_btnAddChanel_clicked()));
    connect(btnDelChanel, SIGNAL(clicked()), this, SLOT(on_btnDelChanel_clicked()));
    stackedWidget->setCurrentIndex(EmptyPage);
}

void _CurrentScanChannel::attachModel(_ScanChannelModel *newModel)
{
    // The group-row connections are removed from the old model first, so a replaced model no
    // longer re-shows the member list.
    if (model) {
        disconnect(model, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(group_rows_moved()));
        disconnect(model, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(group_rows_moved()));
    }
    bindModel(newModel, SLOT(destroy_model_scan_channel()));
    // After the base has moved the shown row, so the member list names the same group.
    if (model) {
        connect(model, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(group_rows_moved()));
        connect(model, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(group_rows_moved()));
    }
    // The member list follows the same scan model, so its stored members are those of the panel's
    // rows.
    listModel->setScanChannelModel(newModel);
    reset_state();
}

void _CurrentScanChannel::setChannelModels(ListModelBase *digital, ListModelBase *analog)
{
    // Both kinds go through the same steps. The destroyed() hook of the previous model is removed,
    // the new model is kept and attached to its table, and its destruction is watched by the slot
    // that clears the kept pointer.
    const struct {
        QPointer<ListModelBase> &kept;
        ListModelBase *given;
        QTableView *table;
        const char *slot;
    } tables[] = {
        {digitalChannels, digital, tblDigital, SLOT(destroy_model_digital_channel())},
        {analogChannels, analog, tblAnalog, SLOT(destroy_model_analog_channel())},
    };
    for (const auto &t : tables) {
        if (t.kept)
            disconnect(t.kept, SIGNAL(destroyed()), this, t.slot);
        t.kept = t.given;
        if (t.kept) {
            t.kept->attachView(t.table);
            connect(t.kept, SIGNAL(destroyed()), this, t.slot);
        }
    }
}

void _CurrentScanChannel::applyChannelColumnWidths()
{
    // Widths come from each model's defaultWidth; a kind without a model leaves its table as it
    // is.
    for (const auto &[channels, table] : {std::make_pair(digitalChannels.data(), tblDigital),
                                          std::make_pair(analogChannels.data(), tblAnalog)}) {
        if (!channels)
            continue;
        for (int c = 0; c < channels->columnCount(); ++c)
            table->setColumnWidth(c, channels->defaultWidth(c));
    }
}

QTableView *_CurrentScanChannel::kindTable(int page) const
{
    // Maps a stack page to its table; EmptyPage or any other index gives null.
    return page == AnalogPage ? tblAnalog : page == DigitalPage ? tblDigital : nullptr;
}

void _CurrentScanChannel::updateButtons()
{
    const int listed = listModel->rowCount();
    // A full group enables only removal, and an empty group enables only adding.
    btnAddChanel->setEnabled(listed < ScanChannelRecord::kMembers);
    btnDelChanel->setEnabled(listed >= 1);
}

void _CurrentScanChannel::showKindTable(int kind)
{
    shownKind = kind;
    if (kind == ScanChannelRecord::Analog || kind == ScanChannelRecord::Digital) {
        // The kind is used directly as the page index, so the record's Analog and Digital values
        // must equal AnalogPage and DigitalPage.
        stackedWidget->setCurrentIndex(kind);
        // The member list is given the channel model of the group's kind and the current row, so
        // the names it lists come from that table.
        listModel->showGroup(kind == ScanChannelRecord::Analog ? analogChannels.data() : digitalChannels.data(),
                             currentRow, 0);
    } else {
        stackedWidget->setCurrentIndex(EmptyPage);
        // Any other kind shows the blank page and empties the member list.
        listModel->clearItems();
    }
    updateButtons();
}

void _CurrentScanChannel::rowShown()
{
    const int kind = working->type;
    // Only analog and digital groups get a page; any other type resets the form as if no group
    // were shown.
    if (kind != ScanChannelRecord::Analog && kind != ScanChannelRecord::Digital) {
        reset_state();
        return;
    }
    box->show();
    showKindTable(kind);
}

void _CurrentScanChannel::formReset()
{
    // -1 matches no kind, so the next type refresh always chooses a page again.
    shownKind = -1;
    stackedWidget->setCurrentIndex(EmptyPage);
    if (box)
        box->hide();
    // Forgets the group, so the next group shown is listed whatever row it names.
    listModel->reset_state_group();
}

void _CurrentScanChannel::columnRefreshed(int column)
{
    if (column == ScanChannelRecord::ColType) {
        // Re-entering the kind already shown keeps the page, the list and its selection.
        if (working->type == shownKind)
            return;
        if (working->type == ScanChannelRecord::Analog || working->type == ScanChannelRecord::Digital)
            showKindTable(working->type);
        else
            reset_state();
    } else if (column == ScanChannelRecord::ColChannels) {
        // A change to the members reloads the list and sets the buttons from the new size.
        listModel->refreshItems();
        updateButtons();
    }
}

void _CurrentScanChannel::group_rows_moved()
{
    // Re-shows the group only when the member list names a row other than the base's current row,
    // that is, when the shown group's row number has shifted.
    if (currentRow >= 0 && working && listModel->shownGroup() != currentRow)
        showKindTable(working->type);
}

void _CurrentScanChannel::destroy_model_digital_channel()
{
    digitalChannels.clear();
}

void _CurrentScanChannel::destroy_model_analog_channel()
{
    analogChannels.clear();
}

void _CurrentScanChannel::destroy_model_scan_channel()
{
    destroy_model();
}

void _CurrentScanChannel::on_btnAddChanel_clicked()
{
    if (!model || currentRow < 0 || !working)
        return;
    // The shown page decides which table the selection is taken from; the blank page has no table,
    // so nothing is added.
    const int page = stackedWidget->currentIndex();
    QTableView *table = kindTable(page);
    if (!table)
        return;
    // A selection must exist; the current index's row then names the channel to add. Without a
    // selection, a warning names the missing kind.
    if (table->selectionModel() && !table->selectionModel()->selectedIndexes().isEmpty()) {
        listModel->addMember(table->currentIndex().row());
        return;
    }
    QMessageBox::warning(owner, QStringLiteral("Добавление канала"),
                         page == AnalogPage ? kAnalogMissing : kDigitalMissing, QMessageBox::Ok);
}

void _CurrentScanChannel::on_btnDelChanel_clicked()
{
    if (!model || currentRow < 0 || !working)
        return;
    const int page = stackedWidget->currentIndex();
    if (page == EmptyPage)
        return;
    // The member to remove is the list's current row, but only while something in the list is
    // selected.
    if (lstChannels->selectionModel() && !lstChannels->selectionModel()->selectedIndexes().isEmpty()) {
        listModel->removeMember(lstChannels->currentIndex().row());
        return;
    }
    QMessageBox::warning(owner, QStringLiteral("Удаление канала"),
                         page == AnalogPage ? kAnalogMissing : kDigitalMissing, QMessageBox::Ok);
}
