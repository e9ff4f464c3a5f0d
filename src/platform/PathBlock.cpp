/*
 * Tests ever longer leading parts of a path until one is no folder: with a file /a/b, /a/b/c gives
 * /a/b.
 */
#include "platform/PathBlock.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace platform {

std::string FileInTheWay(const std::string& path) {
    const std::string whole = WithoutTrailingSeparator(path);
    // Starting at 1 keeps a leading separator from giving an empty first part.
    for (size_t at = whole.find(kPathSep, 1);; at = whole.find(kPathSep, at + 1)) {
        const std::string part = whole.substr(0, at);
        if (!DirectoryExists(part)) return PathExists(part) ? part : std::string();
        if (at == std::string::npos) return {};
    }
}

}  // namespace platform
