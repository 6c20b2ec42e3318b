/*
 * Exercises GpsState through parseNmea. Each test writes only sentence bodies, and the helpers
 * wrap them into answers: a leading 0x15 byte, then checksummed sentences that are parsed
 * together. Tests then read back the log, the fix fields and the satellite lists. tick calls
 * ageGpsData to show what survives missed updates, and gsvCycle builds whole satellite-in-view
 * cycles so lists can be compared number by number. reset is checked to clear the fix while the
 * sentence log stays.
 */
#include "link/GpsState.h"

#include <QtTest>

namespace {

// Separators used to build the expected latitude and longitude texts; kMin shows up only in the
// texts expected after ageing or reset.
const QString kDeg = QString(QChar(0x00B0));
const QString kMin = QString(QChar(0x2019));

// One NMEA sentence as a receiver sends it: "$", body, "*", checksum, CR LF.
QByteArray sentence(const QByteArray &body)
{
    // The checksum covers only the body, without "$" or "*". It is written in hex, padded to two
    // digits and upper-cased, so a value of 0x5 is written as "05", as a receiver would send it.
    return "$" + body + "*" + QByteArray::number(GpsState::nmeaChecksum(body), 16).rightJustified(2, '0').toUpper()
        + "\r\n";
}

// One answer 0x15 carrying the given sentences.
QByteArray answer(const QList<QByteArray> &bodies)
{
    // The code byte comes first and the sentences follow back to back, so a single answer can
    // carry several sentences.
    QByteArray payload(1, '\x15');
    for (const QByteArray &body : bodies)
        payload += sentence(body);
    return payload;
}

// One call is one received answer: all bodies are parsed in a single parseNmea call.
void feed(GpsState &state, const QList<QByteArray> &bodies)
{
    state.parseNmea(answer(bodies));
}

// Each step is one ageing pass; the ageing tests show that values survive two passes and are
// cleared on the third.
void tick(GpsState &state, int times)
{
    for (int i = 0; i < times; ++i)
        state.ageGpsData();
}

// Keeps list order, so comparisons also check that satellites come out in the order they were
// sent.
QList<quint8> numbers(const QVector<GpsSatellite> &satellites)
{
    QList<quint8> result;
    for (const GpsSatellite &s : satellites)
        result.append(s.number);
    return result;
}

// A GSV cycle of ten GPS satellites numbered first..first+9, in three sentences.
QList<QByteArray> gsvCycle(const QByteArray &talker, int first)
{
    QList<QByteArray> bodies;
    // Three sentences of 4, 4 and 2 blocks give exactly the 10 satellites that each sentence
    // announces.
    for (int m = 1; m <= 3; ++m) {
        QByteArray body = talker + "GSV,3," + QByteArray::number(m) + ",10";
        const int blocks = m < 3 ? 4 : 2;
        for (int b = 0; b < blocks; ++b) {
            // With first = 1, m = 3 and b = 1, n is 1 + 8 + 1 = 10. That satellite gets azimuth
            // 100, which gsvCycleReplacesSatellitesInView checks.
            const int n = first + 4 * (m - 1) + b;
            body += "," + QByteArray::number(n) + ",45," + QByteArray::number(10 * n) + ",30";
        }
        bodies.append(body);
    }
    return bodies;
}

// speed() reports the km/h field of this sentence (23.1), not the knots field.
const QByteArray kVtg = "GPVTG,054.7,T,034.4,M,005.5,N,23.1,K,A";

} // namespace

// Lets QList<quint8> be used as a QTest data column in gsvMalformedSentenceIsIgnored_data.
Q_DECLARE_METATYPE(QList<quint8>)

class TestGpsState : public QObject
{
    Q_OBJECT

private slots:
    void checksumDecidesWhatIsLogged_data();
    void checksumDecidesWhatIsLogged();
    void logKeepsLastHundredSentencesAcrossReset();
    void ggaAndVtgFields_data();
    void ggaAndVtgFields();
    void rmcFix_data();
    void rmcFix();
    void gsvCycleReplacesSatellitesInView();
    void gsvCycleWithLostSentenceKeepsPreviousList();
    void gsvEmptyCycleEmptiesList();
    void gsvTalkerSelectsSystem_data();
    void gsvTalkerSelectsSystem();
    void gsvMalformedSentenceIsIgnored_data();
    void gsvMalformedSentenceIsIgnored();
    void gsaMarksUsedSatellites();
    void satelliteThatLeavesFixStopsBeingUsed();
    void valuesClearOnThirdTickWithoutSentences();
    void resetRestoresInitialState();
};

void TestGpsState::checksumDecidesWhatIsLogged_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<double>("speed");

    const QByteArray good = sentence(kVtg);
    // The two checksum characters after "*". The changed row replaces the second character with
    // '0', or with '1' if it already is '0', so the result always differs from the real checksum.
    const QByteArray digits = good.mid(good.indexOf('*') + 1, 2);
    QByteArray changed = good;
    changed[changed.indexOf('*') + 2] = digits.at(1) == '0' ? '1' : '0';
    // Same checksum in lower case, which must still be accepted.
    const QByteArray lower = good.left(good.indexOf('*') + 1) + digits.toLower() + "\r\n";
    const QStringList logged{QString::fromLatin1(kVtg)};

    QTest::newRow("correct checksum") << QByteArray("\x15" + good) << logged << 23.1;
    QTest::newRow("lower-case checksum") << QByteArray("\x15" + lower) << logged << 23.1;
    QTest::newRow("changed checksum digit") << QByteArray("\x15" + changed) << QStringList() << 0.0;
    // A sentence without "*" and a checksum is dropped, even though its body is valid.
    QTest::newRow("no checksum") << QByteArray("\x15$" + kVtg + "\r\n") << QStringList() << 0.0;
    QTest::newRow("code byte alone") << QByteArray("\x15") << QStringList() << 0.0;
    // The length of 7 keeps the trailing NUL in the payload. A one-digit checksum ended by that
    // NUL still gets "AB" logged, and speed stays zero because AB is not a parsed sentence.
    QTest::newRow("checksum ended by NUL") << QByteArray("\x15$AB*3\0", 7) << QStringList{"AB"} << 0.0;
    // Checksums are checked per sentence: the bad VTG is dropped, and the GPTXT after it in the
    // same answer is still logged.
    QTest::newRow("two sentences, one bad")
        << QByteArray("\x15" + changed + sentence("GPTXT,hello")) << QStringList{"GPTXT,hello"} << 0.0;
}

void TestGpsState::checksumDecidesWhatIsLogged()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, log);
    QFETCH(double, speed);

    GpsState state;
    state.parseNmea(payload);
    // The log holds bodies only, without "$", checksum or CR LF.
    QCOMPARE(state.nmeaLog(), log);
    QCOMPARE(state.speed(), speed);
}

void TestGpsState::logKeepsLastHundredSentencesAcrossReset()
{
    GpsState state;
    // One sentence more than the capacity, so the oldest entry ("GPTXT,1") must be pushed out.
    for (int i = 1; i <= 101; ++i)
        feed(state, {"GPTXT," + QByteArray::number(i)});
    QCOMPARE(state.nmeaLog().size(), GpsState::kLogCapacity);
    QCOMPARE(state.nmeaLog().first(), QStringLiteral("GPTXT,2"));
    QCOMPARE(state.nmeaLog().last(), QStringLiteral("GPTXT,101"));

    // reset clears the fix but not the log.
    state.reset();
    QCOMPARE(state.nmeaLog().size(), GpsState::kLogCapacity);
    QCOMPARE(state.nmeaLog().last(), QStringLiteral("GPTXT,101"));
}

void TestGpsState::ggaAndVtgFields_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("speed");

    // Altitude is the ninth field after the sentence name, and any of the GP, GN and GL talkers is
    // read.
    QTest::newRow("GPGGA") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") << 545.4 << 0.0;
    QTest::newRow("GNGGA") << QByteArray("GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,-12.5,M,,M,,") << -12.5 << 0.0;
    // Ends at the eighth field, so there is no altitude field and altitude stays 0.
    QTest::newRow("GGA too short") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9") << 0.0 << 0.0;
    // An unreadable "nan" altitude leaves altitude at 0 rather than a NaN.
    QTest::newRow("GGA unreadable altitude") << QByteArray("GLGGA,,,,,,0,00,,nan,M,,M,,") << 0.0 << 0.0;
    QTest::newRow("GPVTG") << kVtg << 0.0 << 23.1;
    // Speed is taken from the km/h field (0.9) even though the knots field (0.5) differs.
    QTest::newRow("GLVTG") << QByteArray("GLVTG,,T,,M,0.5,N,0.9,K,A") << 0.0 << 0.9;
    // Ends before the km/h field, so speed stays 0.
    QTest::newRow("VTG too short") << QByteArray("GNVTG,054.7,T,034.4,M,005.5,N") << 0.0 << 0.0;
}

void TestGpsState::ggaAndVtgFields()
{
    QFETCH(QByteArray, body);
    QFETCH(double, altitude);
    QFETCH(double, speed);

    GpsState state;
    feed(state, {body});
    QCOMPARE(state.altitude(), altitude);
    QCOMPARE(state.speed(), speed);
}

void TestGpsState::rmcFix_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<bool>("north");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("west");
    QTest::addColumn<QDate>("date");

    const QDate june15(2024, 6, 15);
    QTest::newRow("whole seconds, three decimals")
        << QByteArray("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,150624,003.1,W")
        << QTime(12, 35, 19) << true << "48" + kDeg + "07.038" << true << "011" + kDeg + "31.000" << false << june15;
    // A fraction of ".00" still gives whole seconds, and a four-decimal minutes part is kept as
    // written.
    QTest::newRow("two decimals of a second, four decimals")
        << QByteArray("GNRMC,123519.00,A,5545.1234,N,03736.5678,E,0.1,,150624,,,A")
        << QTime(12, 35, 19) << true << "55" + kDeg + "45.1234" << true << "037" + kDeg + "36.5678" << false << june15;
    // ".250" gives 250 ms. S clears north, W sets west, and "311299" reads as day 31, month 12,
    // year 2000 + 99 = 2099.
    QTest::newRow("milliseconds, five decimals, south and west")
        << QByteArray("GLRMC,235959.250,A,3351.12345,S,07037.54321,W,0.0,,311299,,,A")
        << QTime(23, 59, 59, 250) << true << "33" + kDeg + "51.12345" << false << "070" + kDeg + "37.54321" << true
        << QDate(2099, 12, 31);
    // ".5" gives 500 ms, and minutes without a decimal part are kept without one.
    QTest::newRow("one decimal of a second, whole minutes")
        << QByteArray("GPRMC,000001.5,A,4807,N,01131,E,,,010100,,")
        << QTime(0, 0, 1, 500) << true << "48" + kDeg + "07" << true << "011" + kDeg + "31" << false << QDate(2000, 1, 1);
    // Status V makes the fix invalid; empty fields leave time and date invalid and both
    // coordinates at their zero texts.
    QTest::newRow("no fix")
        << QByteArray("GPRMC,,V,,,,,,,,,,N")
        << QTime() << false << "00" + kDeg + "00.0000" << true << "000" + kDeg + "00.0000" << true << QDate();
    // A four-digit time, a letter inside the latitude digits, a four-digit longitude and a
    // four-digit date are all refused.
    QTest::newRow("malformed position, time and date")
        << QByteArray("GPRMC,1235,A,48a7.038,N,1131.000,E,,,1506,,")
        << QTime() << true << "00" + kDeg + "00.0000" << true << "000" + kDeg + "00.0000" << false << QDate();
    // Hour 25 and day 32 of month 13 are refused, and so are minutes ending in a bare "." and
    // minutes with two dots.
    QTest::newRow("time out of range")
        << QByteArray("GPRMC,250000,A,4807.,N,01131.0.0,E,,,321324,,")
        << QTime() << true << "00" + kDeg + "00.0000" << true << "000" + kDeg + "00.0000" << false << QDate();
}

void TestGpsState::rmcFix()
{
    QFETCH(QByteArray, body);
    QFETCH(QTime, time);
    QFETCH(bool, valid);
    QFETCH(QString, latitude);
    QFETCH(bool, north);
    QFETCH(QString, longitude);
    QFETCH(bool, west);
    QFETCH(QDate, date);

    GpsState state;
    feed(state, {body});
    QCOMPARE(state.fixTime(), time);
    QCOMPARE(state.valid(), valid);
    QCOMPARE(state.latitude(), latitude);
    QCOMPARE(state.north(), north);
    QCOMPARE(state.longitude(), longitude);
    QCOMPARE(state.west(), west);
    QCOMPARE(state.fixDate(), date);
}

void TestGpsState::gsvCycleReplacesSatellitesInView()
{
    GpsState state;
    const QList<QByteArray> cycle = gsvCycle("GP", 1);
    feed(state, {cycle.at(0)});
    feed(state, {cycle.at(1)});
    // The list is replaced only when the last sentence of a cycle arrives, so a partial cycle
    // leaves it empty.
    QVERIFY(state.gpsInView().isEmpty());

    feed(state, {cycle.at(2)});
    QCOMPARE(numbers(state.gpsInView()), (QList<quint8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const GpsSatellite tenth = state.gpsInView().last();
    QCOMPARE(tenth.elevation, quint8(45));
    QCOMPARE(tenth.azimuth, quint16(100));
    QCOMPARE(tenth.snr, quint8(30));
    // A GP cycle touches only the GPS list.
    QVERIFY(state.glonassInView().isEmpty());
}

void TestGpsState::gsvCycleWithLostSentenceKeepsPreviousList()
{
    GpsState state;
    feed(state, gsvCycle("GP", 1));
    const QList<QByteArray> next = gsvCycle("GP", 21);
    // Sentence 2 is skipped, so the cycle never completes and the earlier list (1..10) stays.
    feed(state, {next.at(0), next.at(2)});
    QCOMPARE(numbers(state.gpsInView()).first(), quint8(1));

    // A complete cycle after the broken one replaces the list normally.
    feed(state, next);
    QCOMPARE(numbers(state.gpsInView()), (QList<quint8>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
}

void TestGpsState::gsvEmptyCycleEmptiesList()
{
    GpsState state;
    feed(state, gsvCycle("GP", 1));
    // A one-sentence cycle announcing zero satellites is complete, so it empties the list.
    feed(state, {"GPGSV,1,1,00"});
    QVERIFY(state.gpsInView().isEmpty());
}

void TestGpsState::gsvTalkerSelectsSystem_data()
{
    QTest::addColumn<QByteArray>("talker");
    QTest::addColumn<int>("gps");
    QTest::addColumn<int>("glonass");

    QTest::newRow("GPS") << QByteArray("GP") << 10 << 0;
    QTest::newRow("GLONASS") << QByteArray("GL") << 0 << 10;
    // GN cycles are logged, as the log size of 3 shows, but fill neither list.
    QTest::newRow("combined talker is only logged") << QByteArray("GN") << 0 << 0;
}

void TestGpsState::gsvTalkerSelectsSystem()
{
    QFETCH(QByteArray, talker);
    QFETCH(int, gps);
    QFETCH(int, glonass);

    GpsState state;
    feed(state, gsvCycle(talker, 65));
    QCOMPARE(state.gpsInView().size(), gps);
    QCOMPARE(state.glonassInView().size(), glonass);
    QCOMPARE(state.nmeaLog().size(), 3);
}

void TestGpsState::gsvMalformedSentenceIsIgnored_data()
{
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<QList<quint8>>("inView");

    // The list of satellites 1..10 stays when the new cycle is refused.
    const QList<quint8> previous{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Announces 3 satellites but carries only 2 blocks, so the cycle is refused.
    QTest::newRow("fewer blocks than announced")
        << QList<QByteArray>{"GPGSV,1,1,03,07,45,100,30,08,45,100,30"} << previous;
    QTest::newRow("announces more satellites than fields")
        << QList<QByteArray>{"GPGSV,1,1,200,07,45,100,30"} << previous;
    // Sentence 3 of a 2-sentence cycle is refused, so the cycle never completes.
    QTest::newRow("sentence number above total")
        << QList<QByteArray>{"GPGSV,2,1,03,07,45,100,30,,,,,,,,", "GPGSV,2,3,03,08,45,100,30,,,,,,,,"} << previous;
    QTest::newRow("too few fields") << QList<QByteArray>{"GPGSV,1,1"} << previous;
    QTest::newRow("total and number zero") << QList<QByteArray>{"GPGSV,0,0,00"} << previous;
    // The two sentences carry four blocks but announce 2, so only satellites 7 and 8 are kept.
    QTest::newRow("cycle holds no more than it announced")
        << QList<QByteArray>{"GPGSV,2,1,02,07,45,100,30,08,45,100,30", "GPGSV,2,2,02,09,45,100,30,10,45,100,30"}
        << QList<quint8>{7, 8};
    // "x1", "-5", "1e3" and an 11-digit SNR are each read as 0, and the loop below checks every
    // such field.
    QTest::newRow("unreadable numbers read as zero")
        << QList<QByteArray>{"GPGSV,1,1,01,x1,-5,1e3,99999999999"} << QList<quint8>{0};
}

void TestGpsState::gsvMalformedSentenceIsIgnored()
{
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QList<quint8>, inView);

    GpsState state;
    // A good cycle first, so a refused cycle can be seen to leave satellites 1..10 in place.
    feed(state, gsvCycle("GP", 1));
    feed(state, bodies);
    QCOMPARE(numbers(state.gpsInView()), inView);
    for (const GpsSatellite &s : state.gpsInView()) {
        if (s.number == 0)
            QVERIFY(s.elevation == 0 && s.azimuth == 0 && s.snr == 0);
    }
}

void TestGpsState::gsaMarksUsedSatellites()
{
    GpsState state;
    // Empty fields are skipped. GP and GL GSA sentences mark satellites as used; the GN sentence
    // marks none, as 70 and 71 show.
    feed(state, {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", "GLGSA,A,3,65,,,,,,,,,,,,2.5,1.3,2.1",
                 "GNGSA,A,3,70,71"});
    for (const int number : {4, 5, 9, 12, 24, 65})
        QVERIFY2(state.isSatelliteUsed(quint8(number)), qPrintable(QString::number(number)));
    for (const int number : {0, 6, 70, 71})
        QVERIFY2(!state.isSatelliteUsed(quint8(number)), qPrintable(QString::number(number)));
}

void TestGpsState::satelliteThatLeavesFixStopsBeingUsed()
{
    GpsState state;
    // Satellite 5 is last reported before the first tick, while 4 is reported again after each
    // tick.
    feed(state, {"GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1"});
    tick(state, 1);
    feed(state, {"GPGSA,A,3,04,,,,,,,,,,,,2.5,1.3,2.1"});
    tick(state, 1);
    // Two ticks after its last report, 5 still counts as used.
    QVERIFY(state.isSatelliteUsed(5));
    feed(state, {"GPGSA,A,3,04,,,,,,,,,,,,2.5,1.3,2.1"});
    tick(state, 1);
    QVERIFY(state.isSatelliteUsed(4));
    // The third tick since its last report drops 5, as with the other aged values; 4 stays because
    // it was just reported again.
    QVERIFY(!state.isSatelliteUsed(5));
}

void TestGpsState::valuesClearOnThirdTickWithoutSentences()
{
    GpsState state;
    QList<QByteArray> bodies = gsvCycle("GP", 1) + gsvCycle("GL", 65);
    bodies << "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"
           << "GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1"
           << "GPRMC,123519,A,4807.038,S,01131.000,E,022.4,084.4,150624,003.1,W" << kVtg;
    // Every kind of sentence in one answer, so one ageing pass can be checked against all values
    // at once.
    feed(state, bodies);

    // Two passes without new sentences change nothing.
    tick(state, 2);
    QCOMPARE(state.altitude(), 545.4);
    QCOMPARE(state.speed(), 23.1);
    QVERIFY(state.valid());
    QVERIFY(state.isSatelliteUsed(4));
    QCOMPARE(state.gpsInView().size(), 10);
    QCOMPARE(state.glonassInView().size(), 10);

    // The third pass clears the fix, both satellite lists and the used marks, and puts every value
    // back to the state shown below.
    tick(state, 1);
    QCOMPARE(state.altitude(), 0.0);
    QCOMPARE(state.speed(), 0.0);
    QVERIFY(!state.valid());
    QVERIFY(!state.isSatelliteUsed(4));
    QVERIFY(state.gpsInView().isEmpty());
    QVERIFY(state.glonassInView().isEmpty());
    QCOMPARE(state.latitude(), "00" + kDeg + "00.0000" + kMin);
    QCOMPARE(state.longitude(), "000" + kDeg + "00.0000" + kMin);
    QVERIFY(state.north());
    QVERIFY(!state.west());
    QCOMPARE(state.fixTime(), QTime(0, 0));
    QCOMPARE(state.fixDate(), QDate(2000, 1, 1));

    // A cycle cut short by the ageing must start again from its first sentence.
    const QList<QByteArray> cycle = gsvCycle("GP", 1);
    // Sentences 2 and 3 without sentence 1 do not fill the list.
    feed(state, {cycle.at(1), cycle.at(2)});
    QVERIFY(state.gpsInView().isEmpty());
}

void TestGpsState::resetRestoresInitialState()
{
    GpsState state;
    feed(state, gsvCycle("GP", 1));
    feed(state, {"GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1",
                 "GPRMC,123519,A,4807.038,S,01131.000,E,022.4,084.4,150624,003.1,W", kVtg});
    state.reset();

    // After reset the coordinates use this short zero text, unlike the padded text left by ageing.
    const QString zero = "0" + kDeg + "0.0" + kMin;
    QCOMPARE(state.latitude(), zero);
    QCOMPARE(state.longitude(), zero);
    QVERIFY(state.north());
    QVERIFY(!state.west());
    QVERIFY(!state.valid());
    QCOMPARE(state.speed(), 0.0);
    QCOMPARE(state.fixTime(), QTime(0, 0));
    QCOMPARE(state.fixDate(), QDate(2000, 1, 1));
    QVERIFY(state.gpsInView().isEmpty());
    QVERIFY(!state.isSatelliteUsed(4));
    // The 6 entries are the three GSV sentences plus GSA, RMC and VTG; reset keeps them all.
    QCOMPARE(state.nmeaLog().size(), 6);

    // The interrupted cycle does not continue after a reset.
    const QList<QByteArray> cycle = gsvCycle("GP", 1);
    // Cycle progress is cleared by reset, so sentences 2 and 3 alone do not fill the list.
    feed(state, {cycle.at(1), cycle.at(2)});
    QVERIFY(state.gpsInView().isEmpty());
}

// GpsState is used here without any widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestGpsState)
#include "tst_gpsstate.moc"
