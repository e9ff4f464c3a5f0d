// Tarvel loopback card: the DVI card's signals at the same position numbers,
// used as Tarvel positions directly (no Tarvel-to-HSMC mapping). Only the I2C
// pair differs: it is fixed at 2.5 V here.
#include "cards/FmcTarvelMaps.h"
#include "cards/HsmcMediaCardMaps.h"
#include "cards/PinMap.h"

namespace {

const pinmap::Row kI2c[] = {
    {"33", "DVI_HSMC_SDA", "inout", "2.5 V", ""},
    {"34", "DVI_HSMC_SCL", "out", "2.5 V", ""},
};

}  // namespace

void LoadTarvelLoopbackPins(TConnector& c) { pinmap::Walk(c, 180, {kI2c, HsmcDviSignalRows()}); }
