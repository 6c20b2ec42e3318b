#pragma once

#include "editing/ModelFollower.h"

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVector>

class QCustomPlot;
class QWidget;
class _AnalogSignalModel;

// Draws the selected call signal as frequency over time (0 to at most 60 s) on the program's
// one plot: a staircase with one step per tone.
class _CurrentDrawAnalogSignal : public QObject
{
    Q_OBJECT

public:
    static constexpr double kTopFrequency = 3900; // Hz, the top of the frequency axis

    _CurrentDrawAnalogSignal(QWidget *owner, QWidget *parent);

    void bindModel(_AnalogSignalModel *newModel);
    // Labels, ranges and the mirrored top and right axes.
    void setUpAxes();
    void redraw();

    QModelIndex shownSignal() const { return signalItem; }

    QCustomPlot *plot = nullptr;

public slots:
    void selection_signal(const QModelIndex &index);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void destroy_model_analog_signal();
    void reset_state();

private slots:
    void model_rows_removed(const QModelIndex &parent, int start, int end);

private:
    QWidget *owner;
    QPointer<_AnalogSignalModel> model;
    ModelFollower follower{this, {SLOT(destroy_model_analog_signal()), nullptr,
                                  SLOT(model_rows_removed(QModelIndex,int,int)),
                                  SLOT(data_change(QModelIndex,QModelIndex,QVector<int>)), SLOT(reset_state())}};
    QPersistentModelIndex signalItem;
};
