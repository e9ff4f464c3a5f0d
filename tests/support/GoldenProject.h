#pragma once
// A board's golden project, made as a user makes it: quorrel-gen opens the
// board's panel in a fresh program folder at the fixed time, loads the
// record (when one is given) and presses Generate. Every file is compared
// with tests/golden/<folder>/, the boxes of the request with boxes.txt there
// (no boxes.txt: none may be shown), and the files are read back by the
// tools: the .qpf checked, the .qsf and .sdc sourced by tclsh, the top level
// linted by verilator with the controllers exported beside it.
#include <functional>
#include <string>

namespace testing_support {

// `record`: a .cfg's bytes, or empty for the panel's first start, whose
// project is named `project`. `more`, when given, checks the project's
// folder (its path ends in '/') further before it goes.
void ExpectGoldenProject(int boardId, const std::string& folder, const std::string& project,
                         const std::string& record = "",
                         const std::function<void(const std::string& out)>& more = nullptr);

}  // namespace testing_support
