/*
 * Walks the Altera Velmora table with the generic FMC walker; a zero keepRowK drops row K.
 */
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

void LoadFmcHpcAlteraVelmoraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t keepRowK) {
    WalkFmcGenericTable(c, szFmcHpcAlteraVelmora(), {transceivers != 0, pairIOStandard, keepRowK == 0, false});
}
