#include "ui/DesktopSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The layout was made for the Windows dialog font, a Tahoma-like sans at 8 pt; Liberation Sans
// at 8 pt runs a little narrower, so the fixed sizes hold their texts, and it reads well.
const char *const kFontFamily = "Liberation Sans";
constexpr int kFontPoints = 8;
} // namespace

void DesktopSetup::prepareEnvironment()
{
#ifndef Q_OS_WIN
    // Nothing is drawn with OpenGL; probing for it costs about 110 ms and 50 MB under X11.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
}

void DesktopSetup::apply(QApplication &app)
{
    installQtTranslation(app);
    applyFont();
}

void DesktopSetup::installQtTranslation(QApplication &app)
{
    // Qt's file dialogs and the progress dialog's button speak the program's language.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

void DesktopSetup::applyFont()
{
#ifndef Q_OS_WIN
    QFont font(QString::fromLatin1(kFontFamily), kFontPoints);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
#endif
}
