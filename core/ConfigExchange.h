#pragma once

#include "core/ListVersionBlocks.h"

#include <QTimer>

// The block-layer engine of the station jobs.
class ConfigExchange
{
public:
    ConfigExchange();

    StationBand stationBand = BandVHF;

private:
    QTimer timer;
};
