/*
 * Turns broken-down local time into text and back. The clock read gives way to a fixed time while
 * one is set, so whatever formats its result can be made repeatable. Formatting walks the pattern
 * once from left to right, and parsing fills the same struct from one strict layout.
 */
#include "platform/DateTime.h"

#include <cstdio>
#include <cstring>

#include "platform/Text.h"

namespace platform {
namespace {

std::optional<std::tm> g_Fixed;  // constant-initialized: empty before any code runs

const char* const kLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// Setting bit 0x20 folds ASCII case, so the letters of what must be lower or upper case letters;
// text that ends early is no match.
bool StartsWithCi(const std::string& s, size_t i, const char* what) {
    for (size_t k = 0; what[k]; ++k)
        if (i + k >= s.size() || (s[i + k] | 0x20) != (what[k] | 0x20)) return false;
    return true;
}

}  // namespace

std::tm Now() {
    if (g_Fixed) return *g_Fixed;
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void SetFixedNow(std::optional<std::tm> t) { g_Fixed = t; }

std::string FormatDateTime(const std::string& fmt, const std::tm& t) {
    std::string out;
    bool afterHour = false;
    // A month out of range is named January rather than read past the table; the number from mm is
    // not clamped.
    int mon = (t.tm_mon >= 0 && t.tm_mon < 12) ? t.tm_mon : 0;
    for (size_t i = 0; i < fmt.size();) {
        // Longer codes are tried first, else mmmm would be taken as mm twice.
        if (StartsWithCi(fmt, i, "yyyy")) {
            out += Format("%04d", t.tm_year + 1900);
            i += 4;
        } else if (StartsWithCi(fmt, i, "mmmm")) {
            out += kLongMonths[mon];
            i += 4;
        } else if (StartsWithCi(fmt, i, "mmm")) {
            out += std::string_view(kLongMonths[mon], 3);  // each short name is its long one's first three letters
            i += 3;
        } else if (const char code = static_cast<char>(fmt[i] | 0x20);
                   std::strchr("hnmsd", code) && StartsWithCi(fmt, i, std::string(2, code).c_str())) {
            // "mm" right after "hh" is the minutes, else the month.
            const bool minutes = code == 'n' || (code == 'm' && afterHour);
            out += Format("%02d", code == 'h'   ? t.tm_hour
                                  : code == 's' ? t.tm_sec
                                  : code == 'd' ? t.tm_mday
                                  : minutes     ? t.tm_min
                                                : t.tm_mon + 1);
            // Only h and m change this: in "hh:mm dd.mm" the first mm gives minutes and clears it,
            // so the second gives the month.
            if (code == 'h' || code == 'm') afterHour = code == 'h';
            i += 2;
        } else {
            out += fmt[i++];
        }
    }
    return out;
}

bool ParseDateTime(const std::string& text, std::tm& out) {
    std::tm t{};
    // Filled only by a character after the seconds, which makes the count 7 instead of 6 and
    // refuses the text.
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec, &tail) != 6 ||
        t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 60)
        return false;
    // A tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
    t.tm_year -= 1900;
    --t.tm_mon;
    out = t;
    return true;
}

}  // namespace platform
