#pragma once

#include "ui/ListPageBase.h"

#include <QSharedPointer>

class QGridLayout;
class QGroupBox;
class QTabWidget;
class QTableView;
class _ExtendetContactsModel;
class _CurrentExtendetContact;

// The tab "Контакты Tier3" of page "Контакты": the Tier III address book, its panel and list
// commands.
class _ExContactsParametr : public ListPageBase
{
    Q_OBJECT

public:
    static constexpr int kLimit = 100;

    // host: the tab widget that receives the page's tab.
    _ExContactsParametr(MyUi_MainWindow *ui, QTabWidget *host);
    ~_ExContactsParametr() override;

    _ExtendetContactsModel *extendetContactsModel() const { return model.data(); }
    _CurrentExtendetContact *extendetContactPanel() const { return panel.data(); }
    QTableView *tableView() const { return view; }

public slots:
    void Action_Add_Ext_Contact();
    void Action_Create_Copy_Ext_Contact();
    void Action_Del_Ext_Contact();
    void Action_Del_All_Ext_Contact();
    void SelectionChangedExtContact();
    void ShowMenuExtContacts(QPoint pos);
    void extendet_contact_count_change(const QModelIndex &parent, int start, int end);

private:
    void setupModel();

    QGridLayout *grid = nullptr;
    QTableView *view = nullptr;
    QGroupBox *panelBox = nullptr;
    // Declared after the model, the panel is released first.
    QSharedPointer<_ExtendetContactsModel> model;
    QSharedPointer<_CurrentExtendetContact> panel;
};
