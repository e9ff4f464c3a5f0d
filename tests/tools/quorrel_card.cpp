// Prints the pins a card map gives for a card and main board, one line per
// connector position, so that maps can be read and compared as text.
//
//   quorrel-card --card ID --board ID [--bus NAME] [--iostd N] [--port N]
//   quorrel-card --socket ddr2|ddr3-gallowyn|ddr3-sorrevan|ddr3-kelmarin --args a,b,c
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/DaughterBoard.h"
#include "platform/Text.h"

namespace {

int Usage(const char* why) {
    std::fprintf(stderr, "quorrel-card: %s\n", why);
    std::fprintf(stderr,
                 "usage: quorrel-card --card ID --board ID [--bus NAME] [--iostd N] [--port N]\n"
                 "       quorrel-card --socket ddr2|ddr3-gallowyn|ddr3-sorrevan|ddr3-kelmarin --args a,b,c\n");
    return 2;
}

// Range is checked on the int before narrowing, so 256 is refused rather than wrapping to 0. On
// failure `out` keeps its old value.
bool ToByte(const std::string& s, uint8_t& out) {
    int v = 0;
    if (!platform::TryStrToInt(s, v) || v < 0 || v > 255) return false;
    out = static_cast<uint8_t>(v);
    return true;
}

// A header line starting with "#", then tab-separated rows: position, name, direction, IO
// standard, clock flag.
void Print(const TDaughterBoard& d) {
    std::printf("# %s | %s | %s\n", d.GetName().c_str(), d.GetDescription().c_str(),
                ConnectorTypeName(d.GetType()).c_str());
    // Pins are indexed from 0 but printed from 1. A position with no pin still gets its row, with
    // the same four tabs, so row N is position N in every map and two outputs compare line by
    // line.
    for (int i = 0; i < d.PinCount(); ++i) {
        const TPin* p = d.GetPin(i);
        if (p)
            std::printf("%d\t%s\t%d\t%d\t%d\n", i + 1, p->GetName().c_str(), p->GetDirection(), p->GetIOStandard(),
                        p->IsClock());
        else
            std::printf("%d\t\t0\t\t\n", i + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string card, board, bus, iostd = "8", port = "0", socket, args;
    // Each option takes the next argument as its value, even one that starts with "--"; a repeated
    // option keeps its last value. The missing-value check comes before the name is looked at, so
    // an unknown option at the very end is reported as lacking a value.
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (i + 1 >= argc) return Usage(("missing value after " + opt).c_str());
        std::string val = argv[++i];
        if (opt == "--card")
            card = val;
        else if (opt == "--board")
            board = val;
        else if (opt == "--bus")
            bus = val;
        else if (opt == "--iostd")
            iostd = val;
        else if (opt == "--port")
            port = val;
        else if (opt == "--socket")
            socket = val;
        else if (opt == "--args")
            args = val;
        else
            return Usage(("unknown option " + opt).c_str());
    }

    TDaughterBoard d;
    // --socket decides the mode: once it is given, the card, board, bus, iostd and port values are
    // neither checked nor used.
    if (!socket.empty()) {
        std::vector<uint8_t> v;
        size_t start = 0;
        // For "1,0,2" the commas at 1 and 3 give "1" and "0", then no comma is found and the rest,
        // "2", ends the loop. After a trailing comma `start` equals the length, which substr
        // accepts, giving an empty piece.
        for (;;) {
            size_t comma = args.find(',', start);
            uint8_t b = 0;
            if (!ToByte(args.substr(start, comma == std::string::npos ? comma : comma - start), b))
                return Usage("--args takes three numbers 0-255, such as 1,0,0");
            v.push_back(b);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // The count must be settled before v[0] to v[2] are read below.
        if (v.size() != 3) return Usage("--args takes three numbers, such as 1,0,0");
        if (socket == "ddr2")
            d.BuildDdr2Sodimm(v[0], v[1], v[2]);
        else if (socket == "ddr3-gallowyn")
            d.BuildDdr3SodimmGallowyn(v[0], v[1], v[2]);
        else if (socket == "ddr3-sorrevan")
            d.BuildDdr3SodimmSorrevan(v[0], v[1], v[2]);
        else if (socket == "ddr3-kelmarin")
            d.BuildDdr3SodimmKelmarin(v[0], v[1], v[2]);
        else
            return Usage(("unknown socket " + socket).c_str());
        Print(d);
        return 0;
    }

    uint8_t cardId = 0, boardId = 0, io = 0;
    // The port stays an int with no range check here, unlike the three byte values.
    int portValue = 0;
    if (!ToByte(card, cardId)) return Usage("--card takes a card id 0-255");
    if (!ToByte(board, boardId)) return Usage("--board takes a main-board id 0-255");
    if (!ToByte(iostd, io)) return Usage("--iostd takes an IO-standard index 0-255");
    if (!platform::TryStrToInt(port, portValue)) return Usage("--port takes an integer");
    // Exit code 1 means the arguments were well formed but no map was built; bad usage gives 2.
    // Standard output stays empty in both cases.
    if (!d.BuildCard(cardId, boardId, portValue, io, bus.c_str())) {
        std::fprintf(stderr, "quorrel-card: card %d has no pin map\n", cardId);
        return 1;
    }
    Print(d);
    return 0;
}
