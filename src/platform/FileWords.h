#pragma once
// The sentences of the file layer: a file that cannot be written, and the
// folder it goes into. Each is whole sentences, each closed, every file and
// folder quoted; they need nothing of a commit, so that every layer that
// writes a file tells its failure the same way.
#include <string>

namespace platform {

// "Cannot <verb> file "<path>". <reason>.", the reason the system's text
// for `err` (ReadOnlyFolder's for EROFS) in the second form, closed.
std::string FileError(const char* verb, const std::string& path, const std::string& reason);
std::string FileError(const char* verb, const std::string& path, int err);
// That `part`, where a folder belongs, is a file.
std::string FileNotFolder(const std::string& part);
// A file `part` where a folder of `file`'s path belongs.
std::string FileWhereFolderBelongs(const std::string& file, const std::string& part);
std::string FolderCannotBeMade(const std::string& file, const std::string& folder, int err);
// `file` cannot be made in `folder`: a folder the user may not write into named, as a read-only mount is.
std::string CreateError(const std::string& file, const std::string& folder, int err);
// The reason for a folder on a read-only mount, and for one this user may
// not write into.
std::string ReadOnlyFolder(const std::string& folder);
std::string NotWritable(const std::string& folder);

}  // namespace platform
