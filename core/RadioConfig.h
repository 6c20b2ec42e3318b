#pragma once

#include "core/AnalogChannelArea.h"
#include "core/AnalogSignalArea.h"
#include "core/ClientCoefficientPowerArea.h"
#include "core/ConfigNetArea.h"
#include "core/ContactsArea.h"
#include "core/DigitalChannelArea.h"
#include "core/EncodedBlock.h"
#include "core/ExtendetContactsArea.h"
#include "core/FastClickActionArea.h"
#include "core/GeneralParametrArea.h"
#include "core/HardwareInfoArea.h"
#include "core/ManDownArea.h"
#include "core/PositionArea.h"
#include "core/ReceivGroupsArea.h"
#include "core/ScanChannelArea.h"
#include "core/SoundEventArea.h"
#include "core/TextMessagesArea.h"
#include "core/Tier3Area.h"

#include <QByteArray>
#include <QString>
#include <vector>

class ListVersionBlocks;
class MyBaseAbstractModel;

// One whole station configuration, area i holding block i. A job builds a fresh record, converts
// in one direction and drops it; between jobs the models hold the data.
struct RadioConfig {
    static constexpr int kBlockCount = 17;
    static constexpr int kClientCoefficientsBlock = 15;

    HardwareInfoArea hardwareInfo;
    GeneralParametrArea generalParametr;
    SoundEventArea soundEvent;
    PositionArea position;
    DigitalChannelArea digitalChannel;
    AnalogChannelArea analogChannel;
    ContactsArea contacts;
    ReceivGroupsArea receivGroups;
    ScanChannelArea scanChannel;
    ManDownArea manDown;
    AnalogSignalArea analogSignal;
    Tier3Area tier3;
    ExtendetContactsArea extendetContacts;
    TextMessagesArea textMessages;
    FastClickActionArea fastClickAction;
    ClientCoefficientPowerArea clientCoefficientPower;
    ConfigNetArea configNet;

    RadioConfig() = default;

    // Blocks (indexed by block number) into the areas. Every present block is decoded, whether its
    // model exists or not; on a failure errorText holds the text to show.
    bool decodeConfig(const std::vector<MyBaseAbstractModel *> &models, const std::vector<QByteArray> &blocks,
                      QString &errorText, ListVersionBlocks &table);
    // Areas into the models, in the five passes of one reset; null models are skipped.
    void loadModels(const std::vector<MyBaseAbstractModel *> &models);
    // Models into the areas, then the 17 blocks at the table's work versions.
    bool encodeConfig(const std::vector<MyBaseAbstractModel *> &models, std::vector<EncodedBlock> &blocks,
                      QString &errorText, const ListVersionBlocks &table, bool clone);
    bool powerCoefficientsChanged() const;

    // Clean-ups of the references between tables around decoding and encoding.
    void fixReferencesAfterDecode();
    void fixReferencesBeforeEncode(const ListVersionBlocks &table);

    // One block through its codec: CodecOk, CodecUnknownVersion or CodecBadLength.
    quint8 decodeBlock(int block, const QByteArray &data);
    quint8 encodeBlock(int block, quint16 version, QByteArray &out) const;

    bool operator==(const RadioConfig &o) const;
    bool operator!=(const RadioConfig &o) const { return !(*this == o); }
};
