#pragma once
// Text helpers that behave the same under every locale.
#include <cstdarg>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// printf-style formatting; numbers always use '.' as the decimal point.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list ap);
// Each text in double quotes, separated by ", ".
std::string QuotedList(const std::vector<std::string>& texts);
// `one` for a count of one, else `many`: "this file" or "these files".
inline const char* OneOrMany(size_t count, const char* one, const char* many) { return count == 1 ? one : many; }
// The text ending in a full stop, so that another sentence can follow it
// (the system's error texts end without one).
std::string Sentence(std::string text);

// ASCII case folding; other bytes are left as they are.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);

// True for a non-empty run of ASCII letters, digits and "_" that does not
// start with a digit: a name that can begin or be a Verilog identifier.
bool IsPlainIdentifier(std::string_view s);

// Strict decimal integer conversion: optional blanks and sign, digits,
// nothing else. Returns false for anything else.
bool TryStrToInt(std::string_view s, int& value);

// The conversion error of StrToInt: "'x' is not a valid integer value".
struct EConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
int StrToInt(std::string_view s);

}  // namespace platform
