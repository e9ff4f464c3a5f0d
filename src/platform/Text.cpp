/*
 * Builds text and reads integers without regard to the process locale: formatting runs under a
 * per-thread C locale, while case folding and identifier tests compare plain ASCII ranges. Format
 * gathers its arguments and hands them to VFormat, and StrToInt wraps TryStrToInt, turning a false
 * result into an exception.
 */
#include "platform/Text.h"

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdio>

namespace platform {
namespace {

// Switches this thread to the C locale for as long as it lives, so that
// "%f" prints a dot even when the process adopted a comma-decimal locale.
struct CLocaleScope {
    CLocaleScope() {
        // Made once, on the first use by any thread, and kept for the life of the process.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        // uselocale changes the calling thread alone and returns the previous locale, which the
        // destructor puts back.
        old = uselocale(c);
    }
    ~CLocaleScope() { uselocale(old); }
    locale_t old;
};

char Up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char Low(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string Mapped(std::string_view s, char (*to)(char)) {
    std::string r(s);
    for (char& c : r) c = to(c);
    return r;
}

}  // namespace

std::string VFormat(const char* fmt, va_list ap) {
    CLocaleScope scope;
    va_list again;
    // The first vsnprintf uses up `ap`, so a second pass needs its own copy.
    va_copy(again, ap);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, fmt, ap);
    // A negative result from vsnprintf gives an empty text; a long one is cut to 511 characters
    // for now.
    std::string out(small, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof small) - 1)));
    // A text too long for the small buffer is written again, whole.
    if (n >= static_cast<int>(sizeof small)) {
        // For n = 600 the string gets 600 characters, and the 601 passed below leaves room for the
        // terminating zero.
        out.resize(static_cast<size_t>(n));
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    }
    va_end(again);
    return out;
}

std::string Format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = VFormat(fmt, ap);
    va_end(ap);
    return s;
}

std::string UpperCase(std::string_view s) { return Mapped(s, Up); }

std::string LowerCase(std::string_view s) { return Mapped(s, Low); }

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Up(x) == Up(y); });
}

bool IsPlainIdentifier(std::string_view s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool TryStrToInt(std::string_view s, int& value) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // Blanks alone or a lone sign hold no digit and are refused.
    if (i >= s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Checked after each digit, so `v` cannot overflow however long the text is. The bound is
        // one above the largest int, to let "-2147483648" through.
        if (v > 2147483648LL) return false;
    }
    if (!neg && v > 2147483647LL) return false;
    // Written only on success; on every false return the caller's value is untouched.
    value = static_cast<int>(neg ? -v : v);
    return true;
}

int StrToInt(std::string_view s) {
    int v;
    if (!TryStrToInt(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
    return v;
}

std::string Sentence(std::string text) {
    // An empty text stays empty rather than becoming a lone full stop.
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

std::string QuotedList(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return out;
}

}  // namespace platform
