#pragma once
// The pins of the hard processor system on the SoC boards. They have no
// FPGA location (the processor's own balls): a project gives them IO
// standards and ports only. The boards list them in orders and with members
// of their own; the runs they share are here, and each board's table joins
// them with its own rows.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"

namespace hps {

using TRows = std::vector<kit::TPinRow>;

using namespace iostd;

// A row of HPS pins: no locations.
constexpr kit::TPinRow Row(const char* name, uint8_t direction, uint8_t ioStandard = LVTTL) {
    return {name, nullptr, direction, ioStandard};
}

// HPS_DDR3_ADDR[0..14] to HPS_DDR3_WE_N in name order (CK_N before CK_P,
// the DQS_N strobes before the DQS_P); HPS_DDR3_RZQ takes `rzqIoStandard`.
TRows Ddr3Rows(uint8_t rzqIoStandard);
// HPS_ENET_GTX_CLK to HPS_ENET_TX_EN, all 3.3-V LVTTL.
TRows EnetRows();
// The SD card, the SPI master, the UART and the USB PHY, in that order.
TRows SdToUsbRows();

TRows Join(std::initializer_list<TRows> parts);

}  // namespace hps
