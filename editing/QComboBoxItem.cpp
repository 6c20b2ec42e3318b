/*
 * Edits a choice cell through a QChoiceComboBox that the model fills, loading the choice index
 * from RawValueRole and writing it back under the edit role.
 */
#include "editing/QComboBoxItem.h"

#include "editing/MyBaseAbstractModel.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

QWidget *QComboBoxItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    Q_UNUSED(option);
    // Long lists come as shared models; short ones get items of their own as before.
    auto *combo = new QChoiceComboBox(parent);
    if (model)
        model->setupComboEditor(index, combo);
    return combo;
}

void QComboBoxItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const int choice = index.data(RawValueRole).toInt();
    // A stored -1 leaves the combo's index as the model's set-up left it.
    if (choice == -1)
        return;
    // Blocking signals keeps the index change from reaching listeners while the cell is loaded.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(choice);
}

void QComboBoxItem::setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || !itemModel)
        return;
    const int choice = combo->currentIndex();
    if (choice == -1)
        return;
    // Nothing is written when no entry is chosen or when the delegate's own model refuses the
    // choice.
    if (model && !model->checkEditValue(index, QVariant(choice), Qt::EditRole))
        return;
    const QSignalBlocker blocker(combo);
    itemModel->setData(index, QVariant(choice), Qt::EditRole);
}
