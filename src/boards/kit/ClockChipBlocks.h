#pragma once
// What the boards whose clock chips a controller of the project sets up add
// beside their controllers: a titled block of .qsf lines, and the chips'
// outputs as LVDS reference-clock inputs of the definition.
#include <memory>
#include <string>
#include <vector>

class TPin;

namespace kit {

class TGroup;

// A .qsf block: empty line, rule, title, rule, the lines, empty line; ""
// when there is no line.
std::string QsfBlock(const char* title, const std::vector<std::string>& lines);

// A reference clock from a clock chip: an LVDS input, a clock of `mhz`
// ("%f MHz"); with no frequency chosen (0) a plain input without a clock.
TPin* AddLvdsReferenceClock(TGroup& group, const std::string& name, const std::string& location, double mhz);
std::unique_ptr<TPin> LvdsReferenceClockPin(const std::string& name, const std::string& location, double mhz);

}  // namespace kit
