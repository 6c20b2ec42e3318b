/*
 * Exports the simulator's COM ports and sets TORVA_COM_PORTS_ONLY before any window exists.
 * buildWindow then chooses COM5 by number and opens it, and the destructor drops the window first.
 */
#include "StationWindow.h"

#include "link/ComPorts.h"
#include "ui/MyUi_MainWindow.h"

StationWindow::StationWindow(bool build)
{
    sim.exportComPorts();
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    if (build)
        buildWindow();
}

StationWindow::~StationWindow()
{
    window.reset();
}

void StationWindow::buildWindow()
{
    window = std::make_unique<MainWindow>();
    window->uiObject()->setComPort(comPortFromNumber(kComNumber));
    window->EnDisCOMPort(true);
}
