/*
 * Runs outside programs through the shell and turns their exit and output into results a test can
 * check. The two Tcl checks share RunScript, which puts a built-in script into a temporary file
 * and hands it to RunCommand together with the file under test. VerilatorLint builds its command
 * line and goes through RunCommand too, while RunTestTool has its own pipe because it wants one
 * output stream and the exact exit code. Paths pass through Quote, as each command is parsed by a
 * shell.
 */
#include "support/ToolChecks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "support/TestSupport.h"

namespace testing_support {
namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    // Inside single quotes the shell gives no character but the quote a meaning, so a quote closes
    // the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The recorders. Each checks the shape of its arguments as Quartus takes
// them and appends the call to ::recorded. The file is sourced in a safe
// interpreter that holds only the recorders and Tcl's safe core: a command
// hidden in the file (exec, open, file, ...) fails instead of running.
const char* const kRecorders = R"TCL(
set sandbox [interp create -safe]
$sandbox eval {
set ::recorded {}
# Quartus reads a bus member such as LED[0] unquoted: the bracketed index
# evaluates to itself. Every other unknown command is an error.
proc unknown {args} {
    if {[llength $args] == 1 && [string is integer -strict [lindex $args 0]]} { return "\[[lindex $args 0]\]" }
    error "invalid command name \"[lindex $args 0]\""
}
proc record {args} { lappend ::recorded $args }
proc need {cond msg} { if {![uplevel 1 [list expr $cond]]} { error $msg } }
# Options may stand before or after the value, as Quartus takes them.
# Gives a dict of the options seen and, under "", the other words.
proc parse_args {cmd arglist valueOpts flagOpts} {
    set out [dict create "" {}]
    while {[llength $arglist] > 0} {
        set x [lindex $arglist 0]
        set arglist [lrange $arglist 1 end]
        if {$x in $valueOpts} {
            need {[llength $arglist] > 0} "$cmd: $x needs a value"
            dict set out $x [lindex $arglist 0]
            set arglist [lrange $arglist 1 end]
        } elseif {$x in $flagOpts} {
            dict set out $x 1
        } elseif {[string index $x 0] eq "-" && ![string is double -strict $x]} {
            error "$cmd: unknown option $x"
        } else {
            dict lappend out "" $x
        }
    }
    return $out
}
proc set_global_assignment {args} {
    set o [parse_args set_global_assignment $args {-name -section_id -to -entity} {-remove}]
    need {[dict exists $o -name]} "set_global_assignment without -name"
    need {[llength [dict get $o ""]] == 1} "set_global_assignment needs one value, got: $args"
    record set_global_assignment {*}$args
}
proc set_instance_assignment {args} {
    set o [parse_args set_instance_assignment $args {-name -to -from -section_id -entity} {-remove}]
    need {[dict exists $o -name] && [dict exists $o -to]} "set_instance_assignment needs -name and -to"
    need {[llength [dict get $o ""]] == 1} "set_instance_assignment needs one value, got: $args"
    record set_instance_assignment {*}$args
}
proc set_location_assignment {args} {
    set o [parse_args set_location_assignment $args {-to} {}]
    need {[dict exists $o -to] && [llength [dict get $o ""]] == 1} "set_location_assignment PIN_x -to name, got: $args"
    need {[string match PIN_?* [lindex [dict get $o ""] 0]]} "location without PIN_: $args"
    record set_location_assignment {*}$args
}
proc get_ports {args} {
    need {[llength $args] == 1} "get_ports takes one pattern, got: $args"
    return [list get_ports [lindex $args 0]]
}
proc create_clock {args} {
    set o [parse_args create_clock $args {-period -name -waveform} {-add}]
    need {[dict exists $o -period]} "create_clock without -period"
    need {[llength [dict get $o ""]] <= 1} "create_clock takes one target, got: $args"
    set p [dict get $o -period]
    need {[regexp {^[0-9]+(\.[0-9]+)?( MHz|ns)?$} $p]} "bad period: $p"
    record create_clock {*}$args
}
proc delay {cmd arglist} {
    set o [parse_args $cmd $arglist {-clock -reference_pin} {-max -min -clock_fall -add_delay -rise -fall}]
    set positional [dict get $o ""]
    need {[dict exists $o -clock]} "$cmd without -clock"
    need {[llength $positional] == 2} "$cmd needs a delay and a target, got: $arglist"
    need {[string is double -strict [lindex $positional 0]]} "$cmd: bad delay [lindex $positional 0]"
    need {[lindex $positional 1 0] eq "get_ports"} "$cmd: target is not get_ports"
    record $cmd {*}$arglist
}
proc set_input_delay {args} { delay set_input_delay $args }
proc set_output_delay {args} { delay set_output_delay $args }
proc derive_pll_clocks {args} { need {[llength $args] == 0} "derive_pll_clocks takes nothing"; record derive_pll_clocks }
proc derive_clock_uncertainty {args} { need {[llength $args] == 0} "derive_clock_uncertainty takes nothing"; record derive_clock_uncertainty }
}
if {[catch {$sandbox invokehidden source [lindex $argv 0]} err]} {
    puts stderr "tcl error: $err"
    exit 1
}
foreach r [$sandbox eval {set ::recorded}] { puts $r }
)TCL";

// Reads the file as bytes so that the CRs survive, and splits it at LF. Each non-empty piece must
// end in CR; blank lines and # comments are then skipped, and the rest must be a Tcl list of three
// words with "=" in the middle. For example, PROJECT_REVISION = "top" is printed as
// PROJECT_REVISION top. The piece after the last LF is empty and skipped, so a last line without
// its LF needs the separate test at the end.
const char* const kQpfCheck = R"TCL(
set f [open [lindex $argv 0] rb]
set text [read $f]
close $f
set n 0
foreach line [split $text "\n"] {
    incr n
    if {$line eq ""} continue
    if {[string index $line end] ne "\r"} { puts stderr "line $n: no CR LF"; exit 1 }
    set line [string range $line 0 end-1]
    if {$line eq "" || [string index $line 0] eq "#"} continue
    if {![info complete $line] || [catch {llength $line} len] || $len != 3 || [lindex $line 1] ne "="
        || ![regexp {^[A-Z_]+$} [lindex $line 0]]} {
        puts stderr "line $n is not NAME = value: $line"
        exit 1
    }
    puts [list [lindex $line 0] [lindex $line 2]]
}
if {[string index $text end] ne "\n"} { puts stderr "last line has no line end"; exit 1 }
)TCL";

// Both scripts take `target` as their first argument, report trouble on stderr and exit with 1,
// which RunCommand turns into ok = false with the message in `output`.
ToolResult RunScript(const char* script, const std::string& target) {
    const auto dir = std::filesystem::temp_directory_path();
    std::string scriptPath = (dir / "quorrel-toolcheck-XXXXXX").string();
    // mkstemp creates the file along with its unique name, so test processes running side by side
    // do not share a script. Only the name is needed, since the text is written by path.
    const int fd = mkstemp(scriptPath.data());
    if (fd < 0) return {false, "cannot create a script file"};
    close(fd);
    if (!platform::WriteWholeFile(scriptPath, script)) return {false, "cannot write the script file"};
    ToolResult r = RunCommand("tclsh " + Quote(scriptPath) + " " + Quote(target));
    std::filesystem::remove(scriptPath);
    return r;
}

}  // namespace

// `command` is shell text, so the caller quotes what needs it. The added redirection belongs to
// the last command of a list or pipeline; pass a single command if its stderr is to be caught.
ToolResult RunCommand(const std::string& command) {
    ToolResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    // This is not how a missing program shows itself: popen starts a shell, which then exits with
    // 127, and its complaint lands in `output`.
    if (!p) return {false, "cannot run: " + command};
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // The pipe is read to its end before pclose waits for the child; a child with more output than
    // the pipe holds would otherwise not finish normally.
    const int status = pclose(p);
    // WEXITSTATUS means something only when WIFEXITED holds, so an end by a signal is tested for
    // first and counts as a failure.
    r.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// `args` goes into the command line as it is, so that it can hold several arguments; the caller
// quotes the words in it that need it.
ToolRun RunTestTool(const std::string& tool, const std::string& args, bool stderrOnly) {
    const std::string exe = std::string(QUORREL_BINARY_DIR) + "/bin/" + tool;
    // The tool's own scratch folders go where they are removed after it, also
    // when a test kills it part-way.
    const TempDir scratch;
    // The order of the redirections matters: "2>&1 >/dev/null" first points stderr at the pipe and
    // then drops stdout, while the other order would drop both. `scratch` lives until the function
    // returns, which is after pclose has waited for the command.
    const std::string cmd = "TMPDIR=" + Quote(scratch.path()) + " " + Quote(exe) + " " + args +
                            (stderrOnly ? " 2>&1 >/dev/null" : " 2>/dev/null");
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    // -1 cannot be mistaken for an exit code, which lies between 0 and 255.
    r.status = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return r;
}

// On success `output` holds the recorded calls, one per line in the file's order, as Tcl lists. In
// "set_location_assignment PIN_A5 -to LED[0]" Tcl runs [0] as a command; the script's `unknown`
// gives back "[0]", so the name stays LED[0]. The first call that a recorder rejects, or a command
// the sandbox lacks, stops the script with "tcl error: ..." and none of the recorded calls are
// printed. `source` itself is hidden in a safe interpreter, which is why the script reaches it
// through invokehidden.
ToolResult TclSourceProjectFile(const std::string& path) { return RunScript(kRecorders, path); }

// On success `output` has one line for each assignment, its name and its value, without the "=".
ToolResult CheckQpfFile(const std::string& path) { return RunScript(kQpfCheck, path); }

// Verilator ends with an error status on a warning that is still switched on, so ok means that no
// warning but the ones listed here came up. -Wno-DECLFILENAME lets a module's name differ from its
// file's. `extraFiles` are further sources, such as the modules that `file` instantiates.
ToolResult VerilatorLint(const std::string& file, const std::string& top, const std::vector<std::string>& extraFiles) {
    // A controller's instance may leave an output it does not use out of
    // its port list, as it may leave it empty.
    std::string cmd =
        "verilator --lint-only -Wall -Wno-UNUSEDSIGNAL -Wno-UNDRIVEN -Wno-DECLFILENAME -Wno-PINCONNECTEMPTY "
        "-Wno-PINMISSING --top-module " +
        Quote(top) + " " + Quote(file);
    for (const std::string& f : extraFiles) cmd += " " + Quote(f);
    return RunCommand(cmd);
}

}  // namespace testing_support
