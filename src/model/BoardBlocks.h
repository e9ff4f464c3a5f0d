#pragma once
// What a board adds to the generated project beyond its pins: its lines of
// the .qsf, its Verilog at the end of the top-level module, its .sdc
// blocks, and the Verilog controller files its project needs. Each board
// provides one object; the writers reach it by the model's board id through
// BoardBlocksOf, which the boards define (boards/registry/BoardBlocks.cpp), so the
// model names no board.
#include <cstdint>
#include <string>
#include <vector>

class TMainBoard;

// One controller file copied from the program's resources into the project.
struct TVerilogFile {
    std::string file;      // relative to the project's folder
    std::string resource;  // resource name (compared without regard to case)
};

class TBoardBlocks {
public:
    virtual ~TBoardBlocks() = default;
    virtual std::string ExtraQsfText(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    virtual std::string ExtraVerilogText(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    // The .sdc: board clocks after the pins' clocks, the JTAG clock, input
    // and output delays.
    virtual std::string SdcBoardClocks(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    virtual std::string SdcJtagClock(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    virtual std::string SdcInputDelays(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    virtual std::string SdcOutputDelays(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    // Every controller file a project of this board can hold, whatever its
    // record: VerilogFiles and ExportOwnVerilog write from these tables only.
    // The project's own name must differ from each file's stem and from the
    // modules the file declares, so that list is the board's, not one
    // record's: a project keeps its name when a controller is ticked later.
    virtual std::vector<TVerilogFile> ControllerFiles() const { return {}; }
    // The controller files this board model's project holds, in export order.
    virtual std::vector<TVerilogFile> VerilogFiles(const TMainBoard& board) const {
        (void)board;
        return {};
    }
    // Files the board's settings object writes itself, after VerilogFiles;
    // false at the first that fails, with `failure` naming it and the reason.
    virtual bool ExportOwnVerilog(const TMainBoard& board, const std::string& projectFolder,
                                  std::string* failure) const {
        (void)board;
        (void)projectFolder;
        (void)failure;
        return true;
    }
};

// The blocks of a board; an id without a board definition stops the program.
const TBoardBlocks& BoardBlocksOf(uint8_t boardId);
// The same, or null for an id without a board definition.
const TBoardBlocks* FindBoardBlocks(uint8_t boardId);
