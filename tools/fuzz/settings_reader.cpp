// Feeds arbitrary bytes to the settings reader, as if they were "settings.s520k".
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

static MainWindow *window = nullptr;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TORVA_COM_PORTS_ONLY", "1");
    static QApplication app(*argc, *argv);
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    window = new MainWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    My_Ui::MainWindow *ui = window->uiObject();
    ui->Clear_History();
    ui->loadSettingsContent(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    // The recent-file actions go with deleteLater; there is no event loop here to run it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
