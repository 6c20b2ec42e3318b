// The Tier III form: the system code and its red DMRLA digits, the network editors ranged by
// the size, the fill of a record and the commit.

#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_CurrentTier3.h"
#include "parameters/_Tier3Model.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {
using R = Tier3Record;

// The code as the user reads it, the red digits in brackets.
QString shownCode(const QTextEdit *edit)
{
    // Walks each block and each fragment in it. A fragment whose foreground is pure red is wrapped
    // in brackets, so "10.1001.[000000]00.00" means six red digits. Other formatting is ignored.
    QString shown;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const bool red = f.charFormat().foreground().color() == QColor(Qt::red);
            shown += red ? QLatin1Char('[') + f.text() + QLatin1Char(']') : f.text();
        }
    }
    return shown;
}
} // namespace

class Tier3PanelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<_Tier3Model> model;
    QSharedPointer<_CurrentTier3> panel;

    // Only the Tier III block is registered, so the load fills that model alone from an otherwise
    // default config.
    void load(const Tier3Area &area)
    {
        RadioConfig config;
        config.tier3 = area;
        BlockModels models;
        models.set(Block::Tier3, model.get());
        models.load(config);
    }

    static Tier3Area network(int size, int number, int dmrla)
    {
        Tier3Area area;
        area.networkSize = quint8(size);
        area.networkNumber = quint16(number);
        area.dmrla = quint8(dmrla);
        return area;
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        model = std::make_unique<_Tier3Model>(owner.get());
        panel = QSharedPointer<_CurrentTier3>::create(owner.get(), new QWidget(owner.get()), QFont(), QFont());
        model->attachPanel(panel);
    }
    void cleanup()
    {
        panel.reset();
        model.reset();
        owner.reset();
    }

    void theCodeTextMarksTheDmrlaDigits_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("dmrla");
        QTest::addColumn<QString>("text");
        // In these rows the size picks a 9-, 7-, 4- or 2-bit number field for sizes 0 to 3, and
        // the area after it takes the rest of twelve digits: 3, 5, 8 or 10. DMRLA paints that many
        // leading area digits red, up to the whole area, as 9 on size 1 shows. DMRLA 0 adds no
        // tag. Sizes outside 0..3 give empty text.
        QTest::newRow("all zero") << 0 << 0 << 0 << "00.000000000.000.00";
        QTest::newRow("small network") << 1 << 5 << 3 << "01.0000101.<font color=red>000</font>00.00";
        QTest::newRow("large network") << 2 << 9 << 6 << "10.1001.<font color=red>000000</font>00.00";
        QTest::newRow("large network, whole area") << 2 << 15 << 8 << "10.1111.<font color=red>00000000</font>.00";
        QTest::newRow("huge network") << 3 << 3 << 10 << "11.11.<font color=red>0000000000</font>.00";
        // Number 5 on size 1 reads 0000101. Number 7 on size 3 fits only as 11, and 511 fills all
        // nine bits.
        QTest::newRow("very small, largest number") << 0 << 511 << 3 << "00.111111111.<font color=red>000</font>.00";
        QTest::newRow("number beyond its bits") << 3 << 7 << 0 << "11.11.0000000000.00";
        QTest::newRow("DMRLA beyond the area") << 1 << 0 << 9 << "01.0000000.<font color=red>00000</font>.00";
        QTest::newRow("no size") << -1 << 5 << 3 << "";
        QTest::newRow("size past the list") << 4 << 5 << 3 << "";
    }
    void theCodeTextMarksTheDmrlaDigits()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        QFETCH(int, dmrla);
        QFETCH(QString, text);
        // systemCodeText is static and returns markup. The text box check below shows how the
        // panel draws it.
        QCOMPARE(_CurrentTier3::systemCodeText(size, number, dmrla), text);
    }

    void theTextBoxShowsTheRedDigits_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("dmrla");
        QTest::addColumn<QString>("shown");
        QTest::newRow("DMRLA 0: nothing red") << 0 << 0 << 0 << "00.000000000.000.00";
        QTest::newRow("station defaults") << 2 << 9 << 6 << "10.1001.[000000]00.00";
        QTest::newRow("huge network") << 3 << 2 << 1 << "11.10.[0]000000000.00";
    }
    void theTextBoxShowsTheRedDigits()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        QFETCH(int, dmrla);
        QFETCH(QString, shown);
        load(network(size, number, dmrla));
        // The read-only box renders the markup as coloured text, and shownCode brackets the red
        // run.
        QCOMPARE(shownCode(panel->txtSystemCode), shown);
        QVERIFY(panel->txtSystemCode->isReadOnly());
    }

    void theSizeRerangesNumberAndDmrla_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("numberMax");
        QTest::addColumn<int>("dmrlaMax");
        // Each maximum is the number field's largest value, 2^bits − 1, and the area width, for
        // example 127 and 5 for seven bits on size 1.
        QTest::newRow("very small") << 0 << 511 << 3;
        QTest::newRow("small") << 1 << 127 << 5;
        QTest::newRow("large") << 2 << 15 << 8;
        QTest::newRow("huge") << 3 << 3 << 10;
    }
    void theSizeRerangesNumberAndDmrla()
    {
        QFETCH(int, size);
        QFETCH(int, numberMax);
        QFETCH(int, dmrlaMax);
        load(network(size, 0, 0));
        QCOMPARE(panel->spnNetworkNumber->maximum(), numberMax);
        QCOMPARE(panel->spnDmrla->maximum(), dmrlaMax);
        // The other way round from the user's pick.
        panel->comboNetworkSize->setCurrentIndex((size + 2) % 4);
        panel->comboNetworkSize->setCurrentIndex(size);
        QCOMPARE(panel->spnNetworkNumber->minimum(), 0);
        QCOMPARE(panel->spnNetworkNumber->maximum(), numberMax);
        QCOMPARE(panel->spnDmrla->maximum(), dmrlaMax);
    }

    void aLargerSizeClampsTheNumberAndKeepsTheDmrla()
    {
        load(network(0, 100, 3));
        // Number 100 on size 0 is 001100100 in nine bits.
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("00.001100100.[000].00"));
        // Size 3 allows numbers up to 3, so 100 is clamped to 3. DMRLA 3 is within the new maximum
        // of 10 and is kept, now as three red digits of a ten-digit area.
        panel->comboNetworkSize->setCurrentIndex(3);
        QCOMPARE(panel->spnNetworkNumber->value(), 3);
        QCOMPARE(panel->spnDmrla->value(), 3);
        QCOMPARE(panel->txtSystemCode->toPlainText(), QStringLiteral("11.11.0000000000.00"));
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("11.11.[000]0000000.00"));
        // The working copy follows at once; the model only at the commit.
        QCOMPARE(int(panel->workingCopy()->networkSize), 3);
        QCOMPARE(int(panel->workingCopy()->networkNumber), 3);
        QCOMPARE(int(model->current()->networkSize), 0);
        QCOMPARE(int(model->current()->networkNumber), 100);
        // commitEdits copies the working copy into the model's record.
        panel->commitEdits();
        QCOMPARE(int(model->current()->networkSize), 3);
        QCOMPARE(int(model->current()->networkNumber), 3);
        QCOMPARE(int(model->current()->dmrla), 3);
    }

    void typingANumberUpdatesTheCode()
    {
        load(network(1, 0, 2));
        panel->spnNetworkNumber->setValue(127);
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("01.1111111.[00]000.00"));
        panel->spnDmrla->setValue(0);
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("01.1111111.00000.00"));
    }

    void showingARecordComputesTheCodeOnce()
    {
        QSignalSpy codeSet(panel->txtSystemCode, &QTextEdit::textChanged);
        load(network(3, 2, 7));
        // Size, number and DMRLA all change on a load, yet the code text is written once, not once
        // per editor.
        QCOMPARE(codeSet.count(), 1);
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("11.10.[0000000]000.00"));
        QCOMPARE(panel->comboNetworkSize->currentIndex(), 3);
        QCOMPARE(panel->spnNetworkNumber->value(), 2);
        QCOMPARE(panel->spnDmrla->value(), 7);
    }

    void aModelChangeOfTheNumberReachesTheCode()
    {
        load(network(2, 1, 0));
        // An edit made on the model reaches the form's editor and the code. 12 in four bits is
        // 1100, and DMRLA 0 leaves nothing red.
        QVERIFY(model->setData(model->index(0, R::ColNetworkNumber), 12, Qt::EditRole));
        QCOMPARE(panel->spnNetworkNumber->value(), 12);
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("10.1100.00000000.00"));
    }

    void noRowShowsTheDefaultsDisabledAndKeepsTheCode()
    {
        load(network(2, 9, 6));
        const QString before = shownCode(panel->txtSystemCode);
        // Row -1 drops the working copy, shows defaults (size index 0, TV_Item 60) in disabled
        // editors, and leaves the code text unchanged. Selecting row 0 again re-enables the
        // editors and reloads them.
        panel->selection_table_row(-1);
        QVERIFY(!panel->workingCopy());
        QCOMPARE(panel->comboNetworkSize->currentIndex(), 0);
        QCOMPARE(panel->timerSpin(R::ColTV_Item)->value(), 60);
        QVERIFY(!panel->comboNetworkSize->isEnabled());
        QVERIFY(!panel->spnT_dereg->isEnabled());
        QVERIFY(!panel->timerCombo(R::ColT_DENREG)->isEnabled());
        QCOMPARE(shownCode(panel->txtSystemCode), before);
        panel->selection_table_row(0);
        QVERIFY(panel->comboNetworkSize->isEnabled());
        QCOMPARE(panel->comboNetworkSize->currentIndex(), 2);
    }

    void editorsTakeTheirRangesAndLists()
    {
        struct Range {
            int column, min, max;
        };
        for (const Range &r : {Range{R::ColTV_Inactive, 0, 20}, Range{R::ColTD_Inactive, 0, 20},
                               Range{R::ColTrand_TC, 2, 60}, Range{R::ColTNP_Timer, 2, 60}, Range{R::ColTP_Timer, 4, 60},
                               Range{R::ColT_Pending, 2, 60}, Range{R::ColT_AnswerCall, 2, 60},
                               Range{R::ColT_Nosig, 1, 15}, Range{R::ColTV_Item, 10, 60}, Range{R::ColTD_Item, 1, 60}}) {
            QSpinBox *spin = panel->timerSpin(r.column);
            QCOMPARE(spin->minimum(), r.min);
            QCOMPARE(spin->maximum(), r.max);
            QCOMPARE(spin->suffix(), QStringLiteral(" сек."));
        }
        // T_dereg is edited in seconds with one decimal, from 0.2 to 2.0. The timer check below
        // shows it stored in tenths.
        QCOMPARE(panel->spnT_dereg->decimals(), 1);
        QCOMPARE(panel->spnT_dereg->minimum(), 0.2);
        QCOMPARE(panel->spnT_dereg->maximum(), 2.0);
        QCOMPARE(panel->spnT_dereg->singleStep(), 0.1);
        QCOMPARE(panel->spnT_dereg->suffix(), QStringLiteral(" сек."));
        QCOMPARE(panel->spnNetworkNumber->suffix(), QString());
        // Combo timers have fixed entry counts. The receive group combo holds only its fixed
        // entry, because no group table is followed here.
        QCOMPARE(panel->timerCombo(R::ColT_EMERG_TIMER)->count(), 2342);
        QCOMPARE(panel->timerCombo(R::ColT_PACKET_TIMER)->count(), 31);
        QCOMPARE(panel->timerCombo(R::ColT_MS_MS_TIMER)->count(), 4095);
        QCOMPARE(panel->timerCombo(R::ColT_MS_LINE_TIMER)->count(), 4095);
        QCOMPARE(panel->timerCombo(R::ColT_DENREG)->count(), 1001);
        QCOMPARE(panel->comboNetworkSize->count(), 4);
        QCOMPARE(panel->comboCategory->count(), 2);
        QCOMPARE(panel->comboTextCoding->count(), 2);
        QCOMPARE(panel->comboReceiveGroup->count(), 1);
    }

    void timersShowAndCommitTheirChoices()
    {
        Tier3Area area;
        // A stored 13 for T_dereg shows as 1.3 seconds, and 0 for T_DENREG shows as the combo's
        // first entry.
        area.T_dereg = 13;
        area.T_EMERG_TIMER = 29;
        area.T_DENREG = 0;
        load(area);
        QCOMPARE(panel->spnT_dereg->value(), 1.3);
        QCOMPARE(panel->timerCombo(R::ColT_EMERG_TIMER)->currentText(), QStringLiteral("3.5 мин."));
        QCOMPARE(panel->timerCombo(R::ColT_DENREG)->currentText(), QStringLiteral("Не используется"));
        // Stored back: 0.5 seconds becomes 5, index 30 of T_PACKET_TIMER becomes 31, and index 6
        // of T_DENREG stays 6. T_EMERG_TIMER is never touched and keeps 29 through the commit.
        panel->spnT_dereg->setValue(0.5);
        panel->timerCombo(R::ColT_PACKET_TIMER)->setCurrentIndex(30);
        panel->timerCombo(R::ColT_DENREG)->setCurrentIndex(6);
        panel->timerSpin(R::ColT_Nosig)->setValue(15);
        panel->commitEdits();
        Tier3Area stored;
        model->storeToConfig(stored);
        QCOMPARE(int(stored.T_dereg), 5);
        QCOMPARE(int(stored.T_PACKET_TIMER), 31);
        QCOMPARE(int(stored.T_DENREG), 6);
        QCOMPARE(int(stored.T_Nosig), 15);
        QCOMPARE(int(stored.T_EMERG_TIMER), 29);
    }

    void anUncommittedEditIsLostOnTheNextLoad()
    {
        load(Tier3Area());
        // This edit lives only in the working copy. The next load replaces it with the default 60,
        // so the commit afterwards stores 60, not 30.
        panel->timerSpin(R::ColTV_Item)->setValue(30);
        load(Tier3Area());
        QCOMPARE(panel->timerSpin(R::ColTV_Item)->value(), 60);
        panel->commitEdits();
        QCOMPARE(int(model->current()->TV_Item), 60);
    }

    void aDestroyedModelLeavesThePanelAlone()
    {
        load(network(1, 5, 3));
        // With the model gone, editing, committing and selecting a row all run without it. The
        // code text still shows the last load even though the size combo now says 3.
        model.reset();
        panel->comboNetworkSize->setCurrentIndex(3);
        panel->commitEdits();
        panel->selection_table_row(0);
        QCOMPARE(shownCode(panel->txtSystemCode), QStringLiteral("01.0000101.[000]00.00"));
    }
};

QTEST_MAIN(Tier3PanelTest)
#include "tst_tier3panel.moc"
