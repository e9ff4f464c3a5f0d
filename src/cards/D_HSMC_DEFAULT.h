#pragma once
// The generic maps of the HSMC connector.
#include <cstdint>

#include "model/Connector.h"

// The layout follows the main board; `port` is the 0-based HSMC connector
// where the caller gives one (it matters on the Calvenna only).
void LoadHsmcDefaultPins(TConnector& c, uint8_t mainBoardId, int32_t port, uint8_t upperCase, uint8_t transceivers,
                         uint8_t ioStandard, uint8_t xcvrIOStandard);
// Lane naming (boards whose HSMC pairs are named like the Morvast's) or the
// LVDS layout, which names only the positive half of each pair.
void LoadHsmcLvdsDefaultPins(TConnector& c, uint8_t laneNaming, uint8_t xcvrIOStandard, uint8_t ioStandard,
                             uint8_t lvdsIOStandard);
