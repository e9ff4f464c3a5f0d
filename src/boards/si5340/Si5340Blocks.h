#pragma once
// What the two boards with a pair of Si5340 clock chips add to a project:
// the .qsf blocks (pin terminations, the controller files), the top-level
// Verilog that instantiates one chip's controller, and the export of the
// controller files into the project's "si5340_controller" folder. Each board
// gives its own data (clock pin, defines, resource names); the text and the
// order are the same for both.
#include <cstdint>
#include <string>
#include <vector>

#include "model/BoardBlocks.h"
#include "settings/Configboard.h"

namespace si5340 {

// The Si5340A output selection both boards share: entry 1-7 of the combo.
double OutputAMHz(uint8_t index);
// The define of an Si5340A selection ("SI5340A_POWER_DOWN" for 0), "" outside.
std::string OutputADefine(uint8_t index);
// The frequencies an index table lists from entry 1 on (0: none).
std::vector<double> TableFrequencies(double (*mhz)(uint8_t), int entries);

// The terminations, in the order the block lists them.
void AddDifferentialInput(std::vector<std::string>& lines, const std::string& port);
// QDRII<x>_REFCLK_p of each ticked port, A first.
void AddQdrTerminations(std::vector<std::string>& lines, const uint8_t* flags, int ports);
void AddPcieTerminations(std::vector<std::string>& lines);
void AddAcCoupledRefclk(std::vector<std::string>& lines, const std::string& port);
void AddQsfpTerminations(std::vector<std::string>& lines, const uint8_t* flags, int ports);
// The controller files the chips in use need, as .qsf VERILOG_FILE lines.
std::string IncludesQsf(bool chipA, bool chipB);

struct TDefine {
    const char* name;
    const char* code;
};
// One chip's block of the top-level module.
struct TChipBlock {
    char chip;          // 'a' or 'b'
    const char* clock;  // the 50 MHz clock port the controller runs on
    std::vector<TDefine> defines;
    int namePad;                          // the define names padded to this width
    std::vector<std::string> selections;  // the frequency-select port lines
    const char* doneWire;                 // "" leaves oPLL_REG_CONFIG_DONE open
};
std::string ChipVerilog(const TChipBlock& block);
// The Si5340A's block: its eight defines and one select line per output
// (QSFP-A to QSFP-D), the controller on `clock`.
std::string OutputAVerilog(const char* clock, const char* doneWire, const uint8_t (&indexes)[4]);

// Writes the files of the chips in use into <projectDir>si5340_controller/:
// the common files, then the Si5340A's, then the Si5340B's, from resources
// named "<commonPrefix><file>_VERILOG" and "<chipPrefix><file>_VERILOG".
// False at the first failure, named in `failure`; the files before it stay.
bool ExportControllers(const std::string& projectDir, bool chipA, bool chipB, const char* commonPrefix,
                       const char* chipPrefix, std::string* failure = nullptr);
// Every controller file the chips in use give, below the project's folder,
// in export order, with its resource.
std::vector<TVerilogFile> ControllerFiles(bool chipA, bool chipB, const char* commonPrefix, const char* chipPrefix);
// The resource name of a controller file ("clock_divider.v" -> CLOCK_DIVIDER_VERILOG after `prefix`).
std::string ResourceName(const char* prefix, const char* file);

}  // namespace si5340

namespace si5340 {

// The n-th blank-separated word of a location list.
std::string Word(const char* list, int n);

}  // namespace si5340

// The settings class of a board with the chip pair, over its record R
// (which holds int32_t nSi5340AFreqSel[4]): the Si5340A's outputs, the
// .qsf and Verilog texts and the export, in the same order on both boards.
// A board gives its terminations, its Si5340B test and block, and its
// clock pin and resource names.
template <class R>
class TConfigSi5340Board : public TConfigBoardRecord<R> {
public:
    struct TBoardData {
        uint8_t boardId;
        const char* clock;            // the 50 MHz clock the controllers run on
        const char* chipADoneWire;    // "" leaves the Si5340A's done output open
        const char* commonResources;  // resource name prefixes
        const char* chipResources;
    };
    explicit TConfigSi5340Board(const TBoardData& data) : TConfigBoardRecord<R>(data.boardId), m_Data(data) {}

    bool IsSi5340AUsed() const {
        for (int32_t s : this->m_Config.nSi5340AFreqSel)
            if (s != 0) return true;
        return false;
    }
    virtual bool IsSi5340BUsed() const = 0;
    static double Si5340AOutputMHz(uint8_t index) { return si5340::OutputAMHz(index); }
    static std::string Si5340AFreqDefine(uint8_t index) { return si5340::OutputADefine(index); }

    std::string ExtraQsfText() override { return MakeTerminationQsf() + MakeSi5340IncludesQsf(); }
    // The selections pass as their low bytes.
    std::string ExtraVerilogText() override {
        const int32_t* a = this->m_Config.nSi5340AFreqSel;
        std::string s;
        if (IsSi5340AUsed()) s += MakeSi5340AVerilog(uint8_t(a[0]), uint8_t(a[1]), uint8_t(a[2]), uint8_t(a[3]));
        if (IsSi5340BUsed()) s += ChipBVerilog();
        return s;
    }
    // The Si5340A's block: one select line per output, the controller on
    // the board's clock.
    std::string MakeSi5340AVerilog(uint8_t out0, uint8_t out1, uint8_t out2, uint8_t out3) const {
        return si5340::OutputAVerilog(m_Data.clock, m_Data.chipADoneWire, {out0, out1, out2, out3});
    }
    bool ExportVerilogIP(const std::string& projectDir, std::string* failure) override {
        return si5340::ExportControllers(projectDir, IsSi5340AUsed(), IsSi5340BUsed(), m_Data.commonResources,
                                         m_Data.chipResources, failure);
    }
    // Every file both chips give, with this board's resources.
    static std::vector<TVerilogFile> ControllerFiles(const TBoardData& data) {
        return si5340::ControllerFiles(true, true, data.commonResources, data.chipResources);
    }
    virtual std::string MakeTerminationQsf() const = 0;
    std::string MakeSi5340IncludesQsf() const { return si5340::IncludesQsf(IsSi5340AUsed(), IsSi5340BUsed()); }

protected:
    virtual std::string ChipBVerilog() const = 0;

private:
    TBoardData m_Data;
};
