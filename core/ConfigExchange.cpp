/*
 * Builds the exchange engine with a timer that fires once per start.
 */
#include "core/ConfigExchange.h"

ConfigExchange::ConfigExchange()
{
    timer.setSingleShot(true);
}
