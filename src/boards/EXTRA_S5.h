#pragma once
// The clock-chip Verilog blocks of the three Stratix V boards with
// programmable clock chips, appended to the end of the top-level module.
#include <cstdint>
#include <string>

class TMainBoard;

// The Si570 controller instance; `index` is the Si570 combo entry (1 to 7
// select the controller's frequency modes 0 to 6).
std::string MakeSi570Verilog(uint8_t index, const char* resetName);
// The CDCM61004 pin controller of the Pastovin and the Ostrivo; `index` is
// the combo entry (1 to 11 select the frequency codes 0 to 10).
std::string MakeCdcm61004Verilog(uint8_t index);
// The Kelmarin's external-PLL controller with the setting codes of devices 1 to 3.
std::string MakeExtPllCtrlVerilog(uint8_t c1, uint8_t c2, uint8_t c3);

// The whole extra text of each board; each asserts the model's board id.
std::string MakeKelmarinExtraVerilog(const TMainBoard& board);
std::string MakeOstrivoExtraVerilog(const TMainBoard& board);
std::string MakePastovinExtraVerilog(const TMainBoard& board);
