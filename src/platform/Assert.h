#pragma once
// Assertions of internal invariants: they report the condition, the source
// file and the line, then end the program. Tests may install a handler that
// throws instead, to observe them.
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

struct AssertionFailure : std::logic_error {
    AssertionFailure(std::string cond, std::string file, int line);
    std::string condition, file;
    int line;
};

using AssertHandler = std::function<void(const char* cond, const char* file, int line)>;
AssertHandler SetAssertHandler(AssertHandler handler);
// A handler that throws AssertionFailure; for tests.
void ThrowOnAssert();

[[noreturn]] void AssertFailed(const char* cond, const char* file, int line);

}  // namespace platform

#define Q_ASSERT(cond) ((cond) ? (void)0 : ::platform::AssertFailed(#cond, __FILE__, __LINE__))

// The same check reported under a unit's name (CONFIG_GALLOWYN, UI_GALLOWYN,
// ...) rather than its file: the style of the board definitions and panels.
#define BOARD_ASSERT(unit, cond) ((cond) ? (void)0 : ::platform::AssertFailed(#cond, unit, __LINE__))
