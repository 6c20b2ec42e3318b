/*
 * Runs the detail panel for one-touch actions: three combos bound to the type, contact and message
 * columns. bindCombos installs setters that select the stored index, falling back to item 0. The
 * contact and message setters first refill their combo from the model's lists. Every getter
 * returns the current index, clamped to at least 0. When the user picks a type, the working record
 * is updated and all combos are redrawn. A type change that comes from the table does the same
 * through columnRefreshed. enableByType then enables each combo according to the working type.
 */
#include "contacts/_CurrentFastClickAction.h"

#include "contacts/_FastClickActionModel.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// A stored index the current list does not reach shows (and applies) as none.
void showIndex(QComboBox *combo, int index)
{
    // With a three-item list, a stored 5 or -1 shows item 0, and a stored 2 shows item 2.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

QVariant chosenIndex(QWidget *widget)
{
    auto *combo = qobject_cast<QComboBox *>(widget);
    // An empty combo, or one with no item selected, reports -1, which is returned as 0. A widget
    // that is not a combo also yields 0.
    return combo ? qMax(combo->currentIndex(), 0) : 0;
}
} // namespace

_CurrentFastClickAction::_CurrentFastClickAction(QWidget *owner, QGroupBox *box)
    : ListPanel<FastClickActionRecord>(owner, box, QStringLiteral("Действие № "), -1)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    lblType = new QLabel(QStringLiteral("Тип:"), box);
    comboFastClickActionType = new QChoiceComboBox(box);
    lblContact = new QLabel(QStringLiteral("Вызываемый абонент:"), box);
    comboContact = new QChoiceComboBox(box);
    lblMessage = new QLabel(QStringLiteral("Текстовое сообщение:"), box);
    comboMessage = new QChoiceComboBox(box);
    // The order of this list is the order of the widgets on the form.
    for (QWidget *w : std::initializer_list<QWidget *>{lblType, comboFastClickActionType, lblContact, comboContact,
                                                       lblMessage, comboMessage})
        layout->addWidget(w);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(-1, 0, -1, -1); // the style's margins but at the top
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnSetFastClick = new QPushButton(QStringLiteral("Применить"), box);
    buttons->addWidget(btnSetFastClick);
    layout->addLayout(buttons);
    // The combos and the apply button start disabled. Later, enableByType decides per column
    // whether each combo is enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{comboFastClickActionType, comboContact, comboMessage,
                                                       btnSetFastClick})
        w->setEnabled(false);

    connect(comboFastClickActionType, SIGNAL(activated(int)), this, SLOT(on_comboFastClickActionType_activated(int)));
    setApplyButton(btnSetFastClick, SLOT(on_btnSetFastClick_clicked()));
}

QComboBox *_CurrentFastClickAction::combo(int column) const
{
    switch (column) {
    case FastClickActionRecord::ColumnType: return comboFastClickActionType;
    case FastClickActionRecord::ColumnContact: return comboContact;
    case FastClickActionRecord::ColumnMessage: return comboMessage;
    default: return nullptr;
    }
}

QStringList _CurrentFastClickAction::itemsOf(int column) const
{
    // This assumes the panel's list model is a _FastClickActionModel. Without a model the lists
    // are empty.
    auto *m = static_cast<_FastClickActionModel *>(listModel());
    if (!m)
        return {};
    // Every column except the contact column gets the message list. bindCombos calls this only for
    // the contact and message columns.
    return column == FastClickActionRecord::ColumnContact ? m->callTargetList() : m->messageList();
}

void _CurrentFastClickAction::bindCombos()
{
    // The type list is fixed; the call targets and messages follow their tables.
    const auto fixed = [](QWidget *w, const QVariant &v) {
        if (auto *c = qobject_cast<QComboBox *>(w))
            showIndex(c, v.toInt());
    };
    // Each call makes a setter for one column. The combo is cleared and filled again on every
    // display, so changes to the target and message tables show the next time a row is shown. The
    // index is set only after the refill, because clear empties the combo.
    const auto refilled = [this](int column) {
        return [this, column](QWidget *w, const QVariant &v) {
            auto *c = qobject_cast<QComboBox *>(w);
            if (!c)
                return;
            c->clear();
            c->addItems(itemsOf(column));
            showIndex(c, v.toInt());
        };
    };
    // showWorkingRecord treats position c in bindings as column c. This order must therefore
    // follow the numbers of ColumnType, ColumnContact and ColumnMessage.
    setBindings({ColumnBinding::custom(comboFastClickActionType, fixed, chosenIndex),
                 ColumnBinding::custom(comboContact, refilled(FastClickActionRecord::ColumnContact), chosenIndex),
                 ColumnBinding::custom(comboMessage, refilled(FastClickActionRecord::ColumnMessage), chosenIndex)});
}

void _CurrentFastClickAction::enableByType()
{
    // With no working record the type is taken as 0, and every combo is disabled by the working
    // test below.
    const quint8 type = working ? working->type : 0;
    // Every column below ColumnCount is expected to have a combo in combo().
    for (int c = 0; c < FastClickActionRecord::ColumnCount; ++c)
        combo(c)->setEnabled(working && _FastClickActionModel::columnEnabled(type, c));
}

void _CurrentFastClickAction::showWorkingRecord()
{
    // The values come from workingValue, so a type picked but not yet applied is shown together
    // with the fields that depend on it.
    for (int c = 0; c < int(bindings.size()); ++c) {
        const ColumnBinding &b = bindings[size_t(c)];
        if (b.bound() && b.setter)
            b.setter(b.widget, workingValue(c));
    }
    enableByType();
}

void _CurrentFastClickAction::rowShown()
{
    enableByType();
}

void _CurrentFastClickAction::columnRefreshed(int column)
{
    if (column == FastClickActionRecord::ColumnType)
        showWorkingRecord();
}

void _CurrentFastClickAction::destroy_model_fast_click_action()
{
    destroy_model();
}

void _CurrentFastClickAction::on_comboFastClickActionType_activated(int index)
{
    if (!model || currentRow < 0 || !working || quint8(index) == working->type)
        return;
    // For a type without a message, the message becomes kNoMessage before the type is stored. The
    // message combo then shows that value on the redraw.
    if (!FastClickActionRecord::usesMessage(quint8(index)))
        working->message = FastClickActionRecord::kNoMessage;
    // The type is written through setColumn with Qt::EditRole, the role that row edits use.
    working->setColumn(FastClickActionRecord::ColumnType, index, Qt::EditRole);
    // The lists may have changed since the row was shown: every combo is filled afresh.
    showWorkingRecord();
}

void _CurrentFastClickAction::on_btnSetFastClick_clicked()
{
    applyEdits();
}
