#pragma once
// What the two fuzz targets share: the session's temporary folder with a
// fresh run folder for each input, the fixed clock, the boards of the build,
// the edits a name is typed into, the files a run left, and how a broken
// property is reported.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TBoardPanelBase;
namespace forms {
class TEdit;
}

namespace fuzz_support {

// Reports a broken property on standard error and aborts, so that libFuzzer
// keeps the input (and a replay fails).
[[noreturn]] void Fail(const std::string& what);

// The panel boards of this build (panel_driver::PanelBoardIds), found once.
const std::vector<uint8_t>& Boards();

// An empty folder for one run, inside the session's temporary folder, made
// anew at each call (the previous run's folder goes). Ends in a separator.
// The clock is fixed at the first call, so that runs repeat byte for byte.
std::string FreshRunFolder();

// Every file under `folder`, by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder);

// The edits of a panel the user can type a name into: the project name
// first (when it takes input), then each prefix edit, in the panel's order.
std::vector<forms::TEdit*> NameEdits(TBoardPanelBase* panel);

// FNV-1a: a stable number from the input's bytes, for choices that must
// repeat when the input is replayed.
uint64_t InputHash(const uint8_t* data, size_t size);

// The five files that every project has: <stem>.qpf, .qsf, .v, .sdc, .htm.
extern const char* const kProjectExtensions[5];

}  // namespace fuzz_support
