#pragma once
// The pins of a hard processor system that several SoC boards list alike:
// the HPS DDR3 interface and the HPS Ethernet. The HPS pins have no FPGA
// location (the processor's own balls): each row stands "?" for every pin,
// which gives the pin its IO standard and no location in the .qsf. A
// board's own HPS members, which differ in order and membership, are rows
// of its own table around these.
#include <cstdint>
#include <vector>

#include "boards/DefinitionKit.h"

namespace hps {

// HPS_DDR3_ADDR[0..14] to HPS_DDR3_WE_N with the DQS pins N before P;
// HPS_DDR3_RZQ takes `rzqIoStandard`.
std::vector<kit::TPinRow> Ddr3Rows(uint8_t rzqIoStandard);
// HPS_ENET_GTX_CLK to HPS_ENET_TX_EN, all 3.3-V LVTTL.
std::vector<kit::TPinRow> EnetRows();

}  // namespace hps
