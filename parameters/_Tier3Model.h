#pragma once

#include "core/areas/Tier3Area.h"
#include "editing/ModelFollower.h"
#include "editing/SingleRecordModel.h"
#include "parameters/ButtonChoiceList.h"
#include "parameters/Tier3Record.h"

#include <QStringList>
#include <QVector>

struct RowShift;
class ChoiceListModel;
class _ContactsModel;
class _CurrentTier3;
class _ExtendetContactsModel;
class _FastClickActionModel;
class _ReceivGroupsModel;

// Block 11: the Tier III (trunked network) parameters: the system identity, category,
// receive group, text coding, the 14 buttons of the Tier III mode and the protocol timers.
class _Tier3Model : public SingleRecordModel<Tier3Record>
{
    Q_OBJECT

public:
    explicit _Tier3Model(QWidget *owner, QObject *parent = nullptr);

    const QStringList &networkSizeList() const { return networkSizeTexts; }
    const QStringList &categoryList() const { return categoryTexts; }
    const QStringList &receiveGroupList() const { return receiveGroupTexts; }
    const QStringList &textCodingList() const { return textCodingTexts; }
    // Every text of a timer list, made when first asked for.
    const QStringList &emergTimerList() const;
    const QStringList &packetTimerList() const;
    const QStringList &msMsTimerList() const;
    const QStringList &msLineTimerList() const;
    const QStringList &denregTimerList() const;
    // The combo model of a timer column's list; null for the other columns.
    static ChoiceListModel *timerChoices(int column);

    // The two button lists: "Откл.", the interruption of a transmission (and on a long press
    // the two microphone tests), then the contacts, Tier III contacts and one-touch actions.
    const ButtonChoiceList &shortPressChoices() const { return shortPress; }
    const ButtonChoiceList &longPressChoices() const { return longPress; }
    const QStringList &shortPressTexts() const { return shortPress.texts(); }
    const QStringList &longPressTexts() const { return longPress.texts(); }
    // The list a button column chooses from.
    const ButtonChoiceList &buttonList(int column) const;
    // What the generated entries are made of: the two address books' role-258 texts and the
    // number of one-touch actions.
    const QStringList &contactNames() const { return sources.contactNames; }
    const QStringList &extendetContactNames() const { return sources.tier3ContactNames; }
    int fastClickActionCount() const { return sources.actionCount; }

    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    // The lists read again from the tables followed (every read and load, before the checks).
    void updateReferenceLists() override;

    void loadFromConfig(const Tier3Area &area);
    void storeToConfig(Tier3Area &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    // One column of a panel's working copy into the live row.
    void setRecordColumn(int row, const RecordPointer &record, int column);

    void attachPanel(const QSharedPointer<_CurrentTier3> &panel);

    // The tables the choice lists are made from; each is followed from then on.
    void setContactsModel(_ContactsModel *model);
    void setExtendetContactsModel(_ExtendetContactsModel *model);
    void setFastClickActionModel(_FastClickActionModel *model);
    void setReceivGroupsModel(_ReceivGroupsModel *model);
    QAbstractItemModel *contactsTable() const { return contactsModel.model(); }
    QAbstractItemModel *extendetContactsTable() const { return extendetContactsModel.model(); }
    QAbstractItemModel *fastClickActionTable() const { return fastClickActionModel.model(); }
    QAbstractItemModel *receivGroupsTable() const { return receivGroupsModel.model(); }

signals:
    // Just before a column's value or list changes because another table changed.
    void pre_changed_column(int column);

public slots:
    void contact_row_add(const QModelIndex &parent, int start, int end);
    void contact_row_del(const QModelIndex &parent, int start, int end);
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void destroy_model_contact();
    void extendet_contact_row_add(const QModelIndex &parent, int start, int end);
    void extendet_contact_row_del(const QModelIndex &parent, int start, int end);
    void extendet_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                 const QVector<int> &roles);
    void extendet_contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void destroy_model_extendet_contact();
    void fast_click_action_row_add(const QModelIndex &parent, int start, int end);
    void fast_click_action_row_del(const QModelIndex &parent, int start, int end);
    void destroy_model_fast_click_action();
    void receiv_contact_row_add(const QModelIndex &parent, int start, int end);
    void receiv_contact_row_del(const QModelIndex &parent, int start, int end);
    void destroy_model_receiv_contact();

private:
    // The groups listed after "Откл.".
    int listedGroups() const { return receiveGroupTexts.size() - 1; }
    void receiveGroupChanged();

    // One address book's rows as the button lists name them.
    static QStringList namesOf(const QAbstractItemModel *table, int first, int last);
    void namesInserted(const ModelFollower &table, QStringList &names, ButtonFunctionKind kind, int start, int end);
    void namesRemoved(const ModelFollower &table, QStringList &names, ButtonFunctionKind kind, int start, int end);
    void namesChanged(const ModelFollower &table, QStringList &names, const QModelIndex &topLeft,
                      const QModelIndex &bottomRight);
    // Before a followed table changes the button columns: each is announced, in order.
    void announceButtons();
    void renumberButtons(ButtonFunctionKind kind, const RowShift &shift);
    // Both lists made again from the sources, then every button cell signalled.
    void rebuildButtonLists();
    void buildButtonLists();

    ButtonChoiceList shortPress;
    ButtonChoiceList longPress;
    ButtonChoiceList::Sources sources;
    ModelFollower contactsModel;
    ModelFollower extendetContactsModel;
    ModelFollower fastClickActionModel;
    ModelFollower receivGroupsModel;
    QStringList networkSizeTexts;
    QStringList categoryTexts;
    QStringList receiveGroupTexts;
    QStringList textCodingTexts;
};
