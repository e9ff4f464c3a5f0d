/*
 * Maps the voltage entry a user picks, 0 to 3, to a voltage class, an IO standard and a card list.
 * The names, kVoltages and the arrays in THsmcCardLists are all indexed by that entry, so their
 * orders must stay alike. Build has to run before the lists are read; until then each count is 0.
 */
#include "boards/kit/HsmcVoltage.h"

#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"

const char* const kHsmcVoltageNames[HSMC_VOLTAGE_COUNT] = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"};

namespace {

struct VoltageRow {
    uint8_t voltageClass;
    uint8_t ioStandard;
};
const VoltageRow kVoltages[HSMC_VOLTAGE_COUNT] = {
    {VOLTAGE_3V3, 8}, {VOLTAGE_2V5, 6}, {VOLTAGE_1V8, 3}, {VOLTAGE_1V5, 0}};

}  // namespace

uint8_t HsmcVoltageClass(int entry) { return kVoltages[HsmcVoltageEntry(entry)].voltageClass; }
uint8_t HsmcVoltageIoStandard(int entry) { return kVoltages[HsmcVoltageEntry(entry)].ioStandard; }

int HsmcVoltageEntry(int32_t stored) { return stored >= 0 && stored < HSMC_VOLTAGE_COUNT ? stored : 0; }

std::string HsmcVoltageWarning(const std::string& jumperLine) {
    return "You have changed the default voltage level of HSMC interface. \n" + jumperLine +
           "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";
}

std::string HsmcGeneratePrefix(uint8_t cardId, const std::string& prefix) {
    const bool hsmcDefault = cardId == DAUGHTER_HSMC_DEFAULT || cardId == DAUGHTER_HSMC_DEFAULT_XCVR;
    return hsmcDefault && prefix.empty() ? std::string("HSMC_") : prefix;
}

// Unlike HsmcVoltageEntry, an entry outside the range falls to the default: 7 gives list 1 here,
// but entry 0 there.
int THsmcCardLists::ListOf(int entry) {
    return entry >= 0 && entry < HSMC_VOLTAGE_COUNT ? entry : HSMC_VOLTAGE_DEFAULT;
}

void THsmcCardLists::Build(bool bAllowXcvr) {
    for (int entry : {1, 0, 2, 3})
        m_nCount[entry] = BuildCardIdList(CONNECTOR_HSMC, bAllowXcvr, kVoltages[entry].voltageClass, m_Ids[entry]);
}

// Count and Ids both go through ListOf, so the index is checked against the list it reads.
uint8_t THsmcCardLists::CardAt(int entry, int index) const {
    return index >= 0 && index < Count(entry) ? Ids(entry)[index] : uint8_t{DAUGHTER_NONE};
}
