/*
 * Stores a changed setting value, rebuilds its command-prefixed frame and restarts the delay.
 */
#include "link/DebouncedCommand.h"

bool DebouncedCommand::set(const QByteArray &newValue)
{
    if (timer.isActive() && newValue == value)
        return false;
    value = newValue;
    frame = QByteArray(1, char(command)) + value;
    timer.start(kDelayMs);
    return true;
}
