#pragma once

#include "editing/ModelItemDelegate.h"

// Choice cells: a combo filled by the model; stores the choice index.
class QComboBoxItem : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;
};
