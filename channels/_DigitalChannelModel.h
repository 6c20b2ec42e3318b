#pragma once

#include "channels/DigitalChannelRecord.h"
#include "editing/EditNameItemDelegate.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"
#include "editing/QSpinboxItem.h"

#include <QSharedPointer>
#include <QStringList>

class RowReference;
class _ContactsModel;
class _CurrentDigitalChannel;
class _ExtendetContactsModel;
class _ReceivGroupsModel;
struct DigitalChannelArea;
struct RowShift;

// The DMR channels (block 4) on the band's frequency grid, under the rules of their modes. A
// channel calls a contact or a Tier III contact and listens to a receive group: those three
// tables are followed so the stored rows and the choice lists stay in step.
class _DigitalChannelModel : public ListModel<DigitalChannelRecord>
{
    Q_OBJECT

public:
    _DigitalChannelModel(QWidget *owner, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A mode or frequency edit also stores what the mode's rules change, and signals each cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void updateReferenceLists() override;

    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;
    void loadFromConfig(const DigitalChannelArea &area, quint8 band);
    void storeToConfig(DigitalChannelArea &area) const;

    void setContactsModel(_ContactsModel *model);
    void setExtendetContactsModel(_ExtendetContactsModel *model);
    void setReceivGroupsModel(_ReceivGroupsModel *model);

    void attachPanel(QSharedPointer<_CurrentDigitalChannel> &panel);
    // The panel's Apply: the frequency rule on the record, then every column into the row.
    void applyRecord(int row, const RowPointer &record);

    quint8 stationBand() const { return band; }

    const QStringList modeList = DigitalChannelValues::modeTexts();
    const QStringList slotList{QStringLiteral("Слот №1"), QStringLiteral("Слот №2")};
    const QStringList powerList{QStringLiteral("Пониженная"), QStringLiteral("Номинальная"),
                                QStringLiteral("Максимальная")};
    const QStringList onOffList{QStringLiteral("Откл."), QStringLiteral("Вкл.")};
    const QStringList sendInfoList{QStringLiteral("Откл."), QStringLiteral("Вкл.")};
    const QStringList sendInfoIpList{QStringLiteral("Откл."), QStringLiteral("Вкл."), QStringLiteral("Вкл. по IP")};
    // "Откл." and one text per contact; the Tier III texts; both together; "Откл." and "1".."N".
    QStringList contactList{QStringLiteral("Откл.")};
    QStringList extendetContactList;
    QStringList tier3ContactList{QStringLiteral("Откл.")};
    QStringList receivGroupList{QStringLiteral("Откл.")};

signals:
    // Connected to the panel; nothing emits it.
    void changed_column_in_channel(int col);

private:
    void rebuildContactLists();
    void rebuildGroupList();
    // dataChanged of the column for every row whose mode uses it, and for every row in
    // `renumbered` (ascending), whose stored reference changed whatever its mode.
    void signalColumn(int column, const std::vector<int> &renumbered = {});
    void emitChanged(int row, const std::vector<int> &columns);

    quint8 band = 0;
    EditNameItemDelegate nameDelegate;
    QComboBoxItem regimDelegate;
    QComboBoxItem slotDelegate;
    QSpinboxItem colourDelegate;
    QComboBoxItem receivDelegate;
    QComboBoxItem transmitDelegate;
    QComboBoxItem powerDelegate;
    QSpinboxItem rssiDelegate;
    QComboBoxItem gpsDelegate;
    QComboBoxItem acsDelegate;
    QComboBoxItem callAbonnentDelegate;
    QComboBoxItem receivGroupDelegate;
    QComboBoxItem sendInfoDelegate;
    QSpinboxItem timeSendInfoDelegate;

    RowReference *contacts = nullptr;
    RowReference *extendetContacts = nullptr;
    RowReference *receivGroups = nullptr;
};
