#pragma once

#include "core/RadioConfig.h"

#include <QByteArray>
#include <vector>

class StationSimulator;

// Configurations for the station jobs and file tests, in the form the models hold them.
namespace ConfigFixture {
// A few entries in every table, references between them valid.
RadioConfig small();
// Every table at its limit: 100 contacts, channels and groups of 64, 64 scan groups of 32, ...
RadioConfig full();
// The 17 blocks as a station holds them (block 15 included), at the program's versions.
std::vector<QByteArray> stationBlocks(const RadioConfig &config, quint8 clientCoefficient0 = 10);
// Puts the blocks into the simulator at the band of the configuration.
void load(StationSimulator &sim, const std::vector<QByteArray> &blocks, quint8 band);
} // namespace ConfigFixture
