/*
 * Builds the Tier 3 parameters page on its own grid. A network group's size, number and DMRLA
 * editors feed a read-only system-code display. A timers group mixes spin boxes, one double spin
 * box and choice combos, chosen by column range. Two groups hold the short-press and long-press
 * button combos. Editors are kept in arrays indexed by their offset from a record column, so the
 * lookup methods and the bindings can find them. While a row is being shown the three code editors
 * are muted and the code is computed once afterwards. When the model announces a column about to
 * change, a pending combo choice is written back first.
 */
#include "parameters/_CurrentTier3.h"

#include "editing/QChoiceComboBox.h"
#include "editing/ScreenScale.h"
#include "parameters/ButtonChoiceCombo.h"
#include "parameters/_Tier3Model.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kTimerLabelWidth = 200;
constexpr int kTimerEditorWidth = 100;
constexpr int kDenregEditorWidth = 110;
// The button boxes never get smaller than 400x150. The combo-change handler below grows this
// minimum to whatever the box's layout needs.
const QSize kButtonBoxMinimum(400, 150);

// The system code per network size: where the network number sits and how wide it is; the
// area field runs from the end of the number to the last two bits.
struct CodeLayout {
    int shift;
    int mask;
    int numberEnd; // text position after "ss" and the number digits
};
// Checked per size. Size 0: 9 number bits at 5..13, text positions 2..10, end 11. Size 1: 7 bits
// at 7..13, end 9. Size 2: 4 bits at 10..13, end 6. Size 3: 2 bits at 12..13, end 4. Every number
// reaches bit 13, just below the two size bits at 14..15.
constexpr CodeLayout kCodeLayouts[Tier3Record::kNetworkSizes] = {
    {5, 0x1FF, 11}, {7, 0x7F, 9}, {10, 0xF, 6}, {12, 0x3, 4}};
// The binary text is padded to 16 digits so that text position i shows bit 15-i, which the
// numberEnd positions rely on.
constexpr int kCodeBits = 16;
constexpr int kAreaEnd = 14; // the last two bits follow

// The vertical layout gives the box 11 px of padding around an inner grid, so the grid's own top
// margin can be set to 0 without losing that padding.
QGridLayout *innerGrid(QGroupBox *box)
{
    auto *outer = new QVBoxLayout(box);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(-1, 0, -1, -1);
    outer->addLayout(grid);
    return grid;
}

QLabel *label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
} // namespace

_CurrentTier3::_CurrentTier3(QWidget *ownerWindow, QWidget *container, const QFont &groupFont,
                             const QFont &widgetFont)
    : SingleRecordPanel<Tier3Record>(ownerWindow, container, SLOT(destroy_model_tier3()))
{
    // Constructing the grid with container makes it container's top-level layout; every group box
    // is placed on it at the end.
    pageGrid = new QGridLayout(container);
    pageGrid->setSpacing(6);
    pageGrid->setContentsMargins(0, 0, 0, 0);

    // Network.
    groupNetwork = new QGroupBox(QStringLiteral("Настройки сети:"), container);
    // The minimum is in raw pixels while the maximum goes through scaledPixels, so on a scaled
    // screen the box may grow wider than 410.
    groupNetwork->setMinimumSize(410, 220);
    // As high as its rows need in the font shown, never less than 220 px.
    groupNetwork->setMaximumSize(scaledPixels(410), QWIDGETSIZE_MAX);
    groupNetwork->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QGridLayout *grid = innerGrid(groupNetwork);
    QLabel *sizeLabel = label(QStringLiteral("Размер сети:"), groupNetwork);
    sizeLabel->setFont(widgetFont);
    comboNetworkSize = new QChoiceComboBox(groupNetwork);
    comboNetworkSize->setMinimumWidth(130);
    spnNetworkNumber = new QSpinBox(groupNetwork);
    spnNetworkNumber->setFont(widgetFont);
    spnDmrla = new QSpinBox(groupNetwork);
    spnDmrla->setFont(widgetFont);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(6);
    codeRow->setContentsMargins(-1, 0, -1, -1);
    txtSystemCode = new QTextEdit(groupNetwork);
    txtSystemCode->setReadOnly(true);
    // The height is capped at one scaled line.
    txtSystemCode->setMaximumSize(QWIDGETSIZE_MAX, scaledPixels(25));
    // One line that always fits: no scroll bars beside it.
    txtSystemCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSystemCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    codeRow->addWidget(txtSystemCode);
    comboCategory = new QChoiceComboBox(groupNetwork);
    comboReceiveGroup = new QChoiceComboBox(groupNetwork);
    comboReceiveGroup->setFont(widgetFont);
    comboTextCoding = new QChoiceComboBox(groupNetwork);
    // Grid rows 2, 4 and 7 get no widgets and stay empty.
    grid->addWidget(sizeLabel, 0, 0);
    grid->addWidget(comboNetworkSize, 0, 1);
    grid->addWidget(label(QStringLiteral("Номер сети:"), groupNetwork), 1, 0);
    grid->addWidget(spnNetworkNumber, 1, 1);
    grid->addWidget(label(QStringLiteral("Область локализации (DMRLA):"), groupNetwork), 3, 0);
    grid->addWidget(spnDmrla, 3, 1);
    grid->addWidget(label(QStringLiteral("Системный код:"), groupNetwork), 5, 0);
    grid->addLayout(codeRow, 5, 1);
    grid->addWidget(label(QStringLiteral("Категория абонента:"), groupNetwork), 6, 0);
    grid->addWidget(comboCategory, 6, 1);
    grid->addWidget(label(QStringLiteral("Группа входящих контактов:"), groupNetwork), 8, 0);
    grid->addWidget(comboReceiveGroup, 8, 1);
    grid->addWidget(label(QStringLiteral("Тип кодирования для передачи\nтекстовых сообщений"), groupNetwork), 9, 0);
    grid->addWidget(comboTextCoding, 9, 1);

    // Timers.
    groupTimers = new QGroupBox(QStringLiteral("Настройка таймеров:"), container);
    grid = innerGrid(groupTimers);
    // height is the smallest label height in pixels for that text. column is the Tier3Record
    // column its editor edits, and it also decides which kind of editor is created below.
    struct TimerRow {
        const char *text;
        int height;
        int column;
    };
    const TimerRow timerRows[] = {
        {"Таймер неактивности в выделенном\nзвуковом канале (TV_Inactive)", 30, Tier3Record::ColTV_Inactive},
        {"Таймер неактивности в выделенном\nканале передачи данных (TD_Inactive)", 30, Tier3Record::ColTD_Inactive},
        {"Таймер попыток (Trand_TC)", 20, Tier3Record::ColTrand_TC},
        {"Таймер для дерегистрации (T_dereg)", 20, Tier3Record::ColT_dereg},
        {"Таймер без выделения канала\n(TNP_Timer)", 30, Tier3Record::ColTNP_Timer},
        {"Таймер для выделения канала\n(TP_Timer)", 30, Tier3Record::ColTP_Timer},
        {"Таймер на ожидания ответа от вызы-\nваемого абонента (T_Pending)", 30, Tier3Record::ColT_Pending},
        {"Таймер  ожидания ответа от вызы-\nваемого абонента при ожидании\nответа (T_AnswerCall)", 40,
         Tier3Record::ColT_AnswerCall},
        {"Таймер перехода в сканирование при\nпотере контрольного канала (T_Nosig)", 30, Tier3Record::ColT_Nosig},
        {"Таймер продолжительности голосового\nвызова (TV_Item)", 30, Tier3Record::ColTV_Item},
        {"Таймер продолжительности передачи\nданных (TD_Item)", 30, Tier3Record::ColTD_Item},
        {"Таймер продолжительности сеанса\nэкстренного вызова (T_EMERG_TIMER)", 30, Tier3Record::ColT_EMERG_TIMER},
        {"Таймер продолжительности сеанса\nпередачи данных (T_PACKET_TIMER)", 30, Tier3Record::ColT_PACKET_TIMER},
        {"Таймер продолжительности сеанса\nвызова моб. абон. – моб. абон.\n(T_MS-MS_TIMER)", 40,
         Tier3Record::ColT_MS_MS_TIMER},
        {"Таймер продолжительности сеанса\nвызова моб. абон. -линия\n(T_MS-LINE_TIMER)", 40,
         Tier3Record::ColT_MS_LINE_TIMER},
        {"Таймер продолжительности хранения\nсписка отклоненных каналов\n(T_DENREG)", 40, Tier3Record::ColT_DENREG},
    };
    for (int i = 0; i < int(std::size(timerRows)); ++i) {
        const TimerRow &row = timerRows[i];
        const int gridRow = i + 1; // row 0 stays empty
        QLabel *text = label(QString::fromUtf8(row.text), groupTimers);
        // Only the first timer label gets widgetFont; the others keep the group's font.
        if (gridRow == 1)
            text->setFont(widgetFont);
        // A fixed size, widened where the font needs more than the station's own layout gives.
        const QSize need = text->sizeHint();
        text->setFixedSize(qMax(kTimerLabelWidth, need.width()), qMax(row.height, need.height()));
        grid->addWidget(text, gridRow, 0);
        QWidget *editor = nullptr;
        // ColT_dereg gets the double spin box. Other columns up to ColTD_Item get integer spin
        // boxes stored at column - ColTV_Inactive. All later columns get choice combos stored at
        // column - ColT_EMERG_TIMER. ColT_dereg lies inside the spin range, so its slot in
        // timerSpins stays null and timerSpin returns null for it.
        if (row.column == Tier3Record::ColT_dereg) {
            editor = spnT_dereg = new QDoubleSpinBox(groupTimers);
        } else if (row.column <= Tier3Record::ColTD_Item) {
            auto *spin = new QSpinBox(groupTimers);
            spin->setFont(widgetFont);
            timerSpins[size_t(row.column - Tier3Record::ColTV_Inactive)] = spin;
            editor = spin;
        } else {
            auto *combo = new QChoiceComboBox(groupTimers);
            timerCombos[size_t(row.column - Tier3Record::ColT_EMERG_TIMER)] = combo;
            editor = combo;
        }
        // The T_DENREG editor is 110 px minimum and every other timer editor is 100.
        editor->setMinimumWidth(row.column == Tier3Record::ColT_DENREG ? kDenregEditorWidth : kTimerEditorWidth);
        // Only the T_MS-MS row wraps its editor in a nested layout; in both cases the editor ends
        // up in grid column 1.
        if (row.column == Tier3Record::ColT_MS_MS_TIMER) {
            auto *box = new QHBoxLayout;
            box->setSpacing(6);
            box->setContentsMargins(-1, 0, -1, -1);
            box->addWidget(editor);
            grid->addLayout(box, gridRow, 1);
        } else {
            grid->addWidget(editor, gridRow, 1);
        }
    }

    // Buttons: short press, long press; columns as the general parameters order them.
    auto buttonGroup = [&](const QString &title, const std::vector<std::pair<QString, int>> &rows) {
        auto *box = new QGroupBox(title, container);
        box->setMinimumSize(kButtonBoxMinimum);
        box->setFont(groupFont);
        auto *buttons = new QGridLayout(box);
        buttons->setSpacing(6);
        buttons->setContentsMargins(11, 11, 11, 11);
        QLabel *shortLabel = label(QStringLiteral("Короткое нажатие"), box);
        QLabel *longLabel = label(QStringLiteral("Длинное нажатие"), box);
        shortLabel->setMaximumSize(QWIDGETSIZE_MAX, 20);
        longLabel->setMaximumSize(QWIDGETSIZE_MAX, 20);
        buttons->addWidget(shortLabel, 0, 1);
        buttons->addWidget(longLabel, 0, 2);
        for (int i = 0; i < int(rows.size()); ++i) {
            QLabel *name = label(rows[size_t(i)].first, box);
            name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            name->setFont(widgetFont);
            buttons->addWidget(name, i + 1, 0);
            const int shortColumn = rows[size_t(i)].second;
            // Radio: long press three columns on; headset: four.
            const int longColumn = shortColumn + (shortColumn < Tier3Record::ColFirstButton + 3 ? 3 : 4);
            for (int column : {shortColumn, longColumn}) {
                auto *combo = new ButtonChoiceCombo(box);
                combo->setFont(widgetFont);
                buttonCombos[size_t(column - Tier3Record::ColFirstButton)] = combo;
                buttons->addWidget(combo, i + 1, column == shortColumn ? 1 : 2);
                // A choice box widens with its choice; its box must not squeeze it back.
                connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        [box] { box->setMinimumSize(kButtonBoxMinimum.expandedTo(box->layout()->totalMinimumSize())); });
            }
        }
        return box;
    };
    const int first = Tier3Record::ColFirstButton;
    groupRadioButtons = buttonGroup(QStringLiteral("Настройка функций кнопок радиостанции:"),
                                    {{QStringLiteral("Красная:"), first},
                                     {QStringLiteral("Кнопка 1:"), first + 1},
                                     {QStringLiteral("Кнопка 2:"), first + 2}});
    groupHeadsetButtons = buttonGroup(QStringLiteral("Настройка функций кнопок гарнитуры:"),
                                      {{QStringLiteral("Кнопка 1:"), first + 6},
                                       {QStringLiteral("Кнопка 2:"), first + 7},
                                       {QStringLiteral("Кнопка 3:"), first + 8},
                                       {QStringLiteral("Кнопка 4:"), first + 9}});

    // Network, radio buttons and headset buttons stack in page column 1, and the timers span rows
    // 0..2 in column 2. The spacers in column 3 and row 3 take up the extra space so the groups
    // stay packed together.
    pageGrid->addWidget(groupNetwork, 0, 1);
    pageGrid->addWidget(groupTimers, 0, 2, 3, 1);
    pageGrid->addWidget(groupRadioButtons, 1, 1);
    pageGrid->addWidget(groupHeadsetButtons, 2, 1);
    rightSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    pageGrid->addItem(rightSpacer, 1, 3);
    bottomSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    pageGrid->addItem(bottomSpacer, 3, 1, 1, 2);

    // Any of the three code inputs recomputes the system code. The string-based connects pick the
    // int overloads of currentIndexChanged and valueChanged.
    connect(comboNetworkSize, SIGNAL(currentIndexChanged(int)), this, SLOT(Tier3SystemCode_Changed()));
    connect(spnNetworkNumber, SIGNAL(valueChanged(int)), this, SLOT(Tier3SystemCode_Changed()));
    connect(spnDmrla, SIGNAL(valueChanged(int)), this, SLOT(Tier3SystemCode_Changed()));
}

// The old model is disconnected before the base class switches models, because tier3Model() reads
// the model that is bound at that moment. After the switch only the new model's pre_changed_column
// reaches this panel.
void _CurrentTier3::bindModel(_Tier3Model *newModel)
{
    if (_Tier3Model *old = tier3Model())
        disconnect(old, SIGNAL(pre_changed_column(int)), this, SLOT(pre_changed_column(int)));
    SingleRecordPanel<Tier3Record>::bindModel(newModel);
    if (newModel)
        connect(newModel, SIGNAL(pre_changed_column(int)), this, SLOT(pre_changed_column(int)));
}

_Tier3Model *_CurrentTier3::tier3Model() const
{
    return static_cast<_Tier3Model *>(model());
}

QComboBox *_CurrentTier3::buttonCombo(int column) const
{
    // Returns null for any column outside the button range.
    return Tier3Record::isButtonColumn(column) ? buttonCombos[size_t(column - Tier3Record::ColFirstButton)] : nullptr;
}

QSpinBox *_CurrentTier3::timerSpin(int column) const
{
    // Returns null outside the spin range, and also for ColT_dereg, whose slot was never filled.
    if (column < Tier3Record::ColTV_Inactive || column > Tier3Record::ColTD_Item)
        return nullptr;
    return timerSpins[size_t(column - Tier3Record::ColTV_Inactive)];
}

QComboBox *_CurrentTier3::timerCombo(int column) const
{
    if (column < Tier3Record::ColT_EMERG_TIMER || column > Tier3Record::ColT_DENREG)
        return nullptr;
    return timerCombos[size_t(column - Tier3Record::ColT_EMERG_TIMER)];
}

void _CurrentTier3::destroy_model_tier3()
{
    // The panel drops its model when the model is destroyed.
    forgetModel();
}

// Example: size 1, number 5 gives 1<<14 = 0x4000 and (5 & 0x7F)<<7 = 0x280, so the result is
// 0x4280. A number wider than the mask loses its high bits, and an unknown size gives 0.
quint16 _CurrentTier3::systemCode(int size, int number)
{
    if (size < 0 || size >= Tier3Record::kNetworkSizes)
        return 0;
    const CodeLayout &layout = kCodeLayouts[size];
    return quint16(size << 14 | (number & layout.mask) << layout.shift);
}

// Example: size 1, number 5, dmrla 3 gives the code 0x4280, text "0100001010000000". A dot goes in
// at 14, p is 9, and red is min(3, 14-9) = 3. The font tags wrap positions 9..11, then dots go in
// at 9 and 2, giving "01.0000101.<font color=red>000</font>00.00". The inserts run from right to
// left so each earlier position still points into unshifted text.
QString _CurrentTier3::systemCodeText(int size, int number, int dmrla)
{
    if (size < 0 || size >= Tier3Record::kNetworkSizes)
        return QString();
    const int p = kCodeLayouts[size].numberEnd;
    QString text = QString::number(systemCode(size, number), 2).rightJustified(kCodeBits, QLatin1Char('0'));
    text.insert(kAreaEnd, QLatin1Char('.'));
    // The red digits stay inside the area field whatever the DMRLA.
    const int red = qBound(0, dmrla & 0xFFFF, kAreaEnd - p);
    // When red is 0, no tags are added and the text is plain.
    if (red != 0) {
        text.insert(p + red, QStringLiteral("</font>"));
        text.insert(p, QStringLiteral("<font color=red>"));
    }
    text.insert(p, QLatin1Char('.'));
    text.insert(2, QLatin1Char('.'));
    return text;
}

QVariant _CurrentTier3::editorValue(int column) const
{
    // The value is read through the binding's getter from the editor, not from the model, so it
    // includes edits not yet stored.
    const PanelBinding *b = binding(column);
    return b && b->widget && b->getter ? b->getter(b->widget) : QVariant(0);
}

// Copies the size, then the number and DMRLA, from the editors into working, and then redraws the
// code text. The size is stored first because rerangeSpin asks working for the range of that size.
void _CurrentTier3::Tier3SystemCode_Changed()
{
    if (!model() || selectedRow < 0 || !working)
        return;
    const int size = editorValue(Tier3Record::ColNetworkSize).toInt();
    working->setColumnData(Tier3Record::ColNetworkSize, size, Qt::EditRole);
    for (int column : {int(Tier3Record::ColNetworkNumber), int(Tier3Record::ColDmrla)}) {
        const PanelBinding *b = binding(column);
        if (b && b->widget && b->getter && b->rerangeSpin) {
            // A value the new range clamps comes back here, nested, through valueChanged.
            if (auto *spin = qobject_cast<QSpinBox *>(b->widget))
                rerangeSpin(column, spin);
        }
        // rerangeSpin can re-enter this slot through valueChanged, so working is checked again
        // before it is used.
        if (!working)
            return;
        working->setColumnData(column, editorValue(column), Qt::EditRole);
    }
    // The unsigned cast rejects negative sizes and too-large sizes in one comparison; for example,
    // -1 becomes a huge value.
    if (uint(size) >= uint(Tier3Record::kNetworkSizes)) {
        txtSystemCode->setText(QString());
        return;
    }
    txtSystemCode->setText(systemCodeText(size, editorValue(Tier3Record::ColNetworkNumber).toInt(),
                                          editorValue(Tier3Record::ColDmrla).toInt()));
}

void _CurrentTier3::rerangeSpin(int column, QSpinBox *spin) const
{
    // The range of the size shown, which may not yet be the model's.
    if (working)
        working->setupSpinColumn(column, spin);
}

// blockSignals returns the previous blocked state. That state is saved so rowShown restores it
// exactly instead of forcing signals back on.
void _CurrentTier3::rowShowing()
{
    // The code is computed once, after every editor holds the record.
    QWidget *editors[] = {comboNetworkSize, spnNetworkNumber, spnDmrla};
    for (int i = 0; i < 3; ++i)
        systemCodeEditorsBlocked[i] = editors[i]->blockSignals(true);
}

void _CurrentTier3::rowShown()
{
    QWidget *editors[] = {comboNetworkSize, spnNetworkNumber, spnDmrla};
    for (int i = 0; i < 3; ++i)
        editors[i]->blockSignals(systemCodeEditorsBlocked[i]);
    // This is one recompute with all three editors already loaded, instead of one per editor with
    // half-loaded values.
    Tier3SystemCode_Changed();
}

void _CurrentTier3::pre_changed_column(int column)
{
    if (!model() || selectedRow < 0 || !working)
        return;
    // Only columns whose binding refills its list and whose editor is a combo box are written
    // back.
    const PanelBinding *b = binding(column);
    if (!b || !b->refillList)
        return;
    auto *combo = qobject_cast<QComboBox *>(b->widget);
    if (!combo)
        return;
    // A pending choice is stored before the lists it points into are renumbered.
    working->setColumnData(column, combo->currentIndex(), Qt::EditRole);
    // The local copy of the pointer keeps the record alive for the call even if working is
    // replaced during it.
    const QSharedPointer<Tier3Record> copy = working;
    tier3Model()->setRecordColumn(selectedRow, copy, column);
}
