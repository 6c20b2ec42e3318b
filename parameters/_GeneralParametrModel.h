#pragma once

#include "core/areas/GeneralParametrArea.h"
#include "editing/ModelFollower.h"
#include "editing/SingleRecordModel.h"
#include "parameters/GeneralParametrRecord.h"

#include <QStringList>
#include <QVector>

class _AnalogSignalModel;
class _ContactsModel;
class _CurrentGeneralParametr;
class _FastClickActionModel;

// Block 1: DMR ID, poll times, the 28 programmable buttons, long press, gains, squelch,
// recorder, attenuator and AGC. The button lists follow the call signals and the contacts;
// before it renumbers a button column the model announces it, so that the panel can put a
// choice not yet committed into the row first.
class _GeneralParametrModel : public SingleRecordModel<GeneralParametrRecord>
{
    Q_OBJECT

public:
    explicit _GeneralParametrModel(QWidget *owner, QObject *parent = nullptr);

    const GeneralButtonChoices &buttonChoices() const { return lists; }
    const QStringList &recorderTexts() const { return recorderList; }
    const QStringList &attenuatorTexts() const { return attenuatorList; }
    const QStringList &agcTexts() const { return agcList; }

    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    void updateReferenceLists() override;

    void loadFromConfig(const GeneralParametrArea &area);
    void storeToConfig(GeneralParametrArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(const QSharedPointer<_CurrentGeneralParametr> &panel);
    // One column of the panel's copy into the live row (a pending button choice).
    void setRecordColumn(int row, const RecordPointer &record, int column);

    // Call signals (their tone rows are no references) and contacts.
    void setAnalogSignalModel(_AnalogSignalModel *model);
    void setContactsModel(_ContactsModel *model);
    // The general buttons offer no one-touch actions.
    void setFastClickActionModel(_FastClickActionModel *model);

signals:
    void pre_changed_column_in_function_buttons(int column);

public slots:
    void signals_row_add(const QModelIndex &parent, int start, int end);
    void signals_row_del(const QModelIndex &parent, int start, int end);
    void contact_row_add(const QModelIndex &parent, int start, int end);
    void contact_row_del(const QModelIndex &parent, int start, int end);
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void contact_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void fast_click_action_row_add(const QModelIndex &parent, int start, int end);
    void fast_click_action_row_del(const QModelIndex &parent, int start, int end);
    void destroy_model_signals();
    void destroy_model_contact();
    void destroy_model_fast_click_action();

private:
    void followSignals(QAbstractItemModel *model);
    void followContacts(QAbstractItemModel *model);
    QStringList contactTexts(int first, int last) const;
    // The announce-renumber-refresh round of one change of a followed table.
    template <typename Change>
    void changeButtons(Change change);

    GeneralButtonChoices lists;
    QStringList recorderList;
    QStringList attenuatorList;
    QStringList agcList;
    ModelFollower analogSignalModel;
    ModelFollower contactsModel;
    QAbstractItemModel *fastClickActionModel = nullptr;
};
