#pragma once

#include <QString>

// A monitor's start/stop button shows its state: "Вкл. Мониторинг" while stopped, "Откл.
// Мониторинг" while running.
inline QString monitorCaption(bool running)
{
    return running ? QStringLiteral("Откл. Мониторинг") : QStringLiteral("Вкл. Мониторинг");
}
