/*
 * Builds the analog channel panel: a grid of labelled fields, where each TPL spin box and DCS line
 * edit sits beside a code list. attach binds the fields in the model's column order and fills
 * their choices from _AnalogChannelModel. Edits go into the base panel's working record; when the
 * receive criterion or the transmit subtone changes, the fields that record's columnEnabled
 * reports are turned on and off. The copy button moves the receive frequency to transmit, and the
 * apply button hands the working record to applyEdits. The model's changed_column_in_channel
 * signal refills one combo, for example when the call-signal list changes.
 */
#include "channels/_CurrentAnalogChannel.h"

#include "channels/_AnalogChannelModel.h"
#include "editing/ListModelBase.h"
#include "editing/QChoiceComboBox.h"
#include "editing/QDoubleSpinBoxTPL.h"
#include "editing/QLineEditDCS.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kCodeListWidth = 70;

QFrame *sunkenLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A tone or code field with its code list on its right.
QHBoxLayout *withCodeList(QWidget *field, QComboBox *codes)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    codes->setMaximumWidth(kCodeListWidth);
    row->addWidget(field);
    row->addWidget(codes);
    return row;
}

ColumnBinding toneBinding(QDoubleSpinBoxTPL *spin)
{
    return ColumnBinding::custom(
        spin,
        [](QWidget *w, const QVariant &v) {
            // The widget is cast without a check, which is sound only because each binding is
            // built with its own spin box.
            auto *s = static_cast<QDoubleSpinBoxTPL *>(w);
            s->setValue(v.toDouble());
            // The code list shows the tone also when the value was shown already.
            s->on_spintpl_valueChanged(s->value());
        },
        [](QWidget *w) { return QVariant(static_cast<QDoubleSpinBoxTPL *>(w)->value()); });
}

ColumnBinding codeBinding(QLineEditDCS *edit)
{
    return ColumnBinding::custom(
        edit,
        [](QWidget *w, const QVariant &v) {
            auto *e = static_cast<QLineEditDCS *>(w);
            e->setText(v.toString());
            // As in toneBinding, the text handler is called directly so the code list beside the
            // field follows the loaded code.
            e->on_edtdcs_textChanged(e->text());
        },
        [](QWidget *w) { return QVariant(static_cast<QLineEditDCS *>(w)->text()); });
}
} // namespace

_CurrentAnalogChannel::_CurrentAnalogChannel(QWidget *owner, QGroupBox *box)
    : ListPanel<AnalogChannelRecord>(owner, box, QStringLiteral("Аналоговый канал № "), AchName)
{
    outerLayout = new QVBoxLayout(box);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(11, 11, 11, 11);
    grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    auto label = [box](const QString &text) { return new QLabel(text, box); };
    auto combo = [box] { return new QChoiceComboBox(box); };
    auto row = [this, label](int at, const QString &text, QWidget *field) {
        grid->addWidget(label(text), at, 0);
        grid->addWidget(field, at, 1);
    };

    edtName = new QLineEdit(box);
    row(1, QStringLiteral("Название канала:"), edtName);

    auto *frequencyLabels = new QHBoxLayout;
    frequencyLabels->addWidget(label(QStringLiteral("Частота приема:")));
    frequencyLabels->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The third letter is a Latin c, as the station's own software spells it.
    frequencyLabels->addWidget(label(QStringLiteral("Чаcтота передачи:")));
    grid->addLayout(frequencyLabels, 2, 0, 1, 2);
    auto *frequencies = new QHBoxLayout;
    comboReceiv = new QChoiceComboBox(box);
    btnCopyFrec = new QPushButton(QStringLiteral("Копировать"), box);
    btnCopyFrec->setMaximumWidth(95);
    comboTransmit = new QChoiceComboBox(box);
    frequencies->addWidget(comboReceiv);
    frequencies->addWidget(btnCopyFrec);
    frequencies->addWidget(comboTransmit);
    grid->addLayout(frequencies, 3, 0, 1, 2);

    comboPower = combo();
    row(4, QStringLiteral("Мощность:"), comboPower);
    comboSignal1 = combo();
    row(5, QStringLiteral("Сигнал вызова \"А\":"), comboSignal1);
    comboSignal2 = combo();
    row(6, QStringLiteral("Сигнал вызова \"Б\":"), comboSignal2);
    comboFreqStep = combo();
    row(7, QStringLiteral("Ширина полосы канала:"), comboFreqStep);
    comboCorrVoice = combo();
    row(8, QStringLiteral("Коррекция голоса:"), comboCorrVoice);

    grid->addWidget(sunkenLine(box), 9, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Прием:")), 10, 0);
    grid->addWidget(sunkenLine(box), 11, 0, 1, 2);
    comboReceivCanon = combo();
    row(12, QStringLiteral("Критерий приема звука:"), comboReceivCanon);
    spnReceivTpl = new QDoubleSpinBoxTPL(box);
    comboReceivTplCode = combo();
    grid->addWidget(label(QStringLiteral("Частота TPL:")), 13, 0);
    grid->addLayout(withCodeList(spnReceivTpl, comboReceivTplCode), 13, 1);
    edtReceivDcs = new QLineEditDCS(box);
    comboReceivDcsCode = combo();
    grid->addWidget(label(QStringLiteral("Код DCS:")), 14, 0);
    grid->addLayout(withCodeList(edtReceivDcs, comboReceivDcsCode), 14, 1);
    comboReceivInvDcs = combo();
    row(15, QStringLiteral("Инверсия DCS:"), comboReceivInvDcs);

    grid->addWidget(sunkenLine(box), 16, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Передача:")), 17, 0);
    grid->addWidget(sunkenLine(box), 18, 0, 1, 2);
    comboTransmitSubton = combo();
    row(19, QStringLiteral("Субтон:"), comboTransmitSubton);
    spnTransmitTpl = new QDoubleSpinBoxTPL(box);
    comboTransmitTplCode = combo();
    grid->addWidget(label(QStringLiteral("Частота TPL:")), 20, 0);
    grid->addLayout(withCodeList(spnTransmitTpl, comboTransmitTplCode), 20, 1);
    edtTransmitDcs = new QLineEditDCS(box);
    comboTransmitDcsCode = combo();
    grid->addWidget(label(QStringLiteral("Код DCS:")), 21, 0);
    grid->addLayout(withCodeList(edtTransmitDcs, comboTransmitDcsCode), 21, 1);
    comboTransmitInvDcs = combo();
    row(22, QStringLiteral("Инверсия DCS:"), comboTransmitInvDcs);
    grid->addWidget(sunkenLine(box), 23, 0, 1, 2);
    outerLayout->addLayout(grid);

    auto *applyRow = new QHBoxLayout;
    applyRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnSetValuesACH = new QPushButton(QStringLiteral("Применить"), box);
    applyRow->addWidget(btnSetValuesACH);
    outerLayout->addLayout(applyRow);
    outerLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // activated is emitted only on a user's choice, not when setCurrentIndex loads a row, so
    // loading a row never runs pickTone.
    connect(comboReceivCanon, SIGNAL(activated(int)), this, SLOT(on_comboAChReceiv_activated(int)));
    connect(comboTransmitSubton, SIGNAL(activated(int)), this, SLOT(on_comboAChTransmit_Subton_activated(int)));
    connect(btnCopyFrec, SIGNAL(clicked()), this, SLOT(on_btnCopyFrec_2_clicked()));
    setApplyButton(btnSetValuesACH, SLOT(on_btnSetValuesACH_clicked()));
    // Both buttons stay off until a row is shown; rowShown and formReset switch the copy button.
    btnCopyFrec->setEnabled(false);
    btnSetValuesACH->setEnabled(false);
}

_AnalogChannelModel *_CurrentAnalogChannel::channelModel() const
{
    return static_cast<_AnalogChannelModel *>(listModel());
}

void _CurrentAnalogChannel::attach(_AnalogChannelModel *m)
{
    // The old model's signal is disconnected first, so attaching again does not deliver each
    // column change twice.
    if (channelModel())
        disconnect(channelModel(), SIGNAL(changed_column_in_channel(int)), this, SLOT(change_column_in_channel(int)));
    bindModel(m, SLOT(destroy_model_analog_channel()));
    if (!m)
        return;
    connect(m, SIGNAL(changed_column_in_channel(int)), this, SLOT(change_column_in_channel(int)));
    // With no model, the call-signal lists fall back to the single "-" choice.
    auto signalChoices = [this] { return channelModel() ? channelModel()->signalList() : QStringList{QStringLiteral("-")}; };
    // The bindings must follow the column numbering, because the loop below and companion look
    // them up by column enum through bindingTable.
    setBindings({
        ColumnBinding::lineEdit(edtName),
        ColumnBinding::comboBox(comboReceiv),
        ColumnBinding::comboBox(comboTransmit),
        ColumnBinding::comboBox(comboPower),
        ColumnBinding::refilledComboBox(comboSignal1, signalChoices),
        ColumnBinding::refilledComboBox(comboSignal2, signalChoices),
        ColumnBinding::comboBox(comboFreqStep),
        ColumnBinding::comboBox(comboCorrVoice),
        ColumnBinding::comboBox(comboReceivCanon),
        toneBinding(spnReceivTpl),
        codeBinding(edtReceivDcs),
        ColumnBinding::comboBox(comboReceivInvDcs),
        ColumnBinding::comboBox(comboTransmitSubton),
        toneBinding(spnTransmitTpl),
        codeBinding(edtTransmitDcs),
        ColumnBinding::comboBox(comboTransmitInvDcs),
    });
    edtName->setMaxLength(ListModelBase::kNameLength);
    for (int column : {AchChannelReceiv, AchChannelTransmit, AchPower, AchSignalCalling1, AchSignalCalling2,
                       AchFreqStep, AchCorrVoice, AchReceivCanon, AchReceivInvDcs, AchTransmitSubton,
                       AchTransmitInvDcs}) {
        auto *c = static_cast<QComboBox *>(bindingTable()[size_t(column)].widget);
        // Each combo is cleared before setup, so reattaching a model does not append its choices a
        // second time.
        c->clear();
        m->setupCombo(column, c);
    }
    m->setupDoubleSpin(AchReceivTpl, spnReceivTpl);
    // Each TPL and DCS field is tied to its code list only after the model has set the field's
    // range or format.
    spnReceivTpl->setComboBox(comboReceivTplCode);
    m->setupLine(AchReceivDcs, edtReceivDcs);
    edtReceivDcs->setComboBox(comboReceivDcsCode);
    m->setupDoubleSpin(AchTransmitTpl, spnTransmitTpl);
    spnTransmitTpl->setComboBox(comboTransmitTplCode);
    m->setupLine(AchTransmitDcs, edtTransmitDcs);
    edtTransmitDcs->setComboBox(comboTransmitDcsCode);
    reset_state();
}

QWidget *_CurrentAnalogChannel::companion(int column) const
{
    switch (column) {
    case AchReceivTpl: return comboReceivTplCode;
    case AchReceivDcs: return comboReceivDcsCode;
    case AchTransmitTpl: return comboTransmitTplCode;
    case AchTransmitDcs: return comboTransmitDcsCode;
    default: return nullptr;
    }
}

void _CurrentAnalogChannel::applyEnabling()
{
    for (int c = 0; c < int(bindingTable().size()); ++c) {
        // Without a working record every field, and every code list beside it, is disabled.
        const bool enabled = working && working->columnEnabled(c);
        if (QWidget *w = bindingTable()[size_t(c)].widget)
            w->setEnabled(enabled);
        if (QWidget *w = companion(c))
            w->setEnabled(enabled);
    }
}

void _CurrentAnalogChannel::rowShown()
{
    applyEnabling();
    btnCopyFrec->setEnabled(true);
}

void _CurrentAnalogChannel::formReset()
{
    applyEnabling();
    btnCopyFrec->setEnabled(false);
    refillFrequencies();
}

void _CurrentAnalogChannel::refillFrequencies()
{
    if (!channelModel())
        return;
    // Both combos get the receive column's list, so receive and transmit offer the same frequency
    // choices and the same indexes.
    for (QComboBox *c : {comboReceiv, comboTransmit}) {
        // Signals are blocked so that clearing and refilling does not report index changes to the
        // bindings.
        const QSignalBlocker blocker(c);
        c->clear();
        channelModel()->setupCombo(AchChannelReceiv, c);
    }
}

void _CurrentAnalogChannel::columnRefreshed(int column)
{
    // The fields the criterion and the subtone switch on and off.
    if (column == AchReceivCanon || column == AchTransmitSubton)
        applyEnabling();
}

void _CurrentAnalogChannel::change_column_in_channel(int column)
{
    const ColumnBinding *b = binding(column);
    // The refill happens only while a row is shown and the column has a bound widget.
    if (!channelModel() || currentRow < 0 || !working || !b || !b->bound())
        return;
    // Columns whose widget is not a combo box have no choice list to refill, so they are skipped.
    auto *c = qobject_cast<QComboBox *>(b->widget);
    if (!c)
        return;
    c->clear();
    channelModel()->setupCombo(column, c);
    // The stored raw value is selected again after the refill. For example, call signal "№ 3"
    // stays at index 3 while the list grows.
    c->setCurrentIndex(working->columnData(column, RawValueRole).toInt());
}

void _CurrentAnalogChannel::destroy_model_analog_channel()
{
    destroy_model();
}

void _CurrentAnalogChannel::pickTone(int column, int index)
{
    if (!channelModel() || currentRow < 0 || !working)
        return;
    // Picking the choice already held does nothing, so re-enabling does not run without a change.
    if (index == working->columnData(column, RawValueRole).toInt())
        return;
    // The choice goes into the working record only; the model gets it when Apply is clicked.
    working->setColumn(column, index, Qt::EditRole);
    applyEnabling();
}

void _CurrentAnalogChannel::on_comboAChReceiv_activated(int index)
{
    pickTone(AchReceivCanon, index);
}

void _CurrentAnalogChannel::on_comboAChTransmit_Subton_activated(int index)
{
    pickTone(AchTransmitSubton, index);
}

void _CurrentAnalogChannel::on_btnCopyFrec_2_clicked()
{
    if (!channelModel() || currentRow < 0 || !working)
        return;
    // The receive choice is first stored in the working record and then read back, so transmit
    // gets the value the record kept. For example, receive index 17 sets transmit to 17 in both
    // the record and its combo.
    working->setColumn(AchChannelReceiv, comboReceiv->currentIndex(), Qt::EditRole);
    const int receive = working->columnData(AchChannelReceiv, RawValueRole).toInt();
    working->setColumn(AchChannelTransmit, receive, Qt::EditRole);
    comboTransmit->setCurrentIndex(receive);
}

void _CurrentAnalogChannel::on_btnSetValuesACH_clicked()
{
    // applyEdits belongs to the base panel and hands the working record to the model.
    applyEdits();
}
