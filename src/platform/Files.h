#pragma once
// File-system services: existence, folders, whole-file read and write,
// moves that never take a name that is taken, and the new files that a write
// or a group of writes makes before any name points at them.
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileState.h"
#include "platform/FileWords.h"
#include "platform/Folder.h"

namespace platform {

// A plan of files that WriteWholeFile and CreateDir write into instead of
// the folder while one is active on this thread (TStagedFiles is one).
class TFilePlan {
public:
    virtual ~TFilePlan() = default;
    // Empty when the plan takes a file for `target`, else the message that
    // refuses it.
    virtual std::string Refusal(const std::string& target) = 0;
    virtual void AddFile(const std::string& target, std::string_view text) = 0;
};
// The plan active on this thread, if any.
TFilePlan* ActivePlan();
void SetActivePlan(TFilePlan* plan);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates one folder level; its parent must exist. While a group of files
// is planned (TStagedFiles) nothing is made: the commit makes the folders
// its files need, and this only says whether the name is free or a folder.
bool CreateDir(const std::string& path);
// Creates the folder with every missing parent; each level it made is
// appended to `made` (outermost first) when given. False, errno set, when a
// level cannot be made.
bool ForceDirectories(const std::string& path, std::vector<std::string>* made = nullptr);
// True when the path itself is a symbolic link (to anything or nothing).
bool IsLink(const std::string& path);
// True when anything has this name: a file, a folder, a link (even one to nothing).
bool PathExists(const std::string& path);

// What ReadRegularFile found under a name.
enum class TFileRead {
    Read,     // a regular file of at most the bound, read whole
    Missing,  // nothing has the name
    Refused,  // something else: `why` says what
};
// Reads a file that outside hands may have put anything in place of: the
// name is opened without following a link and without waiting (a FIFO is
// not waited on), and only a regular file of at most `bound` bytes is read.
// A link, a folder, a device, an unreadable file or a larger one is
// Refused, with the reason in `why` (and in `err` the errno value of a
// failed open or read, else 0); its bytes are not read.
// A file the user chose by name may be reached through links (Follow): then
// what is at the links' end is held to the same rules.
enum class TLinks { Refuse, Follow };
TFileRead ReadRegularFile(const std::string& path, size_t bound, std::string& text, std::string* why = nullptr,
                          int* err = nullptr, TLinks links = TLinks::Refuse);
// The same for `name` in the open `folder`, never following a link.
TFileRead ReadRegularFile(const TFolder& folder, const std::string& name, size_t bound, std::string& text,
                          std::string* why = nullptr, int* err = nullptr);

// Writes the whole text to a new temporary file in the same folder and
// renames it over the target. The temporary file is created exclusively, so
// nothing planted in the folder (a link, an old file) is opened or followed;
// the target itself is replaced, never written through. A target the user
// made read-only (no write permission for this user) is not replaced: that
// fails before anything is written. A failed write leaves the previous file
// whole and no temporary file. The new file has the permission bits of the
// file it replaces (as TNewFile::Write copies them), and the folder is
// synced after the rename.
// On failure `error` names the file and the reason: "Cannot create file ..."
// when no temporary file could be made, "Cannot replace file ..." when the
// target may not be replaced, "Cannot write file ..." otherwise.
// While a group of files is being planned on this thread (TStagedFiles),
// the text goes to the group instead and nothing is written yet.
// `failure` tells which: Create when no new file could be made.
// A symbolic link at `path` is replaced like any file (Refuse), or, for a
// name the user chose and reads through links (Follow), followed to the
// file at the chain's end, which is replaced in its own folder while the
// links stay; a link to nothing makes the file it names. The messages then
// name that file; a chain that never ends is "Cannot write file ..." with
// the system's reason for a loop.
enum class TWriteFailure { Create, Write };
bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error = nullptr,
                    TWriteFailure* failure = nullptr, TLinks links = TLinks::Refuse);

// Empty when the file at `path` may be replaced by a rename (or does not
// exist), else the message that refuses it: "The file is read-only." for a
// file without write permission, "The folder is on a read-only file
// system." for one on a read-only mount.
std::string ReplaceRefusal(const std::string& path);

// A new file written whole and synced before any name points at it. Where
// the file system allows, it has no name at all until Publish gives it
// one, so that a process that dies first leaves nothing behind; elsewhere
// it has the name it was written for from the start.
class TNewFile {
public:
    // Writes `data` into a new file of the open `folder` (which must stay
    // open while this file is used) that is to be called `name` (made
    // exclusively: a name that is taken fails with EEXIST); 0 or the errno
    // value, and then nothing is left. A `mode` of 0 gives the usual mode
    // under the umask; of any other only the permission bits (0777) are
    // taken, and given exactly where the file system keeps them (one that
    // cannot, ENOSYS, EOPNOTSUPP or EPERM, leaves the file with its own).
    // `created` tells whether the file could be made.
    int Write(const TFolder& folder, const std::string& name, std::string_view data, mode_t mode = 0,
              bool* created = nullptr);
    // Gives the file the name `name` in its folder, never over another
    // (EEXIST); 0 or the errno value.
    int Publish(const std::string& name);
    // Removes the file's name, if it has one of its own making.
    void Remove();
    // Its name in its folder (empty while it has none), and its path as shown.
    const std::string& Name() const { return m_Name; }
    std::string Path() const;

private:
    TFd m_Fd;
    const TFolder* m_Folder = nullptr;
    std::string m_Name;
};

// Writes every byte of `data` to `fd`; 0 or the errno value. `done`, where
// given, gets how many bytes were written, also where it fails.
int WriteAll(int fd, std::string_view data, size_t* done = nullptr);
// Gives the new file the permission bits `mode` where the umask or the file
// system gave it others. A file system that keeps no bits of its own (a FAT
// mount through FUSE answers ENOSYS) is no failure: its files have the bits
// it gives them. The change is step Mode, at `path`, where one is given.
int CopyMode(int fd, mode_t mode, const std::string* path);

// A fresh hidden name for a file this layer makes: ".quorrel-" and sixteen
// lower-case hexadecimal digits, then ".tmp".
std::string NextHiddenName();
// True when `name` (no folder part) has exactly that form.
bool IsHiddenName(const std::string& name);
// Tries for a hidden name before giving up; each try meets an existing name
// only by chance or because something was planted there.
constexpr int kHiddenNameTries = 32;
// Gives fresh hidden names to `attempt` until one is not taken, at most
// kHiddenNameTries: `attempt` answers 0, EEXIST for a name that is taken,
// or another errno value, which ends the tries. Its last answer.
template <typename TAttempt>
int TryHiddenNames(TAttempt&& attempt) {
    int err = EEXIST;
    for (int i = 0; i < kHiddenNameTries && err == EEXIST; ++i) err = attempt(NextHiddenName());
    return err;
}

// What the two names of a move are, for a file system that has no rename
// flag to refuse a name that is taken.
enum class TMove {
    // Both are the program's own hidden names: a second name and then the
    // first one's removal, or, without hard links, a plain rename after a
    // look (the caller holds the folder's lock).
    Hidden,
    // From a name others may save at to a hidden one: in one step, never as
    // a second name and then the first one's removal, as a file saved at the
    // first name in between would go with it.
    Aside,
    // To a name others may save at: never a look and then a rename, as a
    // file saved there in between would be replaced; a second name, or the
    // file copied into a file made exclusively under that name, synced, and
    // then the first name removed (MoveIntoPlace, CopyIntoPlace.h).
    IntoPlace,
};
// Renames `from` to `to` in the open `folder` only where nothing has the
// name `to` (EEXIST otherwise); 0, the errno value, or kCopyNeeded.
int RenameNoReplace(const TFolder& folder, const std::string& from, const std::string& to, TMove move);
// Not an errno value: a move IntoPlace that only a copy can make.
constexpr int kCopyNeeded = -2;

// The hidden note beside the hidden file `from` that names the file it is
// being copied into, synced before the copy begins and removed once it is
// whole: after a crash it tells a cut copy from a user's file.
std::string CopyNoteName(const std::string& from);
constexpr const char* kCopyNoteOpened = "opened\n";  // the note's last line once another program took the file
// The time a file copied into its place carries until it is whole
// (1980-01-02, within what every file system keeps): no save, write or
// truncation leaves it.
constexpr struct timespec kCopyMark = {315619200, 0};
// Whether a file's look `st` carries it, and whether the regular file
// `name` of `folder` does.
bool IsCopyMark(const struct stat& st);
bool IsCopyUnderWay(const TFolder& folder, const std::string& name);

// The nearest folder on `path` that exists: the path itself, or its
// deepest existing parent; empty when none does.
std::string NearestExistingFolder(const std::string& path);
// The first part of `path` that exists and is not a folder (a file where a
// folder of the path belongs), without a trailing separator; empty when
// there is none.
std::string FileInTheWay(const std::string& path);

// The message for a file whose folder could not be made, naming the file,
// for the errno value `err` of the failure.
std::string FolderError(const std::string& path, int err);
// The first folder of `relative` (a path below `root`, which ends in a
// separator) that is a symbolic link, as root + its part of the path; empty
// when none is. The root itself is the caller's and may be reached through links.
std::string LinkedFolderBelow(const std::string& root, const std::string& relative);

// Test seams.
// Gives the file-name part of the next hidden name to try; null restores
// the random names.
using TTempNameSource = std::function<std::string()>;
void SetTempNameSource(TTempNameSource source);

}  // namespace platform
