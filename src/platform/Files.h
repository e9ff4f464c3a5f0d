#pragma once
// File-system services: existence, folders, whole-file read and write.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with every missing parent.
bool ForceDirectories(const std::string& path);
// Creates one folder level; its parent must exist.
bool CreateDir(const std::string& path);
bool DeleteFile(const std::string& path);
// True when the path itself is a symbolic link (to anything or nothing).
bool IsLink(const std::string& path);
// True when anything has this name: a file, a folder, a link (even one to nothing).
bool PathExists(const std::string& path);
// Size in bytes, or -1 when the file cannot be read.
long long FileSize(const std::string& path);

bool ReadWholeFile(const std::string& path, std::string& out);

// Writes the whole text to a new temporary file in the same folder and
// renames it over the target. The temporary file gets a fresh random name
// and is created exclusively, so nothing planted in the folder (a link, an
// old file) is opened or followed; the target itself is replaced, never
// written through. A target the user made read-only (no write permission
// for this user) is not replaced: that fails before anything is written. A
// failed write leaves the previous file whole and removes the temporary one.
// On failure `error` names the file and the reason: "Cannot create file ..."
// when no temporary file could be made, "Cannot replace file ..." when the
// target may not be replaced, "Cannot write file ..." otherwise.
bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error = nullptr);

// Makes a group of files appear together or not at all. While one lives,
// WriteWholeFile on this thread leaves each file it wrote (whole and synced)
// under its temporary name, and CreateDir notes each folder it made. Commit
// first gives every file it will replace a second name in its folder (a
// hard link, made exclusively), so that a target that cannot be replaced
// fails before anything moves; then it renames the files into place, the
// last written first; before the first rename it writes a journal in the
// root folder naming each target and its hidden files, so that a process
// killed among the renames can be put right by RecoverInterruptedCommit;
// once every file is in place the journal is renamed to say the way is
// forward. A rename that still fails, the journal's included, puts every
// replaced file back under its name and removes the files that were new.
// Without a Commit
// that succeeded, the files not yet in place are removed, and so are the
// folders made meanwhile when nothing else is in them. No temporary file or
// second name is left either way.
class TStagedFiles {
public:
    TStagedFiles();
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // The folder (ending in a separator) the group writes into: it is the
    // caller's choice and may be reached through links, but a folder below
    // it that a file of the group goes into must be a folder, not a link to
    // one: such a file is refused.
    void SetRootFolder(const std::string& folder);

    // True when every file is in place; else `error` names the file that
    // could not be put there and the reason, and `failedFile` is that file.
    bool Commit(std::string* error = nullptr, std::string* failedFile = nullptr);

    // Called by WriteWholeFile and CreateDir: the group of this thread, if any.
    static TStagedFiles* Active();
    // Empty when the group takes a file for `target`; else the message that
    // refuses it: a second file for one target (which also fails the group:
    // one of the two texts would be lost), or a folder below the root that
    // is a link.
    std::string Refusal(const std::string& target);
    void AddFile(const std::string& temporary, const std::string& target);
    void AddFolder(const std::string& folder) { m_Folders.push_back(folder); }

private:
    // Empty, or the message that refuses `target` for a folder below the
    // root that is a link.
    std::string LinkedFolder(const std::string& target) const;
    // Puts the group back as it was before Commit and removes what it made;
    // the text names any previous file that could not be put back.
    std::string Discard();
    // The journal's lines for the group's files.
    std::string JournalText() const;

    struct TStaged {
        std::string temporary, target;
        std::string previous;  // the second name of the replaced file, if any
        bool placed = false;
    };
    std::vector<TStaged> m_Files;
    std::unordered_set<std::string> m_Targets;  // each file's target, normalised
    std::vector<std::string> m_Folders;
    std::string m_Root;
    bool m_bRooted = false;
    std::string m_Fault, m_FaultFile;  // a refused second write
    TStagedFiles* m_pOuter;
    bool m_bCommitted = false;
    bool m_bJournal = false;  // the root holds the journal of this commit
};

// What RecoverInterruptedCommit found and did in a folder.
struct TCommitRecovery {
    // A commit was interrupted among its renames and has been put back:
    // every previous file is in place again.
    bool undone = false;
    // Hidden files (and the journal) that could not be removed, or previous
    // files that could not be put back; empty when all went well.
    std::vector<std::string> left;
};
// Completes what a commit into `folder` (its root, ending in a separator)
// that died part-way left: before its renames were all done, the way back
// (every previous file in place, every file that was new removed); after,
// the removal of the previous files. Either way the hidden files and the
// journal go. A folder without a journal is left as it is.
TCommitRecovery RecoverInterruptedCommit(const std::string& folder);

// The message for a file whose folder could not be made, naming the file;
// call it right after the failure, as it reads errno.
std::string FolderError(const std::string& path);
// The message for a file whose folder is a link where a folder belongs.
std::string LinkedFolderError(const std::string& path, const std::string& folder);

// Test seams.
// Gives the file-name part of the next temporary file to try; null restores
// the random names.
using TTempNameSource = std::function<std::string()>;
void SetTempNameSource(TTempNameSource source);
// Gets the target of each write and gives an errno value to fail it with
// half-way, as a full disk does (0: no fault); null ends the faults.
using TWriteFault = std::function<int(const std::string& path)>;
void SetWriteFault(TWriteFault fault);
// Gets the target of each rename that puts a group's file in place (and of
// the journal's last rename, which marks the group done) and gives an errno
// value to fail it with (0: no fault); null ends the faults.
using TRenameFault = std::function<int(const std::string& target)>;
void SetRenameFault(TRenameFault fault);
// Gets the target of each hard link that keeps a replaced file and gives an
// errno value to fail it with, as a file system without hard links does (0:
// no fault); null ends the faults.
using TLinkFault = std::function<int(const std::string& target)>;
void SetLinkFault(TLinkFault fault);

}  // namespace platform
