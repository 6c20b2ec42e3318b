#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <mutex>
#include <QPair>

// The station's block layer: collects 0x1D packets into a request, runs its records against
// a block structure and block contents it holds, and serves the reply as 0x1C packets.
// Every member is thread-safe; the simulator's thread calls handlePacket, tests call the rest.
//
// Structure (default: format 2, VHF, blocks 0..16 present at versions 3,2,0,0,2,2,1,0,0,0,0,
// 0,0,0,0,1,1, blocks 3, 4, 5 and 8 band blocks, the rest common):
//   setFormat(0|1|2), setBand(0 VHF | 1 UHF), setBlockEntry(block, version, type),
//   setStructureShape(odd shape), setRawStructureRecord(data of the id-1 record).
// Contents: setBlockData(block, bytes, kind) / blockData(block, kind); a write replaces them.
// Faults: setResultCode / setResultBeforeData / setResultMissing for (command, block or -1),
//   setNakPacket(n, times), setSilentFromBlock(j), setWrongPacketNumber(n),
//   setScriptedReply(records), clearFaults().
// Log: writes(), flashSaves(), requests() (records of every executed request), clearLog().
//
// A request runs when its packets from 0 on hold records up to FF FF; the reply is each
// command's data record (if any) and its result record, then FF FF, served from packet 0 on.
// A resent last packet (its acknowledgement lost) is acknowledged again, not run twice.
// The station's own checks: block above 16 or absent 7, a command of the wrong kind for the
// block 11, a version above the listed one 1, a write shorter than its version 8, a record
// too short for its block number or a length beyond 8388480 6, an unknown command 4.
// A refused read carries no data record. Reading a block without contents gives its version.
class SimBlockStation
{
public:
    // Which copy of a block a command addresses.
    enum Kind : quint8 { Common = 0, Vhf = 1, Uhf = 2, Separate = 3 };
    // An entry of the structure record, whatever the format spells it as.
    enum EntryType : quint8 { CommonBlock, BandBlock, SeparateBlock, AbsentBlock };
    // Structure records a faulty station sends instead of the normal one.
    enum StructureShape : quint8 {
        NormalShape,
        NoEntries,        // format and band only
        UnknownType,      // the first entry carries type 7
        UnknownFormat,    // format byte 3
        TooManyEntries,   // 18 entries (format 2: the last one for block 17)
        ShorterThanHead,  // a one-byte record: the format without the band
        BadBand,          // band 0x05 in format 2, 2 in formats 0 and 1
    };

    struct BlockWrite {
        quint16 command = 0;
        quint16 block = 0;
        Kind kind = Common;
        QByteArray data;  // the block bytes, its own version first
    };
    struct Record {
        quint16 command = 0;
        QByteArray payload;
    };

    static constexpr int kBlocks = 17;
    static constexpr int kPacketBytes = 128;

    SimBlockStation();

    void setFormat(quint8 format);
    void setBand(quint8 band);
    void setBlockEntry(quint16 block, quint16 version, EntryType type);
    void setStructureShape(StructureShape shape);
    void setRawStructureRecord(const QByteArray &data);
    // The record data a structure request is answered with now.
    QByteArray structureRecord() const;

    void setBlockData(quint16 block, const QByteArray &bytes, Kind kind = Common);
    QByteArray blockData(quint16 block, Kind kind = Common) const;

    void setResultCode(quint16 command, int block, quint32 code);
    void setResultBeforeData(quint16 command, int block, bool on);
    void setResultMissing(quint16 command, int block, bool on);
    // Packet n is refused (result 1) the next `times` times, or always with -1.
    void setNakPacket(int packet, int times = -1);
    // A request touching block j or above gets no acknowledgement of its last packet, and
    // the block layer stays silent until this is set to -1.
    void setSilentFromBlock(int block);
    // Acknowledgements and reply packets for packet n carry n + 1; -1 turns it off.
    void setWrongPacketNumber(int packet);
    // Every request is still run, but answered with these reply records (FF FF is added);
    // empty bytes go back to the station's own reply.
    void setScriptedReply(const QByteArray &records);
    void clearFaults();

    QList<BlockWrite> writes() const;
    int flashSaves() const;
    QList<QList<Record>> requests() const;
    void clearLog();

    // One 0x1D or 0x1C payload in, the answer payload out (empty: no answer).
    QByteArray handlePacket(const QByteArray &payload);

    // The request records up to the FF FF end mark; false while the request is incomplete.
    static bool parseRequest(const QByteArray &bytes, QList<Record> &records, bool &malformed);
    static QByteArray record(quint16 id, const QByteArray &data);
    static QByteArray resultRecord(quint32 code, quint16 command, quint16 block);

private:
    struct Entry {
        quint16 version = 0;
        EntryType type = CommonBlock;
    };
    struct ResultFault {
        quint32 code = 0;
        bool beforeData = false;
        bool missing = false;
    };

    QByteArray handleRequestPacket(quint16 number, const QByteArray &data);
    QByteArray handleReplyPacket(quint16 number);
    QByteArray execute(const QList<Record> &records, bool malformed);
    void runRecord(const Record &rec, QByteArray &reply);
    void appendResult(QByteArray &reply, quint16 command, quint16 block, quint32 code,
                      const QByteArray &data, quint16 dataId);
    ResultFault faultFor(quint16 command, quint16 block) const;
    QByteArray buildStructureRecord() const;
    bool touchesBlockFrom(const QList<Record> &records, int block) const;
    quint16 packetNumberFor(quint16 number) const;

    mutable std::mutex mutex;
    quint8 format = 2;
    quint8 band = 0;
    Entry entries[kBlocks];
    StructureShape shape = NormalShape;
    QByteArray rawStructure;
    QMap<QPair<int, int>, QByteArray> contents;  // (kind, block)

    QMap<QPair<int, int>, ResultFault> resultFaults;  // (command, block or -1)
    QMap<int, int> nakPackets;  // packet -> remaining refusals, -1 = always
    int silentFromBlock = -1;
    bool silent = false;
    int wrongPacket = -1;
    QByteArray scriptedReply;

    QMap<int, QByteArray> packets;  // of the request being collected
    QByteArray lastRequest;         // bytes of the last executed request, to spot a resent packet
    int lastRequestPackets = 0;
    bool replyFetched = false;
    QByteArray reply;

    QList<BlockWrite> writeLog;
    int flashCount = 0;
    QList<QList<Record>> requestLog;
};
