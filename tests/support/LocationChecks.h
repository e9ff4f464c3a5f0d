#pragma once
// The warning about pins without an FPGA location, checked against the
// project files it speaks of.
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The ports of a .qsf's text: those with an IO standard, among them those
// without a location assignment, and among these the ones the warning is
// about, in the file's order. The boards leave two kinds of pin without a
// location on purpose, and the warning leaves them out: a hard processor
// system's (HPS_*) and the DDR3 strobes' negative halves (DDR3_DQS_n[*]).
struct QsfPlacement {
    std::vector<std::string> ports, unplaced, unknown;
};
QsfPlacement ReadQsfPlacement(const std::string& qsf);

// quorrel-gen's output `out` after a batch whose projects are the folders
// `projects` under `base`: nothing when no project has a pin whose location
// is unknown, else the one warning, with a line for each project that has
// such pins and the counts and first name its .qsf shows.
void ExpectBatchLocationWarning(const std::string& out, const std::string& base, const std::set<std::string>& projects);

}  // namespace testing_support
