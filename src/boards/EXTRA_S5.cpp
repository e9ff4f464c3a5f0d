// Placeholder until the clock-chip blocks are written.
#include "boards/EXTRA_S5.h"

std::string MakeKelmarinExtraVerilog(const TMainBoard&) { return {}; }
std::string MakeOstrivoExtraVerilog(const TMainBoard&) { return {}; }
std::string MakePastovinExtraVerilog(const TMainBoard&) { return {}; }
