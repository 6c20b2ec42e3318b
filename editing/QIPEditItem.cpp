/*
 * Edits an address cell either in a QLineEdit the model configures or in an IPCtrl, chosen for
 * each index by useLineEditor. Both editors carry the cell as text under the edit role, and the
 * model checks that text before it is written.
 */
#include "editing/QIPEditItem.h"

#include "editing/IPCtrl.h"
#include "editing/MyBaseAbstractModel.h"

#include <QLineEdit>
#include <QSignalBlocker>

QWidget *QIPEditItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    Q_UNUSED(option);
    // Without a model no editor is made, and loading and storing do nothing.
    if (!model)
        return nullptr;
    if (model->useLineEditor(index)) {
        auto *edit = new QLineEdit(parent);
        model->setupLineEditor(index, edit);
        return edit;
    }
    return new IPCtrl(parent);
}

void QIPEditItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!model || !editor)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    const QSignalBlocker blocker(editor);
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(text);
    else if (auto *address = qobject_cast<IPCtrl *>(editor))
        address->setText(text);
}

void QIPEditItem::setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const
{
    if (!model || !editor || !itemModel)
        return;
    QString text;
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else if (auto *address = qobject_cast<IPCtrl *>(editor))
        text = address->text();
    else
        return;
    // A refused text leaves the cell as it was.
    if (!model->checkEditValue(index, QVariant(text), Qt::EditRole))
        return;
    itemModel->setData(index, QVariant(text), Qt::EditRole);
}
