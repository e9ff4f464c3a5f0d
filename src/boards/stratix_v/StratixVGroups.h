#pragma once
// The on-board groups the three Stratix V boards with programmable clock
// chips (Kelmarin, Pastovin, Ostrivo) have in common, each over a board's
// own locations (notation: boards/kit/DefinitionKit.h), and the pins their
// clock-chip controllers need.
#include <cstdint>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"

namespace s5 {

using namespace iostd;

// One 50-MHz oscillator of a board's CLOCK group.
struct TOscillator {
    const char* name;
    const char* location;
    uint8_t ioStandard;
};

// "CLOCK": the eight oscillators when ticked; otherwise, while a clock-chip
// controller runs, OSC_50_B3B (the first row) alone at 2.5 V, its clock.
void AddClockGroup(TMainBoard* board, const TOscillator (&oscillators)[8], bool ticked, bool controllersRun);

// The reset that restarts the clock-chip controllers: inside the buttons'
// group (`resetGroup` null) or a group of its own after it when the buttons
// are ticked; otherwise, while a controller runs, alone in `aloneGroup`.
struct TButtonsAndReset {
    const char* buttonsGroup;
    kit::TPinRow buttons;
    const char* resetGroup;  // null: CPU_RESET_n closes the buttons' group
    const char* resetLocation;
    uint8_t ioStandard;
    const char* aloneGroup;
};
void AddButtonsAndReset(TMainBoard* board, const TButtonsAndReset& table, bool ticked, bool controllersRun);

// The four buttons with CPU_RESET_n closing their group (Kelmarin, Pastovin).
TButtonsAndReset FourButtonsAndReset(const char* resetLocation);

// Whether any of `n` record flags is set.
bool AnyFlag(const uint8_t* flags, int n);

// A reference clock fed by a clock chip: a clock with the frequency text
// (`format`, "%.5f MHz" or "%.2f MHz") when the chip runs at a frequency,
// else a plain input, so that the .sdc never constrains a clock of 0 MHz.
TPin* AddReferenceClock(kit::TGroup& group, const char* name, const char* location, double freqMHz, const char* format);

// The pins of one SFP+ cage, "SFP<letter>_...", over its ten locations.
void AddSfpPins(kit::TGroup& group, char letter, const char* locations);
// The 68 pins of one QDRII+ SRAM, "QDRII<letter>_...", over its locations.
void AddQdrPins(kit::TGroup& group, char letter, const char* locations);
// "PCIe x 8": the eight lanes (receive before transmit), the reference
// clock and the four side-band pins, over their locations.
void AddPcieGroup(TMainBoard* board, const char* rx, const char* tx, const char* refclk, const char* sideband);
// The flash's share bus FSM_D[0..31], FSM_A[0..26] and "Flash Control".
void AddFlashBus(TMainBoard* board, const char* name, const char* data, const char* address);
void AddFlashControl(TMainBoard* board, const char* locations);
void AddTemperature(TMainBoard* board, const char* locations);
void AddFan(TMainBoard* board, const char* location);
// "SMA": SMA_CLKIN at `clockIn`, SMA_CLKOUT.
void AddSma(TMainBoard* board, const char* clockIn);
// "LED x 10": four LEDs, four on the bracket and the two of the RJ45 jack.
void AddTenLeds(TMainBoard* board);
// The RS-422 port's five pins, in the group "RS232".
void AddRs422(TMainBoard* board, const char* locations);

}  // namespace s5
