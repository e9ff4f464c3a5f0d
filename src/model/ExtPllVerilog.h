#pragma once
// The part of an external-PLL block that every board shares: the signal
// declarations, the three setting codes, the start-up counter that raises
// conf_wr once, and the ext_pll_ctrl instance. Boards differ only in the
// banner above it, the comments on the codes and the wiring names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BoardBlocks.h"

struct ExtPllWiring {
    const char* rstn;
    const char* osc;
    const char* device1;
    const char* device2;
    const char* device3;
    const char* sclk;
    const char* sdat;
};

struct ExtPllCode {
    uint8_t code;
    std::string comment;  // written after "//" on the code's line
};

std::string ExtPllInstanceVerilog(const ExtPllCode (&codes)[3], const ExtPllWiring& w);

// The whole block of a board whose record holds the PLL flag at `flag` and
// the three frequency entries from `firstIndex`: empty when the flag is 0.
// An entry outside the frequency list (a settings file is trusted by its
// length) leaves its chip unchanged rather than reading past the list.
std::string ExtPllBlockVerilog(const uint8_t* record, size_t flag, size_t firstIndex, const ExtPllWiring& w);

// The external PLL's controller file.
TVerilogFile ExtPllCtrlFile();

// The blocks of a board whose programmable PLL sits behind its board
// controller: its own .qsf text, the PLL block from the record copy the
// definition left in the model, and EXT_PLL_CTRL.v exported on every
// generation, whether or not the PLL is ticked.
class TExtPllBlocks : public TBoardBlocks {
public:
    using RecordOf = const uint8_t* (*)(const TMainBoard&);
    TExtPllBlocks(const char* qsfText, RecordOf record, size_t flag, size_t firstIndex, const ExtPllWiring& wiring)
        : m_qsf(qsfText), m_record(record), m_flag(flag), m_firstIndex(firstIndex), m_wiring(wiring) {}
    std::string ExtraQsfText(const TMainBoard&) const override { return m_qsf; }
    std::string ExtraVerilogText(const TMainBoard& board) const override {
        return ExtPllBlockVerilog(m_record(board), m_flag, m_firstIndex, m_wiring);
    }
    std::vector<TVerilogFile> ControllerFiles() const override { return {ExtPllCtrlFile()}; }
    std::vector<TVerilogFile> VerilogFiles(const TMainBoard&) const override { return ControllerFiles(); }

private:
    const char* m_qsf;
    RecordOf m_record;
    size_t m_flag, m_firstIndex;
    ExtPllWiring m_wiring;
};
