/*
 * Declares the buttons page, which keeps its grid, the tone frequency section behind a shared
 * pointer and the main window UI, and gives access to the tone section.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>

class MyUi_MainWindow;
class QFont;
class QGridLayout;
class QWidget;
class _ToneFrequenzParametr;

// Page "Настройка кнопок": the programmable buttons (row 0) over the call signals (row 1).
class _ConfigButtonsParametr : public QObject
{
    Q_OBJECT

public:
    _ConfigButtonsParametr(MyUi_MainWindow *ui, QWidget *contents, const QFont &smallFont, const QFont &pageFont);
    ~_ConfigButtonsParametr() override;

    _ToneFrequenzParametr *toneFrequenzParametr() const { return toneFrequenz.data(); }

private:
    QGridLayout *gridLayout = nullptr;
    QSharedPointer<_ToneFrequenzParametr> toneFrequenz;
    MyUi_MainWindow *ui;
};
