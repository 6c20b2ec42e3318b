/*
 * Shows and edits one row of the digital channel table as a form. The constructor lays out the
 * widgets. attachModel binds each one to a column through setBindings, in column order, and fills
 * the choice lists from the model's default record. Edits go into `working`, a copy of the shown
 * row's record. A change of mode or frequency shows the rule-dependent columns again and re-reads
 * every enabled state. "Применить" reaches applyEdits in ListPanel, and commitWorkingRecord hands
 * `working` to the model for the current row.
 */
#include "channels/_CurrentDigitalChannel.h"

#include "channels/FrequencyGrid.h"
#include "channels/_DigitalChannelModel.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Which widgets a mode or frequency change can alter.
constexpr bool kFollowsRules[DigitalChannelColumnCount] = {false, true, true, true, true, true, false,
                                                            false, true, true, true, true, true, true};

// A top margin of 0 keeps the paired rows close together. A value of -1 on the other sides keeps
// the default margin.
QHBoxLayout *row()
{
    auto *r = new QHBoxLayout();
    r->setSpacing(6);
    r->setContentsMargins(-1, 0, -1, -1);
    return r;
}

} // namespace

// DchName tells the base class which column holds the title shown after "Цифровой канал № ".
_CurrentDigitalChannel::_CurrentDigitalChannel(QWidget *owner, QGroupBox *box)
    : ListPanel<DigitalChannelRecord>(owner, box, QStringLiteral("Цифровой канал № "), DchName)
{
    layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto label = [&](const QString &text) { layout->addWidget(new QLabel(text, box)); };
    auto combo = [&] { return new QChoiceComboBox(box); };

    label(QStringLiteral("Название канала:"));
    edtName = new QLineEdit(box);
    edtName->setMinimumWidth(300);
    layout->addWidget(edtName);
    label(QStringLiteral("Режим:"));
    layout->addWidget(comboDChRegim = combo());
    label(QStringLiteral("№ слота:"));
    layout->addWidget(comboDChSlot = combo());
    label(QStringLiteral("Цветовой код:"));
    layout->addWidget(spnDChColour = new QSpinBox(box));

    QHBoxLayout *frequencyLabels = row();
    frequencyLabels->addWidget(new QLabel(QStringLiteral("Частота приема:"), box));
    frequencyLabels->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frequencyLabels->addWidget(new QLabel(QStringLiteral("Частота передачи:"), box));
    layout->addLayout(frequencyLabels);
    QHBoxLayout *frequencies = row();
    frequencies->addWidget(comboDChChannelReceiv = new QChoiceComboBox(box));
    btnCopyFrec = new QPushButton(QStringLiteral("Копировать"), box);
    btnCopyFrec->setMaximumWidth(95);
    frequencies->addWidget(btnCopyFrec);
    frequencies->addWidget(comboDChChannelTransmit = new QChoiceComboBox(box));
    layout->addLayout(frequencies);

    label(QStringLiteral("Уровень мощности:"));
    layout->addWidget(comboDChPower = combo());
    label(QStringLiteral("Уровень RSSI:"));
    layout->addWidget(spnDChRSSI = new QSpinBox(box));
    label(QStringLiteral("GPS:"));
    layout->addWidget(comboDChGPS = combo());
    label(QStringLiteral("Акселерометр:"));
    layout->addWidget(comboDChAcs = combo());
    label(QStringLiteral("Вызываемый абонент:"));
    layout->addWidget(comboDChCallAbonnent = combo());
    label(QStringLiteral("№ группы опрашиваемых адресов:"));
    layout->addWidget(comboDChReceivGroup = combo());
    label(QStringLiteral("Посылка информации об абоненте:"));

    QHBoxLayout *sending = row();
    sending->addWidget(comboDChSendInfo = combo(), 2);
    sending->addStretch(1);
    auto *period = new QHBoxLayout();
    period->addWidget(new QLabel(QStringLiteral("Период:"), box));
    period->addWidget(spnDChTimeSendInfo = new QSpinBox(box));
    sending->addLayout(period, 3);
    layout->addLayout(sending);

    QHBoxLayout *applyRow = row();
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    applyRow->addWidget(line);
    applyRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *apply = new QPushButton(QStringLiteral("Применить"), box);
    applyRow->addWidget(apply);
    layout->addLayout(applyRow);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Both buttons start disabled. rowShown enables the copy button once a row is shown.
    btnCopyFrec->setEnabled(false);
    apply->setEnabled(false);
    connect(comboDChRegim, SIGNAL(activated(int)), this, SLOT(on_comboDChRegim_activated(int)));
    connect(comboDChChannelReceiv, SIGNAL(activated(int)), this, SLOT(on_comboDChChannelReceiv_activated(int)));
    connect(comboDChChannelTransmit, SIGNAL(activated(int)), this, SLOT(on_comboDChChannelTransmit_activated(int)));
    connect(comboDChSendInfo, SIGNAL(activated(int)), this, SLOT(on_comboDChSendInfo_activated(int)));
    connect(btnCopyFrec, SIGNAL(clicked()), this, SLOT(on_btnCopyFrec_clicked()));
    setApplyButton(apply, SLOT(on_btnSetValuesDCH_clicked()));
}

_DigitalChannelModel *_CurrentDigitalChannel::channelModel() const
{
    return static_cast<_DigitalChannelModel *>(listModel());
}

// When no row is shown, the model's default record is used, so the refilled lists still get
// choices. It returns null only when no model is bound.
const DigitalChannelRecord *_CurrentDigitalChannel::shownRecord() const
{
    if (working)
        return working.data();
    return channelModel() ? channelModel()->defaultRecord().data() : nullptr;
}

QWidget *_CurrentDigitalChannel::widgetOf(int column) const
{
    const ColumnBinding *b = binding(column);
    return b ? b->widget : nullptr;
}

void _CurrentDigitalChannel::attachModel(_DigitalChannelModel *newModel)
{
    bindModel(newModel, SLOT(destroy_model_digit_channel()));
    // UniqueConnection keeps a second attach of the same model from delivering each column change
    // twice.
    connect(newModel, SIGNAL(changed_column_in_channel(int)), this, SLOT(change_column_in_channel(int)),
            Qt::UniqueConnection);
    // The lists that depend on the record or on other tables are filled again each time.
    auto refilled = [this](QComboBox *c, int column) {
        // The list is chosen per column: the called parties and the send-info choices come from
        // the record, and any other column gets the model's receivGroupList. With no record the
        // list is empty.
        return ColumnBinding::refilledComboBox(c, [this, column] {
            const DigitalChannelRecord *r = shownRecord();
            return !r ? QStringList() : column == DchCallAbonnent ? r->calledPartyList()
                : column == DchSendInfo                          ? r->sendInfoChoices()
                                                                 : channelModel()->receivGroupList;
        });
    };
    // The order of the bindings must match the column numbering, because binding(column) and
    // widgetOf look them up by column.
    setBindings({ColumnBinding::lineEdit(edtName), ColumnBinding::comboBox(comboDChRegim),
                 ColumnBinding::comboBox(comboDChSlot), ColumnBinding::spinBox(spnDChColour),
                 ColumnBinding::comboBox(comboDChChannelReceiv), ColumnBinding::comboBox(comboDChChannelTransmit),
                 ColumnBinding::comboBox(comboDChPower), ColumnBinding::spinBox(spnDChRSSI),
                 ColumnBinding::comboBox(comboDChGPS), ColumnBinding::comboBox(comboDChAcs),
                 refilled(comboDChCallAbonnent, DchCallAbonnent), refilled(comboDChReceivGroup, DchReceivGroup),
                 refilled(comboDChSendInfo, DchSendInfo), ColumnBinding::spinBox(spnDChTimeSendInfo)});
    edtName->setMaxLength(ListModelBase::kNameLength);
    const DigitalChannelRecord &defaults = *newModel->defaultRecord();
    // The static_cast calls rely on these columns being bound to combo boxes above, and the next
    // loop's columns to spin boxes.
    for (int column : {int(DchRegim), int(DchSlot), int(DchReceiv), int(DchTransmit), int(DchPower), int(DchGps),
                       int(DchAcs), int(DchCallAbonnent), int(DchReceivGroup), int(DchSendInfo)})
        defaults.setupCombo(column, static_cast<QComboBox *>(widgetOf(column)));
    for (int column : {int(DchColour), int(DchRssi), int(DchTimeSendInfo)})
        defaults.setupSpin(column, static_cast<QSpinBox *>(widgetOf(column)));
    reset_state();
}

// Columns without a bound widget or a setter are skipped.
void _CurrentDigitalChannel::showColumn(int column)
{
    const ColumnBinding *b = binding(column);
    if (b && b->bound() && b->setter)
        b->setter(b->widget, workingValue(column));
}

// Does nothing when no row is being edited, so widgets keep the state that formReset left.
void _CurrentDigitalChannel::enableColumn(int column)
{
    const ColumnBinding *b = binding(column);
    if (b && b->bound() && working)
        b->widget->setEnabled(working->itemFlags(column) & Qt::ItemIsEnabled);
}

// Only columns marked in kFollowsRules get their value shown again, while every column gets its
// enabled state re-read. The name and the entries left false keep what the user typed.
void _CurrentDigitalChannel::fullRefresh()
{
    for (int c = 0; c < DigitalChannelColumnCount; ++c) {
        if (kFollowsRules[c])
            showColumn(c);
        enableColumn(c);
    }
}

void _CurrentDigitalChannel::rowShown()
{
    for (int c = 0; c < DigitalChannelColumnCount; ++c)
        enableColumn(c);
    // Set by the selection only, not by a later mode change in the form.
    btnCopyFrec->setEnabled(comboDChChannelTransmit->isEnabled());
}

// Also runs when no model is bound yet. In that case only the copy button is disabled.
void _CurrentDigitalChannel::formReset()
{
    btnCopyFrec->setEnabled(false);
    // A load may have brought the other band.
    if (_DigitalChannelModel *m = channelModel()) {
        for (QComboBox *c : {comboDChChannelReceiv, comboDChChannelTransmit})
            QChoiceComboBox::showChoices(c, FrequencyGrid::choices(m->stationBand()));
    }
}

// The call list and the send-info choice depend on these four columns, so they are shown again
// when any of them is refreshed.
void _CurrentDigitalChannel::columnRefreshed(int column)
{
    // What the mode, the frequencies and the send-info choice decide is shown again.
    if (column == DchRegim || column == DchReceiv || column == DchTransmit || column == DchSendInfo) {
        showColumn(DchCallAbonnent);
        showColumn(DchSendInfo);
        for (int c = 0; c < DigitalChannelColumnCount; ++c)
            enableColumn(c);
    }
}

void _CurrentDigitalChannel::commitWorkingRecord()
{
    channelModel()->applyRecord(currentRow, working);
}

// Only the three list columns are shown again, because their choices come from other tables.
// Column numbers past DchTimeSendInfo are ignored.
void _CurrentDigitalChannel::change_column_in_channel(int column)
{
    if (!model || currentRow < 0 || !working || column > DchTimeSendInfo)
        return;
    if (column == DchCallAbonnent || column == DchReceivGroup || column == DchSendInfo)
        showColumn(column);
}

void _CurrentDigitalChannel::destroy_model_digit_channel()
{
    destroy_model();
}

void _CurrentDigitalChannel::on_comboDChRegim_activated(int index)
{
    if (!model || currentRow < 0 || !working)
        return;
    // When applyModeChange refuses the new mode, `working` keeps its old mode and the form is not
    // refreshed.
    if (!working->applyModeChange(quint8(index), true))
        return;
    working->setColumn(DchRegim, index, Qt::EditRole);
    fullRefresh();
}

void _CurrentDigitalChannel::on_comboDChChannelReceiv_activated(int index)
{
    // When changesFrequency reports false, `working` keeps its old receive frequency and no
    // refresh happens.
    if (!model || currentRow < 0 || !working || !working->changesFrequency(DchReceiv, quint16(index)))
        return;
    working->setColumn(DchReceiv, index, Qt::EditRole);
    fullRefresh();
}

void _CurrentDigitalChannel::on_comboDChChannelTransmit_activated(int index)
{
    if (!model || currentRow < 0 || !working || !working->changesFrequency(DchTransmit, quint16(index)))
        return;
    working->setColumn(DchTransmit, index, Qt::EditRole);
    fullRefresh();
}

// Only the period and accelerometer widgets have their enabled state re-read, since only they
// follow the send-info choice here.
void _CurrentDigitalChannel::on_comboDChSendInfo_activated(int index)
{
    if (!model || currentRow < 0 || !working)
        return;
    working->setColumn(DchSendInfo, index, Qt::EditRole);
    enableColumn(DchTimeSendInfo);
    enableColumn(DchAcs);
}

// The receive combo's index is stored first, because the activated handler may have skipped
// storing it. `changed` is taken before the transmit column is written, since afterwards both
// columns would compare equal. The raw value is then used as the transmit combo's index: receive
// index 12 gives v = 12, and the transmit combo shows index 12.
void _CurrentDigitalChannel::on_btnCopyFrec_clicked()
{
    if (!model || currentRow < 0 || !working)
        return;
    working->setColumn(DchReceiv, comboDChChannelReceiv->currentIndex(), Qt::EditRole);
    const int v = working->columnData(DchReceiv, RawValueRole).toInt();
    const bool changed = working->changesFrequency(DchTransmit, quint16(v));
    working->setColumn(DchTransmit, v, Qt::EditRole);
    comboDChChannelTransmit->setCurrentIndex(v);
    // Equal frequencies in "Tier 3" and "ОСР" are corrected by "Применить".
    if (changed)
        fullRefresh();
}

// Collecting the widget values and calling commitWorkingRecord are left to applyEdits in
// ListPanel.
void _CurrentDigitalChannel::on_btnSetValuesDCH_clicked()
{
    applyEdits();
}
