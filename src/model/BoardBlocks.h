#pragma once
// What a board adds to the generated project beyond its pins: its lines of
// the .qsf, its Verilog at the end of the top-level module. Each board
// provides one object; the writers reach it by the model's board id through
// BoardBlocksOf, which the boards define (boards/BoardBlocks.cpp), so the
// model names no board.
#include <cstdint>
#include <string>

class TMainBoard;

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
};

// The blocks of a board; an id without a board definition stops the program.
const TBoardBlocks& BoardBlocksOf(uint8_t boardId);
