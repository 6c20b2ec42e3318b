/*
 * Models the Tier III block as one record and keeps its button lists and receive-group list in
 * step with four followed tables: contacts, Tier III contacts, one-touch actions and receive
 * groups. ModelFollower routes each table's signals to the slots named in the constructor. An
 * insert, removal or rename first emits pre_changed_column for the affected columns, then updates
 * the cached names, count or group texts, shifts the stored codes, and finally emits dataChanged.
 * The timer combos share static choice-list models built from runs of values. Load and store copy
 * the area field by field without clamping.
 */
#include "parameters/_Tier3Model.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_FastClickActionModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/ChoiceListModel.h"
#include "editing/RowReference.h"
#include "parameters/ButtonCodeRenumber.h"
#include "parameters/_CurrentTier3.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <memory>
#include <vector>

namespace {
using K = ButtonFunctionKind;
// Both press lists generate entries of these three kinds from the followed tables.
const std::vector<K> kGeneratedKinds{K::Contact, K::Tier3Contact, K::OneTouchAction};

// Bundles four slot signatures for a ModelFollower; the action and receive-group tables pass no
// dataChanged slot.
ModelFollower::Slots addressBookSlots(const char *destroyed, const char *inserted, const char *removed,
                                      const char *changed)
{
    ModelFollower::Slots s;
    s.destroyed = destroyed;
    s.rowsInserted = inserted;
    s.rowsRemoved = removed;
    s.dataChanged = changed;
    return s;
}

// Always entry 0 of the receive-group list, before the group numbers.
const QString kNoGroupText = QStringLiteral("Откл.");
const QString kEndless = QStringLiteral("Бесконечно");

QString secondsText(int s)
{
    return QStringLiteral("%1 сек.").arg(s);
}

QString minutesText(int m)
{
    return QStringLiteral("%1 мин.").arg(m);
}

// Half minutes shown with one decimal and a point, whatever the locale: 4.0, 4.5.
QString halfMinutesText(int halves)
{
    // Example: halves = 7 gives "3.5 мин."; QString::number always writes a point.
    return QStringLiteral("%1 мин.").arg(QString::number(halves / 2.0, 'f', 1));
}

// A run of a timer list: the values first, first + step, .. last, each shown by `text`; a run
// with no text function is the one fixed entry `fixed`.
struct TimerRun {
    int first = 0;
    int last = 0;
    int step = 1;
    QString (*text)(int) = nullptr;
    QString fixed;
    // Example: steps(15, 60, 5) counts (60 - 15) / 5 + 1 = 10 entries; a fixed entry counts 1.
    int count() const { return text ? (last - first) / step + 1 : 1; }
};

TimerRun steps(int first, int last, int step, QString (*text)(int))
{
    return {first, last, step, text, QString()};
}

TimerRun fixedEntry(const QString &text)
{
    return {0, 0, 1, nullptr, text};
}

// A timer list made from its runs: texts are made from the index.
std::unique_ptr<ChoiceListModel> timerList(const std::vector<TimerRun> &runs)
{
    // The total is summed up front; the lambda keeps its own copy of the runs and maps an index by
    // walking through them.
    int count = 0;
    for (const TimerRun &run : runs)
        count += run.count();
    return std::make_unique<ChoiceListModel>(count, [runs](int index) {
        for (const TimerRun &run : runs) {
            // Example for the emergency list: index 12 passes the first run of 10, leaving 2, so
            // the second run gives 15 + 2 x 5 = "25 сек.".
            if (index < run.count())
                return run.text ? run.text(run.first + index * run.step) : run.fixed;
            index -= run.count();
        }
        // An index past the last run gives an empty text.
        return QString();
    });
}

// The timer lists never change: one model of each, made when first asked for, serves every
// Tier III table and combo.
ChoiceListModel &emergencyChoices()
{
    // Function-local static, built on the first call; the runs give 10 + 10 + 8 + 12 + 11 + 2291 =
    // 2342 entries.
    static const std::unique_ptr<ChoiceListModel> choices = timerList({
        steps(1, 10, 1, secondsText), steps(15, 60, 5, secondsText), steps(75, 180, 15, secondsText),
        steps(7, 18, 1, halfMinutesText), // 3.5 .. 9.0 min
        steps(10, 20, 1, minutesText), steps(25, 2315, 1, minutesText)});
    return *choices;
}
ChoiceListModel &packetChoices()
{
    // The runs give 5 + 5 + 1 + 1 + 8 + 5 + 5 + 1 = 31 entries, and index 30 is "Бесконечно".
    static const std::unique_ptr<ChoiceListModel> choices = timerList({
        steps(1, 5, 1, secondsText), steps(10, 30, 5, secondsText), steps(45, 45, 1, secondsText),
        steps(60, 60, 1, secondsText), steps(3, 10, 1, halfMinutesText), // 1.5 .. 5.0 min
        steps(6, 10, 1, minutesText), steps(15, 35, 5, minutesText), fixedEntry(kEndless)});
    return *choices;
}
ChoiceListModel &callChoices()
{
    // The runs give 59 + 48 + 31 + 3956 + 1 = 4095 entries, with "Бесконечно" at index 4094.
    static const std::unique_ptr<ChoiceListModel> choices = timerList({
        steps(1, 59, 1, secondsText), steps(60, 295, 5, secondsText),
        steps(10, 40, 1, halfMinutesText), // 5.0 .. 20.0 min
        steps(21, 3976, 1, minutesText), fixedEntry(kEndless)});
    return *choices;
}
ChoiceListModel &rejectedChannelChoices()
{
    // Gives 1 + 1000 entries: index 0 is the unused entry, and index k shows k x 10 seconds.
    static const std::unique_ptr<ChoiceListModel> choices =
        timerList({fixedEntry(QStringLiteral("Не используется")), steps(10, 10000, 10, secondsText)});
    return *choices;
}
} // namespace

// The short and long press lists differ only in their fixed entries; each follower connects the
// model to its table through the slots listed.
_Tier3Model::_Tier3Model(QWidget *owner, QObject *parent)
    : SingleRecordModel<Tier3Record>(owner, Tier3Record::kColumns, parent)
    , shortPress({0, 5}, kGeneratedKinds)
    , longPress({0, 5, 6, 7}, kGeneratedKinds)
    , contactsModel(this, addressBookSlots(SLOT(destroy_model_contact()), SLOT(contact_row_add(QModelIndex,int,int)),
                                           SLOT(contact_row_del(QModelIndex,int,int)),
                                           SLOT(contact_change(QModelIndex,QModelIndex,QVector<int>))))
    , extendetContactsModel(this, addressBookSlots(SLOT(destroy_model_extendet_contact()),
                                                   SLOT(extendet_contact_row_add(QModelIndex,int,int)),
                                                   SLOT(extendet_contact_row_del(QModelIndex,int,int)),
                                                   SLOT(extendet_contact_change(QModelIndex,QModelIndex,QVector<int>))))
    , fastClickActionModel(this, addressBookSlots(SLOT(destroy_model_fast_click_action()),
                                                  SLOT(fast_click_action_row_add(QModelIndex,int,int)),
                                                  SLOT(fast_click_action_row_del(QModelIndex,int,int)), nullptr))
    , receivGroupsModel(this, addressBookSlots(SLOT(destroy_model_receiv_contact()),
                                               SLOT(receiv_contact_row_add(QModelIndex,int,int)),
                                               SLOT(receiv_contact_row_del(QModelIndex,int,int)), nullptr))
{
    // Holds only "Откл." until updateReferenceLists or a group insert adds the group numbers.
    receiveGroupTexts = QStringList{kNoGroupText};
    networkSizeTexts = QStringList{QStringLiteral("Очень маленькая"), QStringLiteral("Маленькая"),
                                   QStringLiteral("Большая"), QStringLiteral("Огромная")};
    // The letter of the first category is the Latin A.
    categoryTexts = QStringList{QStringLiteral("Категория A"), QStringLiteral("Категория Б")};
    textCodingTexts = QStringList{QStringLiteral("Кодирование 1/2"), QStringLiteral("Кодирование 3/4")};
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

// Each getter returns the texts of a shared static model, building that model on its first call.
const QStringList &_Tier3Model::emergTimerList() const
{
    return emergencyChoices().texts();
}

const QStringList &_Tier3Model::packetTimerList() const
{
    return packetChoices().texts();
}

const QStringList &_Tier3Model::msMsTimerList() const
{
    return callChoices().texts();
}

// The MS-MS and MS-line timers share one list.
const QStringList &_Tier3Model::msLineTimerList() const
{
    return callChoices().texts();
}

const QStringList &_Tier3Model::denregTimerList() const
{
    return rejectedChannelChoices().texts();
}

// Returns the shared model for the five combo timer columns and null for any other column; the
// model is static, and the caller does not own it.
ChoiceListModel *_Tier3Model::timerChoices(int column)
{
    switch (column) {
    case Tier3Record::ColT_EMERG_TIMER: return &emergencyChoices();
    case Tier3Record::ColT_PACKET_TIMER: return &packetChoices();
    case Tier3Record::ColT_MS_MS_TIMER:
    case Tier3Record::ColT_MS_LINE_TIMER: return &callChoices();
    case Tier3Record::ColT_DENREG: return &rejectedChannelChoices();
    default: return nullptr;
    }
}

const ButtonChoiceList &_Tier3Model::buttonList(int column) const
{
    // Any column that is not a short-press column gets the long-press list.
    return Tier3Record::isShortPressColumn(column) ? shortPress : longPress;
}

void _Tier3Model::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    // Nothing happens for an index out of range or a null editor; the column's range comes from
    // the current record.
    if (inRange(index) && editor)
        currentRecord->setupDoubleSpinColumn(index.column(), editor);
}

// Rebuilds all cached sources from the followed tables. An unfollowed table gives an empty list or
// a count of 0, and n group rows give the texts "Откл.", "1".."n". Unlike rebuildButtonLists, this
// emits no dataChanged.
void _Tier3Model::updateReferenceLists()
{
    const QAbstractItemModel *contacts = contactsModel.model();
    const QAbstractItemModel *tier3Contacts = extendetContactsModel.model();
    // For an empty table the range is 0..-1, so namesOf returns an empty list.
    sources.contactNames = contacts ? namesOf(contacts, 0, contacts->rowCount() - 1) : QStringList();
    sources.tier3ContactNames = tier3Contacts ? namesOf(tier3Contacts, 0, tier3Contacts->rowCount() - 1) : QStringList();
    sources.actionCount = fastClickActionModel.model() ? fastClickActionModel.model()->rowCount() : 0;
    receiveGroupTexts = QStringList{kNoGroupText};
    if (QAbstractItemModel *groups = receivGroupsModel.model())
        for (int g = 1; g <= groups->rowCount(); ++g)
            receiveGroupTexts << QString::number(g);
    buildButtonLists();
}

void _Tier3Model::setContactsModel(_ContactsModel *model)
{
    contactsModel.follow(model);
}

void _Tier3Model::setExtendetContactsModel(_ExtendetContactsModel *model)
{
    extendetContactsModel.follow(model);
}

void _Tier3Model::setFastClickActionModel(_FastClickActionModel *model)
{
    fastClickActionModel.follow(model);
}

void _Tier3Model::setReceivGroupsModel(_ReceivGroupsModel *model)
{
    receivGroupsModel.follow(model);
}

void _Tier3Model::buildButtonLists()
{
    // Both lists are rebuilt from the same sources.
    shortPress.rebuild(sources);
    longPress.rebuild(sources);
}

void _Tier3Model::rebuildButtonLists()
{
    buildButtonLists();
    // One dataChanged for each button column, so that bound combos reread their lists and values.
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        emit dataChanged(index(0, c), index(0, c));
}

void _Tier3Model::announceButtons()
{
    // Emitted for every button column before any code or list changes.
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        emit pre_changed_column(c);
}

void _Tier3Model::renumberButtons(ButtonFunctionKind kind, const RowShift &shift)
{
    // Only codes of the given kind are shifted, and every button code of the current record is
    // checked.
    for (ButtonFunctionCode &code : currentRecord->buttonCodes)
        ButtonCodeRenumber::apply(code, {kind}, shift);
}

QStringList _Tier3Model::namesOf(const QAbstractItemModel *table, int first, int last)
{
    QStringList names;
    // The range is clamped to the table's rows, so a range past the end yields fewer names.
    last = qMin(last, table->rowCount() - 1);
    for (int r = qMax(first, 0); r <= last; ++r)
        names << table->data(table->index(r, 0), ListTextRole).toString();
    return names;
}

void _Tier3Model::namesInserted(const ModelFollower &table, QStringList &names, ButtonFunctionKind kind, int start,
                                int end)
{
    // A reversed or negative range, or an unfollowed table, changes nothing and announces nothing.
    if (end < start || start < 0 || !table.model())
        return;
    announceButtons();
    // The address books append at their end; a row inserted elsewhere keeps the row order.
    const QStringList added = namesOf(table.model(), start, end);
    // A start beyond the list appends: with 3 names and rows 5..6 inserted, the new names go to
    // positions 3 and 4.
    const int at = qMin(start, int(names.size()));
    for (int i = 0; i < added.size(); ++i)
        names.insert(at + i, added[i]);
    // The codes are shifted by the table's own row numbers, not by the clamped position.
    renumberButtons(kind, {RowShift::Inserted, start, end});
    rebuildButtonLists();
}

void _Tier3Model::namesRemoved(const ModelFollower &table, QStringList &names, ButtonFunctionKind kind, int start,
                               int end)
{
    // A removal starting past the cached names is ignored entirely.
    if (!table.model() || names.isEmpty() || end < start || start < 0 || start >= names.size())
        return;
    announceButtons();
    // Example: with 4 names and rows 2..9 removed, last is 3, so names 2 and 3 are erased and
    // codes for rows 2..3 are shifted.
    const int last = qMin(end, int(names.size()) - 1);
    names.erase(names.begin() + start, names.begin() + last + 1);
    renumberButtons(kind, {RowShift::Removed, start, last});
    rebuildButtonLists();
}

void _Tier3Model::namesChanged(const ModelFollower &table, QStringList &names, const QModelIndex &topLeft,
                               const QModelIndex &bottomRight)
{
    // Only the name column feeds the lists.
    if (names.isEmpty() || !table.model() || !topLeft.isValid() || !bottomRight.isValid() || topLeft.row() < 0
        || topLeft.row() >= names.size() || topLeft.column() != 0)
        return;
    // Announced only after every guard above has passed.
    announceButtons();
    // Example: rows 1..3 renamed while 2 names are cached gives last = 1, so only name 1 is
    // reread.
    const int last = qMin(bottomRight.row(), int(names.size()) - 1);
    const QStringList renamed = namesOf(table.model(), topLeft.row(), last);
    for (int i = 0; i < renamed.size(); ++i)
        names[topLeft.row() + i] = renamed[i];
    // No renumbering, since no row has moved.
    rebuildButtonLists();
}

void _Tier3Model::contact_row_add(const QModelIndex &, int start, int end)
{
    namesInserted(contactsModel, sources.contactNames, ButtonFunctionKind::Contact, start, end);
}

void _Tier3Model::contact_row_del(const QModelIndex &, int start, int end)
{
    namesRemoved(contactsModel, sources.contactNames, ButtonFunctionKind::Contact, start, end);
}

void _Tier3Model::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &)
{
    namesChanged(contactsModel, sources.contactNames, topLeft, bottomRight);
}

void _Tier3Model::contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The overload without roles forwards with an empty role list.
    contact_change(topLeft, bottomRight, QVector<int>());
}

void _Tier3Model::destroy_model_contact()
{
    // sources.contactNames is not cleared here; updateReferenceLists empties it once the table is
    // no longer followed.
    contactsModel.forget();
}

void _Tier3Model::extendet_contact_row_add(const QModelIndex &, int start, int end)
{
    namesInserted(extendetContactsModel, sources.tier3ContactNames, ButtonFunctionKind::Tier3Contact, start, end);
}

void _Tier3Model::extendet_contact_row_del(const QModelIndex &, int start, int end)
{
    namesRemoved(extendetContactsModel, sources.tier3ContactNames, ButtonFunctionKind::Tier3Contact, start, end);
}

void _Tier3Model::extendet_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QVector<int> &)
{
    namesChanged(extendetContactsModel, sources.tier3ContactNames, topLeft, bottomRight);
}

void _Tier3Model::extendet_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    extendet_contact_change(topLeft, bottomRight, QVector<int>());
}

void _Tier3Model::destroy_model_extendet_contact()
{
    extendetContactsModel.forget();
}

void _Tier3Model::fast_click_action_row_add(const QModelIndex &, int start, int end)
{
    if (end < start || start < 0 || !fastClickActionModel.model())
        return;
    announceButtons();
    // Actions are only counted, not named; inserting rows 2..4 adds 3.
    sources.actionCount += end - start + 1;
    renumberButtons(ButtonFunctionKind::OneTouchAction, {RowShift::Inserted, start, end});
    rebuildButtonLists();
}

void _Tier3Model::fast_click_action_row_del(const QModelIndex &, int start, int end)
{
    // Rows past the actions counted cannot be taken off the count.
    if (end < start || start < 0 || !fastClickActionModel.model() || sources.actionCount == 0
        || start >= sources.actionCount)
        return;
    announceButtons();
    // Example: with a count of 5 and rows 3..8 removed, last is 4 and the count drops to 3.
    const int last = qMin(end, sources.actionCount - 1);
    sources.actionCount -= last - start + 1;
    renumberButtons(ButtonFunctionKind::OneTouchAction, {RowShift::Removed, start, last});
    rebuildButtonLists();
}

void _Tier3Model::destroy_model_fast_click_action()
{
    fastClickActionModel.forget();
}

void _Tier3Model::receiveGroupChanged()
{
    // Only the receive-group cell is reported.
    const QModelIndex cell = index(0, Tier3Record::ColReceiveGroup);
    emit dataChanged(cell, cell);
}

void _Tier3Model::receiv_contact_row_add(const QModelIndex &, int start, int end)
{
    if (end < start || start < 0 || !receivGroupsModel.model())
        return;
    // groups is the count returned by listedGroups before the new rows are added.
    const int groups = listedGroups();
    const int added = end - start + 1;
    emit pre_changed_column(Tier3Record::ColReceiveGroup);
    quint8 &group = currentRecord->receiveGroup;
    // Only an insert among the listed groups can move the stored group; rows added after them
    // leave it alone.
    if (start < groups) {
        // A row the byte cannot name is no group.
        if (group != Tier3Record::kNoGroup && group >= start && group + added >= Tier3Record::kNoGroup)
            group = Tier3Record::kNoGroup;
        RowShift{RowShift::Inserted, start, end}.apply(group, Tier3Record::kNoGroup);
    }
    // The texts extend the numbering: with 3 groups and 2 rows added, "4" and "5" are appended.
    for (int g = groups + 1; g <= groups + added; ++g)
        receiveGroupTexts << QString::number(g);
    receiveGroupChanged();
}

void _Tier3Model::receiv_contact_row_del(const QModelIndex &, int start, int end)
{
    const int groups = listedGroups();
    if (!receivGroupsModel.model() || groups == 0 || end < start || start < 0 || start >= groups)
        return;
    emit pre_changed_column(Tier3Record::ColReceiveGroup);
    // The end is clamped to the listed groups.
    const int last = qMin(end, groups - 1);
    // The numbers stay contiguous: the last ones go.
    receiveGroupTexts.erase(receiveGroupTexts.end() - (last - start + 1), receiveGroupTexts.end());
    // The stored group follows the removal, with kNoGroup passed as its no-group value.
    RowShift{RowShift::Removed, start, last}.apply(currentRecord->receiveGroup, Tier3Record::kNoGroup);
    receiveGroupChanged();
}

void _Tier3Model::destroy_model_receiv_contact()
{
    receivGroupsModel.forget();
}

void _Tier3Model::loadFromConfig(const Tier3Area &area)
{
    Tier3Record &r = *currentRecord;
    r.networkSize = area.networkSize;
    r.networkNumber = area.networkNumber;
    r.dmrla = area.dmrla;
    r.category = area.category;
    r.receiveGroup = area.receiveGroup;
    r.textCoding = area.textCoding;
    // All button codes are copied as one block.
    r.buttonCodes = area.buttonCodes;
    r.TV_Inactive = area.TV_Inactive;
    r.TD_Inactive = area.TD_Inactive;
    r.Trand_TC = area.Trand_TC;
    r.T_dereg = area.T_dereg;
    r.TNP_Timer = area.TNP_Timer;
    r.TP_Timer = area.TP_Timer;
    r.T_Pending = area.T_Pending;
    r.T_AnswerCall = area.T_AnswerCall;
    r.T_Nosig = area.T_Nosig;
    r.TV_Item = area.TV_Item;
    r.TD_Item = area.TD_Item;
    r.T_EMERG_TIMER = area.T_EMERG_TIMER;
    r.T_PACKET_TIMER = area.T_PACKET_TIMER;
    r.T_MS_MS_TIMER = area.T_MS_MS_TIMER;
    r.T_MS_LINE_TIMER = area.T_MS_LINE_TIMER;
    r.T_DENREG = area.T_DENREG;
}

void _Tier3Model::storeToConfig(Tier3Area &area) const
{
    const Tier3Record &r = *currentRecord;
    area.networkSize = r.networkSize;
    area.networkNumber = r.networkNumber;
    area.dmrla = r.dmrla;
    area.category = r.category;
    area.receiveGroup = r.receiveGroup;
    area.textCoding = r.textCoding;
    area.buttonCodes = r.buttonCodes;
    area.TV_Inactive = r.TV_Inactive;
    area.TD_Inactive = r.TD_Inactive;
    area.Trand_TC = r.Trand_TC;
    area.T_dereg = r.T_dereg;
    area.TNP_Timer = r.TNP_Timer;
    area.TP_Timer = r.TP_Timer;
    area.T_Pending = r.T_Pending;
    area.T_AnswerCall = r.T_AnswerCall;
    area.T_Nosig = r.T_Nosig;
    area.TV_Item = r.TV_Item;
    area.TD_Item = r.TD_Item;
    area.T_EMERG_TIMER = r.T_EMERG_TIMER;
    area.T_PACKET_TIMER = r.T_PACKET_TIMER;
    area.T_MS_MS_TIMER = r.T_MS_MS_TIMER;
    area.T_MS_LINE_TIMER = r.T_MS_LINE_TIMER;
    area.T_DENREG = r.T_DENREG;
}

void _Tier3Model::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.tier3);
}

void _Tier3Model::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.tier3);
}

void _Tier3Model::setRecordColumn(int row, const RecordPointer &record, int column)
{
    // Only row 0, a non-null record and a column in range are accepted; anything else is ignored.
    if (row != 0 || !record || column < 0 || column >= Tier3Record::kColumns)
        return;
    // One column of the given record is copied into the current record, then only that cell is
    // reported.
    currentRecord->copyColumn(*record, column);
    const QModelIndex cell = index(0, column);
    emit dataChanged(cell, cell);
}

void _Tier3Model::attachPanel(const QSharedPointer<_CurrentTier3> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this);
    std::vector<PanelBinding> table(Tier3Record::kColumns);
    table[Tier3Record::ColNetworkSize] = ColumnBinding::comboBox(panel->comboNetworkSize);
    table[Tier3Record::ColNetworkNumber] = PanelBinding(ColumnBinding::spinBox(panel->spnNetworkNumber)).reranged();
    table[Tier3Record::ColDmrla] = PanelBinding(ColumnBinding::spinBox(panel->spnDmrla)).reranged();
    table[Tier3Record::ColCategory] = ColumnBinding::comboBox(panel->comboCategory);
    // The receive-group and button combos, whose lists change with the followed tables, are the
    // columns bound as refilled.
    table[Tier3Record::ColReceiveGroup] = PanelBinding(ColumnBinding::comboBox(panel->comboReceiveGroup)).refilled();
    table[Tier3Record::ColTextCoding] = ColumnBinding::comboBox(panel->comboTextCoding);
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        table[size_t(c)] = PanelBinding(ColumnBinding::comboBox(panel->buttonCombo(c))).refilled();
    // The timers TV_Inactive..TD_Item use spin boxes, except T_dereg, which uses a double spin
    // box, as setupDoubleSpinEditor expects.
    for (int c = Tier3Record::ColTV_Inactive; c <= Tier3Record::ColTD_Item; ++c) {
        if (c == Tier3Record::ColT_dereg)
            table[size_t(c)] = ColumnBinding::doubleSpinBox(panel->spnT_dereg);
        else
            table[size_t(c)] = ColumnBinding::spinBox(panel->timerSpin(c));
    }
    // Five timer columns use combos backed by the shared choice lists.
    for (int c = Tier3Record::ColT_EMERG_TIMER; c <= Tier3Record::ColT_DENREG; ++c)
        table[size_t(c)] = ColumnBinding::comboBox(panel->timerCombo(c));
    panel->setBindings(std::move(table));

    const Tier3Record &d = *defaultRecord;
    d.setupComboColumn(Tier3Record::ColNetworkSize, panel->comboNetworkSize);
    d.setupSpinColumn(Tier3Record::ColNetworkNumber, panel->spnNetworkNumber);
    d.setupSpinColumn(Tier3Record::ColDmrla, panel->spnDmrla);
    d.setupComboColumn(Tier3Record::ColCategory, panel->comboCategory);
    d.setupComboColumn(Tier3Record::ColReceiveGroup, panel->comboReceiveGroup);
    d.setupComboColumn(Tier3Record::ColTextCoding, panel->comboTextCoding);
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        d.setupComboColumn(c, panel->buttonCombo(c));
    for (int c = Tier3Record::ColTV_Inactive; c <= Tier3Record::ColTD_Item; ++c) {
        if (c == Tier3Record::ColT_dereg)
            d.setupDoubleSpinColumn(c, panel->spnT_dereg);
        else
            d.setupSpinColumn(c, panel->timerSpin(c));
    }
    for (int c = Tier3Record::ColT_EMERG_TIMER; c <= Tier3Record::ColT_DENREG; ++c)
        d.setupComboColumn(c, panel->timerCombo(c));
    // Row 0 is the model's only row.
    panel->selection_table_row(0);
}
