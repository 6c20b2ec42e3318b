#include "core/RadioConfig.h"

#include "core/CodecResult.h"
#include "core/ListVersionBlocks.h"
#include "editing/MyBaseAbstractModel.h"

#include <tuple>

namespace {
constexpr int kVersionBytes = 2;

quint16 blockVersion(const QByteArray &data)
{
    return quint16(quint8(data.at(0)) | quint8(data.at(1)) << 8);
}

template <typename Config>
auto allAreas(Config &c)
{
    return std::tie(c.hardwareInfo, c.generalParametr, c.soundEvent, c.position, c.digitalChannel, c.analogChannel,
                    c.contacts, c.receivGroups, c.scanChannel, c.manDown, c.analogSignal, c.tier3,
                    c.extendetContacts, c.textMessages, c.fastClickAction, c.clientCoefficientPower, c.configNet);
}
} // namespace

bool RadioConfig::operator==(const RadioConfig &o) const
{
    return allAreas(*this) == allAreas(o);
}

quint8 RadioConfig::decodeBlock(int block, const QByteArray &data)
{
    if (data.size() < kVersionBytes)
        return CodecBadLength;
    const quint16 v = blockVersion(data);
    switch (block) {
    case 0: return HardwareInfoArea::decode(hardwareInfo, v, data);
    case 1: return GeneralParametrArea::decode(generalParametr, v, data);
    case 2: return SoundEventArea::decode(soundEvent, v, data);
    case 3: return PositionArea::decode(position, v, data);
    case 4: return DigitalChannelArea::decode(digitalChannel, v, data);
    case 5: return AnalogChannelArea::decode(analogChannel, v, data);
    case 6: return ContactsArea::decode(contacts, v, data);
    case 7: return ReceivGroupsArea::decode(receivGroups, v, data);
    case 8: return ScanChannelArea::decode(scanChannel, v, data);
    case 9: return ManDownArea::decode(manDown, v, data);
    case 10: return AnalogSignalArea::decode(analogSignal, v, data);
    case 11: return Tier3Area::decode(tier3, v, data);
    case 12: return ExtendetContactsArea::decode(extendetContacts, v, data);
    case 13: return TextMessagesArea::decode(textMessages, v, data);
    case 14: return FastClickActionArea::decode(fastClickAction, v, data);
    case 15: return ClientCoefficientPowerArea::decode(clientCoefficientPower, v, data, hardwareInfo);
    case 16: return ConfigNetArea::decode(configNet, v, data);
    default: return CodecOk; // blocks above 16 are carried, not decoded
    }
}

quint8 RadioConfig::encodeBlock(int block, quint16 version, QByteArray &out) const
{
    out.clear();
    switch (block) {
    case 0: return HardwareInfoArea::encode(hardwareInfo, version, out);
    case 1: return GeneralParametrArea::encode(generalParametr, version, out);
    case 2: return SoundEventArea::encode(soundEvent, version, out);
    case 3: return PositionArea::encode(position, version, out);
    case 4: return DigitalChannelArea::encode(digitalChannel, version, out);
    case 5: return AnalogChannelArea::encode(analogChannel, version, out);
    case 6: return ContactsArea::encode(contacts, version, out);
    case 7: return ReceivGroupsArea::encode(receivGroups, version, out);
    case 8: return ScanChannelArea::encode(scanChannel, version, out);
    case 9: return ManDownArea::encode(manDown, version, out);
    case 10: return AnalogSignalArea::encode(analogSignal, version, out);
    case 11: return Tier3Area::encode(tier3, version, out);
    case 12: return ExtendetContactsArea::encode(extendetContacts, version, out);
    case 13: return TextMessagesArea::encode(textMessages, version, out);
    case 14: return FastClickActionArea::encode(fastClickAction, version, out);
    case 16: return ConfigNetArea::encode(configNet, version, out);
    default: return CodecOk; // block 15 is never written
    }
}

bool RadioConfig::decodeConfig(const std::vector<MyBaseAbstractModel *> &models, const std::vector<QByteArray> &blocks,
                               QString &errorText, ListVersionBlocks &table)
{
    // The models play no part here: a block decodes into its area whether its model exists or not.
    Q_UNUSED(models);
    for (int i = 0; i < int(blocks.size()); ++i) {
        VersionBlock &entry = table.entry(i);
        if (!entry.blockPresent || i >= kBlockCount)
            continue;
        const quint8 result = decodeBlock(i, blocks[i]);
        if (result != CodecOk) {
            errorText = QStringLiteral("Ошибка декодирования блока №%1. Код ошибки №%2.").arg(i).arg(result);
            return false;
        }
        entry.deviceVersion = blockVersion(blocks[i]);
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

void RadioConfig::loadModels(const std::vector<MyBaseAbstractModel *> &models)
{
    for (MyBaseAbstractModel *model : models) {
        if (model)
            model->beginReset();
    }
    for (MyBaseAbstractModel *model : models) {
        if (model)
            model->loadFromRecord(*this);
    }
    for (MyBaseAbstractModel *model : models) {
        if (model)
            model->updateReferenceLists();
    }
    for (MyBaseAbstractModel *model : models) {
        if (model)
            model->validateAll();
    }
    for (MyBaseAbstractModel *model : models) {
        if (model)
            model->endReset();
    }
}

bool RadioConfig::encodeConfig(const std::vector<MyBaseAbstractModel *> &models, std::vector<EncodedBlock> &blocks,
                               QString &errorText, const ListVersionBlocks &table, bool clone)
{
    for (int i = 0; i < int(models.size()) && i < kBlockCount; ++i) {
        if (models[i] && i != kClientCoefficientsBlock)
            models[i]->storeToRecord(*this);
    }

    fixReferencesBeforeEncode(table);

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
    return clientCoefficientPower.coefficients != hardwareInfo.powerCoefficients;
}

void RadioConfig::fixReferencesAfterDecode()
{
}

void RadioConfig::fixReferencesBeforeEncode(const ListVersionBlocks &table)
{
    Q_UNUSED(table);
}
