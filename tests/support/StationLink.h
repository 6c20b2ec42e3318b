#pragma once

#include "MessageBoxWatcher.h"
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "sim/StationSimulator.h"
#include "ui/ProgressJob.h"

#include <QProgressDialog>
#include <QSharedPointer>

// The link opened on a simulated station, with the block layer, a job's progress dialog
// (range 0..100) and every message box recorded; no main window.
class StationLink
{
public:
    StationLink();

    StationSimulator sim;
    QSharedPointer<TV520K_COM_Protocol> link;
    QProgressDialog dialog;
    ProgressJob job{&dialog};
    MessageBoxWatcher boxes;
    ConfigExchange exchange;
};
