#pragma once

#include <QStringList>
#include <QVariant>
#include <functional>

class IPCtrl;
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
    static ColumnBinding ipAddress(IPCtrl *address);         // canonical dotted text
    // A combo whose items follow another table: cleared and filled from `items` each time
    // a value is shown, then set to the value's index.
    static ColumnBinding refilledComboBox(QComboBox *combo, std::function<QStringList()> items);
    static ColumnBinding custom(QWidget *widget, Setter setter, Getter getter);
};
