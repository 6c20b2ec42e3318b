#pragma once

#include "contacts/ReceivGroupRecord.h"
#include "editing/ListModel.h"

#include <QSharedPointer>
#include <vector>

struct ReceivGroupsArea;
class QListView;
class RowReference;
class _ContactsModel;
class _CurrentReceivGroups;

// The receive groups (block 7): up to 100 lists of up to 64 group contacts each. The members
// follow the address book: a removed contact leaves every group, later ones move down, and a
// contact that stops being a group contact leaves every group too.
class _ReceivGroupsModel : public ListModel<ReceivGroupRecord>
{
    Q_OBJECT

public:
    _ReceivGroupsModel(QWidget *owner, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Role 257 adds value as a member, role 258 removes it; a refused add says why.
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;

    // The members of group `row` (none past the end).
    std::vector<uchar> members(int row) const;
    // Removes every group without members, one removal per run of adjacent empty groups.
    bool deleteEmptyGroups();

    void attachView(QListView *view);
    void attachPanel(QSharedPointer<_CurrentReceivGroups> &panel);
    void setContactsModel(_ContactsModel *contacts);
    QAbstractItemModel *contactsTable() const;

    void loadFromConfig(const ReceivGroupsArea &area);
    void storeToConfig(ReceivGroupsArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

public slots:
    void contact_row_del(const QModelIndex &parent, int start, int end);
    void destroy_model_contact();
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                        const QVector<int> &roles = QVector<int>());

private slots:
    void contact_rows_changed(int first, int last);
    // The lines below an insertion or removal carry new numbers.
    void renumber_lines(const QModelIndex &parent, int first, int last);

private:
    RowReference *contacts = nullptr;
};
