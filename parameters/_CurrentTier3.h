#pragma once

#include "editing/SingleRecordPanel.h"
#include "parameters/Tier3Record.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QSpacerItem;
class QSpinBox;
class QTextEdit;
class QWidget;
class _Tier3Model;

// The "Параметры Tier 3" form: the network with its live system code, the subscriber and
// coding choices, the protocol timers and the 14 buttons of the Tier III mode. No Apply
// button: edits go into the model when the configuration is written or saved.
class _CurrentTier3 : public SingleRecordPanel<Tier3Record>
{
    Q_OBJECT

public:
    // groupFont: the button boxes; widgetFont: the editors and labels that carry their own.
    _CurrentTier3(QWidget *ownerWindow, QWidget *container, const QFont &groupFont, const QFont &widgetFont);

    // Also follows the model's announcements of columns about to change.
    void bindModel(_Tier3Model *newModel);
    _Tier3Model *tier3Model() const;

    // The system code of a network size, number and DMRLA as the text box shows it: the 16 bits
    // as "ss.nnn.ddd.00", the DMRLA leading digits of the area field in red. Empty for no size.
    static QString systemCodeText(int size, int number, int dmrla);
    static quint16 systemCode(int size, int number);

    QComboBox *buttonCombo(int column) const;
    QSpinBox *timerSpin(int column) const;   // columns 20..30 but 23
    QComboBox *timerCombo(int column) const; // columns 31..35

    QGridLayout *pageGrid = nullptr;
    QGroupBox *groupNetwork = nullptr;
    QComboBox *comboNetworkSize = nullptr;
    QSpinBox *spnNetworkNumber = nullptr;
    QSpinBox *spnDmrla = nullptr;
    QTextEdit *txtSystemCode = nullptr;
    QComboBox *comboCategory = nullptr;
    QComboBox *comboReceiveGroup = nullptr;
    QComboBox *comboTextCoding = nullptr;
    QGroupBox *groupTimers = nullptr;
    QDoubleSpinBox *spnT_dereg = nullptr;
    QGroupBox *groupRadioButtons = nullptr;
    QGroupBox *groupHeadsetButtons = nullptr;

public slots:
    void destroy_model_tier3();
    void pre_changed_column(int column);
    void Tier3SystemCode_Changed();

protected:
    bool enableBeforeSetter() const override { return true; }
    void rowShowing() override;
    void rowShown() override;
    void rerangeSpin(int column, QSpinBox *spin) const override;

private:
    // The value of a bound column's editor, 0 when it has none.
    QVariant editorValue(int column) const;

    std::array<QComboBox *, Tier3Record::kButtons> buttonCombos{};
    std::array<QSpinBox *, Tier3Record::ColTD_Item - Tier3Record::ColTV_Inactive + 1> timerSpins{};
    std::array<QComboBox *, Tier3Record::ColT_DENREG - Tier3Record::ColT_EMERG_TIMER + 1> timerCombos{};
    QSpacerItem *rightSpacer = nullptr;
    QSpacerItem *bottomSpacer = nullptr;
    bool systemCodeEditorsBlocked[3] = {};
};
