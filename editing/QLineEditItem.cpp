/*
 * A delegate that edits a cell as a line edit the model sets up. It loads the cell's EditRole text
 * and writes it back only if the model's checkEditValue accepts it.
 */
#include "editing/QLineEditItem.h"

#include "editing/MyBaseAbstractModel.h"

#include <QLineEdit>
#include <QSignalBlocker>

QWidget *QLineEditItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    Q_UNUSED(option);
    auto *edit = new QLineEdit(parent);
    if (model)
        model->setupLineEditor(index, edit);
    return edit;
}

void QLineEditItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    // Blocked so that loading the cell's text reaches no textChanged listeners.
    const QSignalBlocker blocker(edit);
    edit->setText(index.data(Qt::EditRole).toString());
}

void QLineEditItem::setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || !itemModel)
        return;
    const QString text = edit->text();
    // Refused: the editor keeps what was typed.
    if (model && !model->checkEditValue(index, QVariant(text), Qt::EditRole))
        return;
    // The check uses the delegate's own model, while the write goes to the model the view passed
    // in.
    itemModel->setData(index, QVariant(text), Qt::EditRole);
}
