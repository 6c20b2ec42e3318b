// The floor of the start-up benchmark: the least a Qt Widgets window of fifteen tabs costs, a main
// window whose central widget is a tab widget of fifteen empty pages, shown like the configurator.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    // The configurator's window size, so both draw the same number of pixels.
    window.resize(1160, 818);
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    auto *tabs = new QTabWidget(&window);
    for (int i = 1; i <= 15; ++i)
        tabs->addTab(new QWidget(tabs), QString::number(i));
    window.setCentralWidget(tabs);
    window.show();
    return app.exec();
}
