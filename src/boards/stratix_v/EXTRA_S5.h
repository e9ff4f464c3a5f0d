#pragma once
// The clock-chip Verilog blocks of the three Stratix V boards with
// programmable clock chips, appended to the end of the top-level module.
#include <cstdint>
#include <string>
#include <vector>

#include "model/BoardBlocks.h"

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

// The controller files each board's blocks instantiate: the Si570 set while
// its Si570 is in use, the CDCM61004's pin controller (Pastovin, Ostrivo)
// or the external PLL's (Kelmarin) while those are.
std::vector<TVerilogFile> KelmarinVerilogFiles(const TMainBoard& board);
std::vector<TVerilogFile> OstrivoVerilogFiles(const TMainBoard& board);
std::vector<TVerilogFile> PastovinVerilogFiles(const TMainBoard& board);
// Every file those can give: the Kelmarin's, and the Ostrivo's and Pastovin's.
std::vector<TVerilogFile> KelmarinControllerFiles();
std::vector<TVerilogFile> Si570AndCdcmControllerFiles();

// A board's clock-chip blocks and the files they need.
class TStratixVBlocks : public TBoardBlocks {
public:
    using MakeText = std::string (*)(const TMainBoard&);
    using Files = std::vector<TVerilogFile> (*)(const TMainBoard&);
    using AllFiles = std::vector<TVerilogFile> (*)();
    TStratixVBlocks(MakeText make, Files files, AllFiles all) : m_make(make), m_files(files), m_all(all) {}
    std::string ExtraVerilogText(const TMainBoard& board) const override { return m_make(board); }
    std::vector<TVerilogFile> ControllerFiles() const override { return m_all(); }
    std::vector<TVerilogFile> VerilogFiles(const TMainBoard& board) const override { return m_files(board); }

private:
    MakeText m_make;
    Files m_files;
    AllFiles m_all;
};
