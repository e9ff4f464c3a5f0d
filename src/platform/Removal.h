#pragma once
// Removing a file of a commit proven by its bytes, so that a file saved at
// its name meanwhile is never the one removed; each says what it left.
#include <string>

#include "platform/CommitSteps.h"
#include "platform/FileState.h"
#include "platform/Folder.h"

namespace platform {

struct TRemoval {
    enum TResult {
        Gone,     // nothing of the file proven is at its name
        Stays,    // `path` could not be moved or removed: `err`, where known
        Unread,   // `path` could not be read: `err`
        Saved,    // `path` holds a version saved meanwhile, which stays
        Changed,  // another file was at the name, and stays; `path`: a fresh name still holding it, if any
        Kept,     // it went, and what was written into it meanwhile is at `path`, a fresh hidden name
        Lost,     // `path` went, written into meanwhile, and that could not be kept: `err`
    } result = Gone;
    std::string path;
    int err = 0;
    bool removed = false;  // a file the caller counts as removed went
};

// Removes `name`, a hidden name of `folder` looked at as `proven`, read
// through a descriptor held from before its removal to after it: a program
// that holds the file open (it stood at a name others save at before) may
// write into it up to the very unlink, and what it wrote is kept under a
// fresh hidden name. Every removal of a file holding a text goes this way.
TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step);

// Takes `target`, looked at as `expected`, away, proven in the same step:
// moved to a fresh hidden name and read there, so that a file saved at its
// name since the look (by a rename) is never the one removed; that goes
// back (Changed). Where no hidden name can take it, it Stays.
TRemoval TakeAwayTarget(const TFolder& folder, const std::string& target, const TFileState& expected, TCommitStep step);

}  // namespace platform
