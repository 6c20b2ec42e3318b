#pragma once

#include "contacts/ContactRef.h"
#include "contacts/FastClickActionRecord.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"

#include <QSharedPointer>
#include <QStringList>

struct FastClickActionArea;
class RowReference;
struct RowShift;
class _ContactsModel;
class _CurrentFastClickAction;
class _ExtendetContactsModel;
class _TextMessagesModel;

// The one-touch actions (block 14): up to 16 of them, each a call or a message to an entry of
// either address book. The references follow both address books and the text messages.
class _FastClickActionModel : public ListModel<FastClickActionRecord>
{
    Q_OBJECT

public:
    _FastClickActionModel(QWidget *owner, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    // A call type leaves the message at once; every value is accepted.
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void updateReferenceLists() override;

    void setContactsModel(_ContactsModel *contacts);
    void setExtendetContactsModel(_ExtendetContactsModel *contacts);
    void setTextMessagesModel(_TextMessagesModel *messages);

    void loadFromConfig(const FastClickActionArea &area);
    void storeToConfig(FastClickActionArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(QSharedPointer<_CurrentFastClickAction> &panel);

    // Whether a column is edited for an action of that type.
    static bool columnEnabled(quint8 type, int column);

    const QStringList typeList{QStringLiteral("Голосовой вызов"), QStringLiteral("Экстренный голосовой вызов"),
                               QStringLiteral("Передача текстового сообщения")};
    // "Откл." and the contacts; the Tier III contacts; both after "Откл."; "Откл." and 1..N.
    const QStringList &contactList() const { return contacts; }
    const QStringList &tier3List() const { return tier3; }
    QStringList callTargetList() const { return contacts + tier3; }
    const QStringList &messageList() const { return messages; }

    // Combo index in the call-target list and back.
    int contactIndex(ContactRef ref) const;
    ContactRef contactAt(int comboIndex) const;
    bool listsContact(ContactRef ref) const;

private:
    void rebuildContactLists();
    void rebuildMessageList();
    void signalColumn(int column);

    QStringList contacts;
    QStringList tier3;
    QStringList messages;
    RowReference *contactsRef = nullptr;
    RowReference *tier3Ref = nullptr;
    RowReference *messagesRef = nullptr;
    QComboBoxItem typeDelegate;
    QComboBoxItem contactDelegate;
    QComboBoxItem messageDelegate;
};
