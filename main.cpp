#include "ui/MainWindow.h"
#include "editing/ScreenScale.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        screenScaleFactor = scaleFactorForDpi(screen->logicalDotsPerInchX());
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
