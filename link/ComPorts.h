#pragma once

#include <QString>
#include <vector>

// A serial port as the user sees it: "COM<number>", number 1..256.
struct ComPortEntry {
    int number = -1;
    QString name;
};

// Ports present on this machine, in ascending number order. Never opens a port.
std::vector<ComPortEntry> enumerateComPorts();

// The entry for a number, built without looking at the system.
ComPortEntry comPortFromNumber(int number);
