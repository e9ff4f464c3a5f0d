#pragma once
// The words the boards' rows are written in: the pin directions, and the IO
// standards by name, each its entry in the model's table of standards
// (model/Pin.cpp), the number a pin row and a card attach take. A board's
// table reads `IN, LVTTL` after `using namespace iostd;`.
#include <cstdint>

#include "model/Pin.h"

namespace iostd {

constexpr uint8_t IN = DIRECTION_INPUT, OUT = DIRECTION_OUTPUT, IO = DIRECTION_INOUT;

constexpr uint8_t V1_5 = 0;          // "1.5 V"
constexpr uint8_t HSTL15 = 1;        // "1.5-V HSTL Class I"
constexpr uint8_t V1_8 = 3;          // "1.8 V"
constexpr uint8_t HSTL18 = 4;        // "1.8-V HSTL Class I"
constexpr uint8_t V2_5 = 6;          // "2.5 V"
constexpr uint8_t LVTTL = 8;         // "3.3-V LVTTL"
constexpr uint8_t DIFF_HSTL15 = 9;   // "Differential 1.5-V HSTL Class I"
constexpr uint8_t DIFF_SSTL15 = 12;  // "Differential 1.5-V SSTL Class I"
constexpr uint8_t DIFF_HSTL18 = 14;  // "Differential 1.8-V HSTL Class I"
constexpr uint8_t LVPECL = 20;       // "Differential LVPECL"
constexpr uint8_t LVDS = 21;         // "LVDS"
constexpr uint8_t SSTL15 = 29;       // "SSTL-15 Class I"
constexpr uint8_t SSTL2 = 33;        // "SSTL-2 Class I"
constexpr uint8_t PCML1_4 = 35;      // "1.4-V PCML"
constexpr uint8_t PCML1_5 = 36;      // "1.5-V PCML"
constexpr uint8_t HCSL = 37;         // "HCSL"
constexpr uint8_t PCI_X3_0 = 39;     // "3.0-V PCI-X"
constexpr uint8_t V1_2 = 40;         // "1.2 V"
constexpr uint8_t HSUL12 = 43;       // "1.2-V HSUL"
constexpr uint8_t DIFF_HSUL12 = 46;  // "Differential 1.2-V HSUL"
constexpr uint8_t SCHMITT1_5 = 47;   // "1.5 V Schmitt Trigger"
constexpr uint8_t SCHMITT3_3 = 50;   // "3.3 V Schmitt Trigger"
constexpr uint8_t HSSI = 52;         // "HSSI Differential I/O"
}  // namespace iostd
