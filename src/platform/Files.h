#pragma once
// File-system services: existence, folders, whole-file read and write.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Makes a group of files appear together or not at all. While one lives,
// WriteWholeFile on this thread leaves each file it wrote (whole and synced)
// under its temporary name, and CreateDir notes each folder it made. Commit
// then renames the files into place, the last written first (a folder in a
// file's place fails that file's write instead); without a
// Commit that succeeded, the files not yet renamed are removed, and so are
// the folders made meanwhile when nothing else is in them. Only a rename
// failing midway can leave a mix of new and previous files.
class TStagedFiles {
public:
    TStagedFiles();
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // True when every file is in place; else `error` names the file that
    // could not be put there and the system's reason, and `failedFile` is
    // that file.
    bool Commit(std::string* error = nullptr, std::string* failedFile = nullptr);

    // Called by WriteWholeFile and CreateDir: the group of this thread, if any.
    static TStagedFiles* Active();
    void AddFile(const std::string& temporary, const std::string& target);
    void AddFolder(const std::string& folder) { m_Folders.push_back(folder); }

private:
    void Discard();

    struct TStaged {
        std::string temporary, target;
    };
    std::vector<TStaged> m_Files;
    std::vector<std::string> m_Folders;
    TStagedFiles* m_pOuter;
    bool m_bCommitted = false;
};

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
