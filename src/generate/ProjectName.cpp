/*
 * Decides whether a name may serve for a project and words the reason when it may not.
 * ProjectNameFault applies the rules that need no board, and ProjectNameClash compares the name
 * with the controllers of one board. ProjectNameError turns either result into a full sentence,
 * and the Check functions show the message and return false. In the functions that return text an
 * empty string means no objection, so callers test with empty(). The keyword table is sorted at
 * compile time, so lookups need no setup call.
 */
#include "generate/ProjectName.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "generate/ResourceModules.h"
#include "model/BoardBlocks.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

// Reserved words of Verilog, then those SystemVerilog adds: the project's
// own lint reads the top-level module as SystemVerilog, so no module or port
// may carry one of them as its name.
constexpr std::string_view kKeywords[] = {
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez", "cell",
    "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end", "endcase",
    "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify", "endtable", "endtask",
    "event", "for", "force", "forever", "fork", "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone",
    "incdir", "include", "initial", "inout", "input", "instance", "integer", "join", "large", "liblist", "library",
    "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor", "noshowcancelled", "not",
    "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown",
    "pullup", "pulsestyle_onevent", "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small", "specify",
    "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1",
    "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire", "vectored", "wait", "wand", "weak0",
    "weak1", "while", "wire", "wor", "xnor", "xor",
    // SystemVerilog
    "accept_on", "alias", "always_comb", "always_ff", "always_latch", "assert", "assume", "before", "bind", "bins",
    "binsof", "bit", "break", "byte", "chandle", "checker", "class", "clocking", "const", "constraint", "context",
    "continue", "cover", "covergroup", "coverpoint", "cross", "dist", "do", "endchecker", "endclass", "endclocking",
    "endgroup", "endinterface", "endpackage", "endprogram", "endproperty", "endsequence", "enum", "eventually",
    "expect", "export", "extends", "extern", "final", "first_match", "foreach", "forkjoin", "global", "iff",
    "ignore_bins", "illegal_bins", "implements", "implies", "import", "inside", "int", "interconnect", "interface",
    "intersect", "join_any", "join_none", "let", "local", "logic", "longint", "matches", "modport", "new", "nettype",
    "nexttime", "null", "package", "packed", "priority", "program", "property", "protected", "pure", "rand", "randc",
    "randcase", "randsequence", "ref", "reject_on", "restrict", "return", "s_always", "s_eventually", "s_nexttime",
    "s_until", "s_until_with", "sequence", "shortint", "shortreal", "soft", "solve", "static", "string", "strong",
    "struct", "super", "sync_accept_on", "sync_reject_on", "tagged", "this", "throughout", "timeprecision", "timeunit",
    "type", "typedef", "union", "unique", "unique0", "until", "until_with", "untyped", "var", "virtual", "void",
    "wait_order", "weak", "wildcard", "with", "within"};

// Asked for every pin of a project: the words in order, sorted while the
// program is compiled, for a binary search.
constexpr auto kSortedKeywords = [] {
    // The words are sorted in a copy, so kKeywords can stay grouped by language and a new word may
    // go anywhere in it. The sort uses the plain string_view order, which is also what the binary
    // search in IsReservedWord expects; the two must stay the same.
    std::array<std::string_view, std::size(kKeywords)> words{};
    std::copy(std::begin(kKeywords), std::end(kKeywords), words.begin());
    std::sort(words.begin(), words.end());
    return words;
}();

// Compares with the ASCII range instead of calling isupper, which depends on the locale and could
// not run in the static_assert below.
constexpr bool HasUpperCase(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
// Most pin names have a capital letter, and no reserved word has one.
static_assert(std::none_of(std::begin(kKeywords), std::end(kKeywords), HasUpperCase));

}  // namespace

bool IsReservedWord(std::string_view word) {
    // "Wire" is turned down by the first test without a search, which is right because the
    // languages compare with case; "wire" goes on to the search and is found. A keyword with a
    // capital letter could never be found here, so the static_assert above guards this shortcut.
    return !HasUpperCase(word) && std::binary_search(kSortedKeywords.begin(), kSortedKeywords.end(), word);
}

std::string ProjectNameFault(const std::string& name) {
    // Only the first fault found is reported, so the order decides what the user reads: a name of
    // 200 characters with a blank in it is told about the blank, not about its length.
    if (name.empty()) return "is empty";
    if (!platform::IsPlainIdentifier(name))
        return "may hold only letters, digits and \"_\", and cannot start with a digit";
    if (IsReservedWord(name)) return "is a reserved word of Verilog or SystemVerilog";
    // 127 characters still pass; 128 do not.
    if (name.size() > kMaxProjectName) return "is longer than 127 characters";
    return {};
}

std::string ProjectNameError(const std::string& name) {
    // An empty name gets a sentence of its own, as the general one would quote nothing.
    if (name.empty()) return "Project Name cannot be empty.";
    const std::string fault = ProjectNameFault(name);
    // The fault's words complete the sentence after "it": for "wire" the text ends in "cannot be
    // used: it is a reserved word of Verilog or SystemVerilog."
    return fault.empty() ? fault : "Project Name \"" + name + "\" cannot be used: it " + fault + ".";
}

bool CheckProjectName(const std::string& name) {
    const std::string error = ProjectNameError(name);
    if (error.empty()) return true;
    platform::ShowError(error);
    return false;
}

namespace {

// The file's stem and the module that meet `name`, or "" when none does.
std::string ClashWith(const TControllerNames& c, const std::string& name) {
    // The file's stem and the modules are tested separately, since a controller's file may be
    // called otherwise than the modules in it, and either match is a clash.
    const bool file = platform::SameText(platform::FileStem(c.file), name);
    const std::string* module = nullptr;
    // The pointer refers into c.modules, so it holds only as long as c does. When several modules
    // match, the last one is named.
    for (const std::string& m : c.modules)
        if (platform::SameText(m, name)) module = &m;
    if (!file && !module) return {};
    std::string words = "is the name of a controller the project exports (the file \"" + c.file + "\"";
    // When just the file matches, its first module is named to help the user recognise the
    // controller; a file without modules is named alone.
    if (module || !c.modules.empty()) words += " with the module \"" + (module ? *module : c.modules.front()) + "\"";
    return words + "); names that differ only in case count as one name";
}

}  // namespace

std::vector<TControllerNames> ControllerNames(uint8_t boardId) {
    std::vector<TControllerNames> names;
    if (const TBoardBlocks* blocks = FindBoardBlocks(boardId))
        for (TVerilogFile& f : blocks->ControllerFiles())
            names.push_back({std::move(f.file), ResourceModules(f.resource)});
    return names;
}

std::string ProjectNameClash(const std::string& name, uint8_t boardId) {
    // Stops at the first controller that clashes; later ones are not mentioned.
    for (const TControllerNames& c : ControllerNames(boardId)) {
        std::string words = ClashWith(c, name);
        if (!words.empty()) return words;
    }
    return {};
}

std::string ProjectNameError(const std::string& name, uint8_t boardId) {
    // The general rules come first, so the controllers are compared only with a name that is
    // otherwise usable.
    std::string error = ProjectNameError(name);
    if (!error.empty()) return error;
    const std::string clash = ProjectNameClash(name, boardId);
    return clash.empty() ? clash : "Project Name \"" + name + "\" cannot be used: it " + clash + ".";
}

bool CheckProjectName(const std::string& name, uint8_t boardId) {
    const std::string error = ProjectNameError(name, boardId);
    if (error.empty()) return true;
    platform::ShowError(error);
    return false;
}

bool CheckProjectFileName(const std::string& fileName, uint8_t boardId) {
    const std::string stem = platform::FileStem(fileName);
    // Both boxes below start with these words. They speak of the file rather than the "Project
    // Name", which is why this function uses ProjectNameFault and ProjectNameClash directly
    // instead of ProjectNameError.
    const std::string head = "Project file \"" + platform::ExtractFileName(fileName) +
                             "\" cannot be used: the project takes its name from the file, and \"" + stem + "\" ";
    const std::string fault = ProjectNameFault(stem);
    // Returning here keeps it to one box per call, even if the name would also clash.
    if (!fault.empty()) {
        platform::ShowError(head + fault +
                            ". A project name must be a Verilog identifier of at most 127 characters that is not a "
                            "reserved word of Verilog or SystemVerilog.");
        return false;
    }
    const std::string clash = ProjectNameClash(stem, boardId);
    if (clash.empty()) return true;
    platform::ShowError(head + clash + ".");
    return false;
}
