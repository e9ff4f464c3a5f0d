/*
 * Reports a failed check and ends the program, unless an installed handler throws first. The one
 * handler is shared by the whole process.
 */
#include "platform/Assert.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace platform {
namespace {
AssertHandler g_handler;
const char* BaseName(const char* file) {
    const char* slash = std::strrchr(file, '/');
    return slash ? slash + 1 : file;
}
}  // namespace

// The base is built before the members, so it reads cond before the move empties it.
AssertionFailure::AssertionFailure(std::string cond, std::string f, int l)
    : std::logic_error("Assertion failed: " + cond), condition(std::move(cond)), file(std::move(f)), line(l) {}

// Gives back the previous handler, so a caller can restore it.
AssertHandler SetAssertHandler(AssertHandler handler) { return std::exchange(g_handler, std::move(handler)); }

void ThrowOnAssert() {
    SetAssertHandler(
        [](const char* cond, const char* file, int line) { throw AssertionFailure(cond, BaseName(file), line); });
}

void AssertFailed(const char* cond, const char* file, int line) {
    // A handler that returns doesn't save the program: the message and abort follow.
    if (g_handler) g_handler(cond, file, line);
    ShowMessage(MsgType::Error, Format("Assertion failed: %s, file %s, line %d", cond, BaseName(file), line));
    std::abort();
}

}  // namespace platform
