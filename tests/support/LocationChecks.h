#pragma once
// The warning about pins without an FPGA location, checked against the
// project files it speaks of.
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The ports of a .qsf's text: those with an IO standard, and among them
// those without a location assignment, in the file's order.
struct QsfPlacement {
    std::vector<std::string> ports, unplaced;
};
QsfPlacement ReadQsfPlacement(const std::string& qsf);

// quorrel-gen's output `out` after a batch whose projects are the folders
// `projects` under `base`: nothing when every project places all its pins,
// else the one warning, with a line for each project that has such pins
// and the counts and first name its .qsf shows.
void ExpectBatchLocationWarning(const std::string& out, const std::string& base, const std::set<std::string>& projects);

}  // namespace testing_support
