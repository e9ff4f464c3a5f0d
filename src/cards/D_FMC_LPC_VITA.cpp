#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

// The low-pin-count connector has rows C, D, G and H of the same table.
void LoadFmcLpcVitaPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard) {
    WalkFmcGenericTable(c, szFmcHpcVita(), {transceivers != 0, pairIOStandard, false, true});
}
