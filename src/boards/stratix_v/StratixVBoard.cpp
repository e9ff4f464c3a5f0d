/*
 * Builds the texts of a clock-chip combo so that an entry's position is also the index given to
 * the frequency functions.
 */
#include "boards/stratix_v/StratixVBoard.h"

#include "platform/Assert.h"
#include "platform/Text.h"

std::vector<std::string> ClockChipEntries(TS5List list, const char* offText) {
    std::vector<std::string> entries;
    if (list == TS5List::Si570) {
        entries.push_back(offText);
        for (int8_t i = 1; i <= 7; ++i) entries.push_back(platform::Format("%.5f", Si570FrequencyMHz(i)));
        return entries;
    }
    if (list == TS5List::CdcmUnchanged) entries.push_back("Unchanged");
    entries.push_back(offText);
    // With two leading entries the first frequency stands at position 2, so i runs 2 to 12; with
    // one it runs 1 to 11.
    const int first = list == TS5List::CdcmUnchanged ? 2 : 1;
    for (int8_t i = static_cast<int8_t>(first); i < first + 11; ++i) {
        const double f = list == TS5List::CdcmUnchanged ? CdcmFrequencyMHzShifted(i) : CdcmFrequencyMHz(i);
        // Every frequency entry names a frequency.
        BOARD_ASSERT("UI_KELMARIN", f > 0.0);
        entries.push_back(platform::Format("%.2f", f));
    }
    return entries;
}
