// The analog channel table, its panel and page, and the frequency grid both channel tables use.
#include "channels/FrequencyGrid.h"

#include <QtTest>

class TestAnalogChannels : public QObject
{
    Q_OBJECT

private slots:
    void frequencyGrid_data();
    void frequencyGrid();
};

void TestAnalogChannels::frequencyGrid_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("gridNumber");
    QTest::addColumn<QString>("text");
    QTest::newRow("VHF first") << 0 << 1 << "136.0000 МГц";
    QTest::newRow("VHF second") << 0 << 2 << "136.0125 МГц";
    QTest::newRow("VHF 1259") << 0 << 1259 << "151.7250 МГц";
    QTest::newRow("VHF last") << 0 << 3041 << "174.0000 МГц";
    QTest::newRow("UHF first") << 1 << 1 << "401.0000 МГц";
    QTest::newRow("UHF 4") << 1 << 4 << "401.0375 МГц";
    QTest::newRow("UHF last") << 1 << 6801 << "486.0000 МГц";
}

void TestAnalogChannels::frequencyGrid()
{
    QFETCH(int, band);
    QFETCH(int, gridNumber);
    QFETCH(QString, text);
    const QStringList &list = FrequencyGrid::list(quint8(band));
    QCOMPARE(list.size(), band == 0 ? 3041 : 6801);
    QCOMPARE(FrequencyGrid::size(quint8(band)), list.size());
    QCOMPARE(list.at(gridNumber - 1), text);
    QCOMPARE(FrequencyGrid::text(quint8(band), gridNumber - 1), text);
    QCOMPARE(FrequencyGrid::text(quint8(band), list.size()), QString());
    QCOMPARE(FrequencyGrid::text(quint8(band), -1), QString());
    // Every step is 12.5 kHz, to the last entry.
    QCOMPARE(FrequencyGrid::frequencyHz(quint8(band), list.size() - 1) - FrequencyGrid::frequencyHz(quint8(band), 0),
             quint32(list.size() - 1) * 12500u);
}

QTEST_MAIN(TestAnalogChannels)
#include "tst_analogchannels.moc"
