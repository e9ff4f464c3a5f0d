// The timing constraints file: the board model's clocks and the blocks the
// board adds.
#include "generate/Quorrel.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"
#include "platform/Text.h"

// A macro rather than a constant, so that it joins the string literals beside it in WriteSdc.
#define STARS "#**************************************************************\r\n"

std::string TQuorrel::SdcBoardClocks(const TMainBoard& board) {
    // The blank line is added only after some text, so a board without clocks of its own leaves no
    // gap.
    std::string s = BoardBlocksOf(board.GetMainBoardId()).SdcBoardClocks(board);
    if (!s.empty()) s += "\r\n";
    return s;
}

std::string TQuorrel::SdcJtagClock(const TMainBoard& board) {
    return BoardBlocksOf(board.GetMainBoardId()).SdcJtagClock(board);
}

std::string TQuorrel::SdcInputDelays(const TMainBoard& board) {
    return BoardBlocksOf(board.GetMainBoardId()).SdcInputDelays(board);
}

std::string TQuorrel::SdcOutputDelays(const TMainBoard& board) {
    return BoardBlocksOf(board.GetMainBoardId()).SdcOutputDelays(board);
}

bool TQuorrel::WriteSdc(const TMainBoard& board, const std::string& fileName) {
    // `h` must bring its own line end, since the closing row of stars follows it directly.
    auto heading = [](const char* h) { return std::string(STARS) + h + STARS; };
    std::string s = STARS
        "# This .sdc file is created by Velmora Tool.\r\n"
        "# Users are recommended to modify this file to match users logic.\r\n" STARS "\r\n";
    s += heading("# Create Clock\r\n");
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* p = con->GetPin(i);
            // A place may hold no pin, and only a clock value of exactly 1 gets a constraint here.
            if (!p || p->IsClock() != 1) continue;
            // A frequency text wins over the numeric period. It is written as it stands, in
            // quotes, so that one with a space, such as "50 MHz", stays one Tcl word. Without it,
            // a period of 20 gives "-period 20.000ns"; a clock with neither gets no line.
            if (!p->GetFrequency().empty())
                s += platform::Format("create_clock -period \"%s\" [get_ports %s]\r\n", p->GetFrequency().c_str(),
                                      p->GetName().c_str());
            else if (p->GetClockPeriod() != 0)
                s += platform::Format("create_clock -period %.3fns [get_ports %s]\r\n",
                                      static_cast<double>(p->GetClockPeriod()), p->GetName().c_str());
        }
    }
    s += "\r\n";
    s += SdcBoardClocks(board);
    s += SdcJtagClock(board);
    // The base clocks are already written above, as generated clocks take their timing from them.
    s += heading("# Create Generated Clock\r\n") + "derive_pll_clocks\r\n" + "\r\n\r\n\r\n";
    s += heading("# Set Clock Latency\r\n") + "\r\n\r\n\r\n";
    s += heading("# Set Clock Uncertainty\r\n") + "derive_clock_uncertainty\r\n" + "\r\n\r\n\r\n";
    s += heading("# Set Input Delay\r\n") + SdcInputDelays(board) + "\r\n\r\n\r\n";
    s += heading("# Set Output Delay\r\n") + SdcOutputDelays(board) + "\r\n\r\n\r\n";
    // These sections get a heading and blank lines only, as places for the user's own constraints.
    for (const char* h :
         {"# Set Clock Groups\r\n", "# Set False Path\r\n", "# Set Multicycle Path\r\n", "# Set Maximum Delay\r\n",
          "# Set Minimum Delay\r\n", "# Set Input Transition\r\n", "# Set Load\r\n"})
        s += heading(h) + "\r\n\r\n\r\n";
    // The text goes out in one piece, and a failure shows its own box there, so the caller only
    // needs the false.
    return quorrel_detail::WriteProjectFile(fileName, s);
}
