// Analog channels and call signals end to end: read from the simulated station, edited in their
// pages as a user would, written back.
#include "channels/_AnalogChannelModel.h"
#include "channels/_AnalogSignalModel.h"
#include "channels/_CurrentAnalogChannel.h"
#include "channels/_CurrentAnalogSignal.h"
#include "core/RadioConfig.h"
#include "editing/QLineEditDCS.h"
#include "support/ConfigFixture.h"
#include "support/StationWindow.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/_AnalogChannelsParametr.h"
#include "ui/_ConfigButtonsParametr.h"
#include "ui/_ToneFrequenzParametr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {
// The first field in which two channels differ, empty when none.
QString firstDifference(const AnalogChannelArea::Entry &a, const AnalogChannelArea::Entry &b)
{
    // The order of this table decides which field is reported when several differ. Only these
    // sixteen fields are compared.
    const struct {
        const char *field;
        bool same;
    } fields[] = {
        {"name", a.name == b.name},
        {"channelReceiv", a.channelReceiv == b.channelReceiv},
        {"channelTransmit", a.channelTransmit == b.channelTransmit},
        {"power", a.power == b.power},
        {"signalCalling1", a.signalCalling1 == b.signalCalling1},
        {"signalCalling2", a.signalCalling2 == b.signalCalling2},
        {"freqStep", a.freqStep == b.freqStep},
        {"corrVoice", a.corrVoice == b.corrVoice},
        {"receivCanon", a.receivCanon == b.receivCanon},
        {"receivTpl", a.receivTpl == b.receivTpl},
        {"receivDcs", a.receivDcs == b.receivDcs},
        {"receivInvDcs", a.receivInvDcs == b.receivInvDcs},
        {"transmitSubton", a.transmitSubton == b.transmitSubton},
        {"transmitTpl", a.transmitTpl == b.transmitTpl},
        {"transmitDcs", a.transmitDcs == b.transmitDcs},
        {"transmitInvDcs", a.transmitInvDcs == b.transmitInvDcs},
    };
    for (const auto &f : fields)
        if (!f.same)
            return QString::fromLatin1(f.field);
    return QString();
}
} // namespace

// Block writes are taken from the simulator's log. The test reads the fixture, edits it through
// the pages and decodes what the station received.
class TestChannelsStation : public QObject
{
    Q_OBJECT

    static QByteArray writtenBlock(const QList<SimBlockStation::BlockWrite> &writes, int block)
    {
        // Returns the first write to the block in the log, or an empty array if there was none.
        for (const SimBlockStation::BlockWrite &w : writes)
            if (w.block == block)
                return w.data;
        return QByteArray();
    }

private slots:
    void editedChannelsAndSignalsReachTheStation()
    {
        StationWindow station(false);
        const RadioConfig original = ConfigFixture::small();
        ConfigFixture::load(station.sim, ConfigFixture::stationBlocks(original), 0);
        station.buildWindow();
        MainWindow *window = station.window.get();
        MyUi_MainWindow *ui = window->uiObject();

        window->on_action_read_triggered();
        QCOMPARE(station.boxes.summary(), QStringLiteral("[Чтение данных] Данные успешно считаны"));
        _AnalogChannelsParametr *channelPage = ui->analogChannelsParametr.data();
        _ToneFrequenzParametr *signalPage = ui->configButtonsParametr->toneFrequenzParametr();
        _AnalogChannelModel *channels = channelPage->channelModel();
        _AnalogSignalModel *callSignals = signalPage->signalModel();
        QCOMPARE(channels->rowCount(), original.analogChannel.count);
        QCOMPARE(callSignals->rowCount(), original.analogSignal.count);
        // Call signal index 1 has three tones as children in the tree.
        QCOMPARE(callSignals->rowCount(callSignals->signalItem(1)), 3);

        // Channel 1: name, frequencies, call signal "Б", DCS reception.
        channelPage->table()->setCurrentIndex(channels->index(0, 0));
        _CurrentAnalogChannel *channel = channelPage->channelPanel();
        QCOMPARE(channel->shownRow(), 0);
        channel->edtName->setText(QStringLiteral("Перевал"));
        // Index 1258 is stored as frequency value 1259. Copying it makes transmit equal to
        // receive, as the expected entry shows.
        channel->comboReceiv->setCurrentIndex(1258);
        channel->btnCopyFrec->click();
        channel->comboSignal2->setCurrentIndex(2);
        channel->comboReceivCanon->setCurrentIndex(2);
        // The handler is called directly because setCurrentIndex does not emit activated. It
        // prepares the panel for DCS before the code is typed.
        channel->on_comboAChReceiv_activated(2);
        // The DCS code is entered as octal digits: "754" must be stored as 0754.
        channel->edtReceivDcs->setText(QStringLiteral("754"));
        channel->btnSetValuesACH->click();

        // Signal 2, tone 3: 1500 Hz for 1 s; then a new fixed signal of 2100 Hz for 3 s.
        _CurrentAnalogSignal *signalPanel = signalPage->signalPanel();
        signalPage->tree()->setCurrentIndex(callSignals->toneItem(1, 2));
        // Index 150 and index 91 end up in the written tone as {1500, 1000}.
        signalPanel->comboToneFrec->setCurrentIndex(150);
        signalPanel->comboToneDuration->setCurrentIndex(91);
        signalPanel->btnSetToneFrecSignalType->click();
        // The added signal becomes index 2, selected next and turned into a fixed tone. Type index
        // 2 and duration index 2 are written as type 2, duration 2 and tone {2100, 2}.
        signalPage->btnAdd->click();
        signalPage->tree()->setCurrentIndex(callSignals->signalItem(2));
        signalPanel->comboSigType->setCurrentIndex(2);
        signalPanel->on_comboSigType_activated(2);
        signalPanel->comboSigDuration->setCurrentIndex(2);
        signalPanel->btnSetFrecSignalType->click();

        station.boxes.clear();
        station.sim.blocks().clearLog();
        window->on_action_write_triggered();
        QCOMPARE(station.boxes.summary(), QStringLiteral("[Запись данных] Данные успешно записаны"));
        const QList<SimBlockStation::BlockWrite> writes = station.sim.blocks().writes();

        RadioConfig written;
        // Decoding each written block must return 0; a block missing from the log arrives here as
        // an empty array.
        QCOMPARE(int(written.decodeBlock(Block::AnalogChannel, writtenBlock(writes, Block::AnalogChannel))), 0);
        QCOMPARE(int(written.decodeBlock(Block::AnalogSignal, writtenBlock(writes, Block::AnalogSignal))), 0);
        // Names come off the wire with their NUL filler.
        AnalogChannelArea a = written.analogChannel;
        // Only the copy is stripped, so the comparison ignores padding in names but nothing else.
        for (AnalogChannelArea::Entry &e : a.entries)
            e.name.remove(QChar(0));
        QCOMPARE(a.count, original.analogChannel.count);
        AnalogChannelArea::Entry edited = original.analogChannel.entries[0];
        edited.name = QStringLiteral("Перевал");
        edited.channelReceiv = edited.channelTransmit = 1259;
        edited.signalCalling2 = 2;
        edited.receivCanon = 2;
        edited.receivDcs = 0754;
        QCOMPARE(firstDifference(a.entries[0], edited), QString());
        // Every channel after the first must come back exactly as read.
        for (int i = 1; i < a.count; ++i)
            QCOMPARE(firstDifference(a.entries[size_t(i)], original.analogChannel.entries[size_t(i)]), QString());

        const AnalogSignalArea &s = written.analogSignal;
        QCOMPARE(s.count, 3);
        // Signal 0 was not touched and must be written unchanged. Signal 1 differs only in its
        // third tone.
        QVERIFY(s.entries[0] == original.analogSignal.entries[0]);
        AnalogSignalArea::Entry tone = original.analogSignal.entries[1];
        tone.tones[2] = {1500, 1000};
        QVERIFY(s.entries[1] == tone);
        QCOMPARE(int(s.entries[2].type), 2);
        QCOMPARE(int(s.entries[2].duration), 2);
        QCOMPARE(s.entries[2].count, 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        QVERIFY((s.entries[2].tones[0] == AnalogSignalArea::Tone{2100, 2}));
    }
};

QTEST_MAIN(TestChannelsStation)
#include "tst_channelsstation.moc"
