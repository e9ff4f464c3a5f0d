#pragma once
// An HSMC port whose IO voltage the user picks (the Lavenrod's and the
// Drevalt's): the four voltage entries, the card list and IO standard of
// each, the jumper warning, and the prefix the HSMC Default cards take.
#include <cstdint>
#include <string>

constexpr int HSMC_VOLTAGE_COUNT = 4;
constexpr int HSMC_VOLTAGE_DEFAULT = 1;  // "2.5 V (Default)"

// "3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V".
extern const char* const kHsmcVoltageNames[HSMC_VOLTAGE_COUNT];
// The IO-voltage class of an entry's card list (VOLTAGE_3V3 ... VOLTAGE_1V5).
uint8_t HsmcVoltageClass(int entry);
// The IO-standard index of an entry: "3.3-V LVTTL", "2.5 V", "1.8 V", "1.5 V".
uint8_t HsmcVoltageIoStandard(int entry);
// The entry a record's voltage field stands for: a value outside the four
// entries (a damaged or foreign file) is the first entry.
int HsmcVoltageEntry(int32_t stored);

// The warning after a Generate with another voltage than the default:
// `jumperLine` names the board's jumper ("Please remember to change the
// jumper position on JP3 accordingly.").
std::string HsmcVoltageWarning(const std::string& jumperLine);

// The prefix Generate uses: the HSMC Default cards (2, 3) take "HSMC_" when
// the user gave none.
std::string HsmcGeneratePrefix(uint8_t cardId, const std::string& prefix);

// The card list of each voltage entry.
class THsmcCardLists {
public:
    void Build(bool bAllowXcvr);
    const uint8_t* Ids(int entry) const { return m_Ids[ListOf(entry)]; }
    int Count(int entry) const { return m_nCount[ListOf(entry)]; }
    // The card at `index` of an entry's list; 0 (None) outside it.
    uint8_t CardAt(int entry, int index) const;

private:
    // Entries outside the four share the default entry's list.
    static int ListOf(int entry);
    uint8_t m_Ids[HSMC_VOLTAGE_COUNT][256]{};
    int32_t m_nCount[HSMC_VOLTAGE_COUNT]{};
};
