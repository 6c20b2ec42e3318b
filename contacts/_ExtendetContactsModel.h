#pragma once

#include "contacts/ExtendetContactRecord.h"
#include "editing/EditNameItemDelegate.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"
#include "editing/QIPEditItem.h"

#include <QSharedPointer>
#include <QStringList>

struct ExtendetContactsArea;
class _CurrentExtendetContact;

// The Tier III address book (block 12): name, address type and address of up to 100 contacts.
class _ExtendetContactsModel : public ListModel<ExtendetContactRecord>
{
    Q_OBJECT

public:
    static constexpr quint16 kAddressWidth = 290;

    _ExtendetContactsModel(QWidget *owner, QObject *parent = nullptr);

    // A new type brings the row's address into the type's form.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;
    bool useLineEditor(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;

    void loadFromConfig(const ExtendetContactsArea &area);
    void storeToConfig(ExtendetContactsArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(QSharedPointer<_CurrentExtendetContact> &panel);

    const QStringList typeList{QStringLiteral("PABX"), QStringLiteral("PSTN"), QStringLiteral("LINE"),
                               QStringLiteral("DISPAT"), QStringLiteral("IP4"), QStringLiteral("IP6")};

public slots:
    // A masked address editor keeps at most its first character selected, so typing over a
    // selection does not shift the rest of the address through the mask.
    void ClearSelect();

private:
    EditNameItemDelegate nameDelegate;
    QComboBoxItem typeDelegate;
    QIPEditItem addressDelegate;
};
