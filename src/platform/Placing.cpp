#include "platform/Placing.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cstdio>

#include <cerrno>

#include "platform/Files.h"

namespace platform {
namespace {

bool NoExchange(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

TPlacing Result(TPlacing::TResult result, int err = 0) {
    TPlacing r;
    r.result = result;
    r.err = err;
    return r;
}

// `from` holds what `target` held after an exchange: proven, it goes on
// to `aside`; else the two change places again.
TPlacing Exchanged(const std::string& from, const std::string& target, const TFileState& expected,
                   const std::string& aside, TCommitStep away) {
    TPlacing r;
    const int look = LookAt(from, r.found);
    if (look != 0 || r.found != expected) {
        r.result = look != 0 ? TPlacing::Failed : TPlacing::Changed;
        r.err = look;
        r.unread = look != 0;
        if (ExchangeNames(from, target) != 0) r.aside = from;
        return r;
    }
    int err = CommitFault(away, aside);
    if (err == 0) err = RenameNoReplace(from, aside);
    if (err != 0) {
        // In place all the same; its earlier file stays under the new one's hidden name.
        r = Result(TPlacing::Failed, err);
        r.aside = from;
        return r;
    }
    return Result(TPlacing::Done);
}

// Moves whatever the user-visible `target` holds to the hidden name
// `aside`, in one step: never as a second name and then the first one's
// removal, which would remove a file saved at the target between the two.
// The caller holds the folder's lock, and `aside` is a name of its own.
int MoveAside(const std::string& target, const std::string& aside) {
    if (FileSystemLimits().renameFlags &&
        renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (FileSystemLimits().renameFlags && errno != EINVAL && errno != ENOSYS) return errno;
    struct stat st;
    if (lstat(aside.c_str(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return std::rename(target.c_str(), aside.c_str()) == 0 ? 0 : errno;
}

}  // namespace

int ExchangeNames(const std::string& a, const std::string& b) {
    if (!FileSystemLimits().renameFlags) return EINVAL;
    return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

TPlacing TakeAway(const std::string& target, const TFileState& expected, const std::string& aside, TCommitStep away) {
    int err = CommitFault(away, aside);
    if (err == 0) err = MoveAside(target, aside);
    if (err == ENOENT) return Result(TPlacing::Changed);  // gone meanwhile
    if (err != 0) return Result(TPlacing::Failed, err);
    TPlacing r;
    const int look = LookAt(aside, r.found);
    if (look == 0 && r.found == expected) return Result(TPlacing::Done);
    r.result = look != 0 ? TPlacing::Failed : TPlacing::Changed;
    r.err = look;
    r.unread = look != 0;
    if (RenameNoReplace(aside, target) != 0) r.aside = aside;
    return r;
}

TPlacing PutInPlace(const std::string& from, const std::string& target, const TFileState& expected,
                    const std::string& aside, TCommitStep place, TCommitStep away) {
    int err = CommitFault(place, target);
    if (err != 0) return Result(TPlacing::Failed, err);
    if (!expected.Exists()) {
        err = RenameNoReplace(from, target);
        if (err != EEXIST) return Result(err == 0 ? TPlacing::Done : TPlacing::Failed, err);
        TPlacing r = Result(TPlacing::Changed);
        r.found.kind = TKind::Other;
        return r;
    }
    err = ExchangeNames(from, target);
    if (err == 0) return Exchanged(from, target, expected, aside, away);
    if (err == ENOENT) return Result(TPlacing::Changed);
    if (!NoExchange(err)) return Result(TPlacing::Failed, err);
    TPlacing r = TakeAway(target, expected, aside, away);
    if (r.result != TPlacing::Done) return r;
    err = RenameNoReplace(from, target);
    if (err == 0) return r;
    // Taken again meanwhile, or not to be renamed: the earlier file goes
    // back where nothing has taken its name.
    r = Result(err == EEXIST ? TPlacing::Changed : TPlacing::Failed, err == EEXIST ? 0 : err);
    if (err == EEXIST) r.found.kind = TKind::Other;
    if (RenameNoReplace(aside, target) != 0) r.aside = aside;
    return r;
}

}  // namespace platform
