#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class QFont;
class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class _CurrentManDown;
class _ManDownModel;

// The "Акселерометр:" box of page "Mandown": the accelerometer's working mode (a section of
// the general parameters) and, under it, the man-down alarm.
class _AcselerometrParametr : public QObject
{
    Q_OBJECT

public:
    _AcselerometrParametr(MyUi_MainWindow *ui, QWidget *ownerWindow, QGroupBox *box, const QFont &pageFont);
    ~_AcselerometrParametr() override;

    QGroupBox *accelerometerModeBox() const { return groupMode; }
    _ManDownModel *manDownModel() const { return model.data(); }
    _CurrentManDown *manDownPanel() const { return panel.data(); }

private:
    void setupModel();

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGroupBox *groupMode = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    MyUi_MainWindow *ui;
    QWidget *ownerWindow;
    QSharedPointer<_ManDownModel> model;
    QSharedPointer<_CurrentManDown> panel;
};
