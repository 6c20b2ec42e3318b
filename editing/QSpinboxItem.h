#pragma once

#include "editing/ModelItemDelegate.h"

// Integer cells: a spin box whose range the model sets; its range is the only check.
class QSpinboxItem : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;
};
