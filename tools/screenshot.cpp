// Saves what the main window shows, for a person to check the look:
//   torva-screenshot OUT.png WIDTH HEIGHT [TAB]
#include "core/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT [TAB]\n", argv[0]);
        return 2;
    }
    MainWindow window;
    window.resize(atoi(argv[2]), atoi(argv[3]));
    window.show();
    QTest::qWait(300);
    if (argc > 4) {
        const int tab = atoi(argv[4]);
        if (tab >= 0 && tab < window.uiObject()->tabButtons.size())
            window.uiObject()->tabButtons[tab]->click();
    }
    QTest::qWait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
