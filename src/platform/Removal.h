#pragma once
// The removal of a file holding a text: proven by its bytes, and held open
// across the unlink, so that what another program wrote into it up to the
// very unlink is kept under a fresh hidden name, never lost unsaid.
#include <string>

#include "platform/FileState.h"
#include "platform/Folder.h"

namespace platform {

// What a removal of a file holding a text left.
struct TRemoval {
    enum TResult {
        Gone,     // nothing of the file proven is at its name
        Stays,    // `path` could not be moved or removed: `err`, where known
        Unread,   // `path` could not be read: `err`, or kReadsDiffer where two reads of it differ
        Saved,    // `path` holds a version saved meanwhile, which stays
        Changed,  // another file was at the name, and stays; `path`: a fresh name still holding it, if any
        Kept,     // it went, and what was written into it meanwhile is at `path`, a fresh hidden name
        Lost,     // `path` went, written into meanwhile, and that could not be kept: `err`
    } result = Gone;
    std::string path;
    int err = 0;
    bool removed = false;  // a file the caller counts as removed went
};

// Who names each fresh hidden name a removal keeps a write under, before
// anything is written at it: the commit or the recovery that removes, in
// its journal. Every call that may remove a file holding a text takes one
// from its caller.
class TKeptNaming {
public:
    virtual void Name(const std::string& kept) const = 0;

protected:
    ~TKeptNaming() = default;
};

// Removes the regular file `name` of `folder`, proven to hold `proven`,
// through a descriptor held from before the unlink to after it: a program
// that holds the file open (it stood at a name others save at before) may
// write into it up to the very unlink, and what it wrote is kept under a
// fresh hidden name, given first to `naming`. Every removal of a file
// holding a text goes this way.
TRemoval RemoveHeld(const TFolder& folder, const std::string& name, const TDigest& proven, const TKeptNaming& naming);

}  // namespace platform
