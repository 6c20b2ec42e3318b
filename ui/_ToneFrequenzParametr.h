/*
 * Declares a QObject that builds and holds one group of the window: a group box with a row of
 * command buttons, a tree view and shared pointers to a signal model, a signal panel and a signal
 * plot. Accessors expose these parts to other code. Public slots cover adding, copying and
 * deleting signals and tones, selection changes, row count changes and the tree's context menu.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QModelIndex;
class QPoint;
class QPushButton;
class QSpacerItem;
class QTreeView;
class QVBoxLayout;
class QWidget;
class _AnalogSignalModel;
class _CurrentAnalogSignal;
class _CurrentDrawAnalogSignal;

// The group "Настройка генерируемых сигналов:" of the button page: the call-signal tree with
// its signal and tone commands, the signal and tone editor and the plot.
class _ToneFrequenzParametr : public QObject
{
    Q_OBJECT

public:
    // Caps of 16 signals and 16 tones, usable as compile-time values without an out-of-class
    // definition.
    static constexpr int kSignalLimit = 16;
    static constexpr int kToneLimit = 16;

    _ToneFrequenzParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_ToneFrequenzParametr() override;

    void setupModel();

    QGroupBox *outerBox() const { return groupOuter; }
    QGridLayout *outerLayout() const { return outerGrid; }
    QGroupBox *signalsBox() const { return groupSignals; }
    QHBoxLayout *commandRow() const { return buttonRow; }
    QHBoxLayout *treeLayout() const { return treeRow; }
    QTreeView *tree() const { return treeFrecSignals; }
    // These three return raw pointers taken from shared pointers, so they are null until the
    // matching object exists, and callers must not delete them.
    _AnalogSignalModel *signalModel() const { return model.data(); }
    _CurrentAnalogSignal *signalPanel() const { return panel.data(); }
    _CurrentDrawAnalogSignal *signalPlot() const { return plot.data(); }
    // The context menu's entries for the tree's current index, as the menu would show them.
    void fillContextMenu(QMenu *menu);

    // All six buttons start null and are public, so other code may use them.
    QPushButton *btnAdd = nullptr;
    QPushButton *btnCopy = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnAddTone = nullptr;
    QPushButton *btnCopyTone = nullptr;
    QPushButton *btnDeleteTone = nullptr;

public slots:
    void Action_Add_FrecSignal();
    void Action_Create_Copy_FrecSignal();
    void Action_Del_FrecSignal();
    void Action_Add_Tone_FrecSignal();
    void Action_Create_Copy_Tone_FrecSignal();
    void Action_Del_Tone_FrecSignal();
    void SelectionChangedAnalogSignal();
    // The parameters match the (parent, first, last) form of QAbstractItemModel's rowsInserted and
    // rowsRemoved signals.
    void signal_count_change(const QModelIndex &parent, int start, int end);
    void on_treeFrecSignals_customContextMenuRequested(const QPoint &pos);

private:
    QWidget *ownerWindow() const;
    void warnSignalLimit() const;

    // Plain widget pointers that start as null.
    QGroupBox *groupOuter = nullptr;
    QGridLayout *outerGrid = nullptr;
    QGroupBox *groupSignals = nullptr;
    QVBoxLayout *signalsLayout = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QSpacerItem *buttonSpacer = nullptr;
    QHBoxLayout *treeRow = nullptr;
    QTreeView *treeFrecSignals = nullptr;
    // ui has no default value, so the constructor must set it.
    MyUi_MainWindow *ui;
    QSharedPointer<_AnalogSignalModel> model;
    QSharedPointer<_CurrentAnalogSignal> panel;
    QSharedPointer<_CurrentDrawAnalogSignal> plot;
};
