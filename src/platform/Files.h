#pragma once
// File-system services: existence, folders, whole-file read and write.
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with every missing parent.
bool ForceDirectories(const std::string& path);
// Creates one folder level; its parent must exist.
bool CreateDir(const std::string& path);
bool DeleteFile(const std::string& path);
// Size in bytes, or -1 when the file cannot be read.
long long FileSize(const std::string& path);

bool ReadWholeFile(const std::string& path, std::string& out);

// Writes the whole text through a temporary file in the same folder that is
// renamed over the target, so a failed or short write never leaves a
// truncated file. On failure `error` holds a message for the user.
bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace platform
