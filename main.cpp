#include "core/MainWindow.h"
#include "editing/ScreenScale.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Rounded first: an X server that reports 96.08 DPI means no scaling.
        screenScaleFactor = qRound(screen->logicalDotsPerInchX()) / 96.0;
    }

    int result = 0;
    {
        MainWindow window;
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen && screen->geometry().width() < window.width())
            window.showMaximized();
        else
            window.show();
        result = app.exec();
    }
    return result;
}
