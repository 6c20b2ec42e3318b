/*
 * Builds the man-down form on a box layout given by the caller. Each row is a label, an expanding
 * spacer and one or more editors. The fall-signal settings go into their own group box, which is
 * appended after the rows. The panel holds one ManDownRecord through SingleRecordPanel, which is
 * given destroy_model_mandwon as the slot to call, and there the panel drops its model. The
 * sound-level check box decides whether the volume spin box is visible.
 */
#include "parameters/_CurrentManDown.h"
#include "editing/QChoiceComboBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

// Each widget is parented to container or to the group box, so Qt deletes them with it. layout may
// be null: the widgets are still created but are placed in no layout.
_CurrentManDown::_CurrentManDown(QWidget *ownerWindow, QWidget *container, QBoxLayout *layout)
    : SingleRecordPanel<ManDownRecord>(ownerWindow, container, SLOT(destroy_model_mandwon()))
{
    chkManDownAmplifire_Event = new QCheckBox(QStringLiteral("По уровню звука"), container);
    // setChecked does not emit clicked, so this initial state does not run the handler that shows
    // or hides the volume spin box.
    chkManDownAmplifire_Event->setChecked(true);
    spnVolume = new QSpinBox(container);
    addRow(layout, container, QStringLiteral("Громкость оповещения:"), {chkManDownAmplifire_Event, spnVolume});

    cmbAlarmType = new QChoiceComboBox(container);
    addRow(layout, container, QStringLiteral("Тип срабатывания:"), {cmbAlarmType});

    spnRepeatPeriod = new QSpinBox(container);
    addRow(layout, container, QStringLiteral("Частота повтора сигнала:"), {spnRepeatPeriod});

    cmbBlockingTime = new QChoiceComboBox(container);
    QFont blockingFont;
    // Antialiasing is turned off only for the blocking-time choices; the other combo boxes keep
    // the default font.
    blockingFont.setStyleStrategy(QFont::NoAntialias);
    cmbBlockingTime->setFont(blockingFont);
    QHBoxLayout *blockingRow = addRow(layout, container, QStringLiteral("Длительность блокировки:"), {cmbBlockingTime});
    // A value of -1 keeps the layout's default left, right and bottom margins, so only the top
    // margin becomes 0.
    blockingRow->setContentsMargins(-1, 0, -1, -1);

    groupFallSignal = new QGroupBox(QStringLiteral("Настройки сигнала \"Падение на землю\":"), container);
    fallSignalLayout = new QVBoxLayout(groupFallSignal);
    fallSignalLayout->setSpacing(6);
    fallSignalLayout->setContentsMargins(11, 11, 11, 11);
    cmbActivationAngle = new QChoiceComboBox(groupFallSignal);
    addRow(fallSignalLayout, groupFallSignal, QStringLiteral("Угол активации:"), {cmbActivationAngle});
    spnDelayBeforeSignal = new QSpinBox(groupFallSignal);
    addRow(fallSignalLayout, groupFallSignal, QStringLiteral("Длительность до сигнала:"), {spnDelayBeforeSignal});
    spnSignalDuration = new QSpinBox(groupFallSignal);
    addRow(fallSignalLayout, groupFallSignal, QStringLiteral("Длительность сигнала:"), {spnSignalDuration});
    spnDelayBeforeTransmit = new QSpinBox(groupFallSignal);
    addRow(fallSignalLayout, groupFallSignal, QStringLiteral("Длительность до начала выдачи в эфир:"),
           {spnDelayBeforeTransmit});
    // With a null layout the group box and its rows exist but are shown nowhere.
    if (layout)
        layout->addWidget(groupFallSignal);

    connect(chkManDownAmplifire_Event, SIGNAL(clicked(bool)), this, SLOT(on_chkManDownAmplifire_Event_clicked(bool)));
}

// The 40x20 expanding spacer pushes the editors to the right edge, so labels of any length leave
// the editors aligned on the right. The row is returned so the caller can adjust it afterwards, as
// the blocking-time row does with its margins.
QHBoxLayout *_CurrentManDown::addRow(QBoxLayout *layout, QWidget *parent, const QString &text,
                                     std::initializer_list<QWidget *> editors)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new QLabel(text, parent));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QWidget *editor : editors)
        row->addWidget(editor);
    if (layout)
        layout->addLayout(row);
    return row;
}

void _CurrentManDown::destroy_model_mandwon()
{
    forgetModel();
}

void _CurrentManDown::on_chkManDownAmplifire_Event_clicked(bool checked)
{
    // A checked box hides the volume spin box and an unchecked one shows it again.
    spnVolume->setVisible(!checked);
}
