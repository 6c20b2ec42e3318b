// Long choice lists are one shared model each: every combo that shows one offers the same
// entries as a combo with items of its own, and asks the same size of its layout.
#include "channels/AnalogSignalRecord.h"
#include "channels/FrequencyGrid.h"
#include "editing/ChoiceListModel.h"
#include "editing/QChoiceComboBox.h"
#include "parameters/ButtonChoiceCombo.h"
#include "parameters/Tier3Record.h"
#include "parameters/_Tier3Model.h"
#include "support/TestEnvironment.h"
#include "ui/DesktopSetup.h"
#include "ui/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>
#include <map>
#include <memory>

Q_DECLARE_METATYPE(ChoiceListModel *)

namespace {
// A combo showing a shared list beside one with items of its own, in one layout.
struct Pair {
    QWidget host;
    QChoiceComboBox *shared = new QChoiceComboBox(&host);
    QComboBox *own = new QComboBox(&host);
    Pair()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(shared);
        layout->addWidget(own);
    }
};
} // namespace

class ChoiceListsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DesktopSetup::apply(*qApp); }

    void sharedListIsOfferedAndMeasuredAsItsOwnItems_data()
    {
        QTest::addColumn<ChoiceListModel *>("list");
        QTest::newRow("frequencies, VHF") << FrequencyGrid::choices(0);
        QTest::newRow("frequencies, UHF") << FrequencyGrid::choices(1);
        QTest::newRow("tone frequencies") << AnalogSignalRecord::toneFrequencyChoices();
        QTest::newRow("tone durations") << AnalogSignalRecord::toneDurationChoices();
        for (int column : {Tier3Record::ColT_EMERG_TIMER, Tier3Record::ColT_PACKET_TIMER,
                           Tier3Record::ColT_MS_MS_TIMER, Tier3Record::ColT_DENREG})
            QTest::addRow("Tier III timer column %d", column) << _Tier3Model::timerChoices(column);
    }
    void sharedListIsOfferedAndMeasuredAsItsOwnItems()
    {
        QFETCH(ChoiceListModel *, list);
        Pair pair;
        QWidget &host = pair.host;
        QChoiceComboBox *shared = pair.shared;
        QComboBox *own = pair.own;
        QChoiceComboBox::showChoices(shared, list);
        own->addItems(list->texts());

        QCOMPARE(shared->model(), static_cast<QAbstractItemModel *>(list));
        QCOMPARE(shared->count(), own->count());
        for (int i = 0; i < own->count(); ++i)
            QCOMPARE(shared->itemText(i), own->itemText(i));
        QCOMPARE(shared->currentIndex(), 0);
        QCOMPARE(shared->sizeHint(), own->sizeHint());
        QCOMPARE(shared->minimumSizeHint(), own->minimumSizeHint());

        // After a font change QComboBox measures its preferred size again, and keeps its minimum.
        // The list measures a few texts of each shape in the new font: never narrower than the
        // entries.
        QFont big = host.font();
        big.setPointSize(big.pointSize() + 5);
        shared->setFont(big);
        own->setFont(big);
        QCOMPARE(shared->sizeHint().height(), own->sizeHint().height());
        QVERIFY2(shared->sizeHint().width() >= own->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(shared->sizeHint().width()).arg(own->sizeHint().width())));
        QVERIFY(shared->sizeHint().width() <= own->sizeHint().width() + 2);
        QCOMPARE(shared->minimumSizeHint(), own->minimumSizeHint());
    }

    // A list whose texts are made from the index measures as wide as a list holding the same
    // texts, in fonts whose digits differ in width too.
    void madeTextsMeasureAsHeldTexts_data() { sharedListIsOfferedAndMeasuredAsItsOwnItems_data(); }
    void madeTextsMeasureAsHeldTexts()
    {
        QFETCH(ChoiceListModel *, list);
        const QStringList texts = list->texts();
        const ChoiceListModel all(texts.size(), [&texts](int i) { return texts.at(i); });
        QWidget host;
        for (const char *family : {"Liberation Sans", "DejaVu Serif", "Liberation Mono"}) {
            for (int size : {8, 13}) {
                host.setFont(QFont(QString::fromLatin1(family), size));
                QCOMPARE(list->widestTextWidth(&host), all.widestTextWidth(&host));
            }
        }
    }

    // However its digits are drawn, a font never makes a list narrower than its widest entry, so a
    // combo shows every entry whole: every list in the families the set-up installs, at every
    // size from 6 to 16 points, against measuring each entry.
    void widthCoversEveryEntryInEveryFont_data()
    {
        QTest::addColumn<ChoiceListModel *>("list");
        QTest::addColumn<QString>("family");
        const std::vector<std::pair<const char *, ChoiceListModel *>> lists{
            {"VHF", FrequencyGrid::choices(0)},
            {"UHF", FrequencyGrid::choices(1)},
            {"tone frequencies", AnalogSignalRecord::toneFrequencyChoices()},
            {"tone durations", AnalogSignalRecord::toneDurationChoices()},
            {"emergency timer", _Tier3Model::timerChoices(Tier3Record::ColT_EMERG_TIMER)},
            {"packet timer", _Tier3Model::timerChoices(Tier3Record::ColT_PACKET_TIMER)},
            {"call timer", _Tier3Model::timerChoices(Tier3Record::ColT_MS_MS_TIMER)},
            {"rejected channel timer", _Tier3Model::timerChoices(Tier3Record::ColT_DENREG)}};
        for (const char *family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans",
                                   "DejaVu Serif", "DejaVu Sans Mono"})
            for (const auto &[name, list] : lists)
                QTest::addRow("%s, %s", name, family) << list << QString::fromLatin1(family);
    }
    void widthCoversEveryEntryInEveryFont()
    {
        QFETCH(ChoiceListModel *, list);
        QFETCH(QString, family);
        QVERIFY2(QFontInfo(QFont(family)).family() == family, "the set-up installs this family");
        const QStringList texts = list->texts();
        QWidget host;
        for (int size = 6; size <= 16; ++size) {
            host.setFont(QFont(family, size));
            const QFontMetrics metrics = host.fontMetrics();
            int widest = 0;
            for (const QString &text : texts)
                widest = qMax(widest, metrics.boundingRect(text).width());
            const int width = list->widestTextWidth(&host);
            QVERIFY2(width >= widest && width <= widest + 2,
                     qPrintable(QStringLiteral("%1 pt: %2 for entries of %3").arg(size).arg(width).arg(widest)));
        }
    }

    // A combo asked for its size while still empty keeps what it answered then, as QComboBox does.
    void hintsAskedBeforeTheListAreKept()
    {
        Pair pair;
        QWidget &host = pair.host;
        QChoiceComboBox *shared = pair.shared;
        QComboBox *own = pair.own;
        QCOMPARE(shared->minimumSizeHint(), own->minimumSizeHint());
        QCOMPARE(shared->sizeHint(), own->sizeHint());
        QChoiceComboBox::showChoices(shared, FrequencyGrid::choices(0));
        own->addItems(FrequencyGrid::list(0));
        QCOMPARE(shared->minimumSizeHint(), own->minimumSizeHint());
        QCOMPARE(shared->sizeHint(), own->sizeHint());
        host.show();
        QCOMPARE(shared->minimumSizeHint(), own->minimumSizeHint());
        QCOMPARE(shared->sizeHint(), own->sizeHint());
        QVERIFY(shared->sizeHint().width() > shared->minimumSizeHint().width());
    }

    // A font given before the popup exists builds no popup; the hints still follow QComboBox's
    // through fonts, the first show, new entries and a popup opened later.
    void fontBeforeThePopupBuildsNoPopup()
    {
        Pair pair;
        const QStringList texts{QStringLiteral("Откл."), QStringLiteral("Вкл."), QStringLiteral("Очень длинный выбор")};
        pair.shared->addItems(texts);
        pair.own->addItems(texts);
        const auto same = [&](const char *step) {
            QVERIFY2(pair.shared->sizeHint() == pair.own->sizeHint(), step);
            QVERIFY2(pair.shared->minimumSizeHint() == pair.own->minimumSizeHint(), step);
        };
        same("new");
        QFont font = pair.host.font();
        font.setPointSize(font.pointSize() + 3);
        pair.shared->setFont(font);
        pair.own->setFont(font);
        same("font");
        const auto popups = [](const QComboBox *c) {
            int n = 0;
            for (const QObject *child : c->children())
                n += child->inherits("QComboBoxPrivateContainer");
            return n;
        };
        QCOMPARE(popups(pair.shared), 0);
        QCOMPARE(popups(pair.own), 1);
        pair.host.show();
        same("shown");
        pair.shared->addItem(QStringLiteral("Ещё более длинный выбор из списка"));
        pair.own->addItem(QStringLiteral("Ещё более длинный выбор из списка"));
        same("entry added");
        font.setPointSize(font.pointSize() + 2);
        pair.shared->setFont(font);
        pair.own->setFont(font);
        same("second font");
        pair.shared->showPopup();
        pair.shared->hidePopup();
        QCOMPARE(popups(pair.shared), 1);
        QCOMPARE(pair.shared->view()->font(), font);
        font.setPointSize(font.pointSize() - 4);
        pair.shared->setFont(font);
        pair.own->setFont(font);
        same("font with a popup");
        QCOMPARE(pair.shared->view()->font(), font);
    }

    // A button's box is as tall as QComboBox makes it, in any font.
    void buttonChoiceIsAsTallAsAComboBox()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *button = new ButtonChoiceCombo(&host);
        auto *own = new QComboBox(&host);
        layout->addWidget(button);
        layout->addWidget(own);
        for (QComboBox *c : {static_cast<QComboBox *>(button), own})
            c->addItems({QStringLiteral("Откл."), QStringLiteral("АК:Иванов")});
        QCOMPARE(button->sizeHint().height(), own->sizeHint().height());
        QFont font = host.font();
        font.setPointSize(font.pointSize() + 6);
        button->setFont(font);
        own->setFont(font);
        QCOMPARE(button->sizeHint().height(), own->sizeHint().height());
    }

    void anyComboCanShowAListAndTakeAnother()
    {
        QComboBox plain;
        QChoiceComboBox choices;
        for (QComboBox *combo : {&plain, static_cast<QComboBox *>(&choices)}) {
            QChoiceComboBox::showChoices(combo, FrequencyGrid::choices(0));
            combo->setCurrentIndex(17);
            QChoiceComboBox::showChoices(combo, FrequencyGrid::choices(1));
            QCOMPARE(combo->count(), FrequencyGrid::size(1));
            QCOMPARE(combo->itemText(0), QStringLiteral("401.0000 МГц"));
            QCOMPARE(combo->currentIndex(), 0);
        }
        QVERIFY(!qobject_cast<ChoiceListModel *>(plain.model()));
    }

    // The window's long lists: no combo holds items of its own for them, and the combos that
    // show one list share its model.
    void windowCombosShareTheLongLists()
    {
        ScopedWorkDir dir;
        MainWindow window;
        std::map<const QAbstractItemModel *, int> users;
        for (const QComboBox *combo : window.findChildren<QComboBox *>()) {
            if (combo->count() < 300)
                continue;
            QVERIFY2(qobject_cast<const ChoiceListModel *>(combo->model()),
                     qPrintable(QStringLiteral("%1 entries from %2").arg(combo->count()).arg(combo->itemText(0))));
            ++users[combo->model()];
        }
        QCOMPARE(users[FrequencyGrid::choices(0)], 4);
        QCOMPARE(users[_Tier3Model::timerChoices(Tier3Record::ColT_MS_MS_TIMER)], 2);
        QCOMPARE(users[AnalogSignalRecord::toneDurationChoices()], 1);
        QCOMPARE(int(users.size()), 6);
    }
};

QTEST_MAIN(ChoiceListsTest)
#include "tst_choicelists.moc"
