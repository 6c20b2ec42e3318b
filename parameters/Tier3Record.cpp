/*
 * Maps the one-row block 11 record to table columns and back, and repairs values read from a
 * station. columnData turns stored fields into either a raw value (RawValueRole) or display text,
 * and setColumnData turns editor values back into fields with saturating narrowing. copyColumn
 * moves one field between records, and clampToRanges forces every field into what the lists and
 * byte timers allow. The setup methods give combo, spin and double-spin editors the lists and
 * ranges the other methods expect. Every path that reads a list dereferences owner.
 */
#include "parameters/Tier3Record.h"

#include "editing/ChoiceListModel.h"
#include "editing/QChoiceComboBox.h"
#include "parameters/_Tier3Model.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <cmath>

namespace {
// Indexed by networkSize: a larger size index leaves fewer network numbers and more DMRLA room,
// e.g. size 2 allows numbers 0..15 and DMRLA 0..8.
constexpr int kNetworkNumberMax[Tier3Record::kNetworkSizes] = {511, 127, 15, 3};
constexpr int kDmrlaMax[Tier3Record::kNetworkSizes] = {3, 5, 8, 10};
// Scale between the tenths stored in T_dereg and the seconds shown.
constexpr double kTenths = 10.0;

// The stored index, or 0 when it lies past the list.
int listIndex(int value, const QStringList &list)
{
    return value >= 0 && value < list.size() ? value : 0;
}

// RawValueRole yields the repaired index and other roles the entry text; e.g. index 7 in a 4-entry
// list shows entry 0.
QVariant listValue(int index, const QStringList &list, int role)
{
    const int shown = listIndex(index, list);
    return role == RawValueRole ? QVariant(shown) : QVariant(list.value(shown));
}

// As listValue over a timer list, whose texts are made from the index.
QVariant timerValue(int index, const ChoiceListModel &list, int role)
{
    // ChoiceListModel is not a QStringList, so the bounds check is repeated against its count.
    const int shown = index >= 0 && index < list.count() ? index : 0;
    return role == RawValueRole ? QVariant(shown) : QVariant(list.text(shown));
}

// Seconds from the double spin box, in tenths, rounded half away from zero, within a byte.
quint8 tenthsOf(const QVariant &value)
{
    // Example: 1.25 s is 12.5 tenths and rounds to 13; NaN, negative and zero all store 0, and
    // 25.5 s or more stores 255.
    const double tenths = std::round(value.toDouble() * kTenths);
    if (!std::isfinite(tenths) || tenths <= 0)
        return 0;
    return tenths >= 255 ? quint8(255) : quint8(tenths);
}
} // namespace

Tier3Record::Tier3Record(const _Tier3Model *owner, int flags)
    : SingleRecordRow(flags)
    , owner(owner)
{
}

// Copies every field including owner, then takes the given flags instead of the source's.
Tier3Record::Tier3Record(const Tier3Record &source, int flags)
    : Tier3Record(source)
{
    this->flags = flags;
}

bool Tier3Record::isShortPressColumn(int column)
{
    // Radio short 6..8, long 9..11; headset short 12..15, long 16..19.
    return (column >= ColFirstButton && column < ColFirstButton + 3)
        || (column >= ColFirstButton + 6 && column < ColFirstButton + 10);
}

int Tier3Record::networkNumberMax(int size)
{
    // Any size outside 0..3 gives -1, which setupSpinColumn treats as no bound.
    return size >= 0 && size < kNetworkSizes ? kNetworkNumberMax[size] : -1;
}

int Tier3Record::dmrlaMax(int size)
{
    return size >= 0 && size < kNetworkSizes ? kDmrlaMax[size] : -1;
}

const Tier3Record::ByteTimer *Tier3Record::byteTimer(int column)
{
    // One entry per column from ColTV_Inactive to ColTD_Item in enum order, so a column finds its
    // entry by subtraction; a column added to that span needs an entry here at the same place.
    // T_dereg's 2..20 are tenths, 0.2..2.0 s.
    static const ByteTimer timers[] = {
        {&Tier3Record::TV_Inactive, 0, 20}, {&Tier3Record::TD_Inactive, 0, 20}, {&Tier3Record::Trand_TC, 2, 60},
        {&Tier3Record::T_dereg, 2, 20},     {&Tier3Record::TNP_Timer, 2, 60},   {&Tier3Record::TP_Timer, 4, 60},
        {&Tier3Record::T_Pending, 2, 60},   {&Tier3Record::T_AnswerCall, 2, 60}, {&Tier3Record::T_Nosig, 1, 15},
        {&Tier3Record::TV_Item, 10, 60},    {&Tier3Record::TD_Item, 1, 60},
    };
    // Other columns get nullptr, which callers use to fall through to their remaining cases.
    return column >= ColTV_Inactive && column <= ColTD_Item ? &timers[column - ColTV_Inactive] : nullptr;
}

// Columns without a list give nullptr; callers dereference the result only for the columns named
// here.
const QStringList *Tier3Record::listOf(int column) const
{
    switch (column) {
    case ColNetworkSize: return &owner->networkSizeList();
    case ColCategory: return &owner->categoryList();
    case ColReceiveGroup: return &owner->receiveGroupList();
    case ColTextCoding: return &owner->textCodingList();
    case ColT_EMERG_TIMER: return &owner->emergTimerList();
    case ColT_PACKET_TIMER: return &owner->packetTimerList();
    case ColT_MS_MS_TIMER: return &owner->msMsTimerList();
    case ColT_MS_LINE_TIMER: return &owner->msLineTimerList();
    case ColT_DENREG: return &owner->denregTimerList();
    // Each button column asks the owner for its own list.
    default: return isButtonColumn(column) ? &owner->buttonList(column).texts() : nullptr;
    }
}

QVariant Tier3Record::columnData(int column, int role) const
{
    // Roles other than the raw and value roles get an empty QVariant.
    if (role != RawValueRole && !isValueRole(role))
        return QVariant();
    if (isButtonColumn(column)) {
        // Buttons are kept as function codes, not list positions; the column's list maps a code to
        // its position or its text.
        const ButtonFunctionCode code = buttonCodes[size_t(column - ColFirstButton)];
        const ButtonChoiceList &list = owner->buttonList(column);
        return role == RawValueRole ? QVariant(list.choiceIndex(code)) : QVariant(list.choiceText(code));
    }
    // Checked before byteTimer, which also covers this column, so it shows in seconds: 8 tenths
    // shows as "0.8 сек." with raw value 0.8.
    if (column == ColT_dereg) {
        const double seconds = T_dereg / kTenths;
        return role == RawValueRole ? QVariant(seconds)
                                    : QVariant(QStringLiteral("%1 сек.").arg(QString::number(seconds, 'f', 1)));
    }
    // The other byte timers give the same integer for every role.
    if (const ByteTimer *timer = byteTimer(column))
        return int(this->*(timer->field));
    switch (column) {
    case ColNetworkSize: return listValue(networkSize, *listOf(column), role);
    case ColNetworkNumber: return int(networkNumber);
    case ColDmrla: return int(dmrla);
    case ColCategory: return listValue(category, *listOf(column), role);
    case ColReceiveGroup: {
        const QStringList &groups = *listOf(column);
        // List entry 0 is the no-group entry, so row r is entry r + 1: row 2 shows entry 3 when
        // the list has more than three entries, while kNoGroup or a row past the list shows entry
        // 0.
        const int entry = receiveGroup != kNoGroup && receiveGroup + 1 < groups.size() ? receiveGroup + 1 : 0;
        return listValue(entry, groups, role);
    }
    case ColTextCoding: return listValue(textCoding, *listOf(column), role);
    case ColT_EMERG_TIMER:
    case ColT_PACKET_TIMER:
    case ColT_MS_MS_TIMER:
    case ColT_MS_LINE_TIMER: {
        const ChoiceListModel &list = *_Tier3Model::timerChoices(column);
        // For RawValueRole a stored 0 gives -1, the empty combo position, and setColumnData adds
        // the 1 back; a stored value past the list gives 0.
        const int v = column == ColT_EMERG_TIMER ? T_EMERG_TIMER
            : column == ColT_PACKET_TIMER        ? T_PACKET_TIMER
            : column == ColT_MS_MS_TIMER         ? T_MS_MS_TIMER
                                                 : T_MS_LINE_TIMER;
        // Stored as entry + 1; a stored 0 selects no entry.
        if (role == RawValueRole)
            return v <= list.count() ? v - 1 : 0;
        // Text shows entry 0 both for a stored 0 and for a value past the list.
        return list.text(v >= 1 && v <= list.count() ? v - 1 : 0);
    }
    // T_DENREG holds the entry itself, with no offset.
    case ColT_DENREG: return timerValue(T_DENREG, *_Tier3Model::timerChoices(column), role);
    default: return QVariant();
    }
}

bool Tier3Record::setColumnData(int column, const QVariant &value, int role)
{
    // Refuses every role that is not a value role and every column outside the record.
    if (!isValueRole(role) || column < 0 || column >= kColumns)
        return false;
    if (isButtonColumn(column)) {
        // The combo position is turned back into a function code through the column's list.
        buttonCodes[size_t(column - ColFirstButton)] = owner->buttonList(column).choiceCode(saturate<int>(value));
        return true;
    }
    if (column == ColT_dereg) {
        // Seconds from the double spin box become tenths, as tenthsOf shows.
        T_dereg = tenthsOf(value);
        return true;
    }
    if (const ByteTimer *timer = byteTimer(column)) {
        // Narrowed to a byte only; the per-timer range comes from the spin box range and from
        // clampToRanges.
        this->*(timer->field) = saturate<quint8>(value);
        return true;
    }
    // Combo positions: -1 is an empty combo box.
    const qint64 n = saturate<qint32>(value);
    // n is the value saturated to 32 bits and held in 64, so n + 1 and n - 1 below cannot
    // overflow.
    switch (column) {
    case ColNetworkSize: networkSize = saturate<quint8>(n); break;
    case ColNetworkNumber: networkNumber = saturate<quint16>(n); break;
    case ColDmrla: dmrla = saturate<quint8>(n); break;
    case ColCategory: category = saturate<quint8>(n); break;
    // Entry 0 ("Откл.") and no entry at all are no group.
    case ColReceiveGroup: receiveGroup = n <= 0 ? kNoGroup : saturate<quint8>(n - 1); break;
    case ColTextCoding: textCoding = saturate<quint8>(n); break;
    // Position p is stored as p + 1, so the empty position -1 stores 0.
    case ColT_EMERG_TIMER: T_EMERG_TIMER = saturate<quint16>(n + 1); break;
    case ColT_PACKET_TIMER: T_PACKET_TIMER = saturate<quint8>(n + 1); break;
    case ColT_MS_MS_TIMER: T_MS_MS_TIMER = saturate<quint16>(n + 1); break;
    case ColT_MS_LINE_TIMER: T_MS_LINE_TIMER = saturate<quint16>(n + 1); break;
    // Stored as the position itself; -1 saturates to 0.
    case ColT_DENREG: T_DENREG = saturate<quint16>(n); break;
    default: return false;
    }
    return true;
}

// Copies one column's field from source and leaves every other field as it is; unknown columns
// change nothing.
void Tier3Record::copyColumn(const Tier3Record &source, int column)
{
    if (isButtonColumn(column)) {
        buttonCodes[size_t(column - ColFirstButton)] = source.buttonCodes[size_t(column - ColFirstButton)];
        return;
    }
    if (const ByteTimer *timer = byteTimer(column)) {
        this->*(timer->field) = source.*(timer->field);
        return;
    }
    switch (column) {
    case ColNetworkSize: networkSize = source.networkSize; break;
    case ColNetworkNumber: networkNumber = source.networkNumber; break;
    case ColDmrla: dmrla = source.dmrla; break;
    case ColCategory: category = source.category; break;
    case ColReceiveGroup: receiveGroup = source.receiveGroup; break;
    case ColTextCoding: textCoding = source.textCoding; break;
    case ColT_EMERG_TIMER: T_EMERG_TIMER = source.T_EMERG_TIMER; break;
    case ColT_PACKET_TIMER: T_PACKET_TIMER = source.T_PACKET_TIMER; break;
    case ColT_MS_MS_TIMER: T_MS_MS_TIMER = source.T_MS_MS_TIMER; break;
    case ColT_MS_LINE_TIMER: T_MS_LINE_TIMER = source.T_MS_LINE_TIMER; break;
    case ColT_DENREG: T_DENREG = source.T_DENREG; break;
    default: break;
    }
}

// Repairs a record read from a station so that every column maps to a valid editor value.
void Tier3Record::clampToRanges()
{
    // A size the lists do not have becomes the first before the size bounds the number and
    // DMRLA, so those never stay beyond what the system code can hold.
    if (networkSize >= kNetworkSizes)
        networkSize = 0;
    // Must follow the size repair: an invalid size gives a maximum of -1, and qMin would then wrap
    // to 65535. Example: size 2 caps number 100 at 15.
    networkNumber = quint16(qMin<int>(networkNumber, networkNumberMax(networkSize)));
    dmrla = quint8(qMin<int>(dmrla, dmrlaMax(networkSize)));

    // Each byte timer, T_dereg included, is pulled into its table range; e.g. TV_Item 5 becomes
    // 10.
    for (int c = ColTV_Inactive; c <= ColTD_Item; ++c) {
        const ByteTimer *timer = byteTimer(c);
        quint8 &v = this->*(timer->field);
        v = qBound(timer->min, v, timer->max);
    }
    if (category >= owner->categoryList().size())
        category = 0;
    // Row r needs list entry r + 1 to exist, as in columnData.
    if (receiveGroup != kNoGroup && receiveGroup + 1 >= owner->receiveGroupList().size())
        receiveGroup = kNoGroup;
    if (textCoding >= owner->textCodingList().size())
        textCoding = 0;
    for (int c = ColFirstButton; c <= ColLastButton; ++c) {
        ButtonFunctionCode &code = buttonCodes[size_t(c - ColFirstButton)];
        // The owner's list decides how a code it does not know is replaced.
        code = owner->buttonList(c).repaired(code);
    }
    // Past the list is the first entry; a stored 0 stays as the station sent it.
    const auto entries = [](int column) { return _Tier3Model::timerChoices(column)->count(); };
    if (T_EMERG_TIMER > entries(ColT_EMERG_TIMER))
        T_EMERG_TIMER = 1;
    if (T_PACKET_TIMER > entries(ColT_PACKET_TIMER))
        T_PACKET_TIMER = 1;
    if (T_MS_MS_TIMER > entries(ColT_MS_MS_TIMER))
        T_MS_MS_TIMER = 1;
    if (T_MS_LINE_TIMER > entries(ColT_MS_LINE_TIMER))
        T_MS_LINE_TIMER = 1;
    // T_DENREG is the entry itself, so the last valid value is count - 1 and the fallback is entry
    // 0.
    if (T_DENREG >= entries(ColT_DENREG))
        T_DENREG = 0;
}

void Tier3Record::setupComboColumn(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    // Timer columns get the shared choice model, other list columns have their texts appended
    // after any items the combo already holds, and all remaining columns are left alone.
    if (ChoiceListModel *timers = _Tier3Model::timerChoices(column))
        QChoiceComboBox::showChoices(combo, timers);
    else if (const QStringList *list = listOf(column))
        combo->insertItems(combo->count(), *list);
}

void Tier3Record::setupSpinColumn(int column, QSpinBox *spin) const
{
    if (!spin)
        return;
    // The range follows the record's current size; with no valid size (-1) the maximum is left as
    // it was.
    if (column == ColNetworkNumber || column == ColDmrla) {
        spin->setMinimum(0);
        const int max = column == ColNetworkNumber ? networkNumberMax(networkSize) : dmrlaMax(networkSize);
        if (max >= 0)
            spin->setMaximum(max);
        return;
    }
    const ByteTimer *timer = byteTimer(column);
    // T_dereg is edited in seconds in the double spin box, not here in tenths.
    if (!timer || column == ColT_dereg)
        return;
    spin->setRange(timer->min, timer->max);
    spin->setSuffix(QStringLiteral(" сек."));
}

void Tier3Record::setupDoubleSpinColumn(int column, QDoubleSpinBox *spin) const
{
    if (!spin || column != ColT_dereg)
        return;
    spin->setDecimals(1);
    // Matches T_dereg's byte-timer range of 2..20 tenths.
    spin->setRange(0.2, 2.0);
    spin->setSingleStep(0.1);
    spin->setSuffix(QStringLiteral(" сек."));
}
