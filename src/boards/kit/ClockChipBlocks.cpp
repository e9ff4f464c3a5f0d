/*
 * Builds the text and pins that boards with clock chips add: a titled block of settings lines, and
 * LVDS input pins that carry a clock only when a frequency above 0 is given. The two pin functions
 * share one rule for the clock and differ in who owns the pin.
 */
#include "boards/kit/ClockChipBlocks.h"

#include "boards/kit/DefinitionKit.h"
#include "model/Pin.h"
#include "platform/Text.h"

namespace kit {
namespace {

const char* const kCrLf = "\r\n";
constexpr uint8_t kLvds = 21;

void MakeReferenceClock(TPin& pin, double mhz) {
    // A clock of 0 MHz would give the timing file a clock it cannot have.
    if (mhz > 0) {
        pin.SetClock(1);
        // "%f" prints six decimals, so 100 becomes "100.000000 MHz".
        pin.SetFrequency(platform::Format("%f MHz", mhz));
    }
}

}  // namespace

std::string QsfBlock(const char* title, const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    const std::string rule = "#" + std::string(60, '=');
    std::string s = std::string(kCrLf) + rule + kCrLf + title + kCrLf + rule + kCrLf;
    for (const std::string& l : lines) s += l + kCrLf;
    return s + kCrLf;
}

// The group's connector owns the pin; the returned pointer does not.
TPin* AddLvdsReferenceClock(TGroup& group, const std::string& name, const std::string& location, double mhz) {
    TPin* pin = group.Pin(name, location, DIRECTION_INPUT, kLvds);
    MakeReferenceClock(*pin, mhz);
    return pin;
}

// Here the caller owns the pin.
std::unique_ptr<TPin> LvdsReferenceClockPin(const std::string& name, const std::string& location, double mhz) {
    auto pin = std::make_unique<TPin>(name, location, DIRECTION_INPUT, kLvds, 0.0f);
    MakeReferenceClock(*pin, mhz);
    return pin;
}

}  // namespace kit
