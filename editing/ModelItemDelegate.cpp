/*
 * Each editor takes exactly the cell's rectangle as its geometry, whatever index it edits.
 */
#include "editing/ModelItemDelegate.h"

void ModelItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}
