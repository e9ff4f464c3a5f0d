#pragma once
// The ports of a generated project whose FPGA location the board's tables
// do not know yet (TPin::IsLocationUnknown). The files stay as they are
// (the .qsf assigns such a pin no location and the .htm shows it empty);
// the user is told after the Generate, since Quartus would place those
// pins where it likes. A pin the tables leave without a location on
// purpose (the hard processor system's) is no such pin.
#include <string>
#include <vector>

class TMainBoard;

struct TUnplacedPins {
    std::string project;             // the project's name, from its .qpf
    int ports = 0;                   // the pins that are ports of the design
    std::vector<std::string> names;  // those without a location, in the files' order
};

// The ports of `board` (sorted as Generate sorted them) whose location is
// unknown, for the project written to `qpfFile`.
TUnplacedPins FindUnplacedPins(const TMainBoard& board, const std::string& qpfFile);

// The warning after one Generate; empty when every port has its location.
std::string UnplacedPinsWarning(const TUnplacedPins& project);
// The warning at the end of a batch, over the projects it wrote: one text
// naming each project with such pins; empty when there is none. After a
// batch that stopped part-way, it counts them as the projects it generated.
std::string UnplacedPinsWarning(const std::vector<TUnplacedPins>& projects, bool stoppedPartWay = false);
