#pragma once

#include "editing/ModelItemDelegate.h"

// Name cells: a line edit; the name is trimmed and checked before it is stored.
class EditNameItemDelegate : public ModelItemDelegate
{
    Q_OBJECT

public:
    using ModelItemDelegate::ModelItemDelegate;

    void setMaxLength(int length) { maxLength = length; }
    int getMaxLength() const { return maxLength; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override;

private:
    int maxLength = 0;
};
