/*
 * Builds one value's check box and a read-only value field into the given layout. The field's text
 * takes the value's colour when active or inactive and turns grey when disabled. Clicking the box
 * shows or hides the value's chart segments and the field together.
 */
#include "ui/_ParametrVariableMonitoring.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGraphicsLineItem>
#include <QLineEdit>

_ParametrVariableMonitoring::_ParametrVariableMonitoring(QWidget *parent, QBoxLayout *layout, const QColor &valueColor,
                                                         const QFont &font, const QString &caption)
    : QObject(nullptr), color(valueColor)
{
    checkBox = new QCheckBox(caption, parent);
    checkBox->setChecked(true);
    valueEdit = new QLineEdit(parent);
    valueEdit->setReadOnly(true);
    valueEdit->setMaxLength(3);
    valueEdit->setFont(font);
    QPalette palette = valueEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Text, color);
    palette.setColor(QPalette::Inactive, QPalette::Text, color);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    valueEdit->setPalette(palette);
    layout->addWidget(checkBox);
    layout->addWidget(valueEdit);
    // clicked is emitted on user clicks but not on setChecked, so checking the box from code
    // leaves the segments and the field as they are.
    connect(checkBox, SIGNAL(clicked(bool)), this, SLOT(on_chk_clicked(bool)));
}

_ParametrVariableMonitoring::~_ParametrVariableMonitoring() = default;

void _ParametrVariableMonitoring::on_chk_clicked(bool checked)
{
    // The vector is empty until the chart fills it, and until then only the field toggles.
    for (QGraphicsLineItem *segment : segments)
        segment->setVisible(checked);
    valueEdit->setVisible(checked);
}
