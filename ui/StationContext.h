#pragma once

#include <QSharedPointer>
#include <QString>

class ConfigExchange;
class QWidget;
class TV520K_COM_Protocol;

// What a page or monitor needs of the station and the window, handed over when the UI object
// builds it, so no page reaches back into the main window.
struct StationContext {
    QSharedPointer<TV520K_COM_Protocol> link;
    ConfigExchange *exchange = nullptr;
    // Parent of the pages' own message boxes.
    QWidget *window = nullptr;
    // The monitoring log, fixed at start-up.
    QString logFilePath;
};
