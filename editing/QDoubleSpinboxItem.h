#pragma once

#include "editing/ModelItemDelegate.h"

// Decimal cells: a decimal spin box whose range, step and suffix the model sets.
class QDoubleSpinboxItem : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;
};
