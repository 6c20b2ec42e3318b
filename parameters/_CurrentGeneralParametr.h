#pragma once

#include "editing/SingleRecordPanel.h"
#include "parameters/GeneralParametrRecord.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFont;
class QSpinBox;
class QTabWidget;
class QWidget;
class _GeneralParametrModel;

// The general parameters' form, spread over four pages: each page has one section built into
// a container of its own ("Параметры", "Настройка кнопок", GPS, accelerometer). No Apply:
// edits go into the model when a write, clone or save commits the panels.
class _CurrentGeneralParametr : public SingleRecordPanel<GeneralParametrRecord>
{
    Q_OBJECT

public:
    explicit _CurrentGeneralParametr(QWidget *ownerWindow);

    // underMicrophone goes under the microphone group, clockRow into the last row.
    void buildParametersSection(QWidget *container, const QFont &sectionFont, QWidget *underMicrophone,
                                QWidget *clockRow);
    void buildButtonsSection(QWidget *container, const QFont &groupFont, const QFont &widgetFont);
    void buildGpsSection(QWidget *container, const QFont &sectionFont);
    void buildAccelerometerSection(QWidget *container, const QFont &sectionFont);

    // Also disconnects and connects the model's column announcement.
    void bindModel(_GeneralParametrModel *newModel);
    _GeneralParametrModel *generalModel() const;

    // The editors of the columns, null until their section is built.
    QSpinBox *dmrIdSpin() const { return spnDMR_ID; }
    QSpinBox *squelchSpin() const { return spnPSh; }
    QComboBox *recorderCombo() const { return comboRecorder; }
    QDoubleSpinBox *longPressSpin() const { return spnLongPress; }
    QComboBox *agcCombo() const { return comboARUCofidec; }
    QSpinBox *micGainSpin() const { return spnMicGain; }
    QSpinBox *headsetMicGainSpin() const { return spnHeadsetMicGain; }
    QComboBox *attenuatorCombo() const { return comboAttenuator; }
    QCheckBox *gpsCheck() const { return chkGPS; }
    QSpinBox *gpsSpin() const { return spnGPS; }
    QCheckBox *accelerometerCheck() const { return chkAcs; }
    QSpinBox *accelerometerSpin() const { return spnAcs; }
    // The combo box of a button column 3..30; null otherwise.
    QComboBox *buttonCombo(int column) const;
    QTabWidget *buttonTabs() const { return tabButtons; }

signals:
    void spnPSh_valueChanged(int value);
    void spnDMR_ID_valueChanged(int value);

public slots:
    void destroy_model_general_parametr();
    void pre_changed_column_in_function_buttons(int column);
    void on_spnPSh_valueChanged(int value);
    void on_spnDMR_ID_valueChanged(int value);
    void on_comboARUCofidec_activated(int index);
    void on_chkGPS_clicked(bool checked);
    void on_chkAcs_clicked(bool checked);

protected:
    // The AGC rule disables the gains before their values are shown.
    bool enableBeforeSetter() const override { return true; }

private:
    // One mode's tab: the radio group and the headset group; firstColumn is 3 or 17.
    QWidget *buildButtonsTab(int firstColumn, const QFont &groupFont, const QFont &widgetFont);
    void buildPollSection(QWidget *container, const QFont &sectionFont, const QString &checkText, QCheckBox *&check,
                          QSpinBox *&spin, const char *clickedSlot);

    QWidget *parametersContainer = nullptr;
    QWidget *gpsContainer = nullptr;
    QWidget *accelerometerContainer = nullptr;
    QPointer<_GeneralParametrModel> announcer;

    QSpinBox *spnDMR_ID = nullptr;
    QSpinBox *spnPSh = nullptr;
    QComboBox *comboRecorder = nullptr;
    QDoubleSpinBox *spnLongPress = nullptr;
    QComboBox *comboARUCofidec = nullptr;
    QSpinBox *spnMicGain = nullptr;
    QSpinBox *spnHeadsetMicGain = nullptr;
    QComboBox *comboAttenuator = nullptr;
    QTabWidget *tabButtons = nullptr;
    std::array<QComboBox *, GeneralButtonChoices::kButtons> buttonCombos{};
    QCheckBox *chkGPS = nullptr;
    QSpinBox *spnGPS = nullptr;
    QCheckBox *chkAcs = nullptr;
    QSpinBox *spnAcs = nullptr;
};
