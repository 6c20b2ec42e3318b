#pragma once

#include "core/areas/Tier3Area.h"
#include "editing/ModelFollower.h"
#include "editing/SingleRecordModel.h"
#include "parameters/Tier3Record.h"

#include <QStringList>

class _CurrentTier3;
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
    const QStringList &emergTimerList() const { return emergTimerTexts; }
    const QStringList &packetTimerList() const { return packetTimerTexts; }
    const QStringList &msMsTimerList() const { return msMsTimerTexts; }
    const QStringList &msLineTimerList() const { return msLineTimerTexts; }
    const QStringList &denregTimerList() const { return denregTimerTexts; }

    // The choice list of a button column: its texts, and the lookups between stored codes and
    // combo positions.
    const QStringList &buttonTexts(int column) const;
    ButtonFunctionCode buttonChoiceCode(int column, int index) const;
    int buttonChoiceIndex(int column, ButtonFunctionCode code) const;
    QString buttonChoiceText(int column, ButtonFunctionCode code) const;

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
    void setReceivGroupsModel(_ReceivGroupsModel *model);
    QAbstractItemModel *receivGroupsTable() const { return receivGroupsModel.model(); }

signals:
    // Just before a column's value or list changes because another table changed.
    void pre_changed_column(int column);

public slots:
    void receiv_contact_row_add(const QModelIndex &parent, int start, int end);
    void receiv_contact_row_del(const QModelIndex &parent, int start, int end);
    void destroy_model_receiv_contact();

private:
    // The groups listed after "Откл.".
    int listedGroups() const { return receiveGroupTexts.size() - 1; }
    void receiveGroupChanged();

    ModelFollower receivGroupsModel;
    QStringList networkSizeTexts;
    QStringList categoryTexts;
    QStringList receiveGroupTexts;
    QStringList textCodingTexts;
    QStringList emergTimerTexts;
    QStringList packetTimerTexts;
    QStringList msMsTimerTexts;
    QStringList msLineTimerTexts;
    QStringList denregTimerTexts;
};
