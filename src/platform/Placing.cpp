#include "platform/Placing.h"

#include <fcntl.h>
#include <stdio.h>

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

}  // namespace

int ExchangeNames(const std::string& a, const std::string& b) {
    if (!FileSystemLimits().renameFlags) return EINVAL;
    return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

TPlacing TakeAway(const std::string& target, const TFileState& expected, const std::string& aside, TCommitStep away) {
    int err = CommitFault(away, aside);
    // Whatever the target holds moves in one step, never as a second name.
    if (err == 0) err = RenameNoReplace(target, aside, false);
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
