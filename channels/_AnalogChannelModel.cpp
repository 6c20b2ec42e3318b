/*
 * Qt table model of analog channels built on ListModel. The constructor declares sixteen columns
 * with their headers, widths, alignments and delegates, and links the two call-signal columns to
 * the analog signal table through a RowReference, so their numbers follow rows moved there.
 * Editors are set up per column: frequency combos from the shared band grid, a TPL spin range and
 * three-digit octal DCS line edits. Flags come from each row's itemFlags. Loading and storing
 * convert between records and the configuration area, turning its 1-based grid numbers into
 * 0-based indexes and back.
 */
#include "channels/_AnalogChannelModel.h"

#include "channels/FrequencyGrid.h"
#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogChannel.h"
#include "core/RadioConfig.h"
#include "editing/QChoiceComboBox.h"
#include "editing/QTextValidator.h"
#include "editing/RowReference.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableView>

namespace {
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
} // namespace

_AnalogChannelModel::_AnalogChannelModel(QWidget *owner, QObject *parent)
    : ListModel<AnalogChannelRecord>(owner, kCapacity, parent)
{
    addColumn(QStringLiteral("Название канала"), 300, kLeft, "Column_Name", &nameDelegate);
    addColumn(QStringLiteral("Частота\nприема"), 150, kRight, "Column_ChannelReceiv", &receivDelegate);
    addColumn(QStringLiteral("Частота\nпередачи"), 150, kRight, "Column_ChannelTransmit", &transmitDelegate);
    addColumn(QStringLiteral("Мощность"), 110, kRight, "Column_Power", &powerDelegate);
    addColumn(QStringLiteral("Сигнал вызова \"А\""), 130, kRight, "Column_SignalCalling1", &signal1Delegate);
    addColumn(QStringLiteral("Сигнал вызова \"Б\""), 130, kRight, "Column_SignalCalling2", &signal2Delegate);
    addColumn(QStringLiteral("Ширина полосы канала"), 110, kRight, "Column_FreqStep", &freqStepDelegate);
    addColumn(QStringLiteral("Коррекция голоса"), 140, kRight, "Column_CorrVoice", &corrVoiceDelegate);
    addColumn(QStringLiteral("Прием. Критерий приема звука"), 185, kRight, "Column_Receiv_Canon", &receivCanonDelegate);
    addColumn(QStringLiteral("Прием. Частота TPL"), 130, kRight, "Column_Receiv_TPL", &receivTplDelegate);
    addColumn(QStringLiteral("Прием. Код DCS"), 100, kRight, "Column_Receiv_DCS", &receivDcsDelegate);
    addColumn(QStringLiteral("Прием. Инверсия DCS"), 130, kRight, "Column_Receiv_InvDCS", &receivInvDelegate);
    addColumn(QStringLiteral("Передача. Субтон"), 110, kRight, "Column_Transmit_Subton", &subtonDelegate);
    addColumn(QStringLiteral("Передача. Частота TPL"), 140, kRight, "Column_Transmit_TPL", &transmitTplDelegate);
    addColumn(QStringLiteral("Передача. Код DCS"), 120, kRight, "Column_Transmit_DCS", &transmitDcsDelegate);
    addColumn(QStringLiteral("Передача. Инверсия DCS"), 150, kRight, "Column_Transmit_InvDCS", &transmitInvDelegate);
    // The default row is made after the columns are declared.
    defaultRow = RowPointer::create(this, defaultFlags);

    signalReference = new RowReference(this, {AchSignalCalling1, AchSignalCalling2}, [this](int row, const RowShift &s) {
        AnalogChannelRecord &r = *rows[size_t(row)];
        // Both shifts are computed before the ||, so a change to the first field never skips the
        // second.
        const bool first = s.apply(r.signalCalling1, quint8(0), 1);
        const bool second = s.apply(r.signalCalling2, quint8(0), 1);
        return first || second;
    });
    // These string-based connections are only resolved at run time. Both handlers announce both
    // signal columns, so views refresh after a shift or after the signal table goes away.
    connect(signalReference, SIGNAL(shifted(RowShift)), this, SLOT(signals_rows_shifted()));
    connect(signalReference, SIGNAL(tableDestroyed()), this, SLOT(destroy_model_signals()));
}

const ChoiceListModel &_AnalogChannelModel::frequencyList() const
{
    return *FrequencyGrid::choices(stationBand);
}

QStringList _AnalogChannelModel::signalList() const
{
    // Entry 0 "-" means no signal, and entry i is "№ i". Example: with 3 signal rows the list is
    // "-", "№ 1", "№ 2", "№ 3".
    QStringList list{QStringLiteral("-")};
    for (int i = 1; i <= signalReference->tableRows(); ++i)
        list << QStringLiteral("№ %1").arg(i);
    return list;
}

Qt::ItemFlags _AnalogChannelModel::flags(const QModelIndex &index) const
{
    // The root item has no flags of its own.
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Indexes that inTable rejects fall back to the base class's flags.
    if (!inTable(index))
        return ListModel<AnalogChannelRecord>::flags(index);
    return Qt::ItemFlags(rows[size_t(index.row())]->itemFlags(index.column()));
}

QStringList _AnalogChannelModel::columnList(int column) const
{
    switch (column) {
    case AchChannelReceiv:
    case AchChannelTransmit: return frequencyList().texts();
    case AchPower: return powerList;
    case AchSignalCalling1:
    case AchSignalCalling2: return signalList();
    case AchFreqStep: return bandwidthList;
    case AchCorrVoice: return voiceList;
    case AchReceivCanon: return criterionList;
    case AchReceivInvDcs:
    case AchTransmitInvDcs: return onOffList;
    case AchTransmitSubton: return subtoneList;
    default: return QStringList();
    }
}

void _AnalogChannelModel::setupCombo(int column, QComboBox *editor) const
{
    if (!editor)
        return;
    // The frequency columns get the shared grid model instead of 3041 or 6801 separately added
    // items.
    if (column == AchChannelReceiv || column == AchChannelTransmit)
        QChoiceComboBox::showChoices(editor, FrequencyGrid::choices(stationBand));
    else
        editor->addItems(columnList(column));
}

void _AnalogChannelModel::setupDoubleSpin(int column, QDoubleSpinBox *editor) const
{
    if (!editor || (column != AchReceivTpl && column != AchTransmitTpl))
        return;
    // TPL tones range from 67 to 255 Hz in 0.1 Hz steps, shown with one decimal.
    editor->setMinimum(67);
    editor->setMaximum(255);
    editor->setSingleStep(0.1);
    editor->setSuffix(QStringLiteral(" Гц"));
    editor->setDecimals(1);
}

void _AnalogChannelModel::setupLine(int column, QLineEdit *editor) const
{
    if (!editor || (column != AchReceivDcs && column != AchTransmitDcs))
        return;
    // The mask admits three digits and the validator narrows each to 0–7, so "128" is rejected.
    editor->setMaxLength(3);
    editor->setInputMask(QStringLiteral("999"));
    auto *validator = new QTextValidator(editor);
    validator->setPattern(QStringLiteral("[0-7]{3}"));
    editor->setValidator(validator);
    // ClearSelect runs on each selection change of this editor.
    connect(editor, SIGNAL(selectionChanged()), this, SLOT(ClearSelect()));
}

void _AnalogChannelModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    if (inTable(index))
        setupCombo(index.column(), editor);
}

void _AnalogChannelModel::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    if (inTable(index))
        setupDoubleSpin(index.column(), editor);
}

void _AnalogChannelModel::setupLineEditor(const QModelIndex &index, QLineEdit *editor) const
{
    if (inTable(index))
        setupLine(index.column(), editor);
}

bool _AnalogChannelModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(role);
    // checkName gets one message for an empty name and another for a duplicate name.
    return checkName(index, value.toString(), QStringLiteral("Название канала не может быть пустым"),
                     QStringLiteral("Название канала уже существует"));
}

void _AnalogChannelModel::ClearSelect()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // A selection longer than one character is cut back to the first character; a single-character
    // selection is left alone.
    if (edit && edit->selectedText().size() > 1)
        edit->setSelection(0, 1);
}

void _AnalogChannelModel::setAnalogSignalModel(_AnalogSignalModel *model)
{
    signalReference->follow(model);
}

_AnalogSignalModel *_AnalogChannelModel::analogSignalModel() const
{
    // The cast relies on follow having been given an _AnalogSignalModel, as setAnalogSignalModel
    // does.
    return static_cast<_AnalogSignalModel *>(signalReference->table());
}

void _AnalogChannelModel::destroy_model_signals()
{
    emit changed_column_in_channel(AchSignalCalling1);
    emit changed_column_in_channel(AchSignalCalling2);
}

void _AnalogChannelModel::signals_rows_shifted()
{
    emit changed_column_in_channel(AchSignalCalling1);
    emit changed_column_in_channel(AchSignalCalling2);
}

void _AnalogChannelModel::attachPanel(QSharedPointer<_CurrentAnalogChannel> &panel)
{
    // A null panel is ignored.
    if (panel)
        panel->attach(this);
}

void _AnalogChannelModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.analogChannel, config.hardwareInfo.band);
}

void _AnalogChannelModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.analogChannel);
}

void _AnalogChannelModel::loadFromConfig(const AnalogChannelArea &area, quint8 band)
{
    // The band is set before the rows are loaded, so everything loadRows triggers already sees the
    // new band's frequency list.
    stationBand = band;
    loadRows(int(area.count), [&](int i) {
        const AnalogChannelArea::Entry &e = area.entries[size_t(i)];
        auto r = RowPointer::create(this, defaultFlags);
        r->name = e.name;
        // Grid numbers count from 1; 0 wraps and is caught by validate.
        r->channelReceiv = quint16(e.channelReceiv - 1);
        // Like rx, a grid number of 0 wraps to 65535 and is caught by validate.
        r->channelTransmit = quint16(e.channelTransmit - 1);
        r->power = e.power;
        r->signalCalling1 = e.signalCalling1;
        r->signalCalling2 = e.signalCalling2;
        r->freqStep = e.freqStep;
        r->corrVoice = e.corrVoice;
        r->receivCanon = e.receivCanon;
        r->receivTpl = e.receivTpl;
        r->receivDcs = e.receivDcs;
        r->receivInvDcs = e.receivInvDcs;
        r->transmitSubton = e.transmitSubton;
        r->transmitTpl = e.transmitTpl;
        r->transmitDcs = e.transmitDcs;
        r->transmitInvDcs = e.transmitInvDcs;
        return r;
    });
}

void _AnalogChannelModel::storeToConfig(AnalogChannelArea &area) const
{
    // storeRows calls the lambda with consecutive indexes, and its return becomes the count.
    area.count = storeRows([&](int i, const AnalogChannelRecord &r) {
        AnalogChannelArea::Entry &e = area.entries[size_t(i)];
        e.name = r.name;
        // Adding 1 turns the index back into a grid number, so index 0 is stored as 1.
        e.channelReceiv = quint16(r.channelReceiv + 1);
        e.channelTransmit = quint16(r.channelTransmit + 1);
        e.power = r.power;
        e.signalCalling1 = r.signalCalling1;
        e.signalCalling2 = r.signalCalling2;
        e.freqStep = r.freqStep;
        e.corrVoice = r.corrVoice;
        e.receivCanon = r.receivCanon;
        e.receivTpl = r.receivTpl;
        e.receivDcs = r.receivDcs;
        e.receivInvDcs = r.receivInvDcs;
        e.transmitSubton = r.transmitSubton;
        e.transmitTpl = r.transmitTpl;
        e.transmitDcs = r.transmitDcs;
        e.transmitInvDcs = r.transmitInvDcs;
    });
}
