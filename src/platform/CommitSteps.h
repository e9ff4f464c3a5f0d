#pragma once
// The steps of putting a group of files in place, and the test seams that
// stand at them: one hook sees every step before it is taken (it may end
// the process there, as a crash would, or fail the step with an errno
// value), and the file system's abilities can be narrowed to those of one
// that makes no file without a name, has no hard links or takes no rename
// flags (FAT, exFAT, many FUSE mounts), nor keeps a folder's numbers.
#include <functional>
#include <string>

namespace platform {

enum class TCommitStep {
    Look,        // a file's bytes read to prove what it holds
    Journal,     // the journal written
    Folder,      // a folder made
    Temporary,   // a new text written under its hidden name
    Mode,        // the permission bits of a replaced file copied to its new file
    Keep,        // a file to be replaced given its hidden second name
    Rename,      // a new file put in place
    CopyMade,    // a file made exclusively to be copied into, where a new file cannot be renamed into its place
    CopyMarked,  // that file marked as a copy under way, nothing written into it yet
    CopyHalf,    // half of the file copied into it, before it is marked again
    Copy,        // half of a file copied into its place and marked again
    Done,        // the journal marked done
    Removal,     // a previous file removed after the files are in place
    Recovery,    // a file moved or removed putting right an earlier commit
};

// Gets each step with the file it concerns and gives an errno value to fail
// it with (0: take it). Null ends it.
using TCommitFault = std::function<int(TCommitStep step, const std::string& path)>;
void SetCommitFault(TCommitFault fault);
int CommitFault(TCommitStep step, const std::string& path);

struct TFileSystemLimits {
    bool unnamedFiles = true;  // files made without a name (O_TMPFILE)
    bool hardLinks = true;
    bool renameFlags = true;     // rename that refuses to replace
    bool leases = true;          // a write lease on a file (F_SETLEASE), which keeps others' opens waiting
    bool lastingNumbers = true;  // inode numbers a folder keeps from one mount to the next
    int leaseBreakTime = -1;     // seconds an open breaking a lease waits; below 0: /proc/sys/fs/lease-break-time
};
void SetFileSystemLimits(const TFileSystemLimits& limits);
const TFileSystemLimits& FileSystemLimits();

}  // namespace platform
