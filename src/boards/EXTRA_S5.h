#pragma once
// The clock-chip Verilog blocks of the three Stratix V boards with
// programmable clock chips, appended to the end of the top-level module.
#include <string>

class TMainBoard;

std::string MakeKelmarinExtraVerilog(const TMainBoard& board);
std::string MakeOstrivoExtraVerilog(const TMainBoard& board);
std::string MakePastovinExtraVerilog(const TMainBoard& board);
