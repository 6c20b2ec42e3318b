/*
 * Implements the untyped part of the list models. A column table of header, alignment, width, key
 * and delegate sets columnCount and the header texts. It also provides a flat single-level index
 * structure, warnings shown over the owner widget, and default answers for the editor hooks that
 * subclasses refine. attachView puts the model, the column delegates and the widths on a table
 * view. saveColumnWidths and restoreColumnWidths move the widths to and from a blob keyed by
 * column key.
 */
#include "editing/ListModelBase.h"

#include "core/ColumnWidthBlob.h"
#include "editing/EditNameItemDelegate.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>
#include <QWidget>

ListModelBase::ListModelBase(QWidget *owner, int capacity, QObject *parent, int defaultFlags)
    : MyBaseAbstractModel(parent)
    , owner(owner)
    , rowCapacity(capacity)
    , defaultFlags(defaultFlags)
{
}

int ListModelBase::addColumn(const QString &header, quint16 width, int alignment, const QByteArray &key,
                             ModelItemDelegate *delegate)
{
    // Columns are appended in order, and the returned position is the column number used by the
    // model and the views.
    columns.push_back({header, alignment, width, key, delegate});
    return int(columns.size()) - 1;
}

quint16 ListModelBase::defaultWidth(int column) const
{
    return column >= 0 && column < int(columns.size()) ? columns[size_t(column)].width : 0;
}

bool ListModelBase::inTable(const QModelIndex &index) const
{
    // Only the row and column bounds are checked, not the parent.
    return index.row() >= 0 && index.column() >= 0 && index.row() < rowCount() && index.column() < columnCount();
}

void ListModelBase::warn(const QString &text, const QString &title) const
{
    QMessageBox::warning(owner, title, text, QMessageBox::Ok);
}

QModelIndex ListModelBase::parent(const QModelIndex &child) const
{
    Q_UNUSED(child);
    // Every item hangs off the root, so the model is a flat table.
    return QModelIndex();
}

int ListModelBase::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return int(columns.size());
}

QVariant ListModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < columnCount() ? QVariant(columns[size_t(section)].header) : QVariant();
    // Vertical headers number rows from one: row 0 shows "1".
    return section < rowCount() ? QVariant(QString::number(section + 1)) : QVariant();
}

void ListModelBase::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    Q_UNUSED(index);
    Q_UNUSED(editor);
}

void ListModelBase::setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const
{
    Q_UNUSED(index);
    Q_UNUSED(editor);
}

void ListModelBase::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    Q_UNUSED(index);
    Q_UNUSED(editor);
}

void ListModelBase::setupLineEditor(const QModelIndex &index, QLineEdit *editor) const
{
    Q_UNUSED(index);
    Q_UNUSED(editor);
}

bool ListModelBase::useLineEditor(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return true;
}

// The default accepts any value for a cell inside the table; models override it to enforce their
// rules, as checkName does.
bool ListModelBase::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    return inTable(index);
}

void ListModelBase::updateReferenceLists()
{
}

void ListModelBase::attachView(QTableView *view)
{
    if (!view)
        return;
    view->setModel(this);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < columnCount(); ++column) {
        const Column &c = columns[size_t(column)];
        // Columns without a delegate use the view's default editor. Each name delegate gets this
        // model for its check and kNameLength as its limit, replacing any earlier setMaxLength.
        if (c.delegate) {
            c.delegate->setModel(this);
            if (auto *names = qobject_cast<EditNameItemDelegate *>(c.delegate))
                names->setMaxLength(kNameLength);
            view->setItemDelegateForColumn(column, c.delegate);
        }
        view->setColumnWidth(column, c.width);
    }
}

QByteArray ListModelBase::saveColumnWidths(const QTableView *view) const
{
    std::vector<ColumnWidthBlob::Entry> entries;
    for (int column = 0; column < columnCount(); ++column) {
        // Without a view the stored widths are saved; each width is cut to 16 bits.
        const int width = view ? view->columnWidth(column) : columns[size_t(column)].width;
        entries.push_back({columns[size_t(column)].key, quint16(width & 0xFFFF)});
    }
    return ColumnWidthBlob::build(entries);
}

bool ListModelBase::restoreColumnWidths(const QByteArray &payload, QTableView *view)
{
    std::vector<QByteArray> names;
    for (const Column &c : columns)
        names.push_back(c.key);
    // widthsFor gets the keys in column order, and each pair it answers updates the stored width
    // and, with a view, the shown width; true is returned whatever the payload holds.
    for (const auto &[column, width] : ColumnWidthBlob::widthsFor(payload, names)) {
        columns[size_t(column)].width = quint16(width);
        if (view)
            view->setColumnWidth(column, width);
    }
    return true;
}
