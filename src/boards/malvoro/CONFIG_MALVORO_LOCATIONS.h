#pragma once
// Where the Malvoro's memory socket, GPIO header and FMC ports meet the
// FPGA, as the board's documentation gives it, in the definition kit's run
// notation (boards/kit/DefinitionKit.h, kit::ExpandRuns): runs of "p:LOC" or
// "p-q:LOC LOC ...", a run naming exactly the locations of its positions;
// positions outside every run have no pin.
#include <cstdint>

extern const char* const kMalvoroSodimm;  // 204 positions
extern const char* const kMalvoroGpio;    // 40 positions

// One row of an FMC connector (rows A-H, J, K of 40 columns each) as a run
// string over its columns.
struct TMalvoroFmcRow {
    uint8_t port;  // 0 FMC-A ... 3 FMC-D
    char row;
    const char* columns;
};
extern const TMalvoroFmcRow kMalvoroFmcRows[];
extern const int kMalvoroFmcRowCount;
