#include "fuzz/QsfShapes.h"

#include <cctype>
#include <string_view>

#include "model/Pin.h"

namespace fuzz_support {
namespace {

// One line shape. Placeholders:
//   {top}     the top-level entity
//   {iostd}   a name of the IO standard table
//   {port}    a port: a plain identifier, optionally with a [n] index, at most
//             128 characters (Tcl would read "$" or brackets in any other way)
//   {loc}     a pin location: letters and digits (the board tables keep a
//             location such as "l4" as their documentation writes it)
//   {key}     an assignment name: capitals, digits and "_"
//   {num}     digits
//   {word}    a bare Tcl word: no blanks, quotes, braces, brackets, "$", ";" or "\"
//   {quoted}  the inside of a quoted Tcl word: no quote, "\", "$" or brackets
//   {text}    the rest of the line (comments)
constexpr std::string_view kShapes[] = {
    // The writer (QsfWriter.cpp).
    "",
    "#============================================================",
    "# Build by Velmora Quorrel",
    "# End of pin assignments by Velmora Quorrel",
    "# {text}",
    "set_global_assignment -name FAMILY \"{quoted}\"",
    "set_global_assignment -name DEVICE {word}",
    "set_global_assignment -name TOP_LEVEL_ENTITY \"{top}\"",
    "set_global_assignment -name ORIGINAL_QUARTUS_VERSION \"16.0.2\"",
    "set_global_assignment -name LAST_QUARTUS_VERSION \"16.0.2\"",
    "set_global_assignment -name PROJECT_CREATION_TIME_DATE \"{quoted}\"",
    "set_global_assignment -name DEVICE_FILTER_PACKAGE {word}",
    "set_global_assignment -name DEVICE_FILTER_PIN_COUNT {num}",
    "set_global_assignment -name DEVICE_FILTER_SPEED_GRADE {word}",
    "set_global_assignment -name SDC_FILE {top}.sdc",
    "set_instance_assignment -name IO_STANDARD \"{iostd}\" -to {port}",
    "set_location_assignment PIN_{loc} -to {port}",
    // The boards' blocks (boards/registry/BoardBlocks.cpp and each board's definition).
    "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"{iostd}\"",
    "set_global_assignment -name {key} \"USE AS REGULAR IO\"",
    "set_location_assignment PIN_{loc} -to termination_blk0~_rup_pad",
    "set_location_assignment PIN_{loc} -to termination_blk0~_rdn_pad",
    "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to {port}",
    "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON",
    "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF",
    "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF",
    "set_global_assignment -name MIN_CORE_JUNCTION_TEMP {num}",
    "set_global_assignment -name MAX_CORE_JUNCTION_TEMP {num}",
    "set_instance_assignment -name VIRTUAL_PIN ON -to {port}",
    "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to {port}",
    // The Si5340 boards' terminations and controller files.
    "set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to {port}",
    "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_EXTERNAL_RESISTOR -to {port}",
    "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to {port}",
    "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to {port}",
    "set_global_assignment -name VERILOG_FILE si5340_controller/{word}",
    // The Malvoro's clock-chip controllers, one folder per chip.
    "set_global_assignment -name VERILOG_FILE cdcm6208/{word}",
    "set_global_assignment -name VERILOG_FILE lmk04906/{word}",
    // The Wendaro's LED lines carry a second blank.
    "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to  {port}",
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c)); }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The length of the port name at the start of `s`, or 0.
size_t PortLength(std::string_view s) {
    if (s.empty() || !IsIdentStart(s[0])) return 0;
    size_t i = 1;
    while (i < s.size() && IsIdentChar(s[i])) ++i;
    if (i < s.size() && s[i] == '[') {
        size_t j = i + 1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j > i + 1 && j < s.size() && s[j] == ']') i = j + 1;
    }
    return i <= 128 ? i : 0;
}

bool InClass(std::string_view cls, char c) {
    if (IsControl(c)) return false;
    if (cls == "loc") return std::isalnum(static_cast<unsigned char>(c));
    if (cls == "key")
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    if (cls == "num") return std::isdigit(static_cast<unsigned char>(c));
    if (cls == "word") return std::string_view(" \"{}[]$;\\").find(c) == std::string_view::npos;
    if (cls == "quoted") return std::string_view("\"\\$[]").find(c) == std::string_view::npos;
    return cls == "text";
}

bool Match(std::string_view shape, std::string_view line, const std::string& top) {
    if (shape.empty()) return line.empty();
    if (shape[0] != '{') return !line.empty() && line[0] == shape[0] && Match(shape.substr(1), line.substr(1), top);
    const size_t close = shape.find('}');
    const std::string_view name = shape.substr(1, close - 1);
    const std::string_view rest = shape.substr(close + 1);
    if (name == "top") return line.substr(0, top.size()) == top && Match(rest, line.substr(top.size()), top);
    if (name == "iostd") {
        for (uint8_t i = 0; i < IOSTD_COUNT; ++i) {
            const std::string s = IOStandardName(i);
            if (line.substr(0, s.size()) == s && Match(rest, line.substr(s.size()), top)) return true;
        }
        return false;
    }
    if (name == "port") {
        const size_t n = PortLength(line);
        return n > 0 && Match(rest, line.substr(n), top);
    }
    size_t n = 0;
    while (n < line.size() && InClass(name, line[n])) ++n;
    // At least one character, and as many as leave a match for the rest.
    for (; n >= 1; --n)
        if (Match(rest, line.substr(n), top)) return true;
    return false;
}

}  // namespace

std::string QsfShapeError(const std::string& qsf, const std::string& top) {
    if (!qsf.empty() && qsf.size() < 2) return "no line end";
    if (!qsf.empty() && qsf.compare(qsf.size() - 2, 2, "\r\n") != 0) return "the last line has no CR LF";
    size_t start = 0;
    for (int number = 1; start < qsf.size(); ++number) {
        const size_t end = qsf.find("\r\n", start);
        const std::string_view line(qsf.data() + start, end - start);
        start = end + 2;
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return "line " + std::to_string(number) + ": a lone CR or LF";
        bool known = false;
        for (std::string_view shape : kShapes) known = known || Match(shape, line, top);
        if (!known) return "line " + std::to_string(number) + " has no known shape: " + std::string(line);
    }
    return {};
}

}  // namespace fuzz_support
