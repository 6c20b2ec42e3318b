/*
 * Exercises TV520K_COM_Protocol directly over a RawPty, with the test playing the station: it
 * reads the bytes the link wrote and writes raw frames back. Requests arm answer slots, which
 * readAnswer, readPacketAck, readReplyPacket and readMonitoringSample consume; the tests cover
 * frame building, reassembly of frames however the bytes are split, recovery from oversized input,
 * port errors and reopening, the delayed squelch setting and GPS report parsing. Every test opens
 * a fresh pty with open before using the link. Answers arrive through the event loop, so checks
 * poll with awaitAnswer or QTRY_ macros, or wait a fixed time.
 */
#include "link/TV520K_COM_Protocol.h"
#include "support/RawPty.h"
#include "link/GpsState.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

// The serial link against a pty whose station side the test writes byte by byte.
class LinkTest : public QObject
{
    Q_OBJECT

private:
    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

    // Opens the link on a fresh pty.
    void open(RawPty &pty, TV520K_COM_Protocol &link)
    {
        // Each QVERIFY ends only this helper on failure; the calling test still records the
        // failure.
        QVERIFY(pty.isOpen());
        link.openPort(pty.slavePath());
        QVERIFY(link.isPortOpen());
        QVERIFY(link.isUsable());
    }

    // Polls readAnswer every 5 ms for up to one second; qWait runs the event loop so port data can
    // arrive. The value is returned whether or not the answer came, and arrived reports which.
    static QByteArray awaitAnswer(TV520K_COM_Protocol &link, quint8 code, bool *arrived = nullptr)
    {
        QByteArray value;
        QElapsedTimer t;
        t.start();
        bool ok = false;
        while (!(ok = link.readAnswer(code, value)) && t.elapsed() < 1000)
            QTest::qWait(5);
        if (arrived)
            *arrived = ok;
        return value;
    }

    // A boot-version answer [25][3 bytes] whose CRC has the wanted byte in the wanted place.
    static QByteArray bootAnswerWithCrcByte(quint8 wanted, bool highByte)
    {
        // Tries every 16-bit value for the two middle bytes and returns the first packet whose
        // CRC16 has the wanted byte, low or high. An empty array means no value worked, which the
        // test checks.
        for (int v = 0; v < 65536; ++v) {
            const QByteArray p = QByteArray::fromHex("25") + QByteArray(1, char(v & 0xFF)) +
                                 QByteArray(1, char(v >> 8)) + QByteArray::fromHex("33");
            const quint16 crc = TV520K_COM_Protocol::crc16(reinterpret_cast<const quint8 *>(p.constData()), p.size());
            if ((highByte ? crc >> 8 : crc & 0xFF) == wanted)
                return p;
        }
        return QByteArray();
    }

private slots:
    // Each row pairs a payload with the exact bytes buildFrame must give, including a payload that
    // is the flag byte itself and an empty payload.
    void framesAreBuiltAsTheStationExpects_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("version request") << hex("01") << hex("7E0121107E");
        QTest::newRow("write confirmation") << hex("04AA") << hex("7E04AA64D87E");
        QTest::newRow("flag byte escaped") << hex("7E") << hex("7E657E599F7E");
        QTest::newRow("reply packet request") << hex("1C0000") << hex("7E1C000002367E");
        QTest::newRow("empty payload") << QByteArray() << hex("7E00007E");
    }
    void framesAreBuiltAsTheStationExpects()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, frame);
        // Compared as spaced hex so a failure prints readable bytes.
        QCOMPARE(TV520K_COM_Protocol::buildFrame(payload).toHex(' '), frame.toHex(' '));
    }

    void requestIsWrittenToThePort()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        // Every data byte is 0x7E and so has to be escaped, which makes the frame longer than the
        // raw payload.
        link.sendPacket(0x0102, QByteArray(128, char(0x7E)));
        // Packet number 0x0102 goes out after code 1D as 02 01, low byte first.
        const QByteArray expected = TV520K_COM_Protocol::buildFrame(hex("1D0201") + QByteArray(128, char(0x7E)));
        QVERIFY(expected.startsWith(hex("7E1D0201")));
        QCOMPARE(pty.read(1000, expected.size()).toHex(' '), expected.toHex(' '));
    }

    // An unrequested slot reads as arrived with an empty value, so the unsolicited answer is never
    // stored; a bare code byte or a wrong final CRC byte leaves the awaited slot empty.
    void versionAnswerIsStoredOnlyWhenAwaited_data()
    {
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("three-byte answer") << true << hex("7E01020A013EE77E") << true << hex("020A01");
        QTest::newRow("code alone is too short") << true << hex("7E0121107E") << false << QByteArray();
        QTest::newRow("not requested") << false << hex("7E01020A013EE77E") << true << QByteArray();
        QTest::newRow("bad CRC dropped") << true << hex("7E01020A013EE87E") << false << QByteArray();
    }
    void versionAnswerIsStoredOnlyWhenAwaited()
    {
        QFETCH(bool, requested);
        QFETCH(QByteArray, frames);
        QFETCH(bool, arrived);
        QFETCH(QByteArray, value);
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        if (requested) {
            link.requestVersion();
            QCOMPARE(pty.read(500, 5), hex("7E0121107E"));
        }
        pty.write(frames);
        // A fixed wait, then a single read without polling, so a dropped frame shows as false.
        QTest::qWait(100);
        QByteArray got;
        QCOMPARE(link.readAnswer(TV520K_COM_Protocol::AnswerVersion, got), arrived);
        QCOMPARE(got.toHex(), value.toHex());
    }

    void fiveByteVersionKeepsFiveBytes()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.requestVersion();
        // The stored answer keeps all five bytes after the code, not only three.
        pty.write(TV520K_COM_Protocol::buildFrame(hex("010102030405")));
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerVersion), hex("0102030405"));
    }

    void escapedCrcBytesAreAccepted_data()
    {
        QTest::addColumn<quint8>("crcByte");
        QTest::addColumn<bool>("high");
        QTest::newRow("low byte 7E") << quint8(0x7E) << false;
        QTest::newRow("low byte 65") << quint8(0x65) << false;
        QTest::newRow("high byte 7E") << quint8(0x7E) << true;
        // Ends the frame with 65 65 7E: an escaped 0x65, then the flag.
        QTest::newRow("high byte 65") << quint8(0x65) << true;
    }
    // Builds answers whose CRC byte equals the flag or the escape byte, so the CRC itself has to
    // be escaped and then decoded back.
    void escapedCrcBytesAreAccepted()
    {
        QFETCH(quint8, crcByte);
        QFETCH(bool, high);
        const QByteArray p = bootAnswerWithCrcByte(crcByte, high);
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        QVERIFY(!p.isEmpty());
        const QByteArray frame = TV520K_COM_Protocol::buildFrame(p);
        if (high && crcByte == 0x65)
            QVERIFY(frame.endsWith(hex("65657E")));
        link.requestBootVersion();
        pty.write(frame);
        // The stored value is the packet without its leading code byte.
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerBootVersion).toHex(), p.mid(1).toHex());
    }

    void framesAreCutFromAnyChunking_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("two frames in one write") << 0;
        QTest::newRow("one byte per write") << 1;
        QTest::newRow("three bytes per write") << 3;
    }
    void framesAreCutFromAnyChunking()
    {
        QFETCH(int, chunk);
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.requestMonitoringSample();
        // One monitoring request sends three frames, with codes 05, 13 and 12 in that order, 15
        // bytes in all.
        QCOMPARE(pty.read(500, 15), TV520K_COM_Protocol::buildFrame(hex("05")) +
                                        TV520K_COM_Protocol::buildFrame(hex("13")) +
                                        TV520K_COM_Protocol::buildFrame(hex("12")));
        // Two answers back to back, the second with a flag byte as data; chunk 0 sends them in one
        // write, otherwise in pieces of chunk bytes 2 ms apart.
        const QByteArray stream = TV520K_COM_Protocol::buildFrame(hex("13A5")) + TV520K_COM_Protocol::buildFrame(hex("127E"));
        if (chunk == 0) {
            pty.write(stream);
        } else {
            for (int i = 0; i < stream.size(); i += chunk) {
                pty.write(stream.mid(i, chunk));
                QTest::qWait(2);
            }
        }
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerSquelch), hex("A5"));
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerRssi), hex("7E"));
        QByteArray monitor;
        // No 05 answer was sent, so that slot is still awaited.
        QVERIFY(!link.readAnswer(TV520K_COM_Protocol::AnswerMonitor, monitor));
    }

    void oversizedFramesAreDiscardedAndTheLinkRecovers_data()
    {
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<bool>("ownFlag");
        // Over 2000 collected bytes: the collector empties the frame; its rest fails the CRC.
        QTest::newRow("overlong frame") << QByteArray(2100, char(0x11)) << true;
        // 500 unescaped bytes inside one frame: the decoder drops them and keeps the tail.
        QTest::newRow("decoder buffer full") << QByteArray(500, char(0x11)) << false;
    }
    void oversizedFramesAreDiscardedAndTheLinkRecovers()
    {
        QFETCH(QByteArray, junk);
        QFETCH(bool, ownFlag);
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.requestVersion();
        const QByteArray answer = TV520K_COM_Protocol::buildFrame(hex("01020A01"));
        // With ownFlag false the answer's opening flag is dropped, so the junk and the answer
        // share one frame.
        pty.write(hex("7E") + junk + (ownFlag ? answer : answer.mid(1)));
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerVersion), hex("020A01"));
    }

    void packetAnswersMustMatchTheAwaitedNumber()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        quint8 result = 0;
        link.sendPacket(5, QByteArray(128, char(0xFF)));
        // An acknowledgement for packet 6 does not match the awaited 5 and is ignored.
        pty.write(TV520K_COM_Protocol::buildFrame(hex("1D060000")));
        QTest::qWait(100);
        QVERIFY(!link.readPacketAck(result));
        // A failed readPacketAck still sets result to 0xFF.
        QCOMPARE(result, quint8(0xFF));
        pty.write(TV520K_COM_Protocol::buildFrame(hex("1D050000")));
        QTRY_VERIFY(link.readPacketAck(result));
        QCOMPARE(result, quint8(0));

        QByteArray data;
        link.requestPacket(7);
        // A reply of 127 bytes for packet 7 and one for packet 8 are both rejected.
        pty.write(TV520K_COM_Protocol::buildFrame(hex("1C0700") + QByteArray(127, 'a')));
        pty.write(TV520K_COM_Protocol::buildFrame(hex("1C0800") + QByteArray(128, 'b')));
        QTest::qWait(100);
        QVERIFY(!link.readReplyPacket(data));
        // A matching reply longer than 128 bytes is accepted and cut to its first 128.
        pty.write(TV520K_COM_Protocol::buildFrame(hex("1C0700") + QByteArray(128, 'c') + "extra"));
        QTRY_VERIFY(link.readReplyPacket(data));
        QCOMPARE(data, QByteArray(128, 'c'));
    }

    // The port was open and has been closed: requests neither reach it nor arm a slot, and
    // stopping GPS reports only resets the state.
    void closedPortSendsAndArmsNothing()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.startGpsMonitoring();
        QCOMPARE(pty.read(500, 6), TV520K_COM_Protocol::buildFrame(hex("1401")));
        pty.write(TV520K_COM_Protocol::buildFrame(QByteArray("\x15$GPVTG,,T,,M,0.0,N,0.0,K*4E\r\n")));
        int parsed = 0;
        QTRY_VERIFY([&] { link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); }); return parsed == 1; }());

        // After closing, the requests below send nothing and arm no slot, so each read succeeds
        // with zeros, six of them for the clock.
        link.closePort(false);
        link.requestClock();
        link.requestVersion();
        link.requestMonitoringSample();
        QByteArray value;
        QVERIFY(link.readAnswer(TV520K_COM_Protocol::AnswerClock, value));
        QCOMPARE(value, QByteArray(6, 0));
        QVERIFY(link.readAnswer(TV520K_COM_Protocol::AnswerVersion, value));
        QVERIFY(link.readMonitoringSample(value));
        link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); });
        QCOMPARE(parsed, 1);
        // Stopping GPS on the closed port resets the parsed count without writing to the port.
        link.stopGpsMonitoring();
        link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); });
        QCOMPARE(parsed, 0);
        QVERIFY(!link.isGpsOn());
        QVERIFY(pty.read(100).isEmpty());
    }

    // A serious write error on the first of the three monitoring requests closes the port;
    // the other two must not be left armed on the closed port.
    void monitoringSampleStopsArmingWhenAWriteClosesThePort()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        QSignalSpy closed(&link, SIGNAL(CloseComPort()));
        // The station end is gone before the request, so the first write fails and closes the
        // port.
        pty.closeMaster();
        link.requestMonitoringSample();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!link.isPortOpen());
        QByteArray value;
        for (quint8 code : {TV520K_COM_Protocol::AnswerMonitor, TV520K_COM_Protocol::AnswerSquelch,
                            TV520K_COM_Protocol::AnswerRssi})
            QVERIFY2(link.readAnswer(code, value), qPrintable(QString::number(code, 16)));
    }

    // The five bytes in table order, taken together; awaited slots read as zeros.
    void monitoringSampleIsReadInOnePass()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        QByteArray sample;
        link.requestMonitoringSample();
        // Nothing has arrived yet: the call fails and leaves five zero bytes.
        QVERIFY(!link.readMonitoringSample(sample));
        QCOMPARE(sample, QByteArray(5, 0));
        pty.write(TV520K_COM_Protocol::buildFrame(hex("12C8")));
        QTRY_VERIFY(link.readMonitoringSample(sample));
        // Once the 12 answer lands the call succeeds, with its byte last and zeros where 05 and 13
        // are still awaited.
        QCOMPARE(sample.toHex(' '), QByteArray("00 00 00 00 c8"));
        pty.write(TV520K_COM_Protocol::buildFrame(hex("05010203")) + TV520K_COM_Protocol::buildFrame(hex("1307")));
        // The comma runs the read before each comparison, so QTRY retries both; the three-byte 05
        // answer fills the first three places and 13 the fourth.
        QTRY_VERIFY((link.readMonitoringSample(sample), sample.toHex(' ') == "01 02 03 07 c8"));
    }

    // Line errors are cleared and the port goes on; any other error closes it, reported once.
    void portErrorsCloseThePortOrAreCleared_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no error") << int(QSerialPort::NoError) << false;
        QTest::newRow("parity") << int(QSerialPort::ParityError) << false;
        QTest::newRow("framing") << int(QSerialPort::FramingError) << false;
        QTest::newRow("break") << int(QSerialPort::BreakConditionError) << false;
        QTest::newRow("resource") << int(QSerialPort::ResourceError) << true;
        QTest::newRow("write") << int(QSerialPort::WriteError) << true;
        QTest::newRow("read") << int(QSerialPort::ReadError) << true;
        QTest::newRow("unknown") << int(QSerialPort::UnknownError) << true;
    }
    void portErrorsCloseThePortOrAreCleared()
    {
        QFETCH(int, error);
        QFETCH(bool, closes);
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        QSignalSpy workErrors(&link, SIGNAL(ErrorWorkComPort()));
        QSignalSpy closed(&link, SIGNAL(CloseComPort()));
        // Reporting the same error twice checks that a closing error signals only once.
        link.error_comport(QSerialPort::SerialPortError(error));
        link.error_comport(QSerialPort::SerialPortError(error));
        QCOMPARE(workErrors.count(), closes ? 1 : 0);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(link.isUsable(), !closes);
        // After a line error the link still sends requests.
        if (!closes) {
            link.requestVersion();
            QCOMPARE(pty.read(500, 5), TV520K_COM_Protocol::buildFrame(hex("01")));
        }
    }

    // Opening the port again while GPS reports stream keeps them streaming, on the same port or
    // another; a failed reopen switches them off.
    void gpsReportsGoOnAcrossAReopen_data()
    {
        QTest::addColumn<bool>("samePort");
        QTest::newRow("same port") << true;
        QTest::newRow("another port") << false;
    }
    void gpsReportsGoOnAcrossAReopen()
    {
        QFETCH(bool, samePort);
        RawPty first;
        RawPty second;
        RawPty &station = samePort ? first : second;
        TV520K_COM_Protocol link;
        open(first, link);
        link.startGpsMonitoring();
        QCOMPARE(first.read(500, 6), TV520K_COM_Protocol::buildFrame(hex("1401")));

        // Reopening sends the GPS start frame again on whichever pty is now open.
        open(station, link);
        QVERIFY(link.isGpsOn());
        QCOMPARE(station.read(500, 6), TV520K_COM_Protocol::buildFrame(hex("1401")));
        station.write(TV520K_COM_Protocol::buildFrame(QByteArray("\x15$GPVTG,,T,,M,0.0,N,0.0,K*4E\r\n")));
        int parsed = 0;
        QTRY_VERIFY([&] { link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); }); return parsed == 1; }());

        // Opening a path that does not exist switches GPS reports off.
        link.openPort(QStringLiteral("/dev/torva-no-such-port"));
        QVERIFY(!link.isGpsOn());
    }

    void squelchChangesAreDebounced()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        QElapsedTimer sinceLast;
        // Three values in quick succession: only the last, 14 (0x0E), is sent, and no sooner than
        // 40 ms after the last call.
        link.setPSCH(12);
        link.setPSCH(13);
        link.setPSCH(14);
        sinceLast.start();
        QByteArray sent;
        // Polls until the first byte shows or a second has passed; the rest of the frame is read
        // after it.
        while (sent.isEmpty() && sinceLast.elapsed() < 1000) {
            QTest::qWait(2);
            sent = pty.read(1);
        }
        const qint64 delay = sinceLast.elapsed();
        sent += pty.read(150, 1000);
        QCOMPARE(sent.toHex(' '), TV520K_COM_Protocol::buildFrame(hex("100E")).toHex(' '));
        QVERIFY2(delay >= 40, qPrintable(QString::number(delay)));

        // The same value again once the first went out is sent again.
        link.setPSCH(14);
        QTest::qWait(120);
        QCOMPARE(pty.read(200, 5).toHex(' '), TV520K_COM_Protocol::buildFrame(hex("100E")).toHex(' '));
    }

    // A setting still waiting to be sent when the port closes never reaches the port.
    void pendingSettingIsDroppedWhenThePortCloses()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.setPSCH(9);
        link.closePort(false);
        QTest::qWait(120);
        QVERIFY(pty.read(50).isEmpty());
    }

    void gpsReportsReachTheStateOnlyWhileOn()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        const QByteArray report = TV520K_COM_Protocol::buildFrame(QByteArray("\x15$GPVTG,,T,,M,0.0,N,0.0,K*4E\r\n"));
        // A report sent before GPS monitoring starts is not parsed.
        pty.write(report);
        QTest::qWait(100);
        int parsed = -1;
        link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); });
        QCOMPARE(parsed, 0);

        // Each start sends its own start frame; starting twice still counts a report once.
        link.startGpsMonitoring();
        link.startGpsMonitoring();
        QCOMPARE(pty.read(500, 12), TV520K_COM_Protocol::buildFrame(hex("1401")) + TV520K_COM_Protocol::buildFrame(hex("1401")));
        pty.write(report);
        QTRY_VERIFY([&] { link.withGpsState([&](GpsState &s) { parsed = s.reportsParsed(); }); return parsed == 1; }());
    }

    void closeWhileGpsReportsStreamStoresNothingAfterwards()
    {
        RawPty pty;
        TV520K_COM_Protocol link;
        open(pty, link);
        link.startGpsMonitoring();
        // The writer thread sends a report every 300 µs until running is cleared; the flag is
        // atomic because both threads use it.
        std::atomic<bool> running{true};
        const QByteArray report = TV520K_COM_Protocol::buildFrame(QByteArray("\x15$GPGGA,*56\r\n"));
        std::thread station([&] {
            while (running) {
                pty.write(report);
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
        QTest::qWait(200);
        link.closePort(false);
        int atClose = -1;
        link.withGpsState([&](GpsState &s) { atClose = s.reportsParsed(); });
        QVERIFY(atClose > 0);
        // Reports keep arriving after the close, yet the count stays where it was at closing.
        QTest::qWait(150);
        running = false;
        station.join();
        int later = -1;
        link.withGpsState([&](GpsState &s) { later = s.reportsParsed(); });
        QCOMPARE(later, atClose);
        QVERIFY(!link.isGpsOn());
    }

    void pulledCableIsReportedOnceAndThePortCanBeOpenedAgain()
    {
        auto pty = std::make_unique<RawPty>();
        TV520K_COM_Protocol link;
        open(*pty, link);
        QSignalSpy workErrors(&link, SIGNAL(ErrorWorkComPort()));
        QSignalSpy closed(&link, SIGNAL(CloseComPort()));
        link.requestVersion();
        // The station end closes while a version answer is awaited.
        pty->closeMaster();
        QTRY_COMPARE(closed.count(), 1);
        // The extra wait shows that no second error or close follows.
        QTest::qWait(300);
        QCOMPARE(workErrors.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!link.isPortOpen());
        // The error flag is cleared after the close, so the same link can open a new pty and get
        // answers.
        QVERIFY(!link.hasPortError());

        RawPty second;
        open(second, link);
        link.requestVersion();
        second.write(TV520K_COM_Protocol::buildFrame(hex("01010203")));
        QCOMPARE(awaitAnswer(link, TV520K_COM_Protocol::AnswerVersion), hex("010203"));
    }

    void failedOpenReportsAndKeepsThePortClosed()
    {
        TV520K_COM_Protocol link;
        QSignalSpy openErrors(&link, SIGNAL(ErrorOpenComPort()));
        QSignalSpy closed(&link, SIGNAL(CloseComPort()));
        link.openPort(QStringLiteral("/dev/torva-no-such-port"));
        QCOMPARE(openErrors.count(), 1);
        // Nothing was open, so the failed open closes nothing.
        QCOMPARE(closed.count(), 0);
        QVERIFY(!link.isPortOpen());

        RawPty pty;
        open(pty, link);
        // A failed open while a port is open closes that port first, so the close signal fires
        // once.
        link.openPort(QStringLiteral("/dev/torva-no-such-port"));
        QCOMPARE(openErrors.count(), 2);
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(LinkTest)
#include "tst_link.moc"
