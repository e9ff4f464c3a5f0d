#pragma once
// Checks of generated project files by the tools that read them for real:
// tclsh for the Tcl-like files, verilator for the Verilog.
#include <string>
#include <vector>

namespace testing_support {

struct ToolResult {
    bool ok = false;
    std::string output;  // what the tool printed (stdout and stderr)
};

// Runs a shell command; ok when it exits with 0.
ToolResult RunCommand(const std::string& command);

// Runs a test tool built beside the tests (build/bin/<tool>) with `args`.
struct ToolRun {
    int status = -1;  // exit code, -1 when it did not run or did not exit
    std::string out;  // standard output, or standard error with `stderrOnly`
};
ToolRun RunTestTool(const std::string& tool, const std::string& args, bool stderrOnly = false);

// Sources a .qsf or .sdc with tclsh, the Quartus assignment and timing
// commands defined as recorders that check their arguments. Any other
// command, a quoting or bracket fault, or a malformed assignment fails;
// the file runs in a safe interpreter, so it cannot run a program or
// touch a file.
// On success `output` lists the recorded commands, one Tcl list per line
// (get_ports gives "[get_ports X]" inside them as "{get_ports X}").
ToolResult TclSourceProjectFile(const std::string& path);

// A .qpf: every line ends in CR LF, and every line that is neither empty
// nor a comment is NAME = value, where tclsh reads value as one word.
ToolResult CheckQpfFile(const std::string& path);

// verilator --lint-only on `file` and the `extraFiles` it instantiates,
// with `top` as the top module. Ports that a generated module only
// declares are allowed (no unused/undriven warnings).
ToolResult VerilatorLint(const std::string& file, const std::string& top,
                         const std::vector<std::string>& extraFiles = {});

}  // namespace testing_support
