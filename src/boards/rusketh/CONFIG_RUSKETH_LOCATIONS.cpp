// Rusketh FPGA locations, one string per group or connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's pin-out; nothing here is guessed.
#include "boards/rusketh/CONFIG_RUSKETH_LOCATIONS.h"

namespace rusketh {

// LED[0] to LED[3].
const char* const kLedLocations = "? ? ? ?";
// CPU_RESET_N, then KEY[0] to KEY[3].
const char* const kKeyLocations = "? ? ? ? ?";
// In the group's pin order: DDR_CLK, DDR_CLK_N, DDR_CS_N, DDR_CKE,
// DDR_ADDR[0..12], DDR_BA[0..1], DDR_RAS_N, DDR_CAS_N, DDR_WE_N,
// DDR_DQ[0..15], DDR_DQS[0..1], DDR_DM[0..1].
const char* const kDdrLocations =
    "? ? ? ? "
    "? ? ? ? ? ? ? ? ? ? ? ? ? "
    "? ? ? ? ? "
    "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? "
    "? ? ? ?";
// In the group's pin order: FLASH_SRAM_A[1..25], FLASH_SRAM_DQ[0..31],
// SRAM_OE_N, SRAM_CE_N, SRAM_WE_N, SRAM_BE_N[0..3], SRAM_ADSC_N, SRAM_CLK.
const char* const kFlashSsramLocations =
    "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? "
    "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? "
    "? ? ? ? ? ? ? ? ?";

// The HSMC connector, positions 1 to 160: no pin up to 32, pins from 33 to
// 44, then each group of four pins followed by a pair without.
const char* const kHsmcLocations =
    "1..32:- 33..44:? 45..46:- 47..50:? 51..52:- 53..56:? 57..58:- 59..62:? 63..64:- 65..68:? "
    "69..70:- 71..74:? 75..76:- 77..80:? 81..82:- 83..86:? 87..88:- 89..92:? "
    "93..94:- 95..98:? 99..100:- 101..104:? 105..106:- 107..110:? 111..112:- 113..116:? "
    "117..118:- 119..122:? 123..124:- 125..128:? 129..130:- 131..134:? 135..136:- 137..140:? "
    "141..142:- 143..146:? 147..148:- 149..152:? 153..154:- 155..158:? 159..160:-";

}  // namespace rusketh
