// Every text the window shows fits its widget at the initial size, with the program's font.
#include "support/ConfigFixture.h"
#include "support/TestEnvironment.h"
#include "ui/AboutDialog.h"
#include "ui/DesktopSetup.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Builds the name used in failure messages: the class name, followed by "#" and the object name
// when the widget has one. For example, a named push button reads "QPushButton#okButton" and an
// unnamed label reads "QLabel".
QString describe(const QWidget *w)
{
    QString path = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        path += QLatin1Char('#') + w->objectName();
    return path;
}

// The width a text needs in its widget, or -1 for a widget this check does not cover.
int neededWidth(const QWidget *w, QString &text)
{
    // Labels are measured with the alignment flags they draw with, inside a 10000 px square so no
    // line is broken by the box. Empty, word-wrapped and rich-text labels are skipped because
    // their width is not that of one line of plain text.
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        text = label->text();
        if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
            return -1;
        const QRect bounds = label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), int(label->alignment()), text);
        // The margin and the frame appear on both sides of the text, hence the doubling.
        return bounds.width() + 2 * label->margin() + 2 * label->frameWidth();
    }
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || button->text().isEmpty())
        return -1;
    text = button->text();
    const QStyle *style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // Mnemonic markers are not drawn, so every '&' is removed before measuring: "&Open" is
    // measured as "Open".
    const int textWidth = button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    // The size hints of push and tool buttons add a minimum width and spare blanks that say
    // nothing of the text: take the label area the style draws the text in.
    if (const auto *push = qobject_cast<const QPushButton *>(w)) {
        // An icon adds its width plus 4 px of spacing. A button without an icon adds nothing.
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return textWidth + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) + frame;
    }
    if (qobject_cast<const QToolButton *>(w))
        return textWidth + frame;
    // Other buttons, such as check and radio boxes, are judged by their whole size hint, which
    // includes the indicator.
    return button->sizeHint().width();
}

// Reports every visible widget under root, root included, whose needed width is greater than its
// actual width. Widgets that neededWidth does not cover return -1, which is never greater than a
// width, so they always pass.
QStringList clippedTexts(const QWidget *root)
{
    QStringList clipped;
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        // Hidden widgets, including those on stack pages not shown, are not judged. Each page is
        // made visible in turn by the test that calls this.
        if (!w->isVisible())
            continue;
        QString text;
        const int need = neededWidth(w, text);
        if (need > w->width())
            clipped << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(describe(w), text).arg(need).arg(w->width());
    }
    return clipped;
}

} // namespace

// One window serves every data row. loadedFull records that the full configuration is in the
// models, because later rows depend on what that load left.
class TextFitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedWorkDir> dir;
    std::unique_ptr<MainWindow> window;
    bool loadedFull = false;

private slots:
    void initTestCase()
    {
        // The variable and the font are set before the window is built, so its widgets are laid
        // out with that font from the start.
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        DesktopSetup::applyFont();
        dir = std::make_unique<ScopedWorkDir>();
        window = std::make_unique<MainWindow>();
        window->resize(1160, 818);
        window->show();
        // The widths read later are only final once the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase()
    {
        window.reset();
        dir.reset();
    }

    void everyPageHoldsItsTexts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("full");
        // The rows without the full configuration all come first. Every page is therefore checked
        // with the window as built, and then again after the single load.
        for (bool full : {false, true})
            for (int page = 0; page < MyUi_MainWindow::kTabCount; ++page)
                QTest::newRow(qPrintable(QStringLiteral("page %1%2").arg(page).arg(full ? ", full configuration" : "")))
                    << page << full;
    }
    void everyPageHoldsItsTexts()
    {
        QFETCH(int, page);
        QFETCH(bool, full);
        // Every table at its limit: the panels show the longest names and row numbers.
        if (full && !loadedFull) {
            RadioConfig config = ConfigFixture::full();
            window->fillModelsFromConfig(&config);
            loadedFull = true;
        }
        MyUi_MainWindow *ui = window->uiObject();
        ui->tabButtons[page]->click();
        ui->SortingToolButtons();
        // This confirms that the click really switched the stack to the page being checked.
        QCOMPARE(ui->pages()->currentIndex(), page);
        // The relayout that follows a page or tab switch only takes effect once pending events are
        // processed.
        QCoreApplication::processEvents();
        QStringList clipped = clippedTexts(window.get());
        // A page made of tabs shows each of them in turn.
        for (QTabWidget *tabs : ui->pages()->currentWidget()->findChildren<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                for (const QString &text : clippedTexts(window.get()))
                    clipped << QStringLiteral("tab \"%1\": %2").arg(tabs->tabText(i), text);
            }
            // The first tab is shown again, so later rows start from the same state.
            tabs->setCurrentIndex(0);
        }
        // Identical lines are reported once.
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void aboutHoldsItsText()
    {
        AboutDialog about;
        // The dialog is filled with its logo and text before it is shown, so the labels being
        // measured hold that text.
        about.setLogoAndText(QImage(QStringLiteral(":logo.ico")), MainWindow::aboutText());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList clipped = clippedTexts(&about);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
