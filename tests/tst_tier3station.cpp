// The Tier III page between a station read and a write, against the simulated station.

#include "core/RadioConfig.h"
#include "parameters/_CurrentTier3.h"
#include "parameters/_Tier3Model.h"
#include "support/ConfigFixture.h"
#include "support/StationWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_Tier3Parametr.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {
using R = Tier3Record;

// Four contacts "Абонент 0..3", two Tier III contacts "Т0", "Т1", two receive groups and three
// one-touch actions, with the Tier III block pointing into them.
RadioConfig stationConfig()
{
    // Starts from the small fixture and overwrites only Tier III fields, so every other block
    // stays as ConfigFixture::small() has it; anUntouchedBlockGoesBackAsSent and
    // editedTier3ReachesTheStation both call this again to get the bytes the station was loaded
    // with.
    RadioConfig c = ConfigFixture::small();
    Tier3Area &t = c.tier3;
    t.networkSize = 1;
    t.networkNumber = 85;
    t.dmrla = 3;
    t.receiveGroup = 1;
    // These codes are what the page is expected to show back: theReadShowsTheStationsTier3Block
    // checks all four buttons, and editedTier3ReachesTheStation changes buttons 0 and 6 but
    // expects buttons 3 and 13 to come back unchanged.
    t.buttonCodes[0] = 0x0402;  // red short: contact 2
    t.buttonCodes[3] = 6;       // red long: microphone test
    t.buttonCodes[6] = 0x0501;  // headset 1 short: Tier III contact 1
    t.buttonCodes[13] = 0x0602; // headset 4 long: one-touch action 3
    t.T_EMERG_TIMER = 30;
    t.TV_Item = 50;
    return c;
}
} // namespace

class Tier3StationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationWindow> station;
    MainWindow *window = nullptr;

    _CurrentTier3 *panel() const { return window->uiObject()->tier3Parametr->tier3Panel(); }
    MessageBoxWatcher &boxes() { return station->boxes; }

    // Builds a fresh simulated station and window for each test and loads the fixture's blocks
    // into it. It can mark the Tier III block absent, then runs the window's read and requires
    // exactly one box with the success text. The boxes are cleared at the end so that a test's
    // later count covers only what happens after the read.
    void read(bool withBlock11 = true)
    {
        station = std::make_unique<StationWindow>(false);
        ConfigFixture::load(station->sim, ConfigFixture::stationBlocks(stationConfig()), 0);
        // With the block entry marked absent, the read gets no Tier III data;
        // aReadWithoutTheBlockShowsTheStationDefaults relies on this.
        if (!withBlock11)
            station->sim.blocks().setBlockEntry(Block::Tier3, 0, SimBlockStation::AbsentBlock);
        station->buildWindow();
        window = station->window.get();
        window->on_action_read_triggered();
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().boxes()[0].text, QStringLiteral("Данные успешно считаны"));
        boxes().clear();
    }

    // Returns the data of the first logged write to the given block, or an empty array when the
    // log holds none, so a missing write shows up as a failed decode or comparison.
    QByteArray written(int block) const
    {
        for (const SimBlockStation::BlockWrite &w : station->sim.blocks().writes())
            if (w.block == block)
                return w.data;
        return QByteArray();
    }

private slots:
    // Dropping the station after each test leaves the next one to build its own in read().
    void cleanup() { station.reset(); }

    void theReadShowsTheStationsTier3Block()
    {
        read();
        _CurrentTier3 *p = panel();
        QCOMPARE(p->comboNetworkSize->currentText(), QStringLiteral("Маленькая"));
        QCOMPARE(p->spnNetworkNumber->value(), 85);
        QCOMPARE(p->spnNetworkNumber->maximum(), 127);
        QCOMPARE(p->spnDmrla->value(), 3);
        QCOMPARE(p->txtSystemCode->toPlainText(), QStringLiteral("01.1010101.00000.00"));
        // Only the text is compared above; the red colour has to be checked through the HTML,
        // since plain text carries no formatting.
        QVERIFY(p->txtSystemCode->toHtml().contains(QStringLiteral("color:#ff0000")));
        // Three entries with two receive groups in the fixture. Together with the pairs in
        // editedTier3ReachesTheStation (stored 1 shows "2", index 1 stores 0), this means one
        // leading entry followed by the groups counted from one.
        QCOMPARE(p->comboReceiveGroup->count(), 3);
        QCOMPARE(p->comboReceiveGroup->currentText(), QStringLiteral("2"));
        const QString choose = QStringLiteral("Выбор на 15 с. абонента ");
        QCOMPARE(p->buttonCombo(R::ColFirstButton)->currentText(), choose + "АК:Абонент 2");
        QCOMPARE(p->buttonCombo(R::ColFirstButton + 3)->currentText(), QStringLiteral("Тестирование микрофона"));
        QCOMPARE(p->buttonCombo(R::ColFirstButton + 6)->currentText(), choose + "ТК:Т1");
        QCOMPARE(p->buttonCombo(R::ColLastButton)->currentText(), QStringLiteral("Доступ одним нажатием № 3"));
        // Two fixed entries, four contacts, two Tier III contacts, three actions.
        QCOMPARE(p->buttonCombo(R::ColFirstButton)->count(), 11);
        QCOMPARE(p->timerCombo(R::ColT_EMERG_TIMER)->currentText(), QStringLiteral("4.0 мин."));
        QCOMPARE(p->timerSpin(R::ColTV_Item)->value(), 50);
    }

    void aReadWithoutTheBlockShowsTheStationDefaults()
    {
        read(false);
        _CurrentTier3 *p = panel();
        // Every value checked here differs from stationConfig(), so a page that kept stale or
        // fixture data would fail.
        QCOMPARE(p->comboNetworkSize->currentText(), QStringLiteral("Большая"));
        QCOMPARE(p->spnNetworkNumber->value(), 9);
        QCOMPARE(p->spnDmrla->value(), 6);
        QCOMPARE(p->txtSystemCode->toPlainText(), QStringLiteral("10.1001.00000000.00"));
        for (int c = R::ColT_EMERG_TIMER; c <= R::ColT_DENREG; ++c)
            QCOMPARE(p->timerCombo(c)->currentText(), QStringLiteral("60 сек."));
        QCOMPARE(p->comboReceiveGroup->currentText(), QStringLiteral("Откл."));
        QCOMPARE(p->buttonCombo(R::ColFirstButton)->currentText(), QStringLiteral("Откл."));
    }

    void editedTier3ReachesTheStation()
    {
        read();
        // Clearing the log after the read leaves only the write's blocks for written() to search.
        station->sim.blocks().clearLog();
        _CurrentTier3 *p = panel();
        p->comboNetworkSize->setCurrentIndex(3); // the number 85 becomes 3, DMRLA 3 stays
        p->spnDmrla->setValue(7);
        p->comboCategory->setCurrentIndex(1);
        p->comboTextCoding->setCurrentIndex(1);
        p->comboReceiveGroup->setCurrentIndex(1); // group 1
        // The choice is looked up through the model rather than by a fixed index, so the test does
        // not depend on the order of the combo's entries.
        _Tier3Model *model = window->uiObject()->tier3Parametr->tier3Model();
        QComboBox *red = p->buttonCombo(R::ColFirstButton);
        red->setCurrentIndex(model->shortPressChoices().choiceIndex(0x0500)); // Tier III contact "Т0"
        p->buttonCombo(R::ColFirstButton + 6)->setCurrentIndex(0);           // "Откл."
        p->timerSpin(R::ColTV_Item)->setValue(30);
        // The spin's 1.2 is expected back as 12 in T_dereg below.
        p->spnT_dereg->setValue(1.2);
        // Index 30 is expected to be stored as 31, while index 0 of T_DENREG is stored as 0.
        p->timerCombo(R::ColT_PACKET_TIMER)->setCurrentIndex(30); // "Бесконечно"
        p->timerCombo(R::ColT_DENREG)->setCurrentIndex(0);       // "Не используется"

        window->on_action_write_triggered();
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().boxes()[0].text, QStringLiteral("Данные успешно записаны"));

        RadioConfig back;
        // The written Tier III block must decode with result 0 into a fresh config before its
        // fields are compared.
        QCOMPARE(int(back.decodeBlock(Block::Tier3, written(Block::Tier3))), 0);
        // Everything not set below must come back exactly as the station sent it.
        Tier3Area expected = stationConfig().tier3;
        expected.networkSize = 3;
        expected.networkNumber = 3;
        expected.dmrla = 7;
        expected.category = 1;
        expected.textCoding = 1;
        expected.receiveGroup = 0;
        expected.buttonCodes[0] = 0x0500;
        expected.buttonCodes[6] = 0;
        expected.TV_Item = 30;
        expected.T_dereg = 12;
        expected.T_PACKET_TIMER = 31;
        expected.T_DENREG = 0;
        const Tier3Area &got = back.tier3;
        // The field-by-field comparisons name the first field that differs. The struct comparison
        // at the end also covers fields not listed here, such as the unchanged timers.
        QCOMPARE(int(got.networkSize), int(expected.networkSize));
        QCOMPARE(got.networkNumber, expected.networkNumber);
        QCOMPARE(int(got.dmrla), int(expected.dmrla));
        QCOMPARE(int(got.category), int(expected.category));
        QCOMPARE(int(got.textCoding), int(expected.textCoding));
        QCOMPARE(int(got.receiveGroup), int(expected.receiveGroup));
        for (int b = 0; b < Tier3Area::kButtonCodes; ++b)
            QCOMPARE(got.buttonCodes[size_t(b)], expected.buttonCodes[size_t(b)]);
        QCOMPARE(int(got.TV_Item), int(expected.TV_Item));
        QCOMPARE(int(got.T_dereg), int(expected.T_dereg));
        QCOMPARE(int(got.T_PACKET_TIMER), int(expected.T_PACKET_TIMER));
        QCOMPARE(int(got.T_DENREG), int(expected.T_DENREG));
        QVERIFY(got == expected);
    }

    void anUntouchedBlockGoesBackAsSent()
    {
        read();
        station->sim.blocks().clearLog();
        // A write straight after the read, with no edit, must send the Tier III block byte for
        // byte as it was loaded.
        window->on_action_write_triggered();
        QCOMPARE(boxes().count(), 1);
        const std::vector<QByteArray> sent = ConfigFixture::stationBlocks(stationConfig());
        // Comparing hex strings makes a failure print both blocks in readable form.
        QCOMPARE(written(Block::Tier3).toHex(), sent[Block::Tier3].toHex());
    }
};

QTEST_MAIN(Tier3StationTest)
#include "tst_tier3station.moc"
