/*
 * Model of the single general-parameters row. It copies that row field by field between the record
 * and the radio configuration's area. It also keeps the button choice lists in step with the
 * analog signal table and the contacts table it follows. Row inserts, removals and contact renames
 * in those tables go through changeButtons: the lists renumber the stored button codes, announcing
 * each affected column first, and every changed column is then reported as changed data.
 * attachPanel builds a panel's column-to-editor bindings and sets each editor's range and choices
 * from the default record.
 */
#include "parameters/_GeneralParametrModel.h"

#include "channels/_AnalogSignalModel.h"
#include "contacts/_ContactsModel.h"
#include "core/RadioConfig.h"
#include "parameters/_CurrentGeneralParametr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

using R = GeneralParametrRecord;

_GeneralParametrModel::_GeneralParametrModel(QWidget *owner, QObject *parent)
    : SingleRecordModel<GeneralParametrRecord>(owner, R::kColumns, parent)
    , analogSignalModel(this, [] {
        ModelFollower::Slots s;
        s.destroyed = SLOT(destroy_model_signals());
        s.rowsInserted = SLOT(signals_row_add(QModelIndex,int,int));
        s.rowsRemoved = SLOT(signals_row_del(QModelIndex,int,int));
        return s;
    }())
    , contactsModel(this, [] {
        ModelFollower::Slots s;
        s.destroyed = SLOT(destroy_model_contact());
        s.rowsInserted = SLOT(contact_row_add(QModelIndex,int,int));
        s.rowsRemoved = SLOT(contact_row_del(QModelIndex,int,int));
        s.dataChanged = SLOT(contact_change(QModelIndex,QModelIndex,QVector<int>));
        return s;
    }())
{
    // Fixed two-entry lists in which index 0 is the off state.
    recorderList = QStringList{QStringLiteral("Отключен"), QStringLiteral("Включен")};
    attenuatorList = QStringList{QStringLiteral("Откл."), QStringLiteral("20 дБ")};
    agcList = QStringList{QStringLiteral("Откл."), QStringLiteral("Вкл.")};
    // A current record and a default record are created separately, so editing the current row
    // leaves the defaults as they were.
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

void _GeneralParametrModel::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    // Here the range comes from the current record, unlike attachPanel, which uses the default
    // record.
    if (inRange(index) && editor)
        currentRecord->setupDoubleSpinColumn(index.column(), editor);
}

void _GeneralParametrModel::loadFromConfig(const GeneralParametrArea &area)
{
    R &r = *currentRecord;
    r.dmrId = area.dmrId;
    r.gpsPollTime = area.gpsPollTime;
    r.accelPollTime = area.accelPollTime;
    r.buttonCodes = area.buttonCodes;
    r.longPressTime = area.longPressTime;
    r.micGain = area.micGain;
    r.headsetMicGain = area.headsetMicGain;
    r.squelchThreshold = area.squelchThreshold;
    // uneditedByte is carried through unchanged, so storing writes back exactly what was loaded.
    r.uneditedByte = area.uneditedByte;
    r.recorder = area.recorder;
    r.dmrAttenuator = area.dmrAttenuator;
    r.agc = area.agc;
}

// Mirrors loadFromConfig field for field, so a load followed by a store leaves the area unchanged.
void _GeneralParametrModel::storeToConfig(GeneralParametrArea &area) const
{
    const R &r = *currentRecord;
    area.dmrId = r.dmrId;
    area.gpsPollTime = r.gpsPollTime;
    area.accelPollTime = r.accelPollTime;
    area.buttonCodes = r.buttonCodes;
    area.longPressTime = r.longPressTime;
    area.micGain = r.micGain;
    area.headsetMicGain = r.headsetMicGain;
    area.squelchThreshold = r.squelchThreshold;
    area.uneditedByte = r.uneditedByte;
    area.recorder = r.recorder;
    area.dmrAttenuator = r.dmrAttenuator;
    area.agc = r.agc;
}

void _GeneralParametrModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.generalParametr);
}

void _GeneralParametrModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.generalParametr);
}

QStringList _GeneralParametrModel::contactTexts(int first, int last) const
{
    QStringList texts;
    QAbstractItemModel *contacts = contactsModel.model();
    if (!contacts)
        return texts;
    // Example: with 5 contacts and a request for rows 3..10, rows 3 and 4 are read. A negative
    // first starts at 0, and an empty table gives an empty list.
    last = std::min(last, contacts->rowCount() - 1);
    for (int r = std::max(first, 0); r <= last; ++r)
        texts << contacts->data(contacts->index(r, 0), ListTextRole).toString();
    return texts;
}

void _GeneralParametrModel::updateReferenceLists()
{
    QAbstractItemModel *signalTable = analogSignalModel.model();
    QAbstractItemModel *contacts = contactsModel.model();
    const int signalCount = signalTable ? signalTable->rowCount() : 0;
    const QStringList names = contacts ? contactTexts(0, contacts->rowCount() - 1) : QStringList();
    // The signals count only as a number of rows, while the contacts contribute their list texts.
    lists.reload(signalCount, names);
}

void _GeneralParametrModel::setRecordColumn(int row, const RecordPointer &record, int column)
{
    // Only row 0 exists. A null record, another row or an out-of-range column is ignored, and
    // exactly one column is copied and reported.
    if (row != 0 || !record || column < 0 || column >= columnCount())
        return;
    currentRecord->copyColumn(*record, column);
    emit dataChanged(index(0, column), index(0, column));
}

template <typename Change>
void _GeneralParametrModel::changeButtons(Change change)
{
    // The live row is held for the round: the panel writes its pending choices into it.
    const RecordPointer live = currentRecord;
    // change returns the columns whose codes it altered. The prepare callback emits
    // pre_changed_column_in_function_buttons before a column is renumbered, so a listener can
    // store its pending choice first.
    const std::vector<int> columns =
        change(live->buttonCodes, [this](int column) { emit pre_changed_column_in_function_buttons(column); });
    for (int c : columns)
        emit dataChanged(index(0, c), index(0, c));
}

void _GeneralParametrModel::signals_row_add(const QModelIndex &parent, int start, int end)
{
    // Tones are child rows of their signal; no button refers to them.
    if (end < start || !analogSignalModel.model() || parent.isValid())
        return;
    changeButtons([&](GeneralButtonChoices::Codes &codes, const GeneralButtonChoices::Prepare &prepare) {
        return lists.signalsInserted(start, end, codes, prepare);
    });
}

void _GeneralParametrModel::signals_row_del(const QModelIndex &parent, int start, int end)
{
    if (end < start || !analogSignalModel.model() || parent.isValid())
        return;
    changeButtons([&](GeneralButtonChoices::Codes &codes, const GeneralButtonChoices::Prepare &prepare) {
        return lists.signalsRemoved(start, end, codes, prepare);
    });
}

void _GeneralParametrModel::contact_row_add(const QModelIndex &parent, int start, int end)
{
    if (end < start || !contactsModel.model() || parent.isValid())
        return;
    // The new names are read before the lists change, from the rows that were just inserted.
    const QStringList added = contactTexts(start, end);
    changeButtons([&](GeneralButtonChoices::Codes &codes, const GeneralButtonChoices::Prepare &prepare) {
        return lists.contactsInserted(start, added, codes, prepare);
    });
}

void _GeneralParametrModel::contact_row_del(const QModelIndex &parent, int start, int end)
{
    if (end < start || !contactsModel.model() || parent.isValid())
        return;
    changeButtons([&](GeneralButtonChoices::Codes &codes, const GeneralButtonChoices::Prepare &prepare) {
        return lists.contactsRemoved(start, end, codes, prepare);
    });
}

void _GeneralParametrModel::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                           const QVector<int> &)
{
    // Only the name column feeds the lists.
    if (!contactsModel.model() || !topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != 0)
        return;
    // Rows past the contacts the lists already know are cut off. Example: with 3 names known and
    // rows 1..5 changed, only rows 1..2 are renamed. A rename changes list texts, not stored
    // codes.
    const int last = std::min(bottomRight.row(), int(lists.contactNames().size()) - 1);
    const QStringList renamed = contactTexts(topLeft.row(), last);
    changeButtons([&](GeneralButtonChoices::Codes &, const GeneralButtonChoices::Prepare &prepare) {
        return lists.contactsRenamed(topLeft.row(), renamed, prepare);
    });
}

void _GeneralParametrModel::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Form without roles, forwarding to the three-argument version with an empty role list.
    contact_change(topLeft, bottomRight, QVector<int>());
}

void _GeneralParametrModel::fast_click_action_row_add(const QModelIndex &, int, int) {}

void _GeneralParametrModel::fast_click_action_row_del(const QModelIndex &, int, int) {}

void _GeneralParametrModel::destroy_model_signals()
{
    analogSignalModel.forget();
}

void _GeneralParametrModel::destroy_model_contact()
{
    contactsModel.forget();
}

void _GeneralParametrModel::destroy_model_fast_click_action()
{
    fastClickActionModel = nullptr;
}

void _GeneralParametrModel::followSignals(QAbstractItemModel *model)
{
    analogSignalModel.follow(model);
}

void _GeneralParametrModel::followContacts(QAbstractItemModel *model)
{
    contactsModel.follow(model);
}

void _GeneralParametrModel::setAnalogSignalModel(_AnalogSignalModel *model)
{
    followSignals(model);
}

void _GeneralParametrModel::setContactsModel(_ContactsModel *model)
{
    followContacts(model);
}

void _GeneralParametrModel::setFastClickActionModel(_FastClickActionModel *)
{
}

namespace {
// A spin box paired with a check box that stands for 0 (off).
PanelBinding pollTimeBinding(QSpinBox *spin, QCheckBox *check)
{
    // The setter, given 0, unchecks the box, disables the spin box and still writes 0 into it. The
    // getter returns 0 whenever the box is unchecked, whatever the spin box shows. withAux
    // attaches the check box to the same binding.
    return PanelBinding(ColumnBinding::custom(
                            spin,
                            [spin, check](QWidget *, const QVariant &v) {
                                const int value = v.toInt();
                                spin->setEnabled(value != 0);
                                check->setChecked(value != 0);
                                spin->setValue(value);
                            },
                            [spin, check](QWidget *) { return QVariant(check->isChecked() ? spin->value() : 0); }))
        .withAux(check);
}
} // namespace

void _GeneralParametrModel::attachPanel(const QSharedPointer<_CurrentGeneralParametr> &panel)
{
    // A null panel is ignored.
    if (!panel)
        return;
    panel->bindModel(this);
    _CurrentGeneralParametr &p = *panel;
    // The table has one entry per column. Columns left unset, or whose editor is null, keep an
    // empty PanelBinding.
    std::vector<PanelBinding> table(R::kColumns);
    const auto spin = [](QSpinBox *s) { return s ? PanelBinding(ColumnBinding::spinBox(s)) : PanelBinding(); };
    const auto combo = [](QComboBox *c) { return c ? PanelBinding(ColumnBinding::comboBox(c)) : PanelBinding(); };
    table[R::ColDmrId] = spin(p.dmrIdSpin());
    if (p.gpsSpin())
        table[R::ColGpsPollTime] = pollTimeBinding(p.gpsSpin(), p.gpsCheck());
    if (p.accelerometerSpin())
        table[R::ColAccelPollTime] = pollTimeBinding(p.accelerometerSpin(), p.accelerometerCheck());
    for (int c = R::ColFirstButton; c <= R::ColLastButton; ++c)
        table[size_t(c)] = combo(p.buttonCombo(c)).refilled();
    if (p.longPressSpin())
        table[R::ColLongPressTime] = ColumnBinding::doubleSpinBox(p.longPressSpin());
    table[R::ColMicGain] = spin(p.micGainSpin());
    table[R::ColHeadsetMicGain] = spin(p.headsetMicGainSpin());
    table[R::ColSquelchThreshold] = spin(p.squelchSpin());
    table[R::ColRecorder] = combo(p.recorderCombo());
    table[R::ColDmrAttenuator] = combo(p.attenuatorCombo());
    table[R::ColAgc] = combo(p.agcCombo());
    panel->setBindings(std::move(table));

    // Editor ranges and choices are taken from the default record, after the bindings are in
    // place.
    const R &d = *defaultRecord;
    d.setupSpinColumn(R::ColDmrId, p.dmrIdSpin());
    d.setupSpinColumn(R::ColGpsPollTime, p.gpsSpin());
    d.setupSpinColumn(R::ColAccelPollTime, p.accelerometerSpin());
    for (int c = R::ColFirstButton; c <= R::ColLastButton; ++c)
        d.setupComboColumn(c, p.buttonCombo(c));
    d.setupDoubleSpinColumn(R::ColLongPressTime, p.longPressSpin());
    d.setupSpinColumn(R::ColMicGain, p.micGainSpin());
    d.setupSpinColumn(R::ColHeadsetMicGain, p.headsetMicGainSpin());
    d.setupSpinColumn(R::ColSquelchThreshold, p.squelchSpin());
    d.setupComboColumn(R::ColRecorder, p.recorderCombo());
    d.setupComboColumn(R::ColDmrAttenuator, p.attenuatorCombo());
    d.setupComboColumn(R::ColAgc, p.agcCombo());
    // Row 0 is selected last, so its values load into editors that already have their ranges and a
    // spin box does not clamp them to a default range.
    panel->selection_table_row(0);
}
