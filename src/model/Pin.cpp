/*
 * Turns a pin's stored codes into the texts the writers put out, and reads bus membership out of
 * its name. The standard and direction are small numbers, resolved through a table or a switch
 * when asked for. Nothing about a bus is stored: IsBusName, GetBusIndex and GetBaseName each parse
 * szName anew through ReadBusName, so a rename can't leave them stale.
 */
#include "model/Pin.h"

#include "platform/Assert.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace {
// The position is the stored code, so the order must stay: 8 has to remain "3.3-V LVTTL" for
// IOSTD_DEFAULT. "SSTL-15" stands at 28 and 51, and IOStandardIndex gives 28 for both.
const char* const kIOStandardNames[IOSTD_COUNT] = {
    "1.5 V",
    "1.5-V HSTL Class I",
    "1.5-V HSTL Class II",
    "1.8 V",
    "1.8-V HSTL Class I",
    "1.8-V HSTL Class II",
    "2.5 V",
    "3.3-V LVCMOS",
    "3.3-V LVTTL",
    "Differential 1.5-V HSTL Class I",
    "Differential 1.5-V HSTL Class II",
    "Differential 1.5-V SSTL",
    "Differential 1.5-V SSTL Class I",
    "Differential 1.5-V SSTL Class II",
    "Differential 1.8-V HSTL Class I",
    "Differential 1.8-V HSTL Class II",
    "Differential 1.8-V SSTL Class I",
    "Differential 1.8-V SSTL Class II",
    "Differential 2.5-V SSTL Class I",
    "Differential 2.5-V SSTL Class II",
    "Differential LVPECL",
    "LVDS",
    "LVDS_E_1R",
    "LVDS_E_3R",
    "mini-LVDS",
    "mini-LVDS_E_1R",
    "RSDS",
    "RSDS_E_1R",
    "SSTL-15",
    "SSTL-15 Class I",
    "SSTL-15 Class II",
    "SSTL-18 Class I",
    "SSTL-18 Class II",
    "SSTL-2 Class I",
    "SSTL-2 Class II",
    "1.4-V PCML",
    "1.5-V PCML",
    "HCSL",
    "3.0-V PCI",
    "3.0-V PCI-X",
    "1.2 V",
    "1.2-V HSTL Class I",
    "1.2-V HSTL Class II",
    "1.2-V HSUL",
    "Differential 1.2-V HSTL Class I",
    "Differential 1.2-V HSTL Class II",
    "Differential 1.2-V HSUL",
    "1.5 V Schmitt Trigger",
    "1.8 V Schmitt Trigger",
    "2.5 V Schmitt Trigger",
    "3.3 V Schmitt Trigger",
    "SSTL-15",
    "HSSI Differential I/O",
};
}  // namespace

std::string IOStandardName(uint8_t index) { return std::string(IOStandardText(index)); }

std::string_view IOStandardText(uint8_t index) {
    // IOSTD_BY_DAUGHTER (54) also ends here, so a master pin must have its card's standard before
    // its text is asked for.
    if (index >= IOSTD_COUNT) {
        platform::Beep();
        return {};
    }
    return kIOStandardNames[index];
}

int IOStandardIndex(const std::string& name) {
    for (int i = 0; i < IOSTD_COUNT; ++i)
        if (name == kIOStandardNames[i]) return i;
    return -1;
}

TPin::TPin() = default;

TPin::TPin(const std::string& name, const std::string& location, uint8_t direction, uint8_t ioStandard,
           float frequencyMHz) {
    szName = name;
    szLocation = location;
    nDirection = direction;
    nIOStandard = ioStandard;
    nDaughterPinIndex = -1;
    // A positive frequency makes the pin a clock: 50 gives kind 1 and "50.000000 MHz". Zero or
    // less leaves kind 0 and no text.
    if (frequencyMHz > 0) {
        nPinKind = 1;
        strFrequency = platform::Format("%f MHz", static_cast<double>(frequencyMHz));
    }
}

// The location stays empty, so the pin counts as unknown until one is set or it is marked as
// placed elsewhere.
TPin::TPin(const std::string& name, uint8_t direction, uint8_t ioStandard, int32_t daughterPinIndex, uint8_t i2c) {
    szName = name;
    nDirection = direction;
    nIOStandard = ioStandard;
    nDaughterPinIndex = daughterPinIndex;
    bI2cPin = i2c;
}

std::string TPin::GetDaughterPinIndexText() const { return platform::Format("%d", nDaughterPinIndex); }

std::string TPin::GetDirectionText() const {
    switch (nDirection) {
        case DIRECTION_INOUT: return "inout ";
        case DIRECTION_INPUT: return "input ";
        case DIRECTION_OUTPUT: return "output";
    }
    // Reached only with a direction outside 1 to 3, so the check fails here and the return is
    // never run.
    Q_ASSERT(nDirection >= DIRECTION_INOUT && nDirection <= DIRECTION_OUTPUT);
    return {};
}

TBusName ReadBusName(std::string_view name) {
    TBusName r;
    const auto open = name.find('[');
    const auto close = name.find(']');
    if (open != std::string_view::npos) r.base = name.substr(0, open);
    r.bus = open != std::string_view::npos && close != std::string_view::npos;
    // For "LED[7]" open is 3 and close 5, so one character, "7", is taken. Without the order test,
    // "]3[" would wrap the unsigned length.
    if (r.bus && close > open) r.indexText = name.substr(open + 1, close - open - 1);
    return r;
}

bool TPin::IsBusName() const { return ReadBusName(szName).bus; }

int TPin::GetBusIndex() const {
    const TBusName b = ReadBusName(szName);
    int index;
    // index has no value until the parse succeeds, so it is read only then.
    return b.bus && platform::TryStrToInt(b.indexText, index) ? index : -1;
}

// A name without "[" gives empty text, not the name itself.
std::string TPin::GetBaseName() const { return std::string(ReadBusName(szName).base); }
