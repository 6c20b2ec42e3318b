/*
 * Frames requests for the station and stores its decoded answers. A request is a payload followed
 * by its CRC-16 (polynomial 0x1021, initial value 0), wrapped in flag bytes, with flag and escape
 * bytes escaped. The GUI thread arms the matching answer record under answerMutex and then sends.
 * The receive thread unescapes frames in decodeFrames, checks the CRC, and through dispatchAnswer
 * fills the record and clears its awaited flag, which the readers test under the same mutex.
 * Closing the port stops the receive thread before every record is cleared and the session counter
 * moves on.
 */
#include "link/TV520K_COM_Protocol.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "link/Framing.h"
#include "link/GpsState.h"

#include <QAbstractEventDispatcher>
#include <QMutexLocker>
#include <initializer_list>
#include <utility>

namespace {
using Framing::kEscape;
using Framing::kFlag;
using Framing::kPacketBytes;

// Holds one unescaped payload plus its CRC; a frame reaching this size restarts at index 0 and
// overwrites its start.
constexpr int kDecodeBuffer = 500;
// CRC-CCITT polynomial x^16 + x^12 + x^5 + 1, processed most significant bit first.
constexpr quint16 kCrcPolynomial = 0x1021;

// Sub-command requests [07][bytes that follow][DD][read 00 | write 01 value], answer [20][DD][00].
constexpr quint8 kSubcommandTarget = 0xDD;
constexpr quint8 kSubcommandRead = 0x00;
constexpr quint8 kSubcommandWrite = 0x01;

// Writes each listed byte in order, e.g. {RequestGpsReports, GpsReportsOn} gives 14 01.
QByteArray payloadOf(std::initializer_list<quint8> bytes)
{
    QByteArray payload;
    ByteWriter writer(payload);
    for (const quint8 b : bytes)
        writer.u8(b);
    return payload;
}

// The two bytes of v in ByteWriter's u16 order, the same order buildFrame uses for the CRC.
QByteArray le16(quint16 v)
{
    QByteArray bytes;
    ByteWriter(bytes).u16(v);
    return bytes;
}

// A view of a receive buffer for the bounded reader, valid while the buffer lives.
QByteArray viewOf(const quint8 *bytes, int length)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), length);
}

// Entry i is the register after shifting byte i, placed in the high byte, through eight rounds:
// shift left and XOR the polynomial when the bit shifted out was 1. So entry 0 is 0 and entry 1 is
// 0x1021.
std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ kCrcPolynomial) : quint16(crc << 1);
        table[i] = crc;
    }
    return table;
}

const std::array<quint16, 256> &sharedCrcTable()
{
    // Function-local static, built once on first use with thread-safe initialisation, so both
    // threads may call crc16.
    static const std::array<quint16, 256> table = makeCrcTable();
    return table;
}

// A payload byte equal to the flag or the escape gets an escape in front, so it never reads as a
// frame boundary; decodeFrames keeps whatever byte follows an escape as data.
void appendEscaped(QByteArray &out, quint8 b)
{
    if (b == kFlag || b == kEscape)
        out.append(char(kEscape));
    out.append(char(b));
}

// Answer code -> minimum payload length (code byte included) and bytes kept.
struct SlotRule {
    quint8 code;
    unsigned minLength;
    int size;
};
// minLength counts the code byte and size does not, e.g. the accelerometer answer needs 7 bytes
// and keeps bytes 1 to 6. Each minLength is at least size + 1, so the copy in dispatchAnswer stays
// inside the payload, and no size exceeds the six bytes of AnswerSlot::value.
constexpr SlotRule kSlotRules[] = {
    {TV520K_COM_Protocol::AnswerVersion, 4, 5},
    {TV520K_COM_Protocol::AnswerBootVersion, 4, 3},
    {TV520K_COM_Protocol::AnswerMonitor, 4, 3},
    {TV520K_COM_Protocol::AnswerSquelch, 2, 1},
    {TV520K_COM_Protocol::AnswerRssi, 2, 1},
    {TV520K_COM_Protocol::AnswerAccelerometer, 7, 6},
    {TV520K_COM_Protocol::AnswerOffsetCmx, 5, 4},
    {TV520K_COM_Protocol::AnswerClock, 7, 6},
};

// Linear search over the eight rows; nullptr for codes without a slot, which dispatchAnswer
// handles in its switch instead.
const SlotRule *ruleFor(quint8 code)
{
    for (const SlotRule &r : kSlotRules)
        if (r.code == code)
            return &r;
    return nullptr;
}
} // namespace

// The port gets its 57600 8N1 settings here but is opened only in openPort.
TV520K_COM_Protocol::TV520K_COM_Protocol()
    : QObject(nullptr), serialPort(new QSerialPort), crcTable(sharedCrcTable()), receiver(this),
      gpsState(new GpsState)
{
    // Gives every non-version slot its fixed byte count, so a reader before any request gets zeros
    // of the expected length.
    clearSlots();

    serialPort->setBaudRate(QSerialPort::Baud57600, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);

    connect(serialPort, SIGNAL(readyRead()), this, SLOT(Data_Read()));
    connect(serialPort, SIGNAL(errorOccurred(QSerialPort::SerialPortError)), this,
            SLOT(error_comport(QSerialPort::SerialPortError)));
    // When a setting's timer fires, the matching slot sends its stored frame through
    // sendDebounced.
    connect(&gunSetting.timer, SIGNAL(timeout()), this, SLOT(SendGUN()));
    connect(&pschSetting.timer, SIGNAL(timeout()), this, SLOT(SendPSCH()));
    connect(&powerSetting.timer, SIGNAL(timeout()), this, SLOT(SendPower()));
    connect(&offsetCmxSetting.timer, SIGNAL(timeout()), this, SLOT(SendOffsetCMX()));
}

// Closes without emitting CloseComPort, stops the receiver, then deletes the port, which was
// created without a QObject parent.
TV520K_COM_Protocol::~TV520K_COM_Protocol()
{
    if (portOpen)
        closePort(false);
    receiver.stopReceiving();
    delete serialPort;
}

// Table-driven form of the bitwise loop: the register's top byte XORed with the next input byte
// indexes the table, and the register shifts left by eight. With initial value 0 and no final XOR,
// an empty input gives 0 and the single byte 01 gives 0x1021.
quint16 TV520K_COM_Protocol::crc16(const quint8 *bytes, int length)
{
    const std::array<quint16, 256> &table = sharedCrcTable();
    quint16 crc = 0;
    for (int i = 0; i < length; ++i)
        crc = quint16((crc << 8) ^ table[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

// The CRC covers the unescaped payload and is appended before escaping, so its two bytes are
// escaped like the rest. Twice the body plus two flags covers the case where every byte needs an
// escape.
QByteArray TV520K_COM_Protocol::buildFrame(const QByteArray &payload)
{
    QByteArray body = payload;
    ByteWriter(body).u16(crc16(reinterpret_cast<const quint8 *>(payload.constData()), payload.size()));
    QByteArray out;
    out.reserve(body.size() * 2 + 2);
    out.append(char(kFlag));
    for (const char c : body)
        appendEscaped(out, quint8(c));
    out.append(char(kFlag));
    return out;
}

// ---- port handling --------------------------------------------------------

void TV520K_COM_Protocol::openPort(const QString &name)
{
    // Sampled before closing, because closePort clears gpsOn through clearSlots.
    const bool wasOpen = portOpen;
    const bool gpsWasOn = wasOpen && isGpsOn();
    if (portOpen)
        closePort(false);

    // Clears a latched error so error_comport reports the first failure of this session.
    portError = false;
    serialPort->setPortName(name);
    portOpen = serialPort->open(QIODevice::ReadWrite);
    if (!portOpen) {
        emit ErrorOpenComPort();
        // The old port was closed silently above, so its closing is announced here.
        if (wasOpen)
            emit CloseComPort();
        return;
    }
    // stopReceiving has reset the stop flag, so run starts by waiting for bytes.
    receiver.start(QThread::InheritPriority);
    // A running GPS monitor goes on over the reopened port: the station there is asked again.
    if (gpsWasOn)
        startGpsMonitoring();
}

// portOpen drops first, so Data_Read, sendFrame and error_comport ignore the port from here on.
// The receiver is stopped before the answer records are cleared, so no late frame fills a record
// of the new session. Stopping the timers drops settings not yet sent.
void TV520K_COM_Protocol::closePort(bool emitClosed)
{
    portOpen = false;
    portError = false;
    const bool wereBlocked = serialPort->blockSignals(true);
    receiver.stopReceiving();
    serialPort->close();
    clearSlots();
    gunSetting.timer.stop();
    pschSetting.timer.stop();
    powerSetting.timer.stop();
    offsetCmxSetting.timer.stop();
    if (emitClosed)
        emit CloseComPort();
    // Restores the earlier blocking state rather than forcing signals on.
    serialPort->blockSignals(wereBlocked);
}

void TV520K_COM_Protocol::closeIfOpen(bool emitClosed)
{
    if (portOpen)
        closePort(emitClosed);
}

// The session counter moves on every clear, the one in the constructor included. gpsOn goes false
// but the GpsState is left as it is; the next startGpsMonitoring resets it because gpsOn is then
// false.
void TV520K_COM_Protocol::clearSlots()
{
    ++session;
    QMutexLocker lock(&answerMutex);
    for (AnswerSlot *slot : {&versionAnswer, &bootVersionAnswer, &monitorAnswer, &squelchAnswer, &rssiAnswer,
                             &accelerometerAnswer, &offsetCmxAnswer, &clockAnswer}) {
        *slot = AnswerSlot{};
    }
    // Counts are set after the reset, so a reader after closing still gets the expected number of
    // zero bytes, e.g. three for the boot version and none for the version.
    for (const SlotRule &r : kSlotRules)
        slotFor(r.code)->count = r.code == AnswerVersion ? 0 : r.size;
    packetAck = PacketAck{};
    replyPacket = ReplyPacket{};
    confirmAwaited = false;
    for (CalibrationPair &pair : calibrationPairs) {
        pair.awaited = false;
        pair.received = false;
        pair.mode = 0;
    }
    subcommandAnswer = SubcommandAnswer{};
    gpsOn = false;
}

void TV520K_COM_Protocol::error_comport(QSerialPort::SerialPortError error)
{
    // Errors after a logical close are ignored.
    if (error == QSerialPort::NoError || !portOpen)
        return;
    // Parity, framing and break errors concern single bytes on the line: they are cleared and the
    // port stays open.
    if (error == QSerialPort::ParityError || error == QSerialPort::FramingError ||
        error == QSerialPort::BreakConditionError) {
        serialPort->clearError();
        return;
    }
    // A pulled adaptor raises errors without end: report the first one only.
    if (portError)
        return;
    portError = true;
    // Stop the storm before anyone reacts: the port stays logically open until closePort below.
    const bool wereBlocked = serialPort->blockSignals(true);
    receiver.stopReceiving();
    serialPort->close();
    serialPort->blockSignals(wereBlocked);
    emit ErrorWorkComPort();
    // A handler of ErrorWorkComPort may already have closed the port; otherwise closePort runs
    // here and emits CloseComPort.
    if (portOpen)
        closePort(true);
}

// Runs in the GUI thread and only hands bytes over; framing and decoding happen on the receive
// thread.
void TV520K_COM_Protocol::Data_Read()
{
    if (!portOpen)
        return;
    const QByteArray bytes = serialPort->readAll();
    if (!bytes.isEmpty())
        receiver.pushReceived(bytes);
}

void TV520K_COM_Protocol::sendFrame(const QByteArray &payload)
{
    // Both checks are needed: error_comport closes the device before portOpen drops.
    if (!portOpen || !serialPort->isOpen())
        return;
    serialPort->write(buildFrame(payload));
    // Put the request on the wire now rather than at the next event-loop turn.
    serialPort->flush();
}

// ---- slot readers ---------------------------------------------------------

TV520K_COM_Protocol::AnswerSlot *TV520K_COM_Protocol::slotFor(quint8 code)
{
    // nullptr for any code without its own slot. armSlot needs a code from kSlotRules, since it
    // dereferences both lookups.
    switch (code) {
    case AnswerVersion:
        return &versionAnswer;
    case AnswerBootVersion:
        return &bootVersionAnswer;
    case AnswerMonitor:
        return &monitorAnswer;
    case AnswerSquelch:
        return &squelchAnswer;
    case AnswerRssi:
        return &rssiAnswer;
    case AnswerAccelerometer:
        return &accelerometerAnswer;
    case AnswerOffsetCmx:
        return &offsetCmxAnswer;
    case AnswerClock:
        return &clockAnswer;
    default:
        return nullptr;
    }
}

// Zeroes the old value and marks the slot awaited before the request goes out, so readAnswer
// returns false with zeros until dispatchAnswer fills it. The version slot starts with 0 bytes
// because its length depends on the answer.
void TV520K_COM_Protocol::armSlot(quint8 code)
{
    QMutexLocker lock(&answerMutex);
    AnswerSlot *slot = slotFor(code);
    slot->value.fill(0);
    slot->count = code == AnswerVersion ? 0 : ruleFor(code)->size;
    slot->awaited = true;
}

// Copies count bytes even while awaited, so the caller always gets a value of the expected length.
// For a code without a slot it returns false and leaves value unchanged.
bool TV520K_COM_Protocol::readAnswer(quint8 code, QByteArray &value)
{
    QMutexLocker lock(&answerMutex);
    const AnswerSlot *slot = slotFor(code);
    if (!slot)
        return false;
    value = QByteArray(reinterpret_cast<const char *>(slot->value.data()), slot->count);
    return !slot->awaited;
}

// With counts of 3, 1 and 1, a full sample is five bytes, taken under one lock.
bool TV520K_COM_Protocol::readMonitoringSample(QByteArray &sample)
{
    QMutexLocker lock(&answerMutex);
    sample.clear();
    bool anyArrived = false;
    for (const AnswerSlot *slot : {&monitorAnswer, &squelchAnswer, &rssiAnswer}) {
        sample.append(reinterpret_cast<const char *>(slot->value.data()), slot->count);
        anyArrived |= !slot->awaited;
    }
    return anyArrived;
}

// result is copied even when false; sendPacket sets it to 0xFF while the acknowledgement is
// outstanding.
bool TV520K_COM_Protocol::readPacketAck(quint8 &result)
{
    QMutexLocker lock(&answerMutex);
    result = packetAck.result;
    return packetAck.received && !packetAck.awaited;
}

bool TV520K_COM_Protocol::readReplyPacket(QByteArray &data)
{
    QMutexLocker lock(&answerMutex);
    data = replyPacket.data;
    return replyPacket.received && !replyPacket.awaited;
}

// Runs operation under answerMutex, the lock GpsState relies on. answerMutex is a default,
// non-recursive QMutex, so operation must not call methods of this class that take it.
void TV520K_COM_Protocol::withGpsState(const std::function<void(GpsState &)> &operation)
{
    QMutexLocker lock(&answerMutex);
    operation(*gpsState);
}

bool TV520K_COM_Protocol::isGpsOn()
{
    QMutexLocker lock(&answerMutex);
    return gpsOn;
}

// ---- requests -------------------------------------------------------------

void TV520K_COM_Protocol::requestMonitoringSample()
{
    // Each slot is armed just before its own request is sent, one pair at a time.
    const std::pair<RequestCode, AnswerCode> samples[] = {
        {RequestMonitor, AnswerMonitor}, {RequestSquelch, AnswerSquelch}, {RequestRssi, AnswerRssi}};
    for (const auto &[request, answer] : samples) {
        // A write that fails seriously closes the port: arm nothing after it.
        if (!portOpen)
            return;
        armSlot(answer);
        sendFrame(payloadOf({request}));
    }
}

void TV520K_COM_Protocol::requestAccelerometer()
{
    if (!portOpen)
        return;
    armSlot(AnswerAccelerometer);
    sendFrame(payloadOf({RequestAccelerometer}));
}

void TV520K_COM_Protocol::requestClock()
{
    if (!portOpen)
        return;
    armSlot(AnswerClock);
    sendFrame(payloadOf({RequestClock}));
}

void TV520K_COM_Protocol::setStationClock(const QByteArray &bytes)
{
    if (!portOpen)
        return;
    // No slot is armed, so no answer to this write is awaited.
    sendFrame(payloadOf({RequestSetClock}) + bytes);
}

void TV520K_COM_Protocol::requestVersion()
{
    if (!portOpen)
        return;
    armSlot(AnswerVersion);
    sendFrame(payloadOf({RequestVersion}));
}

void TV520K_COM_Protocol::requestBootVersion()
{
    if (!portOpen)
        return;
    armSlot(AnswerBootVersion);
    sendFrame(payloadOf({RequestBootVersion}));
}

// The state is reset only when monitoring was off, so a repeated start keeps what is already
// parsed. gpsOn is set before the request goes out, so reports arriving at once are parsed.
void TV520K_COM_Protocol::startGpsMonitoring()
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        if (!gpsOn)
            gpsState->reset();
        gpsOn = true;
    }
    sendFrame(payloadOf({RequestGpsReports, GpsReportsOn}));
}

// gpsOn clears first, so dispatchAnswer drops reports already on their way. The state is reset
// even when the port is closed and no off request can be sent.
void TV520K_COM_Protocol::stopGpsMonitoring()
{
    {
        QMutexLocker lock(&answerMutex);
        gpsOn = false;
        gpsState->reset();
    }
    if (portOpen)
        sendFrame(payloadOf({RequestGpsReports, GpsReportsOff}));
}

// expectedPacket is shared with requestPacket, so only the latest number is matched, and an ack or
// reply for any other number is dropped. The payload is the code, the u16 number, then the data.
void TV520K_COM_Protocol::sendPacket(quint16 number, const QByteArray &data)
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        expectedPacket = number;
        packetAck.received = false;
        packetAck.awaited = true;
        packetAck.result = 0xFF;
    }
    QByteArray payload = payloadOf({RequestSendPacket});
    ByteWriter writer(payload);
    writer.u16(number);
    writer.bytes(data);
    sendFrame(payload);
}

void TV520K_COM_Protocol::requestPacket(quint16 number)
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        expectedPacket = number;
        replyPacket.data.clear();
        replyPacket.received = false;
        replyPacket.awaited = true;
    }
    QByteArray payload = payloadOf({RequestReplyPacket});
    ByteWriter(payload).u16(number);
    sendFrame(payload);
}

// dispatchAnswer clears confirmAwaited on any AnswerWriteConfirm, with no length check.
void TV520K_COM_Protocol::confirmWrite()
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        confirmAwaited = true;
    }
    sendFrame(payloadOf({RequestWriteConfirm, WriteConfirmKey}));
}

// Nothing is sent here; once the setting's timer fires, SendPSCH sends the stored frame.
void TV520K_COM_Protocol::setPSCH(quint8 value)
{
    pschSetting.set(payloadOf({value}));
}

void TV520K_COM_Protocol::setGUN(quint16 value)
{
    gunSetting.set(le16(value));
}

void TV520K_COM_Protocol::setPower(quint8 value)
{
    powerSetting.set(payloadOf({value}));
}

// Only the first two bytes are kept; a shorter array is passed as it is.
void TV520K_COM_Protocol::setOffsetCMX(const QByteArray &twoBytes)
{
    offsetCmxSetting.set(twoBytes.left(2));
}

// Stopping the timer makes one firing send the stored payload once; after the port closes nothing
// is sent.
void TV520K_COM_Protocol::sendDebounced(DebouncedCommand &setting)
{
    if (!portOpen)
        return;
    setting.timer.stop();
    sendFrame(setting.frame);
}

void TV520K_COM_Protocol::SendGUN()
{
    sendDebounced(gunSetting);
}

void TV520K_COM_Protocol::SendPSCH()
{
    sendDebounced(pschSetting);
}

void TV520K_COM_Protocol::SendPower()
{
    sendDebounced(powerSetting);
}

void TV520K_COM_Protocol::SendOffsetCMX()
{
    sendDebounced(offsetCmxSetting);
}

void TV520K_COM_Protocol::requestOffsetCMX()
{
    if (!portOpen)
        return;
    armSlot(AnswerOffsetCmx);
    sendFrame(payloadOf({RequestOffsetCmx}));
}

// Single-pair mode: every pair is cleared and only pair k is awaited, so answers for other pairs
// are dropped. In mode 0 an answer fills all four values and leaves the pair awaited. Numbers of
// 11 and above are rejected.
void TV520K_COM_Protocol::requestCalibrationPair(quint8 k)
{
    if (!portOpen || k >= kCalibrationPairs)
        return;
    {
        QMutexLocker lock(&answerMutex);
        for (CalibrationPair &pair : calibrationPairs) {
            pair.awaited = false;
            pair.received = false;
            pair.mode = 0;
        }
        calibrationPairs[k].awaited = true;
    }
    sendFrame(payloadOf({RequestCalibration, k}));
}

// Mode 1 marks every pair awaited. Either the combined 0x2A answer or single 0x29 answers clear
// it, and each stores only c and d.
void TV520K_COM_Protocol::requestAllCalibrationPairs()
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        for (CalibrationPair &pair : calibrationPairs) {
            pair.received = false;
            pair.awaited = true;
            pair.mode = 1;
        }
    }
    sendFrame(payloadOf({RequestCalibration, AllCalibrationPairs}));
}

// True only after all eleven pairs have arrived since the last request or take.
bool TV520K_COM_Protocol::allCalibrationPairsReceived()
{
    QMutexLocker lock(&answerMutex);
    for (const CalibrationPair &pair : calibrationPairs)
        if (!pair.received)
            return false;
    return true;
}

// Returns c and d of every pair, received or not, and clears the received flags, so
// allCalibrationPairsReceived turns false again.
std::vector<TV520K_COM_Protocol::CalibrationValues> TV520K_COM_Protocol::takeCalibrationPairs()
{
    QMutexLocker lock(&answerMutex);
    std::vector<CalibrationValues> values;
    for (CalibrationPair &pair : calibrationPairs) {
        values.push_back({pair.c, pair.d});
        pair.received = false;
    }
    return values;
}

void TV520K_COM_Protocol::requestSubcommandData()
{
    if (!portOpen)
        return;
    {
        QMutexLocker lock(&answerMutex);
        subcommandAnswer.data.clear();
        subcommandAnswer.awaited = true;
    }
    // The second byte counts what follows: DD and 00, two bytes.
    sendFrame(payloadOf({RequestSubcommand, 0x02, kSubcommandTarget, kSubcommandRead}));
}

void TV520K_COM_Protocol::sendSubcommandValue(quint8 v)
{
    if (!portOpen)
        return;
    // Three bytes follow: DD, 01 and v.
    sendFrame(payloadOf({RequestSubcommand, 0x03, kSubcommandTarget, kSubcommandWrite, v}));
}

// ---- receive side (receive thread) ----------------------------------------

void TV520K_COM_Protocol::decodeFrames(const QByteArray &collected)
{
    // Decoding state lives only for this call, so only frames lying whole inside collected are
    // dispatched.
    quint8 buffer[kDecodeBuffer];
    int n = 0;
    bool collecting = false;
    bool escaped = false;
    for (const char c : collected) {
        const quint8 b = quint8(c);
        // Outside a frame, flags are skipped, so back-to-back flags make no empty frame, and the
        // first other byte opens one; an escape there makes the next byte data.
        if (!collecting) {
            if (b == kFlag)
                continue;
            collecting = true;
            n = 0;
            if (b == kEscape) {
                escaped = true;
            } else {
                buffer[n++] = b;
                escaped = false;
            }
            continue;
        }
        if (!escaped && b == kEscape) {
            escaped = true;
        } else if (!escaped && b == kFlag) {
            // The CRC follows the payload, low byte first.
            if (n >= 3 && crc16(buffer, n - 2) == ByteReader(viewOf(buffer, n), n - 2).u16())
                dispatchAnswer(buffer, unsigned(n - 2));
            collecting = false;
            n = 0;
            escaped = false;
        } else {
            buffer[n++] = b;
            escaped = false;
            // The index restarts at 0 and the following bytes overwrite the start.
            if (n == kDecodeBuffer)
                n = 0;
        }
    }
}

// Runs on the receive thread. Records change only under answerMutex, and every path after the
// length check wakes the GUI thread.
void TV520K_COM_Protocol::dispatchAnswer(const quint8 *payload, unsigned length)
{
    if (length == 0)
        return;
    // A job waiting for this answer sleeps in the GUI thread's event loop: wake it.
    struct WakeWaiter {
        QThread *gui;
        ~WakeWaiter()
        {
            if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance(gui))
                d->wakeUp();
        }
    } wakeWaiter{thread()};
    QMutexLocker lock(&answerMutex);
    const quint8 code = payload[0];
    const QByteArray bytes = viewOf(payload, int(length));

    if (const SlotRule *rule = ruleFor(code)) {
        AnswerSlot *slot = slotFor(code);
        // An answer nobody awaits, or one shorter than minLength, is dropped.
        if (!slot->awaited || length < rule->minLength)
            return;
        int count = rule->size;
        if (code == AnswerVersion)
            count = length >= 6 ? 5 : 3;
        std::copy(payload + 1, payload + 1 + count, slot->value.begin());
        slot->count = count;
        slot->awaited = false;
        return;
    }

    switch (code) {
    case AnswerGpsReport:
        // Parsed only while monitoring is on; the whole payload, code byte included, goes to
        // parseNmea.
        if (length >= 2 && gpsOn)
            gpsState->parseNmea(QByteArray(reinterpret_cast<const char *>(payload), int(length)));
        break;
    case AnswerPacketAck:
        // The acknowledged number is the u16 at offset 1 and the result is the byte at offset 3;
        // the number must match the last one sent.
        if (length >= 4 && packetAck.awaited && ByteReader(bytes, 1).u16() == expectedPacket) {
            packetAck.result = payload[3];
            packetAck.received = true;
            packetAck.awaited = false;
        }
        break;
    case AnswerReplyPacket:
        // Needs the code, the u16 number and kPacketBytes of data; further bytes are ignored.
        if (length >= 3 + unsigned(kPacketBytes) && replyPacket.awaited &&
            ByteReader(bytes, 1).u16() == expectedPacket) {
            replyPacket.data = QByteArray(reinterpret_cast<const char *>(payload + 3), kPacketBytes);
            replyPacket.received = true;
            replyPacket.awaited = false;
        }
        break;
    case AnswerWriteConfirm:
        confirmAwaited = false;
        break;
    case AnswerCalibrationPair:
        // The pair number is at offset 1, then four signed 24-bit values from offset 2: 1 + 1 + 12
        // = 14 bytes. Mode 0 leaves the pair awaited, so later answers keep updating it.
        if (length >= 14 && payload[1] < kCalibrationPairs) {
            CalibrationPair &pair = calibrationPairs[payload[1]];
            if (!pair.awaited)
                break;
            ByteReader values(bytes, 2);
            if (pair.mode == 0) {
                pair.a = values.s24();
                pair.b = values.s24();
                pair.c = values.s24();
                pair.d = values.s24();
            } else {
                pair.c = values.s24();
                pair.d = values.s24();
                pair.awaited = false;
            }
            pair.received = true;
        }
        break;
    case AnswerAllCalibrationPairs:
        // The count byte must be eleven, and 2 + 11 * 6 = 68. Every group is read even for pairs
        // not awaited, so the reader stays aligned with the next pair.
        if (length >= 68 && payload[1] == kCalibrationPairs) {
            ByteReader groups(bytes, 2);
            for (int k = 0; k < kCalibrationPairs; ++k) {
                CalibrationPair &pair = calibrationPairs[k];
                const qint32 c = groups.s24();
                const qint32 d = groups.s24();
                if (!pair.awaited)
                    continue;
                pair.c = c;
                pair.d = d;
                pair.received = true;
                pair.awaited = false;
            }
        }
        break;
    case AnswerSubcommand:
        // Only a read echo for target DD is kept; the bytes after the three-byte header are
        // stored, possibly none.
        if (length >= 3 && payload[1] == kSubcommandTarget && payload[2] == kSubcommandRead &&
            subcommandAnswer.awaited) {
            subcommandAnswer.awaited = false;
            subcommandAnswer.data = QByteArray(reinterpret_cast<const char *>(payload + 3), int(length - 3));
        }
        break;
    default:
        break;
    }
}
