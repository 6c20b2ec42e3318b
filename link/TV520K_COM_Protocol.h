#pragma once

#include "link/DebouncedCommand.h"
#include "link/ReceivFromCOMThread.h"

#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QSharedPointer>
#include <array>
#include <functional>
#include <vector>

class GpsState;

// The one station link: owns the serial port, frames requests, and stores the answers that
// the receive thread decodes in one slot per answer code, under answerMutex.
class TV520K_COM_Protocol : public QObject
{
    Q_OBJECT

public:
    // First payload byte of an answer.
    enum AnswerCode : quint8 {
        // With a slot of their own.
        AnswerVersion = 0x01,
        AnswerBootVersion = 0x25,
        AnswerMonitor = 0x05,
        AnswerSquelch = 0x13,
        AnswerRssi = 0x12,
        AnswerAccelerometer = 0x18,
        AnswerOffsetCmx = 0x27,
        AnswerClock = 0x22,
        // Kept elsewhere, or only noted.
        AnswerWriteConfirm = 0x04,
        AnswerGpsReport = 0x15,
        AnswerReplyPacket = 0x1C,
        AnswerPacketAck = 0x1D,
        AnswerSubcommand = 0x20,
        AnswerCalibrationPair = 0x29,
        AnswerAllCalibrationPairs = 0x2A,
    };

    // First payload byte of a request.
    enum RequestCode : quint8 {
        RequestVersion = 0x01,
        RequestWriteConfirm = 0x04,   // then WriteConfirmKey
        RequestMonitor = 0x05,
        RequestSubcommand = 0x07,
        RequestSetGun = 0x0E,
        RequestSetPsch = 0x10,        // squelch threshold
        RequestSetPower = 0x11,
        RequestRssi = 0x12,
        RequestSquelch = 0x13,
        RequestGpsReports = 0x14,     // then GpsReportsOn or GpsReportsOff
        RequestAccelerometer = 0x18,
        RequestReplyPacket = 0x1C,    // then the u16 packet number
        RequestSendPacket = 0x1D,     // then the u16 packet number and the packet
        RequestClock = 0x21,
        RequestSetClock = 0x22,
        RequestBootVersion = 0x26,
        RequestSetOffsetCmx = 0x27,
        RequestOffsetCmx = 0x29,
        RequestCalibration = 0x2E,    // then a pair number or AllCalibrationPairs
    };

    // Second payload byte of some requests.
    enum RequestArgument : quint8 {
        GpsReportsOff = 0x00,
        GpsReportsOn = 0x01,
        WriteConfirmKey = 0xAA,
        AllCalibrationPairs = 0xFF,
    };
    static constexpr int kCalibrationPairs = 11;

    struct CalibrationValues {
        qint32 c = 0;
        qint32 d = 0;
    };

    TV520K_COM_Protocol();
    ~TV520K_COM_Protocol() override;

    // Port handling.
    void openPort(const QString &name);
    void closePort(bool emitClosed);
    void closeIfOpen(bool emitClosed);
    bool isPortOpen() const { return portOpen; }
    bool hasPortError() const { return portError; }
    // The station jobs, the block layer and the monitors start a request only on a usable link.
    bool isUsable() const { return portOpen && !portError; }
    // Changes whenever closing the port (also to open it again) clears the answer slots: a slot
    // read in another session than its request holds the cleared zeros, not the station's answer.
    // Changed and read in the GUI thread.
    quint32 portSession() const { return session; }

    void sendFrame(const QByteArray &payload);
    static QByteArray buildFrame(const QByteArray &payload);
    static quint16 crc16(const quint8 *bytes, int length);

    // Slot readers: true when the answer of the last request has arrived.
    bool readAnswer(quint8 code, QByteArray &value);
    // The five monitoring bytes (0x05, 0x13, 0x12 in that order) in one pass, so one sample never
    // mixes two requests' answers; true when at least one of the three has arrived.
    bool readMonitoringSample(QByteArray &sample);
    bool readPacketAck(quint8 &result);
    bool readReplyPacket(QByteArray &data);
    void withGpsState(const std::function<void(GpsState &)> &operation);
    bool isGpsOn();

    // Requests the program sends.
    void requestMonitoringSample();
    void requestAccelerometer();
    void requestClock();
    void setStationClock(const QByteArray &bytes);
    void requestVersion();
    void requestBootVersion();
    void startGpsMonitoring();
    void stopGpsMonitoring();
    void sendPacket(quint16 number, const QByteArray &data);
    void requestPacket(quint16 number);
    void confirmWrite();
    void setPSCH(quint8 value);

    // Requests the link offers and no command sends.
    void requestOffsetCMX();
    void setGUN(quint16 value);
    void setPower(quint8 value);
    void setOffsetCMX(const QByteArray &twoBytes);
    void requestCalibrationPair(quint8 k);
    void requestAllCalibrationPairs();
    bool allCalibrationPairsReceived();
    std::vector<CalibrationValues> takeCalibrationPairs();
    void requestSubcommandData();
    void sendSubcommandValue(quint8 v);

    // Receive side, on the receive thread.
    void decodeFrames(const QByteArray &frame);
    void dispatchAnswer(const quint8 *payload, unsigned length);

signals:
    void ErrorOpenComPort();
    void CloseComPort();
    void ErrorWorkComPort();

public slots:
    void Data_Read();
    void error_comport(QSerialPort::SerialPortError error);
    void SendGUN();
    void SendPSCH();
    void SendPower();
    void SendOffsetCMX();

private:
    struct AnswerSlot {
        std::array<quint8, 6> value{};
        int count = 0; // bytes held: the version answer has 3 or 5, the others their fixed size
        bool awaited = false;
    };
    struct PacketAck {
        bool awaited = false;
        bool received = false;
        quint8 result = 0xFF;
    };
    struct ReplyPacket {
        bool awaited = false;
        bool received = false;
        QByteArray data;
    };
    struct CalibrationPair {
        qint32 a = 0, b = 0, c = 0, d = 0;
        bool awaited = false;
        bool received = false;
        quint8 mode = 0;
    };
    struct SubcommandAnswer {
        QByteArray data;
        bool awaited = false;
    };

    AnswerSlot *slotFor(quint8 code);
    void armSlot(quint8 code);
    void clearSlots();
    void sendDebounced(DebouncedCommand &setting);

    QSerialPort *serialPort = nullptr;
    std::array<quint16, 256> crcTable{};
    ReceivFromCOMThread receiver;
    bool portOpen = false;
    bool portError = false;
    quint32 session = 0;

    AnswerSlot versionAnswer;
    AnswerSlot bootVersionAnswer;
    AnswerSlot monitorAnswer;
    AnswerSlot squelchAnswer;
    AnswerSlot rssiAnswer;
    AnswerSlot accelerometerAnswer;
    AnswerSlot offsetCmxAnswer;
    AnswerSlot clockAnswer;

    DebouncedCommand gunSetting{RequestSetGun};
    DebouncedCommand pschSetting{RequestSetPsch};
    DebouncedCommand powerSetting{RequestSetPower};
    DebouncedCommand offsetCmxSetting{RequestSetOffsetCmx};

    QSharedPointer<GpsState> gpsState;
    bool gpsOn = false;

    quint16 expectedPacket = 0;
    PacketAck packetAck;
    ReplyPacket replyPacket;
    bool confirmAwaited = false;
    std::array<CalibrationPair, kCalibrationPairs> calibrationPairs{};
    SubcommandAnswer subcommandAnswer;

    QMutex answerMutex;
};
