/*
 * Cuts and joins path texts at their last separator or dot, without looking at the disk, and finds
 * the running program through /proc. A folder given to SetExeFolder takes the place of the
 * program's own in ExeFolder until it is cleared; ExePath is not affected.
 */
#include "platform/Paths.h"

#include <unistd.h>

#include <optional>

namespace platform {
namespace {
std::optional<std::string> g_FolderOverride;  // constant-initialized: empty before any code runs
}  // namespace

std::string ExtractFilePath(const std::string& path) {
    auto p = path.rfind(kPathSep);
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& path) {
    auto p = path.rfind(kPathSep);
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    auto sep = path.rfind(kPathSep);
    auto dot = path.rfind('.');
    // A dot before the last separator belongs to a folder name: /a.b/c with .txt becomes
    // /a.b/c.txt.
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return path + ext;
    return path.substr(0, dot) + ext;
}

std::string FileStem(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == kPathSep) folder.pop_back();
    return folder;
}

std::string IncludeTrailingSeparator(const std::string& folder) {
    return !folder.empty() && folder.back() == kPathSep ? folder : folder + kPathSep;
}

std::string ExePath() {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the count it returns.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n <= 0 ? "quorrel" : std::string(buf, static_cast<size_t>(n));
}

std::string ExeFolder() { return g_FolderOverride ? *g_FolderOverride : ExtractFilePath(ExePath()); }

void SetExeFolder(const std::string& folder) {
    // An empty folder clears the override; without the test it would become the root folder.
    g_FolderOverride = folder.empty() ? std::nullopt : std::optional(IncludeTrailingSeparator(folder));
}

}  // namespace platform
