/*
 * Runs the station's configuration protocol over a Link. Each operation builds a request of
 * records (u16 command, u24 length, data) and ends it with a result request. The request is sent
 * in fixed-size packets padded with 0xFF, each acknowledged separately. The reply is then fetched
 * packet by packet until the FF FF end mark. walkRecords splits the reply into records. Result
 * records (u32 code, u16 command, u16 block) decide whether the awaited command succeeded, and any
 * nonzero code is shown through the job. Public operations call startOperation first. The timer
 * and the awaitedRefused and stationBand fields are member state shared by these calls.
 */
#include "link/ConfigExchange.h"

#include "core/areas/ByteReader.h"
#include "core/areas/ByteWriter.h"
#include "link/BlockJob.h"
#include "link/TV520K_COM_Protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

using Framing::kPacketBytes;

// Pads each packet to full size. Two fill bytes where a record header would start mark the end of
// the record list.
constexpr quint8 kFill = 0xFF;
constexpr quint32 kMaxRecordLength = 0xFFFFFF; // u24
constexpr int kResultBytes = 8;                 // u32 code, u16 command, u16 block

// The length field of the record header at `at` (u16 id or command, u24 length).
quint32 recordLength(const QByteArray &bytes, int at)
{
    // The header's first two bytes are the id or command, so the u24 length starts at offset 2.
    return ByteReader(bytes, at + 2).u24();
}

void appendHeader(QByteArray &bytes, quint16 command, quint32 length)
{
    ByteWriter writer(bytes);
    writer.u16(command);
    writer.u24(length);
}

bool isEndMark(const QByteArray &bytes, int at)
{
    // Both bytes must be present. A single 0xFF at the very end of the data is not taken as an end
    // mark here; addReplyPacket deals with a mark split across packets.
    return at + 1 < bytes.size() && quint8(bytes[at]) == kFill && quint8(bytes[at + 1]) == kFill;
}

bool readCommandOf(quint8 kind, quint16 &command, quint16 &dataId)
{
    // Gives both the request command and the id of the data record that the reply should carry.
    // Any other block kind returns false, so readBlock fails without sending anything.
    switch (kind) {
    case BlockCommon:
        command = ConfigExchange::CmdReadCommon;
        dataId = ConfigExchange::IdCommonBlock;
        return true;
    case BlockVHF:
        command = ConfigExchange::CmdReadVHF;
        dataId = ConfigExchange::IdVHFBlock;
        return true;
    case BlockUHF:
        command = ConfigExchange::CmdReadUHF;
        dataId = ConfigExchange::IdUHFBlock;
        return true;
    case BlockSeparate:
        command = ConfigExchange::CmdReadSeparate;
        dataId = ConfigExchange::IdSeparateBlock;
        return true;
    default:
        return false;
    }
}

bool writeCommandOf(quint8 kind, quint16 &command)
{
    switch (kind) {
    case BlockCommon:
        command = ConfigExchange::CmdWriteCommon;
        return true;
    case BlockVHF:
        command = ConfigExchange::CmdWriteVHF;
        return true;
    case BlockUHF:
        command = ConfigExchange::CmdWriteUHF;
        return true;
    case BlockSeparate:
        command = ConfigExchange::CmdWriteSeparate;
        return true;
    default:
        return false;
    }
}

void warn(BlockJob *job, const QString &title, const QString &text)
{
    if (job)
        job->warn(title, text);
}

bool hasBlock(const std::vector<EncodedBlock> &blocks, int block)
{
    // An index past the vector, or a block whose data is empty, counts as having nothing to write,
    // and writeAllWith skips it.
    return block < int(blocks.size()) && !blocks[block].data.isEmpty();
}

} // namespace

ConfigExchange::ConfigExchange()
{
    // Each wait starts the timer once per attempt. Single-shot mode means isActive turns false
    // when the time-out fires.
    timer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the time-outs are part of the station protocol.
    timer.setTimerType(Qt::PreciseTimer);
}

ConfigExchange::~ConfigExchange()
{
    timer.stop();
}

void ConfigExchange::busyWait(int ms)
{
    // The pause must not let events in; sleeping keeps the core free meanwhile.
    QElapsedTimer clock;
    clock.start();
    // msleep can return early, so the remaining time is recomputed from the clock after each
    // sleep. For example, if a 20 ms sleep wakes at 15 ms, a second sleep of 5 ms follows. The
    // thread is blocked throughout, and no events are processed.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed())
        QThread::msleep(static_cast<unsigned long>(left));
}

void ConfigExchange::appendResultRequest(QByteArray &request)
{
    // The result request comes last in every request. The station's result record in the reply
    // then shows whether the commands before it were carried out.
    appendHeader(request, CmdResult, 0);
}

QString ConfigExchange::commandName(quint16 command)
{
    switch (command) {
    case CmdStructure:
        return QStringLiteral("\"Запрос структуры конфигуратора\"");
    case CmdWriteCommon:
        return QStringLiteral("\"Запись общего блока\"");
    case CmdReadCommon:
        return QStringLiteral("\"Чтение общего блока\"");
    case CmdSaveFlash:
        return QStringLiteral("\"Сохранение конфигуртора\"");
    case CmdResult:
        return QStringLiteral("\"Запрос результата\"");
    case CmdWriteVHF:
        return QStringLiteral("\"Запись блока УКВ\"");
    case CmdReadVHF:
        return QStringLiteral("\"Чтение блока УКВ\"");
    case CmdWriteUHF:
        return QStringLiteral("\"Запись блока ДМВ\"");
    case CmdReadUHF:
        return QStringLiteral("\"Чтение блока ДМВ\"");
    case CmdFactoryVHF:
        return QStringLiteral("\"Запись заводских настроек блока УКВ\"");
    case CmdFactoryUHF:
        return QStringLiteral("\"Запись заводских настроек блока ДМВ\"");
    case CmdWriteSeparate:
        return QStringLiteral("\"Запись отдельных параметров блока\"");
    case CmdReadSeparate:
        return QStringLiteral("\"Чтение отдельных параметров блока\"");
    default:
        // A command with no name is shown as its number.
        return QString::number(command);
    }
}

QString ConfigExchange::resultText(quint16 command, quint16 block, quint32 code)
{
    const QString name = commandName(command);
    const QString number = QString::number(block);
    // showResult passes on only nonzero codes from takeResult. writeAllWith also uses code 3 for a
    // save that failed without a refusal from the station.
    switch (code) {
    case 1:
        return QStringLiteral("Неизвестная версия блока %1(команда %2)").arg(number, name);
    case 2:
        return QStringLiteral("Большой размер конфигуратора");
    case 3:
        return QStringLiteral("Ошибка записи во флэш");
    case 4:
        return QStringLiteral("Неизвестная операция");
    case 5:
        return QStringLiteral("Неизвестная команда блока %1(команда %2)").arg(number, name);
    case 6:
        return QStringLiteral("Неправильно сформирована команда");
    case 7:
        return QStringLiteral("Неизвестный номер блока %1(команда %2)").arg(number, name);
    case 8:
        return QStringLiteral("Неправильная длина блока %1(команда %2)").arg(number, name);
    case 9:
        return QStringLiteral("Переполнен буффер");
    case 10:
        return QStringLiteral("Несоответствие типа модели блоку %1(команда %2)").arg(number, name);
    case 11:
        return QStringLiteral("Несоответствие команды блоку %1(команда %2)").arg(number, name);
    default:
        return QStringLiteral("Неизвестный результат %1 для блока %2(команда %3)")
            .arg(QString::number(code), number, name);
    }
}

void ConfigExchange::showResult(quint16 command, quint16 block, quint32 code, BlockJob *job)
{
    warn(job, QStringLiteral("Ошибка"), resultText(command, block, code));
}

void ConfigExchange::startOperation()
{
    // Stopping here keeps a time-out left over from an earlier operation from ending the next wait
    // early.
    timer.stop();
    timer.setSingleShot(true);
}

bool ConfigExchange::stopped(const Link &link, BlockJob *job) const
{
    // A null job is never cancelled. A null or unusable link also counts as stopped, so every loop
    // ends once the port closes.
    return (job && job->cancelled()) || !link || !link->isUsable();
}

bool ConfigExchange::exchange(const Link &link, BlockJob *job,
                              const std::function<void()> &send, const std::function<Answer()> &poll,
                              int timeoutMs, int tries)
{
    // A slot cleared by a closing port must not pass for an answer.
    auto look = [&] { return link->isUsable() ? poll() : Answer::Pending; };

    // Each attempt sends again. A refusal and a time-out both use up one attempt, and only
    // Answer::Taken ends the loop with success. For example, with tries = 3 there are at most
    // three sends before false is returned.
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (stopped(link, job))
            return false;
        send();
        // The fixed pause comes after every send and before the first poll, so a quick answer is
        // taken without starting the timer.
        busyWait(kPauseMs);
        Answer answer = look();
        if (answer == Answer::Pending) {
            timer.start(timeoutMs);
            // The link wakes this loop when the receive thread stores an answer.
            while (answer == Answer::Pending && timer.isActive() && !stopped(link, job)) {
                // This blocks until some event arrives. The timer's own time-out is one of them,
                // so the loop wakes no later than timeoutMs.
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                answer = look();
            }
            timer.stop();
        }
        if (answer == Answer::Taken)
            return true;
    }
    return false;
}

bool ConfigExchange::sendRequest(const Link &link, BlockJob *job, const QByteArray &request)
{
    startOperation();
    // An oversized request fails without a warning and without sending anything.
    if (request.size() > kMaxRequestBytes)
        return false;

    // Worked case with packet size P: a request of 2P − 1 bytes leaves rest = P − 1, so the second
    // packet has only one free byte. That is too few for the FF FF mark, so a third packet made
    // entirely of fill is sent. An exact multiple of P also gets one extra packet of fill.
    const int rest = request.size() % kPacketBytes;
    int packets = request.size() / kPacketBytes + (rest ? 1 : 0);
    // The station looks for FF FF after the last record.
    if ((rest ? kPacketBytes - rest : 0) < 2)
        ++packets;

    for (int n = 0; n < packets; ++n) {
        QByteArray packet = request.mid(n * kPacketBytes, kPacketBytes);
        // The last data packet and any extra packet are filled to full size with 0xFF, which
        // supplies the end mark.
        packet.append(kPacketBytes - packet.size(), char(kFill));
        const quint16 number = quint16(n);
        // Starting from a nonzero value means a read that never fills ack cannot pass as an
        // acceptance.
        quint8 ack = 0xFF;
        const bool sent = exchange(
            link, job, [&] { link->sendPacket(number, packet); },
            [&] {
                if (!link->readPacketAck(ack))
                    return Answer::Pending;
                // A nonzero acknowledgement counts as a refusal, and exchange sends the same
                // numbered packet again.
                return ack == 0 ? Answer::Taken : Answer::Refused;
            },
            kPacketTimeoutMs, kTries);
        if (!sent)
            return false;
    }
    // A cancel that arrives after the last acknowledgement still fails the send.
    return !(job && job->cancelled());
}

bool ConfigExchange::receiveReply(const Link &link, BlockJob *job, QByteArray &reply)
{
    startOperation();
    reply.clear();
    // A station answering garbage must not keep the job busy for an hour.
    for (int n = 0; n < kMaxReplyPackets; ++n) {
        const quint16 number = quint16(n);
        QByteArray packet;
        const bool received = exchange(
            link, job, [&] { link->requestPacket(number); },
            [&] {
                // A packet of the wrong size is treated as no answer. The wait goes on until the
                // time-out, and then the same packet number is requested again.
                return link->readReplyPacket(packet) && packet.size() == kPacketBytes ? Answer::Taken
                                                                                      : Answer::Pending;
            },
            kPacketTimeoutMs, kTries);
        if (!received)
            return false;
        // The packet is appended before the length check, so an oversized or corrupt reply fails
        // as soon as its headers show it, even before the end mark arrives.
        const bool ended = addReplyPacket(reply, packet);
        if (replyTooLong(reply))
            return false;
        if (ended)
            return !(job && job->cancelled());
    }
    return false;
}

bool ConfigExchange::replyTooLong(const QByteArray &reply)
{
    if (reply.size() > kMaxReplyBytes)
        return true;
    // Walks only the complete headers, stopping at the end mark or at a header cut by the packet
    // boundary. A single length too large to fit the limit fails the reply before its data has
    // arrived.
    for (int at = 0; at + kHeaderBytes <= reply.size() && !isEndMark(reply, at);) {
        const quint32 length = recordLength(reply, at);
        if (length > quint32(kMaxReplyBytes - kHeaderBytes))
            return true;
        at += kHeaderBytes + int(length);
    }
    return false;
}

bool ConfigExchange::addReplyPacket(QByteArray &reply, const QByteArray &packet)
{
    // Where the reply stopped: inside a record's data, inside a header, or at a boundary.
    int recordStart = 0;
    qint64 missing = 0;
    int cutHeader = 0;
    while (recordStart < reply.size()) {
        const int left = reply.size() - recordStart;
        if (isEndMark(reply, recordStart))
            return true;
        if (left < kHeaderBytes) {
            cutHeader = left;
            break;
        }
        // Computed in 64 bits so that a start position plus a u24 length is compared without
        // overflow.
        const qint64 end = qint64(recordStart) + kHeaderBytes + recordLength(reply, recordStart);
        if (end > reply.size()) {
            missing = end - reply.size();
            break;
        }
        recordStart = int(end);
    }

    int pos = 0;
    auto copyData = [&](qint64 wanted) {
        const int take = int(qMin<qint64>(wanted, packet.size() - pos));
        reply.append(packet.constData() + pos, take);
        pos += take;
    };

    // The packet begins with the rest of a record's data. For example, if 10 bytes are missing, up
    // to 10 bytes are copied before record headers are read.
    if (missing > 0) {
        copyData(missing);
    } else if (cutHeader > 0) {
        // One 0xFF left at a record boundary plus a 0xFF at the start of this packet is an end
        // mark cut in two. The stray byte is removed and the reply is complete.
        if (cutHeader == 1 && quint8(reply.back()) == kFill && !packet.isEmpty() &&
            quint8(packet[0]) == kFill) {
            reply.chop(1); // the end mark was cut, it is no part of the reply
            return true;
        }
        const int need = kHeaderBytes - cutHeader;
        // The packet cannot complete the header, so everything is kept and the next packet
        // continues the header.
        if (packet.size() < need) {
            reply.append(packet);
            return false;
        }
        reply.append(packet.constData(), need);
        pos = need;
        // The header is now complete, so its length is read from the reply and the data is copied.
        copyData(recordLength(reply, recordStart));
    }

    while (true) {
        const int left = packet.size() - pos;
        // A single byte cannot be an end mark or a header. It is kept, and the next call's rescan
        // resolves it, including the cut end mark handled above.
        if (left <= 1) {
            reply.append(packet.constData() + pos, left);
            return false;
        }
        // The fill after the end mark is never appended to the reply.
        if (isEndMark(packet, pos))
            return true;
        if (left < kHeaderBytes) {
            reply.append(packet.constData() + pos, left);
            return false;
        }
        reply.append(packet.constData() + pos, kHeaderBytes);
        const quint32 length = recordLength(packet, pos);
        pos += kHeaderBytes;
        // copyData takes at most what the packet still holds. Any data cut off here is counted as
        // missing when the next packet arrives.
        copyData(length);
    }
}

void ConfigExchange::walkRecords(const QByteArray &reply,
                                 const std::function<bool(quint16, const QByteArray &)> &visit)
{
    int at = 0;
    // Stops at the end mark, at a header or data that runs past the reply, or when visit returns
    // false. Records after a truncated one are never visited.
    while (at < reply.size()) {
        if (isEndMark(reply, at))
            return;
        const int left = reply.size() - at;
        if (left < kHeaderBytes)
            return;
        ByteReader head(reply, at);
        const quint16 id = head.u16();
        const quint32 length = head.u24();
        if (length > quint32(left - kHeaderBytes))
            return;
        if (!visit(id, reply.mid(at + kHeaderBytes, int(length))))
            return;
        at += kHeaderBytes + int(length);
    }
}

bool ConfigExchange::parseResult(quint16 id, const QByteArray &data, ResultRecord &result)
{
    // Only a result record of exactly 8 bytes counts. Anything else is treated as an ordinary
    // record by the callers.
    if (id != IdResult || data.size() != kResultBytes)
        return false;
    ByteReader fields(data);
    result.code = fields.u32();
    result.command = fields.u16();
    result.block = fields.u16();
    return true;
}

bool ConfigExchange::takeResult(const ResultRecord &result, bool awaited, BlockJob *job)
{
    // A nonzero code is always shown, even for a command nobody awaits. Only a refusal of the
    // awaited command sets awaitedRefused. A zero code means success only when the result is the
    // awaited one.
    if (result.code != 0) {
        if (awaited)
            awaitedRefused = true;
        showResult(result.command, result.block, result.code, job);
        return false;
    }
    return awaited;
}

bool ConfigExchange::awaitResult(const QByteArray &reply, BlockJob *job,
                                 const std::function<bool(const ResultRecord &)> &isAwaited)
{
    bool found = false;
    // The walk stops at the first awaited success. Refusals and other results do not stop it, so
    // every error in the reply is shown.
    walkRecords(reply, [&](quint16 id, const QByteArray &data) {
        ResultRecord result;
        if (parseResult(id, data, result) && takeResult(result, isAwaited(result), job))
            found = true;
        return !found;
    });
    return found;
}

bool ConfigExchange::exchangeRequest(const Link &link, BlockJob *job,
                                     const QByteArray &request, QByteArray &reply)
{
    // The reply is fetched only after the whole request has been acknowledged.
    return sendRequest(link, job, request) && receiveReply(link, job, reply);
}

bool ConfigExchange::sendAndCheck(const Link &link, BlockJob *job, QByteArray &request,
                                  quint16 command, quint16 block)
{
    startOperation();
    appendResultRequest(request);
    QByteArray reply;
    if (!exchangeRequest(link, job, request, reply))
        return false;
    // Reset after the exchange, so it reflects only the result records of this reply. writeAllWith
    // reads it after saveToFlash, which resets it the same way.
    awaitedRefused = false;
    return awaitResult(reply, job, [&](const ResultRecord &r) {
        return r.command == command && r.block == block;
    });
}

bool ConfigExchange::readStructure(const Link &link, BlockJob *job, ListVersionBlocks &table)
{
    startOperation();
    // VHF is the value kept when no structure record names a band.
    stationBand = BandVHF;

    QByteArray request;
    // A one-byte structure request, followed by the result request.
    appendHeader(request, CmdStructure, 1);
    ByteWriter(request).u8(2);
    appendResultRequest(request);

    QByteArray reply;
    if (!exchangeRequest(link, job, request, reply))
        return false;

    bool received = false;
    bool found = false;
    bool badType = false;
    walkRecords(reply, [&](quint16 id, const QByteArray &data) {
        ResultRecord result;
        if (parseResult(id, data, result)) {
            // The structure result counts only after a structure record has been received. A zero
            // result with no structure data is not success.
            found = takeResult(result, received && result.command == CmdStructure, job);
            return !found;
        }
        if (id != IdStructure)
            return true;
        StationBand band = BandVHF;
        // Every outcome except Ignored records the band from the record. BadType also stops the
        // walk and makes the read fail.
        switch (table.applyStructureRecord(data, band)) {
        case ListVersionBlocks::StructureResult::Ignored:
            return true;
        case ListVersionBlocks::StructureResult::Cleared:
            stationBand = band;
            return true;
        case ListVersionBlocks::StructureResult::Received:
            stationBand = band;
            received = true;
            return true;
        case ListVersionBlocks::StructureResult::BadType:
            stationBand = band;
            badType = true;
            return false;
        }
        return true;
    });
    return found && !badType;
}

bool ConfigExchange::readBlock(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                               quint16 block, std::vector<QByteArray> &blocks)
{
    startOperation();
    // The request data holds the block number and the work version taken from the table, as two
    // u16 values, which makes the length 4.
    const VersionBlock &entry = table.entry(block);
    quint16 command = 0;
    quint16 dataId = 0;
    if (!readCommandOf(entry.blockKind, command, dataId))
        return false;

    QByteArray request;
    appendHeader(request, command, 4);
    ByteWriter writer(request);
    writer.u16(block);
    writer.u16(entry.workVersion);
    appendResultRequest(request);

    QByteArray reply;
    if (!exchangeRequest(link, job, request, reply))
        return false;

    // Grown so the index fits, keeping earlier blocks. Only the block read now is replaced.
    if (blocks.size() <= block)
        blocks.resize(size_t(block) + 1);
    bool taken = false;
    bool found = false;
    walkRecords(reply, [&](quint16 id, const QByteArray &data) {
        ResultRecord result;
        if (parseResult(id, data, result)) {
            // A result before the data says nothing about the data.
            found = takeResult(result, taken && result.command == command && result.block == block,
                               job);
            return !found;
        }
        // The data record starts with its block number; a shorter one carries nothing.
        if (id == dataId && data.size() >= 2 && ByteReader(data).u16() == block) {
            // The two-byte block number is stripped, so only the block's contents are stored.
            blocks[block] = data.mid(2);
            taken = true;
        }
        return true;
    });
    return found;
}

QByteArray ConfigExchange::blockRecord(quint16 command, quint16 block, const QByteArray &data)
{
    QByteArray record;
    // The u24 length must also cover the two-byte block number. Data too large for it gives an
    // empty record, which writeRecord treats as failure.
    if (quint32(data.size()) > kMaxRecordLength - 2)
        return record;
    // Extra room is reserved for the result request header that sendAndCheck appends.
    record.reserve(kHeaderBytes + 2 + data.size() + kHeaderBytes);
    appendHeader(record, command, quint32(data.size()) + 2);
    ByteWriter writer(record);
    writer.u16(block);
    writer.bytes(data);
    return record;
}

bool ConfigExchange::writeRecord(const Link &link, BlockJob *job, quint16 command,
                                 quint16 block, const QByteArray &data)
{
    QByteArray request = blockRecord(command, block, data);
    if (request.isEmpty())
        return false;
    return sendAndCheck(link, job, request, command, block);
}

bool ConfigExchange::writeBlock(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                                quint16 block, const std::vector<EncodedBlock> &blocks)
{
    startOperation();
    quint16 command = 0;
    // An unknown block kind or an index with no encoded block fails before anything is sent.
    if (!writeCommandOf(table.entry(block).blockKind, command) || block >= blocks.size())
        return false;
    return writeRecord(link, job, command, block, blocks[block].data);
}

bool ConfigExchange::saveToFlash(const Link &link, BlockJob *job)
{
    startOperation();
    QByteArray request;
    appendHeader(request, CmdSaveFlash, 0);
    appendResultRequest(request);

    QByteArray reply;
    if (!exchangeRequest(link, job, request, reply))
        return false;
    awaitedRefused = false;
    bool seen = false;
    // Only the first flash result counts, whatever block it names.
    return awaitResult(reply, job, [&](const ResultRecord &r) {
        if (r.command != CmdSaveFlash || seen)
            return false;
        seen = true;
        return true;
    });
}

bool ConfigExchange::readAll(const Link &link, BlockJob *job, std::vector<QByteArray> &blocks,
                             ListVersionBlocks &table)
{
    startOperation();
    const QString title = QStringLiteral("Чтение данных");
    if (!readStructure(link, job, table)) {
        if (!stopped(link, job))
            warn(job, title, QStringLiteral("Ошибка чтения структуры конфигуратора"));
        return false;
    }

    // Sized to the full table, so absent blocks keep empty entries at their indices.
    blocks.resize(ListVersionBlocks::kBlockCount);
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        if (stopped(link, job))
            return false;
        // A block the table marks absent is not read and does not fail the job.
        if (table.entry(i).blockPresent && !readBlock(link, job, table, quint16(i), blocks)) {
            // A failure caused by cancelling or by the port closing gives no message.
            if (stopped(link, job))
                return false;
            warn(job, title,
                 QStringLiteral("Ошибка чтения блока №") + QString::number(i) +
                     QStringLiteral(" конфигуратора. Операция прервана"));
            return false;
        }
        if (job)
            job->setProgress(i * 100 / ListVersionBlocks::kBlockCount);
    }
    return true;
}

bool ConfigExchange::writeAllWith(const Link &link, BlockJob *job,
                                  const ListVersionBlocks &table, const QString &title,
                                  const std::function<bool(int)> &hasData,
                                  const std::function<bool(int)> &write)
{
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        if (stopped(link, job))
            return false;
        const VersionBlock &entry = table.entry(i);
        // A block is written only if the table marks it present and to be written and it has data.
        // Other blocks are skipped without error.
        if (entry.blockPresent && entry.toWrite && hasData(i) && !write(i)) {
            if (!stopped(link, job))
                warn(job, title,
                     QStringLiteral("Ошибка записи блока №") + QString::number(i) +
                         QStringLiteral(" конфигуратора. Операция прервана"));
            return false;
        }
        if (job)
            job->setProgress(i * 90 / ListVersionBlocks::kBlockCount);
    }

    if (job) {
        job->setProgress(90);
        job->setTitle(QStringLiteral("Запись данных во флэш TORVA"));
    }
    if (saveToFlash(link, job))
        return true;
    // A refused save has been shown with the station's own result text.
    if (!stopped(link, job) && !awaitedRefused)
        warn(job, title, resultText(CmdSaveFlash, 0, 3));
    return false;
}

bool ConfigExchange::writeAll(const Link &link, BlockJob *job,
                              const std::vector<EncodedBlock> &blocks, const ListVersionBlocks &table,
                              const QString &title)
{
    startOperation();
    return writeAllWith(
        link, job, table, title, [&](int i) { return hasBlock(blocks, i); },
        [&](int i) { return writeBlock(link, job, table, quint16(i), blocks); });
}

bool ConfigExchange::writeFactoryBlock(const Link &link, BlockJob *job,
                                       const ListVersionBlocks &table, quint16 block,
                                       const std::vector<EncodedBlock> &vhfBlocks,
                                       const std::vector<EncodedBlock> &uhfBlocks)
{
    startOperation();
    switch (table.entry(block).blockKind) {
    case BlockVHF:
    case BlockUHF:
        // A VHF or UHF block needs data from both sets and is written as two records, each checked
        // separately. The UHF record is sent only if the VHF record succeeded.
        if (!hasBlock(vhfBlocks, block) || !hasBlock(uhfBlocks, block))
            return false;
        return writeRecord(link, job, CmdFactoryVHF, block, vhfBlocks[block].data) &&
               writeRecord(link, job, CmdFactoryUHF, block, uhfBlocks[block].data);
    case BlockCommon:
        if (!hasBlock(vhfBlocks, block))
            return false;
        // A common block is written from the VHF set with the ordinary write command.
        return writeRecord(link, job, CmdWriteCommon, block, vhfBlocks[block].data);
    default:
        return false;
    }
}

bool ConfigExchange::writeAllFactory(const Link &link, BlockJob *job,
                                     const std::vector<EncodedBlock> &vhfBlocks,
                                     const std::vector<EncodedBlock> &uhfBlocks,
                                     const ListVersionBlocks &table, const QString &title)
{
    startOperation();
    // Mirrors the data checks of writeFactoryBlock, so blocks without data are skipped rather than
    // failing.
    auto hasData = [&](int i) {
        const quint8 kind = table.entry(i).blockKind;
        if (kind == BlockVHF || kind == BlockUHF)
            return hasBlock(vhfBlocks, i) && hasBlock(uhfBlocks, i);
        return hasBlock(vhfBlocks, i);
    };
    return writeAllWith(link, job, table, title, hasData, [&](int i) {
        return writeFactoryBlock(link, job, table, quint16(i), vhfBlocks, uhfBlocks);
    });
}

bool ConfigExchange::readStationVersion(const Link &link, BlockJob *job, QString &text)
{
    startOperation();
    QByteArray firmware;
    const bool answered = exchange(
        link, job, [&] { link->requestVersion(); },
        [&] {
            return link->readAnswer(TV520K_COM_Protocol::AnswerVersion, firmware) ? Answer::Taken
                                                                                   : Answer::Pending;
        },
        kShortTimeoutMs, kTries);
    // After a cancel, no warning is given, whether or not the station answered.
    if (job && job->cancelled())
        return false;

    if (answered && (firmware.size() == 3 || firmware.size() == 5)) {
        // Older boot loaders do not answer; that is no failure.
        QByteArray boot;
        const bool bootAnswered = exchange(
            link, job, [&] { link->requestBootVersion(); },
            [&] {
                return link->readAnswer(TV520K_COM_Protocol::AnswerBootVersion, boot) ? Answer::Taken
                                                                                       : Answer::Pending;
            },
            kShortTimeoutMs, 1);

        const auto b = [&](int i) { return uint(quint8(firmware[i])); };
        QString version;
        // Three bytes give a:b:c. Five bytes give a.(b + 256·c):d:e, where the middle number is
        // little-endian. For example, bytes 1, 2, 1, 3, 4 give "1.258:3:4".
        if (firmware.size() == 3)
            version = QStringLiteral("%1:%2:%3").arg(b(0)).arg(b(1)).arg(b(2));
        else
            version = QStringLiteral("%1.%2:%3:%4").arg(b(0)).arg(b(1) + 256 * b(2)).arg(b(3)).arg(b(4));

        if (bootAnswered && boot.size() == 3 &&
            !(quint8(boot[0]) == 0xAA && quint8(boot[1]) == 0xAA && quint8(boot[2]) == 0xAA)) {
            const auto c = [&](int i) { return uint(quint8(boot[i])); };
            version += QStringLiteral("              (Boot %1:%2 )").arg(c(0)).arg(c(1) + 256 * c(2));
        }
        text = version;
        return true;
    }

    // A wrong-sized answer or no answer is reported only while the link is still usable.
    if (link && link->isUsable())
        warn(job, QStringLiteral("Чтение данных"), QStringLiteral("Ошибка чтения версии"));
    return false;
}

bool ConfigExchange::readStationClock(const Link &link, BlockJob *job, std::vector<quint8> &bcd)
{
    startOperation();
    bcd.clear();
    QByteArray clock;
    const bool answered = exchange(
        link, job, [&] { link->requestClock(); },
        [&] {
            return link->readAnswer(TV520K_COM_Protocol::AnswerClock, clock) ? Answer::Taken
                                                                              : Answer::Pending;
        },
        kShortTimeoutMs, kTries);
    // Anything other than six bytes fails without a warning, and bcd stays empty because it was
    // cleared at the start.
    if (!answered || clock.size() != 6)
        return false;
    bcd.assign(clock.begin(), clock.end());
    return true;
}
