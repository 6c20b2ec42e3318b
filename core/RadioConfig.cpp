/*
 * Converts between a station's numbered configuration blocks and the record's areas, with
 * forEachArea pairing each block with its area's codec. decodeConfig decodes the present blocks in
 * rising block number, records the device and work versions in the table, then runs the
 * after-decode clean-up. encodeConfig runs the before-encode clean-up, then encodes each block
 * marked for writing at its work version. Both stop at the first codec error and put its text in
 * errorText.
 */
#include "core/RadioConfig.h"

#include "core/ListVersionBlocks.h"
#include "core/areas/ByteReader.h"
#include "core/areas/CodecResult.h"

namespace {
constexpr int kVersionBytes = 2;

// The version is the first two bytes of a block; decodeBlock checks that they exist before this
// reads them.
quint16 blockVersion(const QByteArray &data)
{
    return ByteReader(data).u16();
}

template <typename Area>
quint8 decodeArea(Area &area, quint16 version, const QByteArray &data, const RadioConfig &)
{
    return Area::decode(area, version, data);
}

// Block 15 takes its third coefficient from the factory ones of block 0 in one version.
quint8 decodeArea(ClientCoefficientPowerArea &area, quint16 version, const QByteArray &data,
                  const RadioConfig &config)
{
    // The hardware info is already decoded here because decodeConfig goes through the blocks in
    // rising number and block 0 holds it.
    return ClientCoefficientPowerArea::decode(area, version, data, config.hardwareInfo);
}

template <typename Area>
quint8 encodeArea(const Area &area, quint16 version, QByteArray &out)
{
    return Area::encode(area, version, out);
}

// Block 15 is never written.
quint8 encodeArea(const ClientCoefficientPowerArea &, quint16, QByteArray &)
{
    return CodecOk;
}
} // namespace

bool RadioConfig::operator==(const RadioConfig &o) const
{
    bool same = true;
    forEachArea([&](int, auto member) { same = same && this->*member == o.*member; });
    return same;
}

quint8 RadioConfig::decodeBlock(int block, const QByteArray &data)
{
    if (data.size() < kVersionBytes)
        return CodecBadLength;
    const quint16 v = blockVersion(data);
    quint8 result = CodecOk; // blocks above 16 are carried, not decoded
    forEachArea([&](int b, auto member) {
        if (b == block)
            result = decodeArea(this->*member, v, data, *this);
    });
    return result;
}

quint8 RadioConfig::encodeBlock(int block, quint16 version, QByteArray &out) const
{
    // Cleared first, so a block number that no area matches gives empty data with CodecOk.
    out.clear();
    quint8 result = CodecOk;
    forEachArea([&](int b, auto member) {
        if (b == block)
            result = encodeArea(this->*member, version, out);
    });
    return result;
}

bool RadioConfig::decodeConfig(const std::vector<QByteArray> &blocks, QString &errorText, ListVersionBlocks &table)
{
    for (int i = 0; i < int(blocks.size()); ++i) {
        VersionBlock &entry = table.entry(i);
        // A failure leaves the earlier blocks decoded in the areas and their versions in the
        // table, and the clean-up is not run.
        if (!entry.blockPresent || i >= kBlockCount)
            continue;
        const quint8 result = decodeBlock(i, blocks[i]);
        if (result != CodecOk) {
            errorText = QStringLiteral("Ошибка декодирования блока №%1. Код ошибки №%2.").arg(i).arg(result);
            return false;
        }
        entry.deviceVersion = blockVersion(blocks[i]);
        // The work version is the lower of the two; for example, device 3 and program 2 give 2.
        entry.workVersion = qMin(entry.deviceVersion, entry.programVersion);
    }

    fixReferencesAfterDecode();

    // The client coefficients count only when the station sent both them and the factory ones.
    const bool bothPresent = int(blocks.size()) > kClientCoefficientsBlock && table.entry(0).blockPresent
        && table.entry(kClientCoefficientsBlock).blockPresent;
    if (!bothPresent)
        clientCoefficientPower.coefficients = hardwareInfo.powerCoefficients;
    return true;
}

bool RadioConfig::encodeConfig(std::vector<EncodedBlock> &blocks, QString &errorText, const ListVersionBlocks &table,
                               bool clone)
{
    // The clean-up changes the areas in place, converting the gains and compacting the tables, so
    // afterwards the record holds block form.
    fixReferencesBeforeEncode(table);

    // Blocks that are not written, the client coefficients among them, stay default-constructed.
    blocks.assign(kBlockCount, EncodedBlock{});
    // A clone must not copy the source station's own DMR ID.
    if (clone)
        generalParametr.dmrId = 0;

    for (int i = 0; i < kBlockCount; ++i) {
        const VersionBlock &entry = table.entry(i);
        if (!entry.toWrite || i == kClientCoefficientsBlock)
            continue;
        blocks[i].version = entry.workVersion;
        const quint8 result = encodeBlock(i, entry.workVersion, blocks[i].data);
        if (result != CodecOk) {
            errorText = QStringLiteral("Ошибка кодирования блока №%1. Код ошибки №%2.").arg(i).arg(result);
            return false;
        }
    }
    return true;
}

bool RadioConfig::powerCoefficientsChanged() const
{
    // After a decode without both blocks this is false, because the factory coefficients were
    // copied in.
    return clientCoefficientPower.coefficients != hardwareInfo.powerCoefficients;
}
