// libFuzzer target: the bytes a station sends, as the link takes them: the frame collector, the
// frame decoder and the answer dispatch with every answer awaited, then the block-layer reply
// assembly and the configuration structure record.
// The input: one byte that picks the packet the block layer waits for (and whether it sends or
// fetches one), then the byte stream from the serial port.
#include "core/ListVersionBlocks.h"
#include "link/ConfigExchange.h"
#include "link/FrameCollector.h"
#include "link/Framing.h"
#include "link/GpsState.h"
#include "link/TV520K_COM_Protocol.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

TV520K_COM_Protocol *station = nullptr;
int master = -1;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The requests go to a pty nobody answers; take them off so they never pile up.
void drain()
{
    char buffer[4096];
    while (read(master, buffer, sizeof buffer) > 0) {
    }
}

void armEveryAnswer(quint8 selector)
{
    station->requestVersion();
    station->requestBootVersion();
    station->requestClock();
    station->requestAccelerometer();
    station->requestMonitoringSample();
    station->requestOffsetCMX();
    station->requestAllCalibrationPairs();
    station->requestCalibrationPair(selector % TV520K_COM_Protocol::kCalibrationPairs);
    station->requestSubcommandData();
    station->startGpsMonitoring();
    // Packet acknowledgement and reply packet share the awaited packet number.
    const quint16 packet = selector >> 1 & 0x03;
    if (selector & 1)
        station->sendPacket(packet, QByteArray(Framing::kPacketBytes, char(0xFF)));
    else
        station->requestPacket(packet);
    drain();
}

void readEverySlot()
{
    for (quint8 code : {TV520K_COM_Protocol::AnswerVersion, TV520K_COM_Protocol::AnswerBootVersion,
                        TV520K_COM_Protocol::AnswerMonitor, TV520K_COM_Protocol::AnswerSquelch,
                        TV520K_COM_Protocol::AnswerRssi, TV520K_COM_Protocol::AnswerAccelerometer,
                        TV520K_COM_Protocol::AnswerOffsetCmx, TV520K_COM_Protocol::AnswerClock}) {
        QByteArray value;
        station->readAnswer(code, value);
        require(value.size() <= 6);
    }
    quint8 ack = 0;
    station->readPacketAck(ack);
    station->allCalibrationPairsReceived();
    require(int(station->takeCalibrationPairs().size()) <= TV520K_COM_Protocol::kCalibrationPairs);
    station->withGpsState([](GpsState &gps) { require(gps.nmeaLog().size() <= GpsState::kLogCapacity); });
}

// The reply packet that arrived, then the stream itself cut into packets, as one reply.
void assembleReply(const QByteArray &stream)
{
    QByteArray reply;
    QByteArray packet;
    bool ended = false;
    if (station->readReplyPacket(packet)) {
        require(packet.size() == Framing::kPacketBytes);
        ended = ConfigExchange::addReplyPacket(reply, packet);
    }
    for (int at = 0; !ended && at < stream.size() && !ConfigExchange::replyTooLong(reply);
         at += Framing::kPacketBytes) {
        QByteArray next = stream.mid(at, Framing::kPacketBytes);
        next.append(Framing::kPacketBytes - next.size(), char(0xFF));
        ended = ConfigExchange::addReplyPacket(reply, next);
    }
    require(reply.size() <= stream.size() + 2 * Framing::kPacketBytes);

    ListVersionBlocks table;
    StationBand band = BandVHF;
    table.applyStructureRecord(reply, band);
    table.applyStructureRecord(stream, band);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    int slave = -1;
    char name[128] = {};
    require(openpty(&master, &slave, name, nullptr, nullptr) == 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    station = new TV520K_COM_Protocol;
    station->openPort(QString::fromLocal8Bit(name));
    require(station->isUsable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    armEveryAnswer(data[0]);
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    FrameCollector collector;
    collector.collect(stream, [](const QByteArray &frame) {
        require(frame.size() <= FrameCollector::kMaxCollected + 1);
        station->decodeFrames(frame);
    });
    // The decoder on its own takes any bytes too.
    station->decodeFrames(stream);
    readEverySlot();
    assembleReply(stream);
    station->stopGpsMonitoring();
    drain();
    return 0;
}
