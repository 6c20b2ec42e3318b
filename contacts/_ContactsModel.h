/*
 * Declares the DMR address book model: a ListModel of ContactRecord with hooks that fill the type
 * combo and limit the DMR ID spin box, a name check, load and store against both the contacts area
 * and the whole radio config, and panel wiring. typeList is a fixed public list that ContactRecord
 * reads to name each row's type.
 */
#pragma once

#include "contacts/ContactRecord.h"
#include "editing/EditNameItemDelegate.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"
#include "editing/QSpinboxItem.h"

#include <QSharedPointer>
#include <QStringList>

struct ContactsArea;
class _CurrentContact;

// The DMR address book (block 6): name, call type and DMR ID of up to 100 contacts.
class _ContactsModel : public ListModel<ContactRecord>
{
    Q_OBJECT

public:
    _ContactsModel(QWidget *owner, QObject *parent = nullptr);

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;

    void loadFromConfig(const ContactsArea &area);
    void storeToConfig(ContactsArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(QSharedPointer<_CurrentContact> &panel);

    // Its order is the type numbering: index 0 group, 1 individual, 2 broadcast.
    const QStringList typeList{QStringLiteral("Групповой"), QStringLiteral("Индивидуальный"),
                               QStringLiteral("Широковещательный")};

private:
    // The delegates are members, so they live as long as the model whose columns use them.
    EditNameItemDelegate nameDelegate;
    QComboBoxItem typeDelegate;
    QSpinboxItem dmrIdDelegate;
};
