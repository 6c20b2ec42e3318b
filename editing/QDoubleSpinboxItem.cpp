/*
 * Edits a decimal cell in a QDoubleSpinBox the model configures, loading the raw value and writing
 * the spin value back under the edit role.
 */
#include "editing/QDoubleSpinboxItem.h"

#include "editing/MyBaseAbstractModel.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>

QWidget *QDoubleSpinboxItem::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_UNUSED(option);
    auto *spin = new QDoubleSpinBox(parent);
    if (model)
        model->setupDoubleSpinEditor(index, spin);
    return spin;
}

void QDoubleSpinboxItem::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin)
        return;
    const QSignalBlocker blocker(spin);
    spin->setValue(index.data(RawValueRole).toDouble());
}

void QDoubleSpinboxItem::setModelData(QWidget *editor, QAbstractItemModel *itemModel,
                                      const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin || !itemModel)
        return;
    // Text that was typed but not yet taken by the spin box is interpreted first, so value()
    // includes it. This delegate makes no checkEditValue call.
    spin->interpretText();
    itemModel->setData(index, QVariant(spin->value()), Qt::EditRole);
}
