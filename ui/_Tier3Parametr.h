#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class QFont;
class QWidget;
class _CurrentTier3;
class _Tier3Model;

// Page "Параметры Tier 3": the Tier III form, built into the page's contents, and its model.
class _Tier3Parametr : public QObject
{
    Q_OBJECT

public:
    _Tier3Parametr(MyUi_MainWindow *ui, QWidget *ownerWindow, QWidget *contents, const QFont &smallFont,
                   const QFont &pageFont);
    ~_Tier3Parametr() override;

    _Tier3Model *tier3Model() const { return model.data(); }
    _CurrentTier3 *tier3Panel() const { return panel.data(); }

private:
    void setupModel();

    MyUi_MainWindow *ui;
    QWidget *ownerWindow;
    QSharedPointer<_Tier3Model> model;
    QSharedPointer<_CurrentTier3> panel;
};
