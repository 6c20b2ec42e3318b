/*
 * Simulates a radio station's block protocol over numbered packets. handlePacket takes request
 * packets (code 0x1D) and stores them by number. When packets 0 to n run unbroken and end in the
 * 0xFFFF terminator, the request is parsed into records and executed. The reply is kept until
 * fetched in slices by reply packets (code 0x1C). Records use a u16 id and a u24 length, both
 * little-endian. Blocks live per (kind, block) in contents, and their version and type come from
 * entries. The setters inject faults: result codes, ordering, NAKs, silence, wrong packet numbers
 * and odd structure records. The setters, the log getters and handlePacket lock one mutex, and the
 * helpers they call run under it.
 */
#include "SimBlockStation.h"

#include <mutex>

namespace {

// The first byte of a request packet and of its acknowledgement; kReplyCode marks a packet that
// fetches a slice of the reply.
constexpr quint8 kAckCode = 0x1D;
constexpr quint8 kReplyCode = 0x1C;
// Record ids for the result record sent after each command and for the data record that answers
// command 1.
constexpr quint16 kResultId = 3;
constexpr quint16 kStructureId = 1;
// A record whose declared length exceeds this stops parsing and marks the request malformed,
// rather than waiting for more packets.
constexpr int kMaxRecordBytes = 8388480;

// Result codes a station gives for its own checks.
constexpr quint32 kUnknownVersion = 1;
constexpr quint32 kUnknownOperation = 4;
constexpr quint32 kMalformed = 6;
constexpr quint32 kUnknownBlock = 7;
constexpr quint32 kWrongLength = 8;
constexpr quint32 kCommandMismatch = 11;

// Reads little-endian: bytes 0x34 0x12 give 0x1234. The caller must keep offset + 1 inside bytes.
quint16 u16At(const QByteArray &bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

void appendU16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

// Appends the low 16 bits, then bits 16 to 23; 0x0A0B0C becomes 0C 0B 0A.
void appendU24(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, quint16(value & 0xFFFF));
    bytes.append(char((value >> 16) & 0xFF));
}

void appendU32(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, quint16(value & 0xFFFF));
    appendU16(bytes, quint16(value >> 16));
}

// Commands 2, 6, 8 and 16 have the matching reads 3, 7, 9 and 17, while 10 and 11 exist only as
// writes.
bool isWrite(quint16 command)
{
    return command == 2 || command == 6 || command == 8 || command == 10 || command == 11
        || command == 16;
}

bool isRead(quint16 command)
{
    return command == 3 || command == 7 || command == 9 || command == 17;
}

// Chooses the storage kind, so a block written with 6 can be read back with 7, both being Vhf. It
// cannot be read with 3, which is Common and has its own contents slot.
SimBlockStation::Kind kindOf(quint16 command)
{
    switch (command) {
    case 6: case 7: case 10: return SimBlockStation::Vhf;
    case 8: case 9: case 11: return SimBlockStation::Uhf;
    case 16: case 17: return SimBlockStation::Separate;
    default: return SimBlockStation::Common;
    }
}

// The id of the data record that answers a read: 7 gives 4, 9 gives 5, 17 gives 16, and 3 falls to
// 2.
quint16 dataIdOf(quint16 readCommand)
{
    switch (readCommand) {
    case 7: return 4;
    case 9: return 5;
    case 17: return 16;
    default: return 2;
    }
}

// A block type accepts only commands of its own kind. runRecord answers any other kind with
// kCommandMismatch, and an absent block accepts none.
bool kindFits(SimBlockStation::EntryType type, SimBlockStation::Kind kind)
{
    switch (type) {
    case SimBlockStation::CommonBlock: return kind == SimBlockStation::Common;
    case SimBlockStation::BandBlock:
        return kind == SimBlockStation::Vhf || kind == SimBlockStation::Uhf;
    case SimBlockStation::SeparateBlock: return kind == SimBlockStation::Separate;
    case SimBlockStation::AbsentBlock: return false;
    }
    return false;
}

} // namespace

SimBlockStation::SimBlockStation()
{
    // Default block versions by index. Blocks 3, 4, 5 and 8 are band blocks and the rest common
    // until setBlockEntry changes them.
    static const quint16 versions[kBlocks] = {3, 2, 0, 0, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < kBlocks; ++i) {
        entries[i].version = versions[i];
        entries[i].type = (i == 3 || i == 4 || i == 5 || i == 8) ? BandBlock : CommonBlock;
    }
}

void SimBlockStation::setFormat(quint8 value)
{
    std::lock_guard<std::mutex> lock(mutex);
    format = value;
}

void SimBlockStation::setBand(quint8 value)
{
    std::lock_guard<std::mutex> lock(mutex);
    band = value;
}

// Block numbers at or past kBlocks are ignored.
void SimBlockStation::setBlockEntry(quint16 block, quint16 version, EntryType type)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (block >= kBlocks)
        return;
    entries[block].version = version;
    entries[block].type = type;
}

void SimBlockStation::setStructureShape(StructureShape value)
{
    std::lock_guard<std::mutex> lock(mutex);
    shape = value;
}

void SimBlockStation::setRawStructureRecord(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(mutex);
    rawStructure = data;
}

QByteArray SimBlockStation::structureRecord() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return buildStructureRecord();
}

// Keyed by kind and block, so block 2 stored as Vhf and as Common are separate byte arrays.
void SimBlockStation::setBlockData(quint16 block, const QByteArray &bytes, Kind kind)
{
    std::lock_guard<std::mutex> lock(mutex);
    contents[qMakePair(int(kind), int(block))] = bytes;
}

QByteArray SimBlockStation::blockData(quint16 block, Kind kind) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return contents.value(qMakePair(int(kind), int(block)));
}

// The three setters share one ResultFault per (command, block) and each changes only its field. A
// block of -1 serves as the fallback for every block of that command.
void SimBlockStation::setResultCode(quint16 command, int block, quint32 code)
{
    std::lock_guard<std::mutex> lock(mutex);
    resultFaults[qMakePair(int(command), block)].code = code;
}

void SimBlockStation::setResultBeforeData(quint16 command, int block, bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    resultFaults[qMakePair(int(command), block)].beforeData = on;
}

void SimBlockStation::setResultMissing(quint16 command, int block, bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    resultFaults[qMakePair(int(command), block)].missing = on;
}

// The packet is NAKed on each of its next times arrivals. handlePacket counts down only positive
// values, so a negative count NAKs without end, and zero removes the entry.
void SimBlockStation::setNakPacket(int packet, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (times == 0)
        nakPackets.remove(packet);
    else
        nakPackets[packet] = times;
}

// Arms silence for requests touching this block or any later one. A negative value also ends a
// silence already begun, which a non-negative one leaves in place.
void SimBlockStation::setSilentFromBlock(int block)
{
    std::lock_guard<std::mutex> lock(mutex);
    silentFromBlock = block;
    if (block < 0)
        silent = false;
}

// Acknowledgements and reply slices for this packet number carry the number plus one.
void SimBlockStation::setWrongPacketNumber(int packet)
{
    std::lock_guard<std::mutex> lock(mutex);
    wrongPacket = packet;
}

// Replaces the whole body of every later reply (the FF FF terminator is still appended) until
// clearFaults.
void SimBlockStation::setScriptedReply(const QByteArray &records)
{
    std::lock_guard<std::mutex> lock(mutex);
    scriptedReply = records;
}

// Block entries, stored data, format, band and the logs are kept.
void SimBlockStation::clearFaults()
{
    std::lock_guard<std::mutex> lock(mutex);
    scriptedReply.clear();
    resultFaults.clear();
    nakPackets.clear();
    silentFromBlock = -1;
    silent = false;
    wrongPacket = -1;
    shape = NormalShape;
    rawStructure.clear();
}

QList<SimBlockStation::BlockWrite> SimBlockStation::writes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return writeLog;
}

int SimBlockStation::flashSaves() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return flashCount;
}

QList<QList<SimBlockStation::Record>> SimBlockStation::requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requestLog;
}

void SimBlockStation::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex);
    writeLog.clear();
    flashCount = 0;
    requestLog.clear();
}

// A packet is a code byte, a u16 packet number and then data. An acknowledgement carries the same
// code and number plus a result byte, where 1 means NAK. With setNakPacket(2, 2), packet 2 is
// NAKed twice and accepted on its third arrival. While silent, every packet gets an empty answer.
QByteArray SimBlockStation::handlePacket(const QByteArray &payload)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (payload.size() < 3 || silent)
        return QByteArray();
    const quint8 code = quint8(payload.at(0));
    const quint16 number = u16At(payload, 1);
    if (code == kReplyCode)
        return handleReplyPacket(number);
    if (code != kAckCode)
        return QByteArray();

    QByteArray ack;
    ack.append(char(kAckCode));
    appendU16(ack, packetNumberFor(number));
    auto nak = nakPackets.find(number);
    if (payload.size() < 3 + kPacketBytes || nak != nakPackets.end()) {
        if (nak != nakPackets.end() && nak.value() > 0 && --nak.value() == 0)
            nakPackets.erase(nak);
        ack.append(char(1));
        return ack;
    }
    // Data past kPacketBytes is ignored.
    const QByteArray result = handleRequestPacket(number, payload.mid(3, kPacketBytes));
    // An empty result means silence has just begun, so not even the acknowledgement is sent.
    if (result.isEmpty())
        return result;
    ack.append(result);
    return ack;
}

// Returns the acknowledgement result byte, or nothing when the station stays silent.
QByteArray SimBlockStation::handleRequestPacket(quint16 number, const QByteArray &data)
{
    // Packet 0 starts a new request and drops fragments of any earlier one.
    if (number == 0)
        packets.clear();
    packets[number] = data;

    QByteArray bytes;
    // Joins packets from 0 up to the first gap, so later packets wait until the gap is filled.
    for (int n = 0; packets.contains(n); ++n)
        bytes += packets.value(n);
    QList<Record> records;
    bool malformed = false;
    // An incomplete request, with no terminator yet or a record cut short, is acknowledged with 0
    // and waits for more packets.
    if (!packets.contains(0) || !parseRequest(bytes, records, malformed))
        return QByteArray(1, 0);

    // A resent packet whose acknowledgement was lost must not run the request twice.
    if (bytes == lastRequest && !replyFetched && number + 1 == lastRequestPackets)
        return QByteArray(1, 0);

    // Silence drops the request unexecuted and lasts until setSilentFromBlock(-1) or clearFaults.
    if (silentFromBlock >= 0 && touchesBlockFrom(records, silentFromBlock)) {
        silent = true;
        packets.clear();
        return QByteArray();
    }
    // Replaces the previous reply, fetched or not.
    reply = execute(records, malformed);
    lastRequest = bytes;
    // Stored so that a resend of just the final packet is recognised by the check above.
    lastRequestPackets = number + 1;
    replyFetched = false;
    packets.clear();
    return QByteArray(1, 0);
}

QByteArray SimBlockStation::handleReplyPacket(quint16 number)
{
    // Marks the reply fetched, so an identical later request is executed again instead of taken
    // for a resend.
    replyFetched = true;
    QByteArray answer;
    answer.append(char(kReplyCode));
    appendU16(answer, packetNumberFor(number));
    // Packet n carries bytes n*kPacketBytes onward, padded with 0xFF. A slice past the end is all
    // 0xFF.
    QByteArray data = reply.mid(int(number) * kPacketBytes, kPacketBytes);
    data.append(QByteArray(kPacketBytes - data.size(), char(0xFF)));
    answer.append(data);
    return answer;
}

// Returns true at the terminator, or on an oversized length with the records so far kept. Returns
// false when the bytes run out. Example: 03 00 04 00 00 05 00 01 00 FF FF gives command 3 with
// payload 05 00 01 00, then stops at FF FF. A command of 0xFFFF therefore always reads as the
// terminator.
bool SimBlockStation::parseRequest(const QByteArray &bytes, QList<Record> &records,
                                   bool &malformed)
{
    records.clear();
    malformed = false;
    int offset = 0;
    for (;;) {
        const int left = bytes.size() - offset;
        if (left < 2)
            return false;
        if (quint8(bytes.at(offset)) == 0xFF && quint8(bytes.at(offset + 1)) == 0xFF)
            return true;
        if (left < 5)
            return false;
        Record rec;
        rec.command = u16At(bytes, offset);
        const int length = quint8(bytes.at(offset + 2)) | (quint8(bytes.at(offset + 3)) << 8)
            | (quint8(bytes.at(offset + 4)) << 16);
        if (length > kMaxRecordBytes) {
            malformed = true;
            return true;
        }
        if (length > left - 5)
            return false;
        rec.payload = bytes.mid(offset + 5, length);
        records.append(rec);
        offset += 5 + length;
    }
}

// Record layout: u16 id, u24 data length, then the data.
QByteArray SimBlockStation::record(quint16 id, const QByteArray &data)
{
    QByteArray bytes;
    appendU16(bytes, id);
    appendU24(bytes, quint32(data.size()));
    bytes.append(data);
    return bytes;
}

// The result record's data is a u32 code, the u16 command and the u16 block, under id 3.
QByteArray SimBlockStation::resultRecord(quint32 code, quint16 command, quint16 block)
{
    QByteArray data;
    appendU32(data, code);
    appendU16(data, command);
    appendU16(data, block);
    return record(kResultId, data);
}

// Each executed request is logged, even when scriptedReply replaces its answer. Records run in
// order, and the malformed result comes after all of them.
QByteArray SimBlockStation::execute(const QList<Record> &records, bool malformed)
{
    requestLog.append(records);
    QByteArray out;
    for (const Record &rec : records)
        runRecord(rec, out);
    if (malformed)
        out += resultRecord(kMalformed, 0, 0);
    if (!scriptedReply.isEmpty())
        out = scriptedReply;
    out.append(char(0xFF));
    out.append(char(0xFF));
    return out;
}

void SimBlockStation::runRecord(const Record &rec, QByteArray &out)
{
    const quint16 command = rec.command;
    const QByteArray &p = rec.payload;

    // Command 5 adds nothing to the reply.
    if (command == 5)
        return;  // the result records already follow each command
    if (command == 1) {
        // An empty payload turns into kMalformed, and appendResult then drops the structure data.
        appendResult(out, command, 0, p.isEmpty() ? kMalformed : 0, buildStructureRecord(),
                     kStructureId);
        return;
    }
    if (command == 4) {
        ++flashCount;
        appendResult(out, command, 0, 0, QByteArray(), 0);
        return;
    }
    if (!isWrite(command) && !isRead(command)) {
        appendResult(out, command, 0, kUnknownOperation, QByteArray(), 0);
        return;
    }
    // A read needs block and version (4 bytes) and a write needs at least the block (2).
    if (p.size() < (isRead(command) ? 4 : 2)) {
        appendResult(out, command, 0, kMalformed, QByteArray(), 0);
        return;
    }

    const quint16 block = u16At(p, 0);
    const Kind kind = kindOf(command);
    quint32 code = 0;
    // Block checks come first, so a bad block is reported before any version or length problem.
    if (block >= kBlocks || entries[block].type == AbsentBlock)
        code = kUnknownBlock;
    else if (!kindFits(entries[block].type, kind))
        code = kCommandMismatch;

    if (isRead(command)) {
        QByteArray data;
        // A read asking for a newer version than the block has fails; with block 0 at version 3,
        // asking for 4 gives kUnknownVersion.
        if (code == 0 && u16At(p, 2) > entries[block].version)
            code = kUnknownVersion;
        // Reply data is the block number followed by the stored bytes, or by the version alone
        // when nothing is stored.
        if (code == 0) {
            appendU16(data, block);
            const QByteArray stored = contents.value(qMakePair(int(kind), int(block)));
            if (stored.isEmpty())
                appendU16(data, entries[block].version);  // a block that holds nothing but its version
            else
                data += stored;
        }
        appendResult(out, command, block, code, data, dataIdOf(command));
        return;
    }

    // What follows the block number is stored whole. Its first u16 is the version, so a later read
    // returns the block number and these exact bytes.
    const QByteArray bytes = p.mid(2);
    if (code == 0 && bytes.size() < 2)
        code = kWrongLength;
    if (code == 0 && u16At(bytes, 0) > entries[block].version)
        code = kUnknownVersion;
    if (code == 0) {
        contents[qMakePair(int(kind), int(block))] = bytes;
        writeLog.append(BlockWrite{command, block, kind, bytes});
    }
    appendResult(out, command, block, code, QByteArray(), 0);
}

void SimBlockStation::appendResult(QByteArray &out, quint16 command, quint16 block,
                                   quint32 code, const QByteArray &data, quint16 dataId)
{
    // An injected code is applied before the data decision, so forcing a non-zero code also
    // suppresses the data record.
    const ResultFault fault = faultFor(command, block);
    if (fault.code != 0)
        code = fault.code;
    // A station that refuses a read sends no data with it.
    const QByteArray dataRecord = data.isEmpty() || code != 0 ? QByteArray() : record(dataId, data);
    // missing drops the result record, and beforeData puts it ahead of the data record.
    const QByteArray result = fault.missing ? QByteArray() : resultRecord(code, command, block);
    if (fault.beforeData)
        out += result + dataRecord;
    else
        out += dataRecord + result;
}

// An exact (command, block) fault wins over the command's -1 fallback. With neither present,
// value() gives a default ResultFault.
SimBlockStation::ResultFault SimBlockStation::faultFor(quint16 command, quint16 block) const
{
    auto exact = resultFaults.find(qMakePair(int(command), int(block)));
    if (exact != resultFaults.end())
        return exact.value();
    return resultFaults.value(qMakePair(int(command), -1));
}

QByteArray SimBlockStation::buildStructureRecord() const
{
    // A raw record set by setRawStructureRecord is returned unchanged, ignoring format, band and
    // shape.
    if (!rawStructure.isEmpty())
        return rawStructure;

    QByteArray data;
    const bool format2 = format >= 2;
    data.append(char(shape == UnknownFormat ? 3 : format));
    if (shape == ShorterThanHead)
        return data;
    // Format 2 and up encode band 1 as 0xDD and any other band as 0, while older formats send the
    // band value itself.
    if (format2)
        data.append(char(shape == BadBand ? 0x05 : (band == 1 ? 0xDD : 0x00)));
    else
        data.append(char(shape == BadBand ? 2 : band));
    if (shape == NoEntries)
        return data;

    if (format2) {
        // Each entry is index, u16 version and a type code, 4 bytes in all.
        static const quint8 types[] = {0x00, 0x01, 0x10, 0xFF};
        for (int i = 0; i < kBlocks; ++i) {
            data.append(char(i));
            appendU16(data, entries[i].version);
            data.append(char(types[entries[i].type]));
        }
        if (shape == TooManyEntries) {
            data.append(char(17));
            appendU16(data, 0);
            data.append(char(0));
        }
        if (shape == UnknownType)
            data[5] = char(7);
        return data;
    }

    // Formats 0 and 1 list blocks by position up to the last present one; an absent block
    // before it is listed with type 2, which a reader leaves absent.
    int count = kBlocks;
    // Trailing absent blocks are left out; if the last two are absent, count is kBlocks - 2.
    while (count > 0 && entries[count - 1].type == AbsentBlock)
        --count;
    static const quint8 types[] = {0, 1, 2, 2};
    for (int i = 0; i < count; ++i) {
        appendU16(data, entries[i].version);
        data.append(char(types[entries[i].type]));
    }
    if (shape == TooManyEntries) {
        // Pads with zero entries up to kBlocks + 1 in all.
        for (int i = count; i < kBlocks + 1; ++i) {
            appendU16(data, 0);
            data.append(char(0));
        }
    }
    if (shape == UnknownType && count > 0)
        data[4] = char(7);
    return data;
}

bool SimBlockStation::touchesBlockFrom(const QList<Record> &records, int block) const
{
    for (const Record &rec : records) {
        // Matches any read or write whose block number is at or above block; commands like 1 or 4
        // never match.
        if ((isRead(rec.command) || isWrite(rec.command)) && rec.payload.size() >= 2
            && u16At(rec.payload, 0) >= block)
            return true;
    }
    return false;
}

quint16 SimBlockStation::packetNumberFor(quint16 number) const
{
    // Only the number set by setWrongPacketNumber is shifted, so an acknowledgement for packet 3
    // with wrongPacket 3 carries 4.
    return int(number) == wrongPacket ? quint16(number + 1) : number;
}
