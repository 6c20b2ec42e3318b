#pragma once

class QApplication;

// What the program sets up around its window on the desktop it runs on: Qt's own dialogs in
// Russian and, away from Windows, a font with the metrics the window's fixed sizes were made
// for and no OpenGL probe.
class DesktopSetup
{
public:
    // Before the application object exists.
    static void prepareEnvironment();
    // Right after the application object exists, before any window.
    static void apply(QApplication &app);

    static void installQtTranslation(QApplication &app);
    static void applyFont();
};
