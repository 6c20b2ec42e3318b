#pragma once

#include "editing/ModelFollower.h"

#include "channels/AnalogSignalRecord.h"

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <array>
#include <utility>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class _AnalogSignalModel;

// The signal and tone editor beside the call-signal tree: a stack of three pages (nothing, a
// signal, a tone) editing a copy of the selected signal. The shown item is held as persistent
// index, so it follows signals and tones inserted or removed above it.
class _CurrentAnalogSignal : public QObject
{
    Q_OBJECT

public:
    enum Page { PageNone, PageSignal, PageTone };

    _CurrentAnalogSignal(QWidget *owner, QWidget *parent, QBoxLayout *host);

    void bindModel(_AnalogSignalModel *newModel);
    // The combos of columns 1 and 2 on both pages (column 0 has none).
    void setColumnWidgets();

    int shownKind() const { return kind; }
    QModelIndex selectedItem() const { return selected; }
    const QSharedPointer<AnalogSignalRecord> &workingRecord() const { return working; }

    QStackedWidget *stack = nullptr;
    QComboBox *comboSigType = nullptr;
    QComboBox *comboSigDuration = nullptr;
    QPushButton *btnSetFrecSignalType = nullptr;
    QComboBox *comboToneFrec = nullptr;
    QComboBox *comboToneDuration = nullptr;
    QPushButton *btnSetToneFrecSignalType = nullptr;

signals:
    void change_typed_signal(const QModelIndex &parent, int start, int end);

public slots:
    void selection_signal(const QModelIndex &index);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void destroy_model_analog_signal();
    void on_comboSigType_activated(int index);
    void on_btnSetFrecSignalType_clicked();
    void on_btnSetToneFrecSignalType_clicked();
    void reset_state();

private slots:
    // The shown item went with the rows removed: nothing is left to apply to.
    void model_rows_removed(const QModelIndex &parent, int start, int end);

private:
    bool canAct(int wantedKind) const;
    int toneRow() const { return kind == 1 ? selected.row() : -1; }
    void showSignalColumn(int column);
    void showSignal();
    void showTone();
    QWidget *buildPage(QLabel *firstLabel, QComboBox *first, QLabel *secondLabel, QComboBox *second,
                       int secondRow, QPushButton *apply, int spacerHeight);

    QWidget *owner;
    QWidget *parentWidget;
    QPointer<_AnalogSignalModel> model;
    ModelFollower follower{this, {SLOT(destroy_model_analog_signal()), nullptr,
                                  SLOT(model_rows_removed(QModelIndex,int,int)),
                                  SLOT(data_change(QModelIndex,QModelIndex,QVector<int>)), SLOT(reset_state())}};
    // Column -> {signal-page combo, tone-page combo}.
    std::array<std::pair<QComboBox *, QComboBox *>, 3> columnWidgets{};
    QSharedPointer<AnalogSignalRecord> working;
    int kind = -1;
    QPersistentModelIndex selected;
    QPersistentModelIndex signalItem;
};
