#pragma once

#include "channels/AnalogChannelRecord.h"
#include "core/areas/AnalogChannelArea.h"
#include "editing/EditNameItemDelegate.h"
#include "editing/ListModel.h"
#include "editing/QComboBoxItem.h"
#include "editing/QDoubleSpinboxItem.h"
#include "editing/QLineEditItem.h"

#include <QSharedPointer>
#include <QStringList>

class ChoiceListModel;
class QTableView;
class RowReference;
class _AnalogSignalModel;
class _CurrentAnalogChannel;

// The analog channels: name, frequencies on the band's grid, power, the call signals "А" and
// "Б" (rows of the call-signal table), bandwidth, voice correction, the receive criterion and
// the transmit subtone with their PL tones and DCS codes.
class _AnalogChannelModel : public ListModel<AnalogChannelRecord>
{
    Q_OBJECT

public:
    static constexpr int kCapacity = AnalogChannelArea::kCapacity;

    _AnalogChannelModel(QWidget *owner, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;

    // The choice list of a column (empty for the columns without one).
    QStringList columnList(int column) const;
    // The set-ups of the cells, also used by the panel for its own widgets.
    void setupCombo(int column, QComboBox *editor) const;
    void setupDoubleSpin(int column, QDoubleSpinBox *editor) const;
    void setupLine(int column, QLineEdit *editor) const;

    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;
    void loadFromConfig(const AnalogChannelArea &area, quint8 stationBand);
    void storeToConfig(AnalogChannelArea &area) const;

    void attachPanel(QSharedPointer<_CurrentAnalogChannel> &panel);
    // Follows the call-signal table the call-signal columns refer to.
    void setAnalogSignalModel(_AnalogSignalModel *model);
    _AnalogSignalModel *analogSignalModel() const;

    quint8 band() const { return stationBand; }
    const ChoiceListModel &frequencyList() const;
    // "-", then "№ 1" .. "№ N" for the N call signals followed.
    QStringList signalList() const;

    const QStringList powerList = {QStringLiteral("Пониженная"), QStringLiteral("Номинальная"),
                                   QStringLiteral("Максимальная")};
    const QStringList onOffList = {QStringLiteral("Откл."), QStringLiteral("Вкл.")};
    const QStringList bandwidthList = {QStringLiteral("25 кГц"), QStringLiteral("12.5 кГц")};
    const QStringList voiceList = {QStringLiteral("После/предкоррекция"), QStringLiteral("Нет")};
    const QStringList criterionList = {QStringLiteral("Несущая"), QStringLiteral("TPL"), QStringLiteral("DCS")};
    const QStringList subtoneList = {QStringLiteral("Без субтона"), QStringLiteral("TPL"), QStringLiteral("DCS")};

signals:
    void changed_column_in_channel(int col);

public slots:
    void destroy_model_signals();
    // Keeps a DCS field's selection to its first digit, so typing replaces one digit at a time.
    void ClearSelect();

private slots:
    // The call-signal list grew or shrank: the call-signal choices change for every row.
    void signals_rows_shifted();

private:
    quint8 stationBand = 0;
    RowReference *signalReference = nullptr;

    EditNameItemDelegate nameDelegate;
    QComboBoxItem receivDelegate, transmitDelegate, powerDelegate;
    QComboBoxItem signal1Delegate, signal2Delegate, freqStepDelegate;
    QComboBoxItem corrVoiceDelegate;
    QComboBoxItem receivCanonDelegate;
    QDoubleSpinboxItem receivTplDelegate;
    QLineEditItem receivDcsDelegate;
    QComboBoxItem receivInvDelegate, subtonDelegate;
    QDoubleSpinboxItem transmitTplDelegate;
    QLineEditItem transmitDcsDelegate;
    QComboBoxItem transmitInvDelegate;
};
