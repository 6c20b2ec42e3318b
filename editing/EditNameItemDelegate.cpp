/*
 * Implements the name-cell delegate. It opens a line edit limited to maxLength when that is
 * positive and fills it from the edit role. On commit it trims the text and asks the bound model
 * to check it before writing.
 */
#include "editing/EditNameItemDelegate.h"

#include "editing/MyBaseAbstractModel.h"
#include "core/TrimName.h"

#include <QLineEdit>
#include <QSignalBlocker>

QWidget *EditNameItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    Q_UNUSED(option);
    Q_UNUSED(index);
    auto *edit = new QLineEdit(parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void EditNameItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    // Signals are blocked while the text is loaded, so observers of the editor do not see the load
    // as user input.
    const QSignalBlocker blocker(edit);
    edit->setText(index.data(Qt::EditRole).toString());
}

void EditNameItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *itemModel,
                                        const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || !itemModel)
        return;
    QString name = edit->text();
    trimName(name);
    // Without a bound model no check runs, and the trimmed name is stored directly.
    if (model && !model->checkEditValue(index, QVariant(name), Qt::EditRole)) {
        // Refused: the editor shows the stored name again.
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    itemModel->setData(index, QVariant(name), Qt::EditRole);
}
