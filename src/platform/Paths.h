#pragma once
// Path texts. A folder text ends in the separator.
#include <string>

namespace platform {

constexpr char kPathSep = '/';

// The folder part, ending in the separator ("" when there is none).
std::string ExtractFilePath(const std::string& path);
// The file-name part, after the last separator.
std::string ExtractFileName(const std::string& path);
// The path with the extension of its file-name part replaced (ext includes the dot).
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// The file-name part without its extension.
std::string FileStem(const std::string& path);
std::string IncludeTrailingSeparator(const std::string& folder);
// The folder without its trailing separators ("/" stays "/"): as a sentence
// shows it, where a full stop after the separator would read as part of it.
std::string ExcludeTrailingSeparator(const std::string& folder);

// The executable's folder (ending in the separator) and full path; tests
// may point the folder elsewhere.
std::string ExeFolder();
std::string ExePath();
void SetExeFolder(const std::string& folder);

}  // namespace platform
