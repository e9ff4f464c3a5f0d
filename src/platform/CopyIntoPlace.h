#pragma once
// A file put at a name others may save at, never by a look and then a
// rename: a rename that refuses to replace, a second name, or, on a file
// system that has neither, the file copied into a file made exclusively
// under that name.
#include <sys/stat.h>

#include <string>

#include "platform/Folder.h"

namespace platform {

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
    // then the first name removed.
    IntoPlace,
};
// What a copy into place left for another program that opened its file.
struct TCopied {
    bool wroteInto = false;  // the copy wrote into the file that stays
    std::string left;        // the hidden name it stays under, where it could not go back to its name
    int err = 0;             // a failure of the copy's own that stopped it first (a full disk), or 0
};
// Renames `from` to `to` in the open `folder` only where nothing has the
// name `to` (EEXIST otherwise); 0 or the errno value, or kCopyOpened where
// a copy into place met another program opening the file it made (which
// then stays as that program leaves it). `copied`, where given, tells what
// such a copy left.
int RenameNoReplace(const TFolder& folder, const std::string& from, const std::string& to, TMove move,
                    TCopied* copied = nullptr);
// Not an errno value: a file made to be copied into was taken from the copy
// before it was whole: its write lease taken back by the kernel (the break
// time passed since another program's open broke it), or, where there is
// none, its size or mark changed. An open that only waits on the lease
// stops nothing: the copy goes on to its end, and gives the lease back.
constexpr int kCopyOpened = -1;
// The hidden note beside the hidden file `from` that names the file it is
// being copied into, synced before the copy begins and removed once it is
// whole: after a crash it tells a cut copy from a user's file.
std::string CopyNoteName(const std::string& from);
// The time a file copied into its place carries until it is whole
// (1980-01-02, within what every file system keeps): no save, write or
// truncation leaves it.
constexpr struct timespec kCopyMark = {315619200, 0};
// Whether the regular file `name` of `folder` carries it.
bool IsCopyUnderWay(const TFolder& folder, const std::string& name);

}  // namespace platform
