#pragma once
// File-system services: existence, folders, whole-file read and write.
#include <functional>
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

// Writes the whole text to a new temporary file in the same folder and
// renames it over the target. The temporary file gets a fresh random name
// and is created exclusively, so nothing planted in the folder (a link, an
// old file) is opened or followed; the target itself is replaced, never
// written through. A failed write leaves the previous file whole and removes
// the temporary one. On failure `error` names the file and the system's
// reason: "Cannot create file ..." when no temporary file could be made,
// "Cannot write file ..." otherwise.
bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error = nullptr);
// The message for a file whose folder could not be made, naming the file;
// call it right after the failure, as it reads errno.
std::string FolderError(const std::string& path);

// Test seams.
// Gives the file-name part of the next temporary file to try; null restores
// the random names.
using TTempNameSource = std::function<std::string()>;
void SetTempNameSource(TTempNameSource source);
// Gets the target of each write and gives an errno value to fail it with
// half-way, as a full disk does (0: no fault); null ends the faults.
using TWriteFault = std::function<int(const std::string& path)>;
void SetWriteFault(TWriteFault fault);

}  // namespace platform
