#pragma once
// A file put at a name others may save at, never by a look and then a
// rename: a rename that refuses to replace, a second name, or, on a file
// system that has neither, the file copied into a file made exclusively
// under that name.
#include <string>

#include "platform/Files.h"
#include "platform/Removal.h"

namespace platform {

// What a copy into place left for another program that opened its file.
struct TCopied {
    bool wroteInto = false;  // the copy wrote into the file that stays
    std::string left;        // the hidden name it stays under, where it could not go back to its name
    int err = 0;             // a failure of the copy's own that stopped it first (a full disk), or 0
    TRemoval removed;        // the removal of the file copied, once whole: what was written into it is kept
};
// RenameNoReplace moving IntoPlace, or, where only a copy can, the copy; 0,
// the errno value, or kCopyOpened where the copy met another program
// opening the file it made, which stays as that program leaves it (told by
// `copied`, where given). `naming` names each write its removal of `from`
// keeps (Removal.h). The copy's write lease is told by the signal
// SIGRTMIN + 4, whose handler the program takes for its own; a descriptor
// at or above 1024 gets no lease, and its copy is guarded as where none is granted.
// A copy copies only bytes proven by a second read: `from` read until a
// read gives `holds` (where known, read to its size) or what an earlier
// read gave (read to the size `from` had at the look), three reads at most;
// where none is, the copy fails before it makes anything: with
// kWrittenInto where two reads agree on other bytes than `holds` (another
// program wrote into `from`), else with EIO.
int MoveIntoPlace(const TFolder& folder, const std::string& from, const std::string& to, TCopied* copied,
                  const TKeptNaming& naming, const TDigest* holds = nullptr);
// Not an errno value: a file made to be copied into was taken from the copy
// before it was whole: its write lease taken back by the kernel (the break
// time passed since another program's open broke it), or, where there is
// none, its size or mark changed. An open that only waits on the lease
// stops nothing: the copy goes on to its end, and gives the lease back.
constexpr int kCopyOpened = -1;

// Not an errno value: the file to copy holds other bytes than it was to
// hold, in two reads that agree: another program wrote into it.
constexpr int kWrittenInto = -4;  // apart from kCopyNeeded and kReadsDiffer

}  // namespace platform
