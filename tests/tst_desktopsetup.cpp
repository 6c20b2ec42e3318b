// What the program sets up on the desktop around its window: Qt's dialogs in Russian, the font
// the fixed sizes were made for, no OpenGL probe unless asked for.
#include "ui/DesktopSetup.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

// Each test runs one DesktopSetup step and checks its effect on the environment, on the
// application's translations or on its font.
class DesktopSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void openGlProbeIsOffUnlessAskedFor_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // If the variable is unset, prepareEnvironment sets it to "none"; a value the user set is
        // left as it is.
        QTest::newRow("not set") << QByteArray() << QByteArray("none");
        QTest::newRow("the user's choice") << QByteArray("xcb_egl") << QByteArray("xcb_egl");
    }
    void openGlProbeIsOffUnlessAskedFor()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // The value from before the test is saved and written back at the end.
        const QByteArray saved = qgetenv("QT_XCB_GL_INTEGRATION");
        if (before.isEmpty())
            qunsetenv("QT_XCB_GL_INTEGRATION");
        else
            qputenv("QT_XCB_GL_INTEGRATION", before);
        DesktopSetup::prepareEnvironment();
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), after);
        qputenv("QT_XCB_GL_INTEGRATION", saved);
    }

    void qtDialogsSpeakRussian_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("russian");
        QTest::newRow("progress dialog") << QByteArray("QProgressDialog") << QByteArray("Cancel")
                                         << QStringLiteral("Отменить");
        QTest::newRow("file dialog") << QByteArray("QFileDialog") << QByteArray("Look in:")
                                     << QStringLiteral("Перейти к:");
        QTest::newRow("file name") << QByteArray("QFileDialog") << QByteArray("File &name:")
                                   << QStringLiteral("&Имя файла:");
    }
    void qtDialogsSpeakRussian()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, russian);
        // A data-driven test runs once for each row, so the static flag installs the translation
        // only on the first row.
        static bool installed = false;
        if (!installed) {
            DesktopSetup::installQtTranslation(*qApp);
            installed = true;
        }
        // Each row looks up a Qt source string in its Qt class context and expects the Russian
        // text.
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), russian);
    }

    void windowFontIsTheOneTheLayoutNeeds()
    {
        DesktopSetup::applyFont();
        // QFontInfo reports the font that was actually matched, so the test fails if "Liberation
        // Sans" is not installed and another family is used in its place.
        const QFontInfo info(QApplication::font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QApplication::font().pointSize(), 8);
    }
};

QTEST_MAIN(DesktopSetupTest)
#include "tst_desktopsetup.moc"
