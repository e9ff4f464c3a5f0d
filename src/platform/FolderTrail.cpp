#include "platform/FolderTrail.h"

#include <unistd.h>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace platform {
TFolderTrail::~TFolderTrail() {
    for (auto it = m_Made.rbegin(); it != m_Made.rend(); ++it) rmdir(it->c_str());
}

bool TFolderTrail::Make(const std::string& path) { return ForceDirectories(path, &m_Made); }

std::string NearestExistingFolder(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    while (!p.empty() && !DirectoryExists(p)) {
        const std::string parent = WithoutTrailingSeparator(ExtractFilePath(p));
        if (parent == p) return {};
        p = parent;
    }
    return p.empty() ? p : IncludeTrailingSeparator(p);
}

std::string FileInTheWay(const std::string& path) {
    const std::string whole = WithoutTrailingSeparator(path);
    for (size_t at = whole.find(kPathSep, 1);; at = whole.find(kPathSep, at + 1)) {
        const std::string part = whole.substr(0, at);
        if (!DirectoryExists(part)) return PathExists(part) ? part : std::string();
        if (at == std::string::npos) return {};
    }
}

}  // namespace platform
