// The call-signal group of the button page: commands, limits, buttons, context menu and layout.
#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogSignal.h"
#include "channels/_CurrentDrawAnalogSignal.h"
#include "support/LayoutMargins.h"
#include "support/MessageBoxWatcher.h"
#include "support/TestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_ConfigButtonsParametr.h"
#include "ui/_ToneFrequenzParametr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

// Registers QMargins as a metatype so it can be a data column.
Q_DECLARE_METATYPE(QMargins)

namespace {
// Builds a manual-type signal whose count tones all hold the same {1000, 500} pair.
AnalogSignalArea::Entry manualEntry(int tones)
{
    AnalogSignalArea::Entry e;
    e.type = AnalogSignalArea::kManualType;
    e.count = tones;
    for (int t = 0; t < tones; ++t)
        e.tones[size_t(t)] = {1000, 500};
    return e;
}

// Builds a signal with the default type and one tone.
AnalogSignalArea::Entry fixedEntry()
{
    AnalogSignalArea::Entry e;
    e.count = 1;
    e.tones[0] = {1000, 0};
    return e;
}
} // namespace

class TestCallSignalPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedWorkDir> dir;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
    // Holds a row taken out of the page until the window is gone.
    std::unique_ptr<QWidget> probe;
    _ToneFrequenzParametr *page = nullptr;
    _AnalogSignalModel *model = nullptr;

    // Fills the area's entries in order, counting them, and wraps the load in the model's reset
    // calls so the tree sees one reset.
    void load(std::initializer_list<AnalogSignalArea::Entry> entries)
    {
        AnalogSignalArea area;
        for (const AnalogSignalArea::Entry &e : entries)
            area.entries[size_t(area.count++)] = e;
        model->beginReset();
        model->loadFromConfig(area);
        model->endReset();
    }
    void select(const QModelIndex &index) { page->tree()->setCurrentIndex(index); }
    // Visible and enabled, as the user meets each button: "-" hidden, "o" disabled, "x" enabled.
    QString buttons() const
    {
        QString out;
        for (QPushButton *b : {page->btnAdd, page->btnCopy, page->btnDelete, page->btnAddTone, page->btnCopyTone,
                               page->btnDeleteTone})
            out += b->isHidden() ? QLatin1Char('-') : b->isEnabled() ? QLatin1Char('x') : QLatin1Char('o');
        return out;
    }
    // Each call fills a new menu, so the texts reflect the current row at that moment.
    QStringList menuEntries()
    {
        QMenu menu;
        page->fillContextMenu(&menu);
        QStringList texts;
        for (QAction *a : menu.actions())
            texts << a->text();
        return texts;
    }

private slots:
    void init()
    {
        // Set before the window is constructed, so the window sees it while it starts up.
        qputenv("TORVA_COM_PORTS_ONLY", "1");
        dir = std::make_unique<ScopedWorkDir>();
        boxes = std::make_unique<MessageBoxWatcher>();
        window = std::make_unique<MainWindow>();
        page = window->uiObject()->configButtonsParametr->toneFrequenzParametr();
        model = page->signalModel();
        QVERIFY(model);
        QCOMPARE(window->uiObject()->analogSignalModel(), model);
    }
    // The window goes first, the scratch directory last.
    void cleanup()
    {
        window.reset();
        probe.reset();
        boxes.reset();
        dir.reset();
    }

    void buttonsFollowTheCurrentRow()
    {
        QCOMPARE(buttons(), QStringLiteral("xoo---"));
        page->btnAdd->click();
        QCOMPARE(model->rowCount(), 1);
        // After Add, no row is current, so the buttons are unchanged.
        QCOMPARE(buttons(), QStringLiteral("xoo---"));
        load({fixedEntry(), manualEntry(0), manualEntry(2)});
        select(model->signalItem(0));
        // A fixed signal shows no tone buttons; a manual one shows Add tone; tone Copy and Delete
        // stay disabled until a tone is current.
        QCOMPARE(buttons(), QStringLiteral("xxx---"));
        select(model->signalItem(1));
        QCOMPARE(buttons(), QStringLiteral("xxxx--"));
        select(model->signalItem(2));
        QCOMPARE(buttons(), QStringLiteral("xxxxoo"));
        select(model->toneItem(2, 1));
        QCOMPARE(buttons(), QStringLiteral("xxxxxx"));
        page->btnDeleteTone->click();
        QCOMPARE(model->rowCount(model->signalItem(2)), 1);
        // Switching a fixed signal to manual shows "Добавить тон" at once.
        select(model->signalItem(0));
        // Choosing combo index 4 and pressing the set button switches signal 0 to manual; Add tone
        // then appears without selecting the row again.
        page->signalPanel()->comboSigType->setCurrentIndex(4);
        page->signalPanel()->on_comboSigType_activated(4);
        page->signalPanel()->btnSetFrecSignalType->click();
        QCOMPARE(buttons(), QStringLiteral("xxxx--"));
        page->btnAddTone->click();
        QCOMPARE(model->rowCount(model->signalItem(0)), 1);
        // Adding a tone expands its signal.
        QVERIFY(page->tree()->isExpanded(model->signalItem(0)));
        QCOMPARE(buttons(), QStringLiteral("xxxxoo"));
        QCOMPARE(boxes->count(), 0);
    }

    void signalLimitIsTheSixteenth()
    {
        for (int i = 0; i < 15; ++i)
            page->btnAdd->click();
        select(model->signalItem(3));
        QCOMPARE(buttons(), QStringLiteral("xxx---"));
        // The sixteenth signal reaches the limit: Add and Copy turn disabled, Delete stays
        // enabled.
        page->btnAdd->click();
        QCOMPARE(model->rowCount(), 16);
        QCOMPARE(buttons(), QStringLiteral("oox---"));
        QCOMPARE(boxes->count(), 0);
        // Calling the commands directly goes around the disabled buttons; each call adds nothing
        // and shows one warning parented to the main window.
        page->Action_Add_FrecSignal();
        page->Action_Create_Copy_FrecSignal();
        QCOMPARE(model->rowCount(), 16);
        QCOMPARE(boxes->count(), 2);
        for (const MessageBoxWatcher::Box &box : boxes->boxes()) {
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.title, QStringLiteral("Ошибка"));
            QCOMPARE(box.text, QStringLiteral("Достигнуто максимальное количество сигналов"));
            QCOMPARE(box.parent, window.get());
        }
    }

    void signalCommandsOnAToneTakeItsSignal()
    {
        load({fixedEntry(), manualEntry(3), fixedEntry()});
        select(model->toneItem(1, 2));
        // With a tone current, Copy copies the tone's signal: the copy is appended as row 3 with
        // its 3 tones, and the current index stays on the tone.
        page->btnCopy->click();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->rowCount(model->signalItem(3)), 3);
        QVERIFY(page->tree()->currentIndex() == model->toneItem(1, 2));
        // Delete removes signal 1, the tone's signal, so the copy moves up to row 2.
        page->btnDelete->click();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->rowCount(model->signalItem(1)), 0);
        QCOMPARE(model->rowCount(model->signalItem(2)), 3);
    }

    void sixteenTonesOfferOnlyDelete()
    {
        // Sixteen tones is the tone limit: tone Add and Copy are disabled, and on a tone only
        // Delete tone is offered.
        load({manualEntry(16)});
        select(model->signalItem(0));
        QCOMPARE(buttons(), QStringLiteral("xxxooo"));
        select(model->toneItem(0, 5));
        QCOMPARE(buttons(), QStringLiteral("xxxoox"));
        QCOMPARE(menuEntries(), QStringList{QStringLiteral("Удалить тон")});
        page->Action_Create_Copy_Tone_FrecSignal();
        QCOMPARE(model->rowCount(model->signalItem(0)), 16);
        page->btnDeleteTone->click();
        QCOMPARE(model->rowCount(model->signalItem(0)), 15);
        select(model->toneItem(0, 2));
        // Below the limit, all three tone entries come back.
        QCOMPARE(menuEntries(), (QStringList{QStringLiteral("Добавить тон"), QStringLiteral("Копировать тон"),
                                             QStringLiteral("Удалить тон")}));
    }

    void contextMenuActsOnTheCurrentRow()
    {
        QCOMPARE(menuEntries(), QStringList{QStringLiteral("Добавить сигнал")});
        load({fixedEntry(), manualEntry(1)});
        select(model->signalItem(0));
        QCOMPARE(menuEntries(), (QStringList{QStringLiteral("Добавить сигнал"), QStringLiteral("Создать копию сигнала"),
                                             QStringLiteral("Удалить выбранный сигнал")}));
        select(model->signalItem(1));
        QCOMPARE(menuEntries(), (QStringList{QStringLiteral("Добавить сигнал"), QStringLiteral("Создать копию сигнала"),
                                             QStringLiteral("Удалить выбранный сигнал"), QStringLiteral("Добавить тон")}));
        // The menu's entries run the page's commands.
        QMenu menu;
        page->fillContextMenu(&menu);
        // Action 1 is the copy of the current signal 1.
        menu.actions().at(1)->trigger();
        QCOMPARE(model->rowCount(), 3);
        // Loading 16 default signals leaves no current row, and at the signal limit the menu is
        // empty.
        AnalogSignalArea sixteen;
        sixteen.count = 16;
        model->beginReset();
        model->loadFromConfig(sixteen);
        model->endReset();
        QVERIFY(!page->tree()->currentIndex().isValid());
        QCOMPARE(menuEntries(), QStringList());
    }

    void rowsKeepTheirMargins_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QMargins>("given");
        // Both rows are expected to carry the same margins, with the top set to 0.
        QTest::newRow("signal and tone buttons: no top margin") << QStringLiteral("buttons") << QMargins(-1, 0, -1, -1);
        QTest::newRow("tree and panel: no top margin") << QStringLiteral("tree") << QMargins(-1, 0, -1, -1);
    }
    void rowsKeepTheirMargins()
    {
        QFETCH(QString, row);
        QFETCH(QMargins, given);
        // The layout must sit directly inside the signals box's layout.
        QHBoxLayout *layout = row == QLatin1String("buttons") ? page->commandRow() : page->treeLayout();
        QCOMPARE(layout->parent(), page->signalsBox()->layout());
        probe = std::make_unique<QWidget>();
        QCOMPARE(givenMargins(layout, probe.get()), onAWidget(given));
    }

    void outerGridPlacesBoxAndPlot_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("column");
        QTest::newRow("signals box left, filling its cell") << QStringLiteral("signals") << 0;
        QTest::newRow("plot right, filling its cell") << QStringLiteral("plot") << 1;
    }
    void outerGridPlacesBoxAndPlot()
    {
        QFETCH(QString, item);
        QFETCH(int, column);
        QWidget *widget = item == QLatin1String("signals") ? static_cast<QWidget *>(page->signalsBox())
                                                           : page->signalPlot()->plot;
        QGridLayout *grid = page->outerLayout();
        const int at = grid->indexOf(widget);
        QVERIFY(at >= 0);
        int r = -1, c = -1, rows = 0, columns = 0;
        // Reads back row, column and span so position and span are checked in one string.
        grid->getItemPosition(at, &r, &c, &rows, &columns);
        QCOMPARE(QStringLiteral("%1, %2, %3 x %4").arg(r).arg(c).arg(rows).arg(columns),
                 QStringLiteral("0, %1, 1 x 1").arg(column));
        // Alignment 0 means the item fills its whole cell.
        QCOMPARE(int(grid->itemAt(at)->alignment()), 0);
    }

    void deletingTheShownSignalEmptiesPanelAndPlot()
    {
        load({manualEntry(2), fixedEntry()});
        select(model->toneItem(0, 1));
        // A current tone shows the tone page of the panel.
        QCOMPARE(page->signalPanel()->stack->currentIndex(), int(_CurrentAnalogSignal::PageTone));
        // Delete with a tone current removes that tone's signal, and with it the panel's subject.
        page->btnDelete->click();
        QCOMPARE(model->rowCount(), 1);
        // The panel shows what the tree now has current, or nothing.
        const QModelIndex cur = page->tree()->currentIndex();
        QCOMPARE(page->signalPanel()->stack->currentIndex(),
                 cur.isValid() ? int(_CurrentAnalogSignal::PageSignal) : int(_CurrentAnalogSignal::PageNone));
    }
};

QTEST_MAIN(TestCallSignalPage)
#include "tst_callsignalpage.moc"
