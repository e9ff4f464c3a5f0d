/*
 * Builds the messages for files and folders that cannot be written, from paths and an errno value
 * handed in by the caller. The errno form of FileError and CreateError only choose a reason; the
 * string form of FileError then puts it into the sentence.
 */
#include "platform/FileWords.h"

#include <cerrno>
#include <cstring>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

// A folder as a sentence names it: without its trailing separator, the
// current one as ".".
std::string Shown(const std::string& folder) {
    // A bare file name has an empty folder part, which would otherwise be quoted as "".
    return WithoutTrailingSeparator(folder.empty() ? std::string(".") : folder);
}

}  // namespace

std::string FileError(const char* verb, const std::string& path, const std::string& reason) {
    return Format("Cannot %s file \"%s\". %s", verb, path.c_str(), Sentence(reason).c_str());
}

std::string FileError(const char* verb, const std::string& path, int err) {
    // A read-only mount is told as one cause in one way wherever it is met.
    if (err == EROFS) return FileError(verb, path, ReadOnlyFolder(ExtractFilePath(path)));
    return FileError(verb, path, std::string(std::strerror(err)));
}

std::string FileNotFolder(const std::string& part) {
    return Format("\"%s\" is a file, not a folder.", WithoutTrailingSeparator(part).c_str());
}

std::string FileWhereFolderBelongs(const std::string& file, const std::string& part) {
    // FileNotFolder's text is already closed, so it skips Sentence: "a/b/c" with part "a/b/" ends
    // in: "a/b" is a file, not a folder.
    return Format("Cannot create file \"%s\": %s", file.c_str(), FileNotFolder(part).c_str());
}

std::string FolderCannotBeMade(const std::string& file, const std::string& folder, int err) {
    return Format("Cannot create file \"%s\": its folder \"%s\" cannot be made. %s", file.c_str(),
                  Shown(folder).c_str(), Sentence(std::strerror(err)).c_str());
}

std::string CreateError(const std::string& file, const std::string& folder, int err) {
    // Both values are blamed on the folder, so this suits only a failure to make a new name there.
    if (err == EACCES || err == EPERM) return FileError("create", file, NotWritable(folder));
    return FileError("create", file, err == EROFS ? ReadOnlyFolder(folder) : std::string(std::strerror(err)));
}

std::string ReadOnlyFolder(const std::string& folder) {
    return Format("The folder \"%s\" is on a read-only file system.", Shown(folder).c_str());
}

std::string NotWritable(const std::string& folder) {
    return Format("The folder \"%s\" is read-only.", Shown(folder).c_str());
}

}  // namespace platform
