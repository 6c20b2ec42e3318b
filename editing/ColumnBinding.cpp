/*
 * Builds ColumnBinding entries, each pairing a widget with a setter that writes a QVariant into it
 * and a getter that reads it back. The conversion depends on the editor type: text, index, int,
 * double or bool. The typed factories go through bindingFor, which wraps the typed lambdas so the
 * stored functions take any QWidget and check its type when called. custom stores the caller's
 * functions as they are.
 */
#include "editing/ColumnBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Setter and getter of one widget type; a null or foreign widget does nothing.
template <class Widget, class Set, class Get>
ColumnBinding bindingFor(Widget *widget, Set set, Get get)
{
    ColumnBinding b;
    b.widget = widget;
    // The typed function is captured by value, so the binding keeps working after the factory
    // returns; qobject_cast gives null for a null pointer or another widget class, and then the
    // call is skipped.
    b.setter = [set](QWidget *w, const QVariant &value) {
        if (auto *typed = qobject_cast<Widget *>(w))
            set(typed, value);
    };
    b.getter = [get](QWidget *w) -> QVariant {
        if (auto *typed = qobject_cast<Widget *>(w))
            return get(typed);
        // A null or foreign widget reads as an invalid QVariant, which toString turns into an
        // empty string and toInt into 0.
        return QVariant();
    };
    return b;
}

} // namespace

ColumnBinding ColumnBinding::lineEdit(QLineEdit *edit)
{
    return bindingFor(edit, [](QLineEdit *w, const QVariant &v) { w->setText(v.toString()); },
                      [](QLineEdit *w) { return QVariant(w->text()); });
}

ColumnBinding ColumnBinding::comboBox(QComboBox *combo)
{
    // The combo is stored by position, not by item text: value 2 selects the third item.
    return bindingFor(combo, [](QComboBox *w, const QVariant &v) { w->setCurrentIndex(v.toInt()); },
                      [](QComboBox *w) { return QVariant(w->currentIndex()); });
}

ColumnBinding ColumnBinding::spinBox(QSpinBox *spin)
{
    return bindingFor(spin, [](QSpinBox *w, const QVariant &v) { w->setValue(v.toInt()); },
                      [](QSpinBox *w) { return QVariant(w->value()); });
}

ColumnBinding ColumnBinding::doubleSpinBox(QDoubleSpinBox *spin)
{
    return bindingFor(spin, [](QDoubleSpinBox *w, const QVariant &v) { w->setValue(v.toDouble()); },
                      [](QDoubleSpinBox *w) { return QVariant(w->value()); });
}

ColumnBinding ColumnBinding::checkBox(QCheckBox *check)
{
    return bindingFor(check, [](QCheckBox *w, const QVariant &v) { w->setChecked(v.toBool()); },
                      [](QCheckBox *w) { return QVariant(w->isChecked()); });
}

// No type check happens here: the functions get the stored widget pointer as it is, and either may
// be empty, which DetailPanelBase tests before calling.
ColumnBinding ColumnBinding::custom(QWidget *widget, Setter setter, Getter getter)
{
    ColumnBinding b;
    b.widget = widget;
    b.setter = std::move(setter);
    b.getter = std::move(getter);
    return b;
}
