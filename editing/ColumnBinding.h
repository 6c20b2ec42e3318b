#pragma once

#include <QVariant>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// One entry of a detail panel's binding table: how a model column's raw value (role 257)
// is shown in its widget and read back from it. A null widget leaves the column unbound.
struct ColumnBinding
{
    using Setter = std::function<void(QWidget *, const QVariant &)>;
    using Getter = std::function<QVariant(QWidget *)>;

    Setter setter;
    Getter getter;
    QWidget *widget = nullptr;

    bool bound() const { return widget != nullptr; }

    // The ordinary setters and getters of the usual editors.
    static ColumnBinding lineEdit(QLineEdit *edit);          // text
    static ColumnBinding comboBox(QComboBox *combo);         // current index
    static ColumnBinding spinBox(QSpinBox *spin);            // value as int
    static ColumnBinding doubleSpinBox(QDoubleSpinBox *spin); // value as double
    static ColumnBinding checkBox(QCheckBox *check);         // checked as bool
    static ColumnBinding custom(QWidget *widget, Setter setter, Getter getter);
};
