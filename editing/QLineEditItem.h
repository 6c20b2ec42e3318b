#pragma once

#include "editing/ModelItemDelegate.h"

// Free-text and code cells: a line edit with the model's length, mask and validator.
class QLineEditItem : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;
};
