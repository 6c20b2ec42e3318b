/*
 * Starts the application: it prepares the environment before QApplication exists and applies
 * desktop settings after. It then sets the global scale from the primary screen's logical DPI,
 * shows the main window and runs the event loop.
 */
#include "ui/MainWindow.h"
#include "editing/ScreenScale.h"
#include "ui/DesktopSetup.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    DesktopSetup::prepareEnvironment();
    QApplication app(argc, argv);
    DesktopSetup::apply(app);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        screenScaleFactor = scaleFactorForDpi(screen->logicalDotsPerInchX());
    }

    int result = 0;
    {
        MainWindow window;
        const QScreen *screen = QGuiApplication::primaryScreen();
        // A window wider than the primary screen is maximized so that it fits. With no screen, the
        // window is shown at its own size.
        if (screen && screen->geometry().width() < window.width())
            window.showMaximized();
        else
            window.show();
        result = app.exec();
    }
    return result;
}
