#pragma once

#include "core/BlockNumbers.h"
#include "core/EncodedBlock.h"
#include "core/areas/AnalogChannelArea.h"
#include "core/areas/AnalogSignalArea.h"
#include "core/areas/ClientCoefficientPowerArea.h"
#include "core/areas/ConfigNetArea.h"
#include "core/areas/ContactsArea.h"
#include "core/areas/DigitalChannelArea.h"
#include "core/areas/ExtendetContactsArea.h"
#include "core/areas/FastClickActionArea.h"
#include "core/areas/GeneralParametrArea.h"
#include "core/areas/HardwareInfoArea.h"
#include "core/areas/ManDownArea.h"
#include "core/areas/PositionArea.h"
#include "core/areas/ReceivGroupsArea.h"
#include "core/areas/ScanChannelArea.h"
#include "core/areas/SoundEventArea.h"
#include "core/areas/TextMessagesArea.h"
#include "core/areas/Tier3Area.h"

#include <QByteArray>
#include <QString>
#include <vector>

class ListVersionBlocks;

// One whole station configuration, area i holding block i. A job builds a fresh record, converts
// in one direction and drops it; between jobs the models hold the data.
struct RadioConfig {
    static constexpr int kBlockCount = Block::Count;
    static constexpr int kClientCoefficientsBlock = Block::ClientCoefficientPower;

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

    // Calls f(block number, pointer to the area's member) for the 17 areas in block order: the
    // one place that pairs a block with its area.
    template <typename F>
    static void forEachArea(F &&f)
    {
        f(Block::HardwareInfo, &RadioConfig::hardwareInfo);
        f(Block::GeneralParametr, &RadioConfig::generalParametr);
        f(Block::SoundEvent, &RadioConfig::soundEvent);
        f(Block::Position, &RadioConfig::position);
        f(Block::DigitalChannel, &RadioConfig::digitalChannel);
        f(Block::AnalogChannel, &RadioConfig::analogChannel);
        f(Block::Contacts, &RadioConfig::contacts);
        f(Block::ReceivGroups, &RadioConfig::receivGroups);
        f(Block::ScanChannel, &RadioConfig::scanChannel);
        f(Block::ManDown, &RadioConfig::manDown);
        f(Block::AnalogSignal, &RadioConfig::analogSignal);
        f(Block::Tier3, &RadioConfig::tier3);
        f(Block::ExtendetContacts, &RadioConfig::extendetContacts);
        f(Block::TextMessages, &RadioConfig::textMessages);
        f(Block::FastClickAction, &RadioConfig::fastClickAction);
        f(Block::ClientCoefficientPower, &RadioConfig::clientCoefficientPower);
        f(Block::ConfigNet, &RadioConfig::configNet);
    }

    // Blocks (indexed by block number) into the areas. Every present block is decoded; on a
    // failure errorText holds the text to show.
    bool decodeConfig(const std::vector<QByteArray> &blocks, QString &errorText, ListVersionBlocks &table);
    // The areas (the models have stored into them) into the 17 blocks at the table's work versions.
    bool encodeConfig(std::vector<EncodedBlock> &blocks, QString &errorText, const ListVersionBlocks &table,
                      bool clone);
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
