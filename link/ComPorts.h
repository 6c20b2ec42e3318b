#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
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

// The device a POSIX port number stands for, shown beside it ("ttyUSB0", "pts/3"); empty on
// Windows, where the number is the name.
QString comPortDevice(const ComPortEntry &port);

// The port of the last run when it is present (opened at once), else that number when it is
// one (chosen, not opened), else the first port found (chosen, not opened).
struct StartUpPort {
    ComPortEntry port;
    bool chosen = false;
    bool open = false;
};
StartUpPort choosePortAtStartUp(int savedNumber, const std::vector<ComPortEntry> &ports);

// The POSIX list from its sources: the serial devices the system reports with hardware behind
// them, mapped to their numbers (COM1..32 ttyUSB0..31, COM33..64 ttyACM0..31, COM65..256
// ttyS0..191), and the TORVA_COM_PORTS entries whose node exists, which replace those numbers.
struct PosixPortSources {
    QStringList presentDevices;   // device paths, as Qt's port enumeration gives them
    QMap<int, QString> overrides; // number -> device path
    bool onlyOverrides = false;   // TORVA_COM_PORTS_ONLY: the system's devices are not listed
};
std::vector<ComPortEntry> listPosixComPorts(const PosixPortSources &sources);
