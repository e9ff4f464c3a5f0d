#pragma once
// Local date and time, formatted with English names whatever the locale.
#include <ctime>
#include <optional>
#include <string>

namespace platform {

// The current local time, or the fixed time a test has set.
std::tm Now();
void SetFixedNow(std::optional<std::tm> t);

// Formats with the codes hh, nn, mm (minutes after hh, else month number),
// ss, mmmm (month name), mmm (short month name), dd, yyyy. Other
// characters are copied. Month names are English.
std::string FormatDateTime(const std::string& fmt, const std::tm& t);

// Parses "YYYY-MM-DD hh:mm:ss"; false for anything else.
bool ParseDateTime(const std::string& text, std::tm& out);

}  // namespace platform
