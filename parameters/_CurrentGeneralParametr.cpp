/*
 * Builds the general-parameters panel in four pieces, each into a container the caller supplies,
 * and keeps pointers to the editors so the accessors can hand them out. The button combo boxes of
 * both modes go into one array, indexed by column minus R::ColFirstButton. bindModel follows a
 * single model's announcement of a pending column change. That slot saves the chosen button index
 * before the model renumbers the lists. The AGC slot re-evaluates the gain editors from the
 * working copy's flags, and the GPS and accelerometer boxes enable only their own spin boxes.
 */
#include "parameters/_CurrentGeneralParametr.h"

#include "editing/QChoiceComboBox.h"
#include "parameters/ButtonChoiceCombo.h"
#include "parameters/_GeneralParametrModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using R = GeneralParametrRecord;

// The base gets no container: every section is built later by its own build call, so each editor
// stays null until then.
_CurrentGeneralParametr::_CurrentGeneralParametr(QWidget *ownerWindow)
    : SingleRecordPanel<GeneralParametrRecord>(ownerWindow, nullptr, SLOT(destroy_model_general_parametr()))
{
}

_GeneralParametrModel *_CurrentGeneralParametr::generalModel() const
{
    // The cast relies on the bound model having been set through bindModel, which only accepts a
    // _GeneralParametrModel.
    return static_cast<_GeneralParametrModel *>(boundModel());
}

void _CurrentGeneralParametr::bindModel(_GeneralParametrModel *newModel)
{
    // The old model is disconnected first so that a replaced model no longer drives this panel;
    // announcer is a QPointer, so a model that has already been destroyed leaves it null and the
    // disconnect is skipped.
    if (announcer)
        disconnect(announcer, SIGNAL(pre_changed_column_in_function_buttons(int)), this,
                   SLOT(pre_changed_column_in_function_buttons(int)));
    bindBaseModel(newModel);
    announcer = newModel;
    // A null model unbinds the panel: announcer becomes null and nothing is connected.
    if (newModel)
        connect(newModel, SIGNAL(pre_changed_column_in_function_buttons(int)), this,
                SLOT(pre_changed_column_in_function_buttons(int)));
}

QComboBox *_CurrentGeneralParametr::buttonCombo(int column) const
{
    // The range check keeps the array index in bounds: R::ColFirstButton maps to slot 0, and every
    // later button column maps to its distance from it.
    return R::isButtonColumn(column) ? buttonCombos[size_t(column - R::ColFirstButton)] : nullptr;
}

// ---- sections ------------------------------------------------------------------

void _CurrentGeneralParametr::buildParametersSection(QWidget *container, const QFont &sectionFont,
                                                     QWidget *underMicrophone, QWidget *clockRow)
{
    parametersContainer = container;
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    // A margin of -1 keeps the style's default, so only the top margin is forced to zero.
    grid->setContentsMargins(-1, 0, -1, -1);
    auto *dmrIdLabel = new QLabel(QStringLiteral("DMR идентификатор:"), container);
    dmrIdLabel->setFont(sectionFont);
    spnDMR_ID = new QSpinBox(container);
    spnDMR_ID->setFont(sectionFont);
    grid->addWidget(dmrIdLabel, 0, 0);
    grid->addWidget(spnDMR_ID, 0, 1);
    // The expanding spacer in column 2 keeps the label and spin box pressed to the left however
    // wide the page is.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    spnPSh = new QSpinBox(container);
    grid->addWidget(new QLabel(QStringLiteral("Порог ПШ:"), container), 1, 0);
    grid->addWidget(spnPSh, 1, 1);
    comboRecorder = new QChoiceComboBox(container);
    grid->addWidget(new QLabel(QStringLiteral("Состояние регистратора:"), container), 3, 0);
    grid->addWidget(comboRecorder, 3, 1);
    auto *longPressLabel = new QLabel(QStringLiteral("Время определения длинного нажатия:"), container);
    longPressLabel->setFont(sectionFont);
    spnLongPress = new QDoubleSpinBox(container);
    spnLongPress->setFont(sectionFont);
    // Shown like the station's "1.0 сек.", with a point in every locale.
    spnLongPress->setLocale(QLocale::c());
    grid->addWidget(longPressLabel, 4, 0);
    grid->addWidget(spnLongPress, 4, 1);
    layout->addLayout(grid);

    auto *microphoneRow = new QHBoxLayout;
    microphoneRow->setSpacing(6);
    microphoneRow->setContentsMargins(0, 0, -1, -1);
    auto *microphoneColumn = new QVBoxLayout;
    microphoneColumn->setSpacing(0);
    microphoneColumn->setContentsMargins(0, 0, 0, 0);
    auto *microphone = new QGroupBox(QStringLiteral("Микрофон:"), container);
    microphone->setFont(sectionFont);
    auto *microphoneGrid = new QGridLayout(microphone);
    microphoneGrid->setSpacing(6);
    microphoneGrid->setContentsMargins(11, 11, 11, 11);
    comboARUCofidec = new QChoiceComboBox(microphone);
    spnMicGain = new QSpinBox(microphone);
    spnHeadsetMicGain = new QSpinBox(microphone);
    comboAttenuator = new QChoiceComboBox(microphone);
    // Each pair is a label text and its editor; the loop below places them as rows 0..3 of the
    // microphone grid.
    const std::pair<const char *, QWidget *> microphoneRows[] = {
        {"АРУ:", comboARUCofidec},
        {"Усиление микрофона:", spnMicGain},
        {"Усиление микрофона манипулятора:", spnHeadsetMicGain},
        {"Аттенюатор DMR:", comboAttenuator},
    };
    for (int row = 0; row < 4; ++row) {
        microphoneGrid->addWidget(new QLabel(QString::fromUtf8(microphoneRows[row].first), microphone), row, 0);
        microphoneGrid->addWidget(microphoneRows[row].second, row, 1);
    }
    microphoneColumn->addWidget(microphone);
    // Both extra widgets are optional; a null one simply leaves its place empty.
    if (underMicrophone)
        microphoneColumn->addWidget(underMicrophone);
    microphoneRow->addLayout(microphoneColumn);
    layout->addLayout(microphoneRow);

    auto *clockLayout = new QHBoxLayout;
    clockLayout->setSpacing(6);
    clockLayout->setContentsMargins(0, 0, -1, -1);
    if (clockRow)
        clockLayout->addWidget(clockRow);
    clockLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(clockLayout);
    // The bottom spacer takes the spare height, so the sections stay at the top of the container.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Only these three editors are wired here; the squelch and DMR id slots re-emit their values,
    // and the AGC slot updates the enabling of the gains.
    connect(spnPSh, SIGNAL(valueChanged(int)), this, SLOT(on_spnPSh_valueChanged(int)));
    connect(spnDMR_ID, SIGNAL(valueChanged(int)), this, SLOT(on_spnDMR_ID_valueChanged(int)));
    connect(comboARUCofidec, SIGNAL(activated(int)), this, SLOT(on_comboARUCofidec_activated(int)));
}

void _CurrentGeneralParametr::buildButtonsSection(QWidget *container, const QFont &groupFont,
                                                  const QFont &widgetFont)
{
    tabButtons = new QTabWidget(container);
    // The height is capped at 220 pixels; the font below is fixed at 10 points and does not use
    // the fonts passed in.
    tabButtons->setMaximumSize(QWIDGETSIZE_MAX, 220);
    QFont tabFont;
    tabFont.setPointSize(10);
    tabFont.setWeight(50);
    tabButtons->setFont(tabFont);
    // The analog tab fills slots 0..13 of buttonCombos. The digital tab fills slots from
    // kFirstDigitalColumn minus R::ColFirstButton onward, so the two ranges stay apart only while
    // kFirstDigitalColumn is at least 14 columns past R::ColFirstButton.
    tabButtons->addTab(buildButtonsTab(R::ColFirstButton, groupFont, widgetFont),
                       QStringLiteral("Настройка функций кнопок в аналоговом режиме"));
    tabButtons->addTab(buildButtonsTab(GeneralButtonChoices::kFirstDigitalColumn, groupFont, widgetFont),
                       QStringLiteral("Настройка функций кнопок в цифровом режиме"));
    tabButtons->setCurrentIndex(0);
}

QWidget *_CurrentGeneralParametr::buildButtonsTab(int firstColumn, const QFont &groupFont, const QFont &widgetFont)
{
    // The page is created without a parent; addTab reparents it to the tab widget, which then owns
    // it.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *groups = new QHBoxLayout;
    groups->setSpacing(6);
    groups->setSizeConstraint(QLayout::SetDefaultConstraint);

    // Offsets of a mode's columns: radio short 0..2, long 3..5; headset short 6..9, long 10..13.
    const auto addGroup = [&](const QString &title, const QStringList &rows, int shortOffset, int longOffset,
                              bool spacer) {
        auto *group = new QGroupBox(title, page);
        group->setMinimumSize(400, 150);
        group->setFont(groupFont);
        auto *grid = new QGridLayout(group);
        grid->setSpacing(6);
        grid->setContentsMargins(11, 11, 11, 11);
        // The group grows with its combo boxes (its content never needs less than 400 x 150)
        // and the page scrolls.
        grid->setSizeConstraint(QLayout::SetMinimumSize);
        // Column 0 holds the row labels, so the two press headings take grid columns 1 and 2.
        int column = 1;
        for (const QString &heading : {QStringLiteral("Короткое нажатие"), QStringLiteral("Длинное нажатие")}) {
            auto *label = new QLabel(heading, group);
            label->setMaximumSize(QWIDGETSIZE_MAX, 20);
            label->setFont(widgetFont);
            grid->addWidget(label, 0, column++);
        }
        for (int i = 0; i < rows.size(); ++i) {
            auto *label = new QLabel(rows[i], group);
            label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            label->setFont(widgetFont);
            grid->addWidget(label, i + 1, 0);
            for (int press = 0; press < 2; ++press) {
                // Contact names make long entries: the box shows its whole choice.
                auto *combo = new ButtonChoiceCombo(group);
                combo->setFont(widgetFont);
                grid->addWidget(combo, i + 1, press + 1);
                // For example, the radio group's "Кнопка 2" (i = 2) with a long press gives
                // firstColumn + 3 + 2 = firstColumn + 5, and the headset's "Кнопка 4" (i = 3) with
                // a long press gives firstColumn + 10 + 3 = firstColumn + 13, the last of the
                // tab's 14 columns.
                const int c = firstColumn + (press == 0 ? shortOffset : longOffset) + i;
                buttonCombos[size_t(c - R::ColFirstButton)] = combo;
            }
        }
        // Only the radio group gets the spacer, in row 4, under its three rows, so its rows stay
        // at the top beside the four-row headset group.
        if (spacer)
            grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), int(rows.size()) + 1, 0);
        groups->addWidget(group);
    };
    addGroup(QStringLiteral("Настройка функций кнопок радиостанции:"),
             {QStringLiteral("Красная:"), QStringLiteral("Кнопка 1:"), QStringLiteral("Кнопка 2:")}, 0, 3, true);
    addGroup(QStringLiteral("Настройка функций кнопок гарнитуры:"),
             {QStringLiteral("Кнопка 1:"), QStringLiteral("Кнопка 2:"), QStringLiteral("Кнопка 3:"),
              QStringLiteral("Кнопка 4:")},
             6, 10, false);
    layout->addLayout(groups);
    return page;
}

// Shared by the GPS and accelerometer pages. check and spin are references, so the caller's
// members receive the new widgets. Only the check box is connected here.
void _CurrentGeneralParametr::buildPollSection(QWidget *container, const QFont &sectionFont, const QString &checkText,
                                               QCheckBox *&check, QSpinBox *&spin, const char *clickedSlot)
{
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    check = new QCheckBox(checkText, container);
    layout->addWidget(check);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *label = new QLabel(QStringLiteral("Время опроса:"), container);
    label->setFont(sectionFont);
    spin = new QSpinBox(container);
    spin->setFont(sectionFont);
    row->addWidget(label);
    row->addWidget(spin);
    layout->addLayout(row);
    // clickedSlot is a SLOT() string, so a mistyped name fails only at run time, with a Qt
    // warning.
    connect(check, SIGNAL(clicked(bool)), this, clickedSlot);
}

void _CurrentGeneralParametr::buildGpsSection(QWidget *container, const QFont &sectionFont)
{
    gpsContainer = container;
    buildPollSection(container, sectionFont, QStringLiteral("Состояние GPS"), chkGPS, spnGPS,
                     SLOT(on_chkGPS_clicked(bool)));
}

void _CurrentGeneralParametr::buildAccelerometerSection(QWidget *container, const QFont &sectionFont)
{
    accelerometerContainer = container;
    buildPollSection(container, sectionFont, QStringLiteral("Вкл./Откл. акселерометр"), chkAcs, spnAcs,
                     SLOT(on_chkAcs_clicked(bool)));
}

// ---- slots ---------------------------------------------------------------------

void _CurrentGeneralParametr::destroy_model_general_parametr()
{
    // Called when the bound model is destroyed, so the panel stops referring to it.
    forgetModel();
}

void _CurrentGeneralParametr::pre_changed_column_in_function_buttons(int column)
{
    _GeneralParametrModel *m = generalModel();
    const PanelBinding *b = binding(column);
    // Nothing is saved when no model is bound, no row is shown, there is no working copy, or the
    // column has no binding whose list can be refilled.
    if (!m || selectedRow < 0 || !working || !b || !b->refillList)
        return;
    // qobject_cast yields null when the bound widget is not a combo box.
    auto *combo = qobject_cast<QComboBox *>(b->widget);
    if (!combo)
        return;
    // Coded against the list the combo box still shows, before the model renumbers the row.
    working->setColumnData(column, combo->currentIndex(), Qt::EditRole);
    // Only this one column of the shown row is written to the model.
    m->setRecordColumn(selectedRow, working, column);
}

void _CurrentGeneralParametr::on_spnPSh_valueChanged(int value)
{
    // Forwarded unchanged to whoever listens; the model is not touched here.
    emit spnPSh_valueChanged(value);
}

void _CurrentGeneralParametr::on_spnDMR_ID_valueChanged(int value)
{
    emit spnDMR_ID_valueChanged(value);
}

void _CurrentGeneralParametr::on_comboARUCofidec_activated(int index)
{
    if (!generalModel() || selectedRow < 0 || !working)
        return;
    // The working copy takes the new AGC index first, because the gain columns' flags below are
    // read from that copy.
    working->setColumnData(R::ColAgc, index, Qt::EditRole);
    // These three columns depend on the AGC choice; a column without a binding is skipped.
    for (int column : {int(R::ColMicGain), int(R::ColHeadsetMicGain), int(R::ColDmrAttenuator)})
        if (const PanelBinding *b = binding(column))
            b->setWidgetEnabled(working->columnFlags(column) & Qt::ItemIsEnabled);
}

void _CurrentGeneralParametr::on_chkGPS_clicked(bool checked)
{
    // The pointer may still be null while its section is unbuilt; the click changes only the spin
    // box's enabling, not the record.
    if (spnGPS)
        spnGPS->setEnabled(checked);
}

void _CurrentGeneralParametr::on_chkAcs_clicked(bool checked)
{
    if (spnAcs)
        spnAcs->setEnabled(checked);
}
