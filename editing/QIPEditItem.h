#pragma once

#include "editing/ModelItemDelegate.h"

// Address cells: a line edit, or an IPv4 editor where the model says so.
class QIPEditItem : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;
};
