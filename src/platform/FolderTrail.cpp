#include "platform/FolderTrail.h"

#include <unistd.h>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace platform {
namespace {

std::string WithoutSeparator(std::string p) {
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    return p;
}

}  // namespace

TFolderTrail::~TFolderTrail() {
    for (auto it = m_Made.rbegin(); it != m_Made.rend(); ++it) rmdir(it->c_str());
}

bool TFolderTrail::Make(const std::string& path) { return ForceDirectories(path, &m_Made); }

std::string NearestExistingFolder(const std::string& path) {
    std::string p = WithoutSeparator(path);
    while (!p.empty() && !DirectoryExists(p)) {
        const std::string parent = WithoutSeparator(ExtractFilePath(p));
        if (parent == p) return {};
        p = parent;
    }
    return p.empty() ? p : IncludeTrailingSeparator(p);
}

}  // namespace platform
