#pragma once

#include "MessageBoxWatcher.h"
#include "TestEnvironment.h"
#include "ui/MainWindow.h"
#include "sim/StationSimulator.h"

#include <memory>

// A main window on COM5 where a simulated station answers, in a fresh working directory,
// with every message box recorded. Members go in the reverse order: window, boxes, station.
class StationWindow
{
public:
    static constexpr int kComNumber = 5;

    // With build false the window is made later by buildWindow (e.g. once the station is set up).
    explicit StationWindow(bool build = true);
    ~StationWindow();

    // The main window with COM5 chosen and opened.
    void buildWindow();

    ScopedWorkDir dir;
    StationSimulator sim{kComNumber};
    MessageBoxWatcher boxes;
    std::unique_ptr<MainWindow> window;
};
