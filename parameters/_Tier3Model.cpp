#include "parameters/_Tier3Model.h"

#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"
#include "parameters/_CurrentTier3.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

namespace {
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
    return QStringLiteral("%1 мин.").arg(QString::number(halves / 2.0, 'f', 1));
}

void appendSteps(QStringList &list, int first, int last, int step, QString (*text)(int))
{
    for (int v = first; v <= last; v += step)
        list << text(v);
}

QStringList emergencyTimes()
{
    QStringList list;
    appendSteps(list, 1, 10, 1, secondsText);
    appendSteps(list, 15, 60, 5, secondsText);
    appendSteps(list, 75, 180, 15, secondsText);
    appendSteps(list, 7, 18, 1, halfMinutesText); // 3.5 .. 9.0 min
    appendSteps(list, 10, 20, 1, minutesText);
    appendSteps(list, 25, 2315, 1, minutesText);
    return list;
}

QStringList packetTimes()
{
    QStringList list;
    appendSteps(list, 1, 5, 1, secondsText);
    appendSteps(list, 10, 30, 5, secondsText);
    list << secondsText(45) << secondsText(60);
    appendSteps(list, 3, 10, 1, halfMinutesText); // 1.5 .. 5.0 min
    appendSteps(list, 6, 10, 1, minutesText);
    appendSteps(list, 15, 35, 5, minutesText);
    list << kEndless;
    return list;
}

QStringList callTimes()
{
    QStringList list;
    appendSteps(list, 1, 59, 1, secondsText);
    appendSteps(list, 60, 295, 5, secondsText);
    appendSteps(list, 10, 40, 1, halfMinutesText); // 5.0 .. 20.0 min
    appendSteps(list, 21, 3976, 1, minutesText);
    list << kEndless;
    return list;
}

QStringList rejectedChannelTimes()
{
    QStringList list{QStringLiteral("Не используется")};
    appendSteps(list, 10, 10000, 10, secondsText);
    return list;
}
} // namespace

_Tier3Model::_Tier3Model(QWidget *owner, QObject *parent)
    : SingleRecordModel<Tier3Record>(owner, Tier3Record::kColumns, parent)
    , receivGroupsModel(this, [] {
        ModelFollower::Slots s;
        s.destroyed = SLOT(destroy_model_receiv_contact());
        s.rowsInserted = SLOT(receiv_contact_row_add(QModelIndex,int,int));
        s.rowsRemoved = SLOT(receiv_contact_row_del(QModelIndex,int,int));
        return s;
    }())
{
    receiveGroupTexts = QStringList{kNoGroupText};
    networkSizeTexts = QStringList{QStringLiteral("Очень маленькая"), QStringLiteral("Маленькая"),
                                   QStringLiteral("Большая"), QStringLiteral("Огромная")};
    // The letter of the first category is the Latin A.
    categoryTexts = QStringList{QStringLiteral("Категория A"), QStringLiteral("Категория Б")};
    textCodingTexts = QStringList{QStringLiteral("Кодирование 1/2"), QStringLiteral("Кодирование 3/4")};
    emergTimerTexts = emergencyTimes();
    packetTimerTexts = packetTimes();
    msMsTimerTexts = callTimes();
    msLineTimerTexts = msMsTimerTexts;
    denregTimerTexts = rejectedChannelTimes();
    setRecords(RecordPointer::create(this, defaultFlags), RecordPointer::create(this, defaultFlags));
}

const QStringList &_Tier3Model::buttonTexts(int column) const
{
    Q_UNUSED(column);
    static const QStringList none;
    return none;
}

ButtonFunctionCode _Tier3Model::buttonChoiceCode(int column, int index) const
{
    Q_UNUSED(column);
    Q_UNUSED(index);
    return ButtonFunction::kOff;
}

int _Tier3Model::buttonChoiceIndex(int column, ButtonFunctionCode code) const
{
    Q_UNUSED(column);
    Q_UNUSED(code);
    return 0;
}

QString _Tier3Model::buttonChoiceText(int column, ButtonFunctionCode code) const
{
    Q_UNUSED(column);
    Q_UNUSED(code);
    return QString();
}

void _Tier3Model::setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const
{
    if (inRange(index) && editor)
        currentRecord->setupDoubleSpinColumn(index.column(), editor);
}

void _Tier3Model::updateReferenceLists()
{
    receiveGroupTexts = QStringList{kNoGroupText};
    if (QAbstractItemModel *groups = receivGroupsModel.model())
        for (int g = 1; g <= groups->rowCount(); ++g)
            receiveGroupTexts << QString::number(g);
}

void _Tier3Model::setReceivGroupsModel(_ReceivGroupsModel *model)
{
    receivGroupsModel.follow(model);
}

void _Tier3Model::receiveGroupChanged()
{
    const QModelIndex cell = index(0, Tier3Record::ColReceiveGroup);
    emit dataChanged(cell, cell);
}

void _Tier3Model::receiv_contact_row_add(const QModelIndex &, int start, int end)
{
    if (end < start || start < 0 || !receivGroupsModel.model())
        return;
    const int groups = listedGroups();
    const int added = end - start + 1;
    emit pre_changed_column(Tier3Record::ColReceiveGroup);
    quint8 &group = currentRecord->receiveGroup;
    if (start < groups) {
        // A row the byte cannot name is no group.
        if (group != Tier3Record::kNoGroup && group >= start && group + added >= Tier3Record::kNoGroup)
            group = Tier3Record::kNoGroup;
        RowShift{RowShift::Inserted, start, end}.apply(group, Tier3Record::kNoGroup);
    }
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
    const int last = qMin(end, groups - 1);
    // The numbers stay contiguous: the last ones go.
    receiveGroupTexts.erase(receiveGroupTexts.end() - (last - start + 1), receiveGroupTexts.end());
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
    if (row != 0 || !record || column < 0 || column >= Tier3Record::kColumns)
        return;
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
    table[Tier3Record::ColReceiveGroup] = PanelBinding(ColumnBinding::comboBox(panel->comboReceiveGroup)).refilled();
    table[Tier3Record::ColTextCoding] = ColumnBinding::comboBox(panel->comboTextCoding);
    for (int c = Tier3Record::ColFirstButton; c <= Tier3Record::ColLastButton; ++c)
        table[size_t(c)] = PanelBinding(ColumnBinding::comboBox(panel->buttonCombo(c))).refilled();
    for (int c = Tier3Record::ColTV_Inactive; c <= Tier3Record::ColTD_Item; ++c) {
        if (c == Tier3Record::ColT_dereg)
            table[size_t(c)] = ColumnBinding::doubleSpinBox(panel->spnT_dereg);
        else
            table[size_t(c)] = ColumnBinding::spinBox(panel->timerSpin(c));
    }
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
    panel->selection_table_row(0);
}
