#pragma once

#include <QItemDelegate>

class MyBaseAbstractModel;

// Common part of the cell delegates: the model that configures and checks their editors,
// and the editor filling the cell.
class ModelItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    void setModel(MyBaseAbstractModel *newModel) { model = newModel; }
    MyBaseAbstractModel *itemModel() const { return model; }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    MyBaseAbstractModel *model = nullptr;
};
