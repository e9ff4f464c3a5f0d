/*
 * Looks up what a bank voltage entry means for the GPIO header and the HSMC port, and adds those
 * two connectors to a board model. The lookups first pass the combo entry through Entry, so a
 * stored number outside 0 to 3 reads as entry 0 and cannot index past a table. The tables are
 * parallel: a new voltage needs a value in each of them, at the same place.
 */
#include "boards/gpio_hsmc/GpioHsmcBoard.h"

#include "model/DaughterBoard.h"

namespace bankvoltage {

// The "(Default)" marks have to agree with kGpioDefault (0) and kHsmcDefault (1), which Warning
// compares against.
const char* const kGpioCaptions[kEntries] = {"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"};
const char* const kHsmcCaptions[kEntries] = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"};
const char* const kGpioJumpers[kEntries] = {"Gpio3V3", "Gpio2V5", "Gpio1V8", "Gpio1V5"};
const char* const kHsmcJumpers[kEntries] = {"Hsmc3V3", "Hsmc2V5", "Hsmc1V8", "Hsmc1V5"};

int Entry(int32_t stored) { return stored >= 0 && stored < kEntries ? stored : 0; }

uint8_t IoStandard(int32_t entry) {
    static const uint8_t standards[kEntries] = {8, 6, 3, 0};
    return standards[Entry(entry)];
}

uint8_t HsmcVoltageClass(int32_t entry) {
    static const uint8_t classes[kEntries] = {VOLTAGE_3V3, VOLTAGE_2V5, VOLTAGE_1V8, VOLTAGE_1V5};
    return classes[Entry(entry)];
}

uint8_t GpioDefaultCard(int32_t entry) {
    static const uint8_t cards[kEntries] = {0, DAUGHTER_GPIO_DEFAULT_2V5, DAUGHTER_GPIO_DEFAULT_1V8,
                                            DAUGHTER_GPIO_DEFAULT_1V5};
    return cards[Entry(entry)];
}

std::string Warning(int32_t gpioEntry, int32_t hsmcEntry) {
    // Entries are normalised before the comparison. A stored -1 becomes 0 for both, which is the
    // GPIO default but not the HSMC one, so Warning(-1, -1) names JP7 alone.
    const bool gpio = Entry(gpioEntry) != kGpioDefault, hsmc = Entry(hsmcEntry) != kHsmcDefault;
    std::string s;
    if (gpio && hsmc)
        s = "You have changed the default voltage level of GPIO and HSMC interface. \nPlease remember to change the "
            "shunt position on JP6 and JP7 accordingly.";
    else if (gpio)
        s = "You have changed the default voltage level of GPIO expansion header. \nPlease remember to change the "
            "shunt position on JP6 accordingly.";
    else if (hsmc)
        s = "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt "
            "position on JP7 accordingly.";
    else
        return {};
    return s + "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";
}

}  // namespace bankvoltage

void AddGpioAndHsmc(TMainBoard* board, int8_t gpioCard, const char* gpioLocations, int8_t hsmcCard,
                    const char* hsmcLocations, std::initializer_list<kit::TFixedPosition> hsmcFixed) {
    // Only 0 means no card. A card number above 127 is negative in an int8_t, and the cast
    // restores it: -56 is passed on as 200.
    if (gpioCard != 0)
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", static_cast<uint8_t>(gpioCard)),
                       kit::ExpandLocations(gpioLocations, GPIO_PIN_NUM));
    if (hsmcCard != 0)
        kit::AddMaster(board, {"HSMC", CONNECTOR_HSMC, MASTER_HSMC_A, 160},
                       kit::ConnectorDescription("HSMC", static_cast<uint8_t>(hsmcCard)),
                       kit::ExpandLocations(hsmcLocations, 160), hsmcFixed);
}
