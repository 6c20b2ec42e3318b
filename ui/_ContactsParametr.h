#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTabWidget;
class QTableView;
class _ContactsModel;
class _CurrentContact;

// The tab "Контакты" of page "Контакты": the DMR address book, its panel and list commands.
class _ContactsParametr : public ListPageBase
{
    Q_OBJECT

public:
    static constexpr int kLimit = 100;

    // host: the tab widget that receives the page's tab.
    _ContactsParametr(MyUi_MainWindow *ui, QTabWidget *host);
    ~_ContactsParametr() override;

    _ContactsModel *contactsModel() const { return model.data(); }
    _CurrentContact *contactPanel() const { return panel.data(); }
    QTableView *tableView() const { return view; }

public slots:
    void Action_Add_Contact();
    void Action_Create_Copy_Contact();
    void Action_Del_Contact();
    void Action_Del_All_Contact();
    void SelectionChangedContact();
    void ShowMenuContacts(QPoint pos);
    void contact_count_change(const QModelIndex &parent, int start, int end);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *view = nullptr;
    QGroupBox *panelBox = nullptr;
    // Declared after the model, the panel is released first.
    QSharedPointer<_ContactsModel> model;
    QSharedPointer<_CurrentContact> panel;
};
