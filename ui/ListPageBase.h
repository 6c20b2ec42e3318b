#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class MyUi_MainWindow;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QSpacerItem;
class QWidget;

// What the editable list pages share: the row limit with its warning, the command buttons and
// their enabling, the selection handed to the detail panel, and the context menu. A page builds
// its own layout, puts buttonRow() where it belongs, then calls bindList with its view, model,
// commands and the SLOT() texts of its own slots; each of those slots calls the matching
// command of this class:
//   void _ContactsParametr::Action_Add_Contact() { addCommand(); }
//   void _ContactsParametr::ShowMenuContacts(QPoint p) { menuCommand(sender(), p); }
class ListPageBase : public QObject
{
    Q_OBJECT

public:
    // The context-menu entry texts; removeEmpty stays empty on pages without "Удалить пустые".
    struct Entries {
        QString add;
        QString copy;
        QString remove;
        QString removeEmpty;
        QString clear;
    };

    // What the page's model and panel do for each command.
    struct Commands {
        std::function<bool()> append;
        std::function<bool(int row)> copy;
        std::function<bool(int row)> remove;
        std::function<bool()> removeEmpty; // null on pages without it
        std::function<bool()> removeAll;
        std::function<void(int row)> show; // the panel's selection_table_row
    };

    // The page's own slots as SLOT() texts; deleteEmpty null on pages without it.
    struct SlotNames {
        const char *add = nullptr;
        const char *copy = nullptr;
        const char *remove = nullptr;
        const char *removeEmpty = nullptr;
        const char *removeAll = nullptr;
        const char *selection = nullptr; // ()
        const char *menu = nullptr;      // (QPoint)
        const char *count = nullptr;     // (QModelIndex,int,int)
    };

    // The entries of the channel and contact pages.
    static Entries rowEntries()
    {
        return {QStringLiteral("Добавить ряд"), QStringLiteral("Создать копию ряда"),
                QStringLiteral("Удалить выбранный ряд"), QString(), QStringLiteral("Очистить список")};
    }

    // The usual commands of a list model and its panel.
    template <class Model, class Panel>
    static Commands listCommands(Model *model, Panel *panel)
    {
        Commands c;
        c.append = [model] { return model->appendRow(); };
        c.copy = [model](int row) { return model->appendCopy(row); };
        c.remove = [model](int row) { return model->deleteRow(row); };
        c.removeAll = [model] { return model->deleteAllRows(); };
        c.show = [panel](int row) { panel->selection_table_row(row); };
        return c;
    }

    ListPageBase(MyUi_MainWindow *ui, int limit, const QString &limitMessage, const Entries &entries);

    QWidget *ownerWindow() const { return owner; }
    int limit() const { return rowLimit; }
    QAbstractItemView *itemView() const { return view; }

    QHBoxLayout *buttonRow() const { return buttons; }
    QPushButton *addButton() const { return btnAdd; }
    QPushButton *copyButton() const { return btnCopy; }
    QPushButton *deleteButton() const { return btnDel; }
    QPushButton *deleteEmptyButton() const { return btnDelEmpty; }
    QPushButton *deleteAllButton() const { return btnDelAll; }

    // The row the commands act on: the current index of the view's selection model (-1: none).
    int currentRow() const;
    bool hasSelection() const;
    // The entries the context menu offers now, each wired to the page's slot.
    void fillContextMenu(QMenu &menu);

protected:
    // "Добавить", "Копировать", "Удалить", ["Удалить пустые"], "Удалить все" and the spacer; only
    // "Добавить" enabled. withDeleteEmpty: the group pages' fifth button.
    void buildButtonRow(bool withDeleteEmpty);
    // Connects buttons, selection, context menu and row counts to the page's slots; every list
    // page's view selects one row and asks the page for its context menu.
    void bindList(QAbstractItemView *view, QAbstractItemModel *model, const Commands &commands,
                  const SlotNames &slotNames);

    void addCommand();
    void copyCommand();
    void deleteCommand();
    void deleteEmptyCommand();
    void deleteAllCommand();
    void selectionCommand();
    void countCommand();
    // sender: the object that asked for the menu; only the page's kind of view opens it.
    void menuCommand(QObject *sender, const QPoint &pos);

    MyUi_MainWindow *ui;

private:
    bool belowLimit() const;
    void warnLimit() const;
    int rowCount() const;

    QWidget *owner;
    int rowLimit;
    QString limitMessage;
    Entries entries;
    Commands commands;
    SlotNames slotNames;
    QPointer<QAbstractItemView> view;
    QPointer<QAbstractItemModel> model;

    QHBoxLayout *buttons = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnCopy = nullptr;
    QPushButton *btnDel = nullptr;
    QPushButton *btnDelEmpty = nullptr;
    QPushButton *btnDelAll = nullptr;
    QSpacerItem *spacer = nullptr;
};
