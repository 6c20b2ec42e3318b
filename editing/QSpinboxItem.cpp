/*
 * A delegate that edits a cell as a spin box ranged by the model. The box is loaded from the raw
 * value role and stored back as an EditRole integer.
 */
#include "editing/QSpinboxItem.h"

#include "editing/MyBaseAbstractModel.h"

#include <QSignalBlocker>
#include <QSpinBox>

QWidget *QSpinboxItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    Q_UNUSED(option);
    auto *spin = new QSpinBox(parent);
    if (model)
        model->setupSpinEditor(index, spin);
    return spin;
}

void QSpinboxItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    const QSignalBlocker blocker(spin);
    // The spin box holds the raw value, not the display text.
    spin->setValue(index.data(RawValueRole).toInt());
}

void QSpinboxItem::setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin || !itemModel)
        return;
    // A value typed but not yet confirmed is the one stored.
    spin->interpretText();
    // value() stays within the range the model set, so no further check runs here.
    itemModel->setData(index, QVariant(spin->value()), Qt::EditRole);
}
