/*
 * Builds a small six-column test table on ListModel<TestRecord>, with TestArea as the fixed
 * four-slot store it loads from and saves to. TestModel registers its columns in the same order as
 * TestColumn, so an enum value is also a column index, and each column gets a different editor
 * delegate. TestRecord holds one row and reads and writes its fields by column. It looks back at
 * its owning model for the choice names. TestModel's overrides set up each delegate's editor and
 * refuse bad values with a warning. TestPanel is a detail panel that attachPanel binds to the
 * first three columns.
 */
#pragma once

// A small table built on the editing framework, for the framework's own tests: one column
// per delegate kind, name rules like the address books, and a detail panel.

#include "editing/EditNameItemDelegate.h"
#include "editing/IPCtrl.h"
#include "editing/ListModel.h"
#include "editing/ListPanel.h"
#include "editing/QComboBoxItem.h"
#include "editing/QDoubleSpinboxItem.h"
#include "editing/QIPEditItem.h"
#include "editing/QLineEditItem.h"
#include "editing/QSpinboxItem.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

class TestModel;

// The order must match the addColumn calls in TestModel's constructor. TestColumnCount is the
// number of columns, six.
enum TestColumn { ColName, ColChoice, ColNumber, ColDecimal, ColText, ColAddress, TestColumnCount };

// The storage that TestModel loads from and saves to. It has four slots, matching
// TestModel::kCapacity. count is not checked here, so loading has to cope with values below 0 or
// above 4.
struct TestArea {
    struct Entry {
        QString name;
        quint8 choice = 0;
        quint32 number = 0;
    };
    int count = 0;
    Entry entries[4];
};

// One row of the table. owner must be set before columnData is asked for the choice column,
// because that column reads owner->choices.
struct TestRecord {
    TestModel *owner = nullptr;
    int flags = kEditableRowFlags;
    QString name;
    quint8 choice = 0;
    quint32 number = 0;
    double decimal = 0.0;
    QString text;
    QString address = QStringLiteral("0.0.0.0");

    TestRecord(TestModel *owner, int flags) : owner(owner), flags(flags) {}
    // A copy leaves the name empty, as in the address books.
    TestRecord(const TestRecord &source, int flags)
        : owner(source.owner), flags(flags), choice(source.choice), number(source.number),
          decimal(source.decimal), text(source.text), address(source.address) {}

    QVariant columnData(int column, int role) const;
    // Only the display and edit roles write a field. Any other role, RawValueRole included,
    // returns false, so setData with those roles is refused. The choice is cut to quint8.
    bool setColumn(int column, const QVariant &value, int role)
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return false;
        switch (column) {
        case ColName: name = value.toString(); return true;
        case ColChoice: choice = quint8(value.toUInt()); return true;
        case ColNumber: number = value.toUInt(); return true;
        case ColDecimal: decimal = value.toDouble(); return true;
        case ColText: text = value.toString(); return true;
        case ColAddress: address = value.toString(); return true;
        default: return false;
        }
    }
    // Copies a single field from another row. An unknown column leaves the row unchanged.
    void copyColumn(const TestRecord &other, int column)
    {
        switch (column) {
        case ColName: name = other.name; break;
        case ColChoice: choice = other.choice; break;
        case ColNumber: number = other.number; break;
        case ColDecimal: decimal = other.decimal; break;
        case ColText: text = other.text; break;
        case ColAddress: address = other.address; break;
        default: break;
        }
    }
    // Caps number at 1000 and cuts name to 16 characters. A choice above 2, past the three choice
    // names, falls back to 0. For example, {name of 23 letters, choice 7, number 4000000000}
    // becomes {first 16 letters, 0, 1000}.
    void validate()
    {
        number = qMin<quint32>(number, 1000);
        name.truncate(16);
        if (choice > 2)
            choice = 0;
    }
};

class TestPanel;

class TestModel : public ListModel<TestRecord>
{
    Q_OBJECT

public:
    // Matches the four entries of TestArea, so storeToConfig never writes past the array.
    static constexpr int kCapacity = 4;

    // The width given to addColumn is the starting view width. The key after the alignment names
    // the column when widths are saved and restored. defaultRow is built after the columns, and
    // appendRow copies it.
    explicit TestModel(QWidget *owner = nullptr)
        : ListModel<TestRecord>(owner, kCapacity)
    {
        // columnData reads this list to show the choice column, so it has to be filled before any
        // row is displayed.
        choices = QStringList{QStringLiteral("Первый"), QStringLiteral("Второй"), QStringLiteral("Третий")};
        addColumn(QStringLiteral("Название"), 300, Qt::AlignLeft | Qt::AlignVCenter, "Column_Name", &nameDelegate);
        addColumn(QStringLiteral("Выбор"), 170, Qt::AlignRight | Qt::AlignVCenter, "Column_Choice", &choiceDelegate);
        addColumn(QStringLiteral("Число\nDMR"), 150, Qt::AlignRight | Qt::AlignVCenter, "Column_Number", &numberDelegate);
        addColumn(QStringLiteral("Дробь"), 100, Qt::AlignCenter, "Column_Decimal", &decimalDelegate);
        addColumn(QStringLiteral("Текст"), 120, Qt::AlignCenter, "Column_Text", &textDelegate);
        addColumn(QStringLiteral("Адрес"), 140, Qt::AlignCenter, "Column_Address", &addressDelegate);
        defaultRow = RowPointer::create(this, defaultFlags);
    }

    QStringList choices;

    // Each setup method changes the editor only for an index inside the table in its own column.
    // Any other index leaves the editor as the delegate made it.
    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override
    {
        if (inTable(index) && editor && index.column() == ColChoice)
            editor->addItems(choices);
    }
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override
    {
        if (inTable(index) && editor && index.column() == ColNumber)
            editor->setRange(0, 1000);
    }
    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override
    {
        if (inTable(index) && editor && index.column() == ColDecimal) {
            editor->setRange(0.0, 10.0);
            editor->setDecimals(1);
        }
    }
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override
    {
        if (inTable(index) && editor && index.column() == ColText)
            editor->setMaxLength(8);
    }
    // Rows of the second choice hold an IPv4 address.
    bool useLineEditor(const QModelIndex &index) const override
    {
        // An index outside the table gets the plain line editor. That keeps the row lookup below
        // inside the table.
        if (!inTable(index))
            return true;
        return !(index.column() == ColAddress && rows[size_t(index.row())]->choice == 1);
    }
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override
    {
        Q_UNUSED(role);
        if (!inTable(index))
            return false;
        switch (index.column()) {
        case ColName:
            return checkName(index, value.toString(), QStringLiteral("Название контакта не может быть пустым"),
                             QStringLiteral("Название контакта уже существует"));
        case ColChoice:
            if (value.toInt() == 2) {
                warn(QStringLiteral("Третий недоступен"));
                return false;
            }
            return true;
        case ColText:
            if (value.toString() == QLatin1String("bad")) {
                warn(QStringLiteral("Текст недопустим"));
                return false;
            }
            return true;
        case ColAddress:
            if (value.toString() == QLatin1String("0.0.0.0")) {
                warn(QStringLiteral("Адрес недопустим"));
                return false;
            }
            return true;
        default:
            return true;
        }
    }

    void loadFromConfig(const TestArea &area)
    {
        // loadRows is given the stored count and a maker for each slot. Each row starts with
        // defaultFlags and takes the three stored fields. Decimal, text and address keep their
        // TestRecord defaults.
        loadRows(area.count, [&](int i) {
            auto row = RowPointer::create(this, defaultFlags);
            row->name = area.entries[i].name;
            row->choice = area.entries[i].choice;
            row->number = area.entries[i].number;
            return row;
        });
    }
    void storeToConfig(TestArea &area) const
    {
        // storeRows calls the writer once per row, and its return value becomes the stored count.
        area.count = storeRows([&](int i, const TestRecord &r) {
            area.entries[i] = {r.name, r.choice, r.number};
        });
    }

    void attachPanel(QSharedPointer<TestPanel> &panel);

    EditNameItemDelegate nameDelegate;
    QComboBoxItem choiceDelegate;
    QSpinboxItem numberDelegate;
    QDoubleSpinboxItem decimalDelegate;
    QLineEditItem textDelegate;
    QIPEditItem addressDelegate;
};

inline QVariant TestRecord::columnData(int column, int role) const
{
    // This role is checked before the role filter, so only the name column gets the prefix. The
    // other columns return their plain values for ListTextRole.
    if (role == ListTextRole && column == ColName)
        return QStringLiteral("АК:") + name;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != RawValueRole && role != ListTextRole)
        return QVariant();
    switch (column) {
    case ColName: return name;
    case ColChoice:
        // A choice past the list gives raw value 0. For display, the first name is used as the
        // fallback, so choice 7 shows the first entry until validate resets it.
        if (role == RawValueRole)
            return choice < owner->choices.size() ? int(choice) : 0;
        return owner->choices.value(choice, owner->choices.value(0));
    case ColNumber: return number;
    case ColDecimal: return decimal;
    case ColText: return text;
    case ColAddress: return address;
    default: return QVariant();
    }
}

// A detail panel with a name line edit, a choice combo box, a number spin box and an apply button,
// all laid out in the given group box.
class TestPanel : public ListPanel<TestRecord>
{
    Q_OBJECT

public:
    TestPanel(QWidget *owner, QGroupBox *box)
        : ListPanel<TestRecord>(owner, box, QStringLiteral("Контакт № "))
    {
        auto *layout = new QVBoxLayout(box);
        nameEdit = new QLineEdit(box);
        choiceCombo = new QComboBox(box);
        numberSpin = new QSpinBox(box);
        auto *button = new QPushButton(QStringLiteral("Применить"), box);
        layout->addWidget(nameEdit);
        layout->addWidget(choiceCombo);
        layout->addWidget(numberSpin);
        layout->addWidget(button);
        // Clicking the button runs on_btnSetValuesTest_clicked, which hands the widget values to
        // applyEdits.
        setApplyButton(button, SLOT(on_btnSetValuesTest_clicked()));
    }

    QLineEdit *nameEdit;
    QComboBox *choiceCombo;
    QSpinBox *numberSpin;

public slots:
    void on_btnSetValuesTest_clicked() { applyEdits(); }
    // This is the slot that attachPanel passes to bindModel, so the panel lets go of the model
    // when the model is destroyed.
    void destroy_model_test() { destroy_model(); }
};

// A null panel is ignored. The bindings are given in column order: Name, Choice, Number. Each
// widget gets the same limits as the table editors for its column, and reset_state runs only after
// that setup.
inline void TestModel::attachPanel(QSharedPointer<TestPanel> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this, SLOT(destroy_model_test()));
    panel->setBindings({ColumnBinding::lineEdit(panel->nameEdit), ColumnBinding::comboBox(panel->choiceCombo),
                        ColumnBinding::spinBox(panel->numberSpin)});
    panel->nameEdit->setMaxLength(kNameLength);
    panel->choiceCombo->addItems(choices);
    panel->numberSpin->setRange(0, 1000);
    panel->reset_state();
}
