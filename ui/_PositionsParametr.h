#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class QGroupBox;
class QHBoxLayout;
class QTableView;
class QWidget;
class _CurrentPosition;
class _PositionModel;

// Page "Каналы": the 16 selector positions beside their panel. No row commands.
class _PositionsParametr : public QObject
{
    Q_OBJECT

public:
    _PositionsParametr(MyUi_MainWindow *ui, QWidget *host);
    ~_PositionsParametr() override;

    _PositionModel *positionModel() const { return model.data(); }
    _CurrentPosition *positionPanel() const { return panel.data(); }
    QTableView *tableView() const { return view; }

public slots:
    void SelectionChangedPositions();

private:
    QHBoxLayout *layout = nullptr;
    QTableView *view = nullptr;
    QGroupBox *panelBox = nullptr;
    MyUi_MainWindow *ui;
    // Declared before the panel: the panel goes first.
    QSharedPointer<_PositionModel> model;
    QSharedPointer<_CurrentPosition> panel;
};
