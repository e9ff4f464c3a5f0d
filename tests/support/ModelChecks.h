#pragma once
// What every board model must hold: master connectors of their type's size
// and master index, and no two active pins clashing in name, bus direction
// or FPGA location.
#include "model/MainBoard.h"

namespace testing_support {

void ExpectModelInvariants(const TMainBoard& board);

}  // namespace testing_support
