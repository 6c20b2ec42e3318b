#pragma once

#include "core/EncodedBlock.h"
#include "core/ListVersionBlocks.h"
#include "link/Framing.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class BlockJob;
class TV520K_COM_Protocol;

// The block layer: moves whole configuration blocks between the program and a station as
// request and reply records cut into 128-byte link packets. Synchronous, GUI thread only.
class ConfigExchange
{
public:
    using Link = QSharedPointer<TV520K_COM_Protocol>;

    // Block-layer commands.
    enum Command : quint16 {
        CmdStructure = 1,
        CmdWriteCommon = 2,
        CmdReadCommon = 3,
        CmdSaveFlash = 4,
        CmdResult = 5,
        CmdWriteVHF = 6,
        CmdReadVHF = 7,
        CmdWriteUHF = 8,
        CmdReadUHF = 9,
        CmdFactoryVHF = 10,
        CmdFactoryUHF = 11,
        CmdWriteSeparate = 16,
        CmdReadSeparate = 17,
    };
    // Reply record ids.
    enum ReplyId : quint16 {
        IdStructure = 1,
        IdCommonBlock = 2,
        IdResult = 3,
        IdVHFBlock = 4,
        IdUHFBlock = 5,
        IdSeparateBlock = 16,
    };

    static constexpr int kHeaderBytes = 5;         // u16 id or command, u24 length
    static constexpr int kMaxPackets = 65535;      // 16-bit packet number
    static constexpr int kMaxRequestBytes = kMaxPackets * Framing::kPacketBytes;
    // The largest block a station holds is about 16 KB (16 text messages of 500 characters);
    // a reply to one request, with the records around the block, stays well inside this.
    static constexpr int kMaxReplyBytes = 32 * 1024;
    static constexpr int kMaxReplyPackets = kMaxReplyBytes / Framing::kPacketBytes;
    static constexpr int kPauseMs = 50;            // after every request, before looking for the answer
    static constexpr int kPacketTimeoutMs = 1000;
    static constexpr int kShortTimeoutMs = 100;    // version, boot version, clock
    static constexpr int kTries = 3;

    ConfigExchange();
    ~ConfigExchange();

    ConfigExchange(const ConfigExchange &) = delete;
    ConfigExchange &operator=(const ConfigExchange &) = delete;

    // Band reported by the last structure read; the write and clone jobs compare it.
    StationBand stationBand = BandVHF;

    // For the main window's shutdown; every operation stops the timer on its own too.
    void stopTimer() { timer.stop(); }

    static void busyWait(int ms);
    static void appendResultRequest(QByteArray &request);
    static QString commandName(quint16 command);
    static QString resultText(quint16 command, quint16 block, quint32 code);
    static void showResult(quint16 command, quint16 block, quint32 code, BlockJob *job);

    bool sendRequest(const Link &link, BlockJob *job, const QByteArray &request);
    bool receiveReply(const Link &link, BlockJob *job, QByteArray &reply);
    static bool addReplyPacket(QByteArray &reply, const QByteArray &packet);
    // A reply (as assembled so far) that no station sends: longer than kMaxReplyBytes, or a
    // record whose header declares more.
    static bool replyTooLong(const QByteArray &reply);
    bool sendAndCheck(const Link &link, BlockJob *job, QByteArray &request, quint16 command,
                      quint16 block);

    bool readStructure(const Link &link, BlockJob *job, ListVersionBlocks &table);
    bool readBlock(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                   quint16 block, std::vector<QByteArray> &blocks);
    bool writeBlock(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                    quint16 block, const std::vector<EncodedBlock> &blocks);
    bool saveToFlash(const Link &link, BlockJob *job);
    bool readAll(const Link &link, BlockJob *job, std::vector<QByteArray> &blocks,
                 ListVersionBlocks &table);
    bool writeAll(const Link &link, BlockJob *job, const std::vector<EncodedBlock> &blocks,
                  const ListVersionBlocks &table, const QString &title);

    bool readStationVersion(const Link &link, BlockJob *job, QString &text);
    bool readStationClock(const Link &link, BlockJob *job, std::vector<quint8> &bcd);

    // Factory settings: band blocks get their VHF and their UHF copy, common blocks the VHF list's.
    bool writeFactoryBlock(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                           quint16 block, const std::vector<EncodedBlock> &vhfBlocks,
                           const std::vector<EncodedBlock> &uhfBlocks);
    bool writeAllFactory(const Link &link, BlockJob *job,
                         const std::vector<EncodedBlock> &vhfBlocks,
                         const std::vector<EncodedBlock> &uhfBlocks, const ListVersionBlocks &table,
                         const QString &title);

private:
    enum class Answer { Pending, Taken, Refused };

    struct ResultRecord {
        quint32 code = 0;
        quint16 command = 0;
        quint16 block = 0;
    };

    // Visits the records of a reply up to its end mark; a visitor answering false stops the walk.
    static void walkRecords(const QByteArray &reply,
                            const std::function<bool(quint16 id, const QByteArray &data)> &visit);
    static bool parseResult(quint16 id, const QByteArray &data, ResultRecord &result);
    // Shows a nonzero result; true when it is the awaited one with code 0.
    bool takeResult(const ResultRecord &result, bool awaited, BlockJob *job);
    bool awaitResult(const QByteArray &reply, BlockJob *job,
                     const std::function<bool(const ResultRecord &)> &isAwaited);
    bool exchangeRequest(const Link &link, BlockJob *job, const QByteArray &request,
                         QByteArray &reply);

    // One request and its answer: up to `tries` tries of send, pause and wait.
    bool exchange(const Link &link, BlockJob *job, const std::function<void()> &send,
                  const std::function<Answer()> &poll, int timeoutMs, int tries);
    bool stopped(const Link &link, BlockJob *job) const;
    void startOperation();

    static QByteArray blockRecord(quint16 command, quint16 block, const QByteArray &data);
    bool writeRecord(const Link &link, BlockJob *job, quint16 command, quint16 block,
                     const QByteArray &data);
    bool writeAllWith(const Link &link, BlockJob *job, const ListVersionBlocks &table,
                      const QString &title, const std::function<bool(int block)> &hasData,
                      const std::function<bool(int block)> &write);

    QTimer timer;
    // The awaited result of the last search came with a nonzero code (and was shown).
    bool awaitedRefused = false;
};
