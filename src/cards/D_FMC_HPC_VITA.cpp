/*
 * Walks the VITA table with the generic FMC walker; a nonzero excludeRowK drops row K.
 */
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

void LoadFmcHpcVitaPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t excludeRowK) {
    WalkFmcGenericTable(c, szFmcHpcVita(), {transceivers != 0, pairIOStandard, excludeRowK != 0, false});
}
