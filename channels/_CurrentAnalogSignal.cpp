/*
 * Edits one selected item of the call-signal tree through a three-page stack: an empty page, a
 * signal page and a tone page. selection_signal asks the model what the index is, copies that
 * signal's record into `working` and shows the matching page. The combos only change `working`,
 * and the "Применить" buttons hand it to the model through applyRecord. data_change, row removal
 * and model destruction reach this object through the follower and keep the form in step with the
 * table.
 */
#include "channels/_CurrentAnalogSignal.h"

#include "channels/_AnalogSignalModel.h"
#include "editing/QChoiceComboBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kStackWidth = 200;
} // namespace

// The stack's page order must follow Page: the empty widget is PageNone (0), then the signal page
// (1), then the tone page (2). selection_signal relies on this when it shows page kind + 1.
_CurrentAnalogSignal::_CurrentAnalogSignal(QWidget *owner, QWidget *parent, QBoxLayout *host)
    : owner(owner)
    , parentWidget(parent)
{
    stack = new QStackedWidget(parent);
    stack->setMaximumWidth(kStackWidth);
    stack->addWidget(new QWidget(stack));

    comboSigType = new QComboBox;
    comboSigDuration = new QComboBox;
    btnSetFrecSignalType = new QPushButton(QStringLiteral("Применить"));
    // The signal page puts its duration combo on grid row 2, which leaves row 1 empty. The tone
    // page puts it on row 1.
    stack->addWidget(buildPage(new QLabel(QStringLiteral("Тип:")), comboSigType,
                               new QLabel(QStringLiteral("Длительность:")), comboSigDuration, 2,
                               btnSetFrecSignalType, 253));

    auto *toneLabel = new QLabel(QStringLiteral("Тон:"));
    toneLabel->setMaximumHeight(30);
    comboToneFrec = new QChoiceComboBox;
    comboToneFrec->setMinimumWidth(100);
    comboToneDuration = new QChoiceComboBox;
    btnSetToneFrecSignalType = new QPushButton(QStringLiteral("Применить"));
    stack->addWidget(buildPage(toneLabel, comboToneFrec, new QLabel(QStringLiteral("Длительность:")),
                               comboToneDuration, 1, btnSetToneFrecSignalType, 166));

    if (host)
        host->addWidget(stack);
    connect(comboSigType, SIGNAL(activated(int)), this, SLOT(on_comboSigType_activated(int)));
    connect(btnSetFrecSignalType, SIGNAL(clicked()), this, SLOT(on_btnSetFrecSignalType_clicked()));
    connect(btnSetToneFrecSignalType, SIGNAL(clicked()), this, SLOT(on_btnSetToneFrecSignalType_clicked()));
    stack->setCurrentIndex(PageNone);
}

// Builds one page: two label/combo pairs in a grid, the apply button below them, and an expanding
// spacer of the given height at the bottom.
QWidget *_CurrentAnalogSignal::buildPage(QLabel *firstLabel, QComboBox *first, QLabel *secondLabel,
                                         QComboBox *second, int secondRow, QPushButton *apply, int spacerHeight)
{
    auto *page = new QWidget(stack);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    int left = 0, top = 0, right = 0, bottom = 0;
    grid->getContentsMargins(&left, &top, &right, &bottom);
    // Only the top margin of the grid is zeroed. The other three margins keep their defaults.
    grid->setContentsMargins(left, 0, right, bottom);
    grid->addWidget(firstLabel, 0, 0);
    grid->addWidget(first, 0, 1);
    grid->addWidget(secondLabel, secondRow, 0);
    grid->addWidget(second, secondRow, 1);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    layout->addItem(new QSpacerItem(20, spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

void _CurrentAnalogSignal::setColumnWidgets()
{
    columnWidgets = {{{nullptr, nullptr}, {comboSigType, comboToneFrec}, {comboSigDuration, comboToneDuration}}};
}

void _CurrentAnalogSignal::bindModel(_AnalogSignalModel *newModel)
{
    follower.follow(newModel);
    model = newModel;
}

// Every edit and apply path checks this first. It fails when no model is bound, when another kind
// of item is shown, when `working` has been dropped by reset_state, or when a persistent index has
// lost its row.
bool _CurrentAnalogSignal::canAct(int wantedKind) const
{
    return model && kind == wantedKind && working && selected.isValid() && signalItem.isValid();
}

// Sets `kind` to 0 for a signal and 1 for a tone. `signalItem` is always the owning signal,
// because the record is stored per signal. `selected` is the signal itself or the tone row, and
// toneRow() reads the tone's row from it.
void _CurrentAnalogSignal::selection_signal(const QModelIndex &index)
{
    if (!model)
        return;
    if (!index.isValid()) {
        reset_state();
        return;
    }
    QModelIndex signal;
    kind = model->locate(index, signal);
    // Any other answer from locate sets kind to -1 and blanks the form.
    if (kind != 0 && kind != 1) {
        kind = -1;
        reset_state();
        return;
    }
    signalItem = signal;
    working = QSharedPointer<AnalogSignalRecord>::create(*model->recordAt(signal), model->defaultItemFlags());
    if (kind == 0) {
        selected = signal;
        showSignal();
    } else {
        selected = index;
        showTone();
    }
    stack->setCurrentIndex(kind + 1);
}

// Row -1 addresses the signal itself rather than one of its tones. Column 0 has no combo, so it
// returns at once.
void _CurrentAnalogSignal::showSignalColumn(int column)
{
    QComboBox *combo = columnWidgets[size_t(column)].first;
    if (!combo || !working)
        return;
    const int f = working->itemFlags(-1, column);
    combo->setEnabled(f & Qt::ItemIsEnabled);
    combo->setEditable(f & Qt::ItemIsEditable);
    combo->setCurrentText(working->columnData(-1, column, Qt::DisplayRole, signalItem.row()).toString());
}

void _CurrentAnalogSignal::showSignal()
{
    showSignalColumn(1);
    showSignalColumn(2);
}

void _CurrentAnalogSignal::showTone()
{
    const int t = toneRow();
    for (int column = 1; column <= 2; ++column) {
        QComboBox *combo = columnWidgets[size_t(column)].second;
        if (!combo)
            continue;
        combo->setEnabled(working->itemFlags(t, column) & Qt::ItemIsEnabled);
        // Tone combos are set by index from the raw value. Signal combos are set by their display
        // text.
        combo->setCurrentIndex(working->columnData(t, column, RawValueRole, t).toInt());
    }
}

// Runs only when the changed range covers the shown item. It then replaces `working` with a fresh
// copy, so any edits made in the form and not yet applied are lost.
void _CurrentAnalogSignal::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QVector<int> &roles)
{
    Q_UNUSED(roles);
    if (kind < 0 || !canAct(kind) || !model->rangeCovers(selected, topLeft, bottomRight))
        return;
    // The form shows what the table now holds.
    *working = AnalogSignalRecord(*model->recordAt(signalItem), model->defaultItemFlags());
    if (kind == 0)
        showSignal();
    else
        showTone();
}

void _CurrentAnalogSignal::data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    data_change(topLeft, bottomRight, QVector<int>());
}

void _CurrentAnalogSignal::destroy_model_analog_signal()
{
    follower.forget();
    model = nullptr;
}

// Choosing the value already stored does nothing. Any other type is written into `working`, and
// column 2 is shown again with the flags and text that follow from the new type.
void _CurrentAnalogSignal::on_comboSigType_activated(int index)
{
    if (!canAct(0))
        return;
    if (index == working->columnData(-1, 1, RawValueRole, signalItem.row()).toInt())
        return;
    working->setColumn(-1, 1, index, Qt::EditRole);
    showSignalColumn(2);
}

// The row is read before applyRecord and is then reported through change_typed_signal with an
// invalid parent.
void _CurrentAnalogSignal::on_btnSetFrecSignalType_clicked()
{
    if (!canAct(0))
        return;
    for (int column = 1; column <= 2; ++column)
        if (QComboBox *combo = columnWidgets[size_t(column)].first)
            working->setColumn(-1, column, combo->currentIndex(), Qt::EditRole);
    const int row = signalItem.row();
    model->applyRecord(selected, working);
    emit change_typed_signal(QModelIndex(), row, row);
}

// No change_typed_signal is emitted here, unlike the signal page.
void _CurrentAnalogSignal::on_btnSetToneFrecSignalType_clicked()
{
    if (!canAct(1))
        return;
    // The tone edited in the form goes into the signal as the table holds it now.
    *working = AnalogSignalRecord(*model->recordAt(signalItem), model->defaultItemFlags());
    const int t = toneRow();
    for (int column = 1; column <= 2; ++column)
        if (QComboBox *combo = columnWidgets[size_t(column)].second)
            working->setColumn(t, column, combo->currentIndex(), Qt::EditRole);
    model->applyRecord(selected, working);
}

// `kind` is left unchanged. canAct still fails afterwards because `working` is null.
void _CurrentAnalogSignal::reset_state()
{
    working.reset();
    stack->setCurrentIndex(PageNone);
}

// Persistent indexes turn invalid when their rows are removed. The form is blanked only in that
// case.
void _CurrentAnalogSignal::model_rows_removed(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(parent);
    Q_UNUSED(start);
    Q_UNUSED(end);
    if (working && (!selected.isValid() || !signalItem.isValid())) {
        kind = -1;
        reset_state();
    }
}
