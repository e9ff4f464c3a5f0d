/*
 * Fills the low-pin-count connector from the HPC Altera table, or adds a null pin per HPC position
 * when enable is zero.
 */
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

void LoadFmcLpcAlteraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t enable) {
    if (!enable) {
        for (int p = 0; p < FMC_HPC_PIN_NUM; ++p) c.AddPin(nullptr);
        return;
    }
    WalkFmcGenericTable(c, szFmcHpcAltera(), {transceivers != 0, pairIOStandard, false, true});
}
