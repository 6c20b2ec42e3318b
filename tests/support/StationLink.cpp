/*
 * Opens the link on the simulator's port and zeroes the dialog's 0..100 progress.
 */
#include "StationLink.h"

StationLink::StationLink() : link(new TV520K_COM_Protocol)
{
    link->openPort(sim.slaveName());
    dialog.setRange(0, 100);
    dialog.setValue(0);
}
