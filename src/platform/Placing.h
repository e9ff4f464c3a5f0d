#pragma once
// Putting a file in the place of another, proven by its bytes in the same
// step that takes the other away: a file that is not what was expected (one
// saved or changed meanwhile) is never replaced, and goes back to its name.
//
// Where the file system exchanges two names at once, the new file and the
// old change places, and the old one is read under the name it got; else
// the old one is moved aside and read, and the new one takes the free name
// without replacing anything. Every name is one of an open folder. A file
// of a commit is removed the same way, proven by its bytes: never a file
// saved at its name meanwhile.
#include <string>
#include <vector>

#include "platform/CommitSteps.h"
#include "platform/Files.h"
#include "platform/Removal.h"

namespace platform {

struct TPlacing {
    enum TResult { Done, Changed, Failed } result;
    TPlacing(TResult result = Failed, int err = 0) : result(result), err(err) {}
    int err = 0;             // Failed: the errno value or kWrittenInto; Changed and opened: the copy's own failure
    bool unread = false;     // Failed as the target's file could not be read
    bool differing = false;  // unread as two reads of it differ with nothing else moved (err EIO)
    TFileState found;        // Changed: what stood at the name instead
    std::string aside;       // a name still holding the target's file, where it could not go back
    bool opened = false;     // Changed: the file made to copy the new one into was opened by another program
    bool written = false;    // a copy wrote into the file at the target, which stays there
    std::string left;        // Changed and opened: a hidden name holding that file, where it could not go back
    // The removals by its copies (of the file copied into place, of the
    // target's file moved back) that left something, each its own.
    std::vector<TRemoval> removed;
    // Why the target's file was unread: the errno value, or kReadsDiffer.
    int Unread() const { return differing ? kReadsDiffer : err; }
};

// Moves what `target` holds, which must be `expected`, to `aside` (a free
// name), the move as step `away`. Here and below, `naming` names each
// write a removal of a copy keeps (Removal.h).
TPlacing TakeAway(const TFolder& folder, const std::string& target, const TFileState& expected,
                  const std::string& aside, TCommitStep away, const TKeptNaming& naming);

// Puts the file `from` at `target`, which must hold `expected` (nothing, or
// these bytes). What it held ends at `aside` (a free name). `holds`, where
// given, is what `from` holds: a copy into place copies only those bytes,
// never a read the file system got wrong. The call that puts the new file
// there is step `place`, a move aside step `away`. On Changed and Failed
// every file is back at its name, but where `aside` says otherwise.
// Failed with `differing`: two reads of the target's file under its hidden
// name differ, nothing else moved. Changed with `opened`: another program
// opened the file the new one was being copied into, which stays as that
// program leaves it (with `written`, holding part of the new text), at its
// name or `left`.
TPlacing PutInPlace(const TFolder& folder, const std::string& from, const std::string& target,
                    const TFileState& expected, const std::string& aside, TCommitStep place, TCommitStep away,
                    const TKeptNaming& naming, const TDigest* holds = nullptr);

// Removes `name`, a hidden name of `folder` looked at as `proven`, as
// RemoveHeld does; a link or a note (looked at as nothing) by its name.
TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step,
                    const TKeptNaming& naming);

// Takes `target`, looked at as `expected`, away, proven in the same step:
// moved to a fresh hidden name and read there, so that a file saved at its
// name since the look (by a rename) is never the one removed; that goes
// back (Changed), and `back` tells what its copy back kept or lost of the
// name it left. Where no hidden name can take it, it Stays.
TRemoval TakeAwayTarget(const TFolder& folder, const std::string& target, const TFileState& expected, TCommitStep step,
                        std::vector<TRemoval>& back, const TKeptNaming& naming);

}  // namespace platform
