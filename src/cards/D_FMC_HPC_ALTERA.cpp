#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

// The Altera walkers read their row-K flag the other way round from the
// VITA one: nonzero keeps row K.
void LoadFmcHpcAlteraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t keepRowK) {
    WalkFmcGenericTable(c, szFmcHpcAltera(), {transceivers != 0, pairIOStandard, keepRowK == 0, false});
}
