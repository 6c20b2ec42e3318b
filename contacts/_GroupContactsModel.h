#pragma once

#include "editing/ListModelBase.h"
#include "editing/ModelFollower.h"

#include <QString>
#include <vector>

class _ContactsModel;

// One group contact of the address book as the mirror lists it.
struct GroupContactEntry {
    quint32 dmrId = 0;
    QString name;
    int sourceRow = 0; // row in the address book
};

// The read-only "Адресная книга" of the receive-group panel: the group contacts (type 0) of
// the address book in its order, kept in step with every insertion, removal and change there.
// The vertical header numbers each entry as the address book does.
class _GroupContactsModel : public ListModelBase
{
    Q_OBJECT

public:
    _GroupContactsModel(QWidget *owner, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void validateAll() override;

    void setContactsModel(_ContactsModel *contacts);
    const std::vector<GroupContactEntry> &entryList() const { return entries; }
    void clearEntries() { entries.clear(); }

public slots:
    void destroy_model_contact();
    void contact_row_add(const QModelIndex &parent, int start, int end);
    void contact_row_del(const QModelIndex &parent, int start, int end);
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                        const QVector<int> &roles = QVector<int>());
    void reset_state();

private:
    bool isGroupContact(int contactRow) const;
    GroupContactEntry entryFor(int contactRow) const;
    void fill();
    // The group contacts among rows first..last enter at their place; nothing moves.
    void insertGroupContacts(int first, int last);
    // The first entry at or after that address-book row.
    int entryIndexFrom(int contactRow) const;

    std::vector<GroupContactEntry> entries;
    FollowedModel<_ContactsModel> contacts;
};
