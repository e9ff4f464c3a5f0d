#include "platform/Placing.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/CopyIntoPlace.h"

namespace platform {
namespace {

// The two names change places at once, on a file system with rename flags;
// 0 or the errno value.
int ExchangeNames(const TFolder& folder, const std::string& a, const std::string& b) {
    return renameat2(folder.Fd(), a.c_str(), folder.Fd(), b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

// The new file `from` (holding `holds`, where known) put at the free name
// `target`, as step `place`. A file made to copy `from` into that another
// program opened is theirs now, with what the copy had written into it.
TPlacing Place(const TFolder& folder, const std::string& from, const std::string& target, TCommitStep place,
               const TKeptNaming& naming, const TDigest* holds) {
    TCopied copied;
    int err = CommitFault(place, folder.PathOf(target));
    if (err == 0) err = MoveIntoPlace(folder, from, target, &copied, naming, holds);
    // Something took the free name first: what it is, is not known.
    const bool taken = err == EEXIST || err == kCopyOpened;
    TPlacing r(taken ? TPlacing::Changed : err != 0 ? TPlacing::Failed : TPlacing::Done, taken ? 0 : err);
    if (taken) r.found.kind = TKind::Other;
    r.opened = err == kCopyOpened;
    if (r.opened) r.err = copied.err;
    r.written = copied.wroteInto;
    r.left = copied.left;
    if (copied.removed.result != TRemoval::Gone) r.removed.push_back(copied.removed);
    return r;
}

// A file moved whose look (LookFor) found it not the one expected: changed,
// or not to be read. The caller then undoes the move.
void Unproven(TPlacing& r, int look) {
    r.result = look != 0 ? TPlacing::Failed : TPlacing::Changed;
    r.differing = look == kReadsDiffer;
    r.err = r.differing ? EIO : look;
    r.unread = look != 0;
}

// The file moved to `aside` (holding `holds`, where known) goes back to
// `target`, where nothing has taken that name since; where it cannot, `r`
// names where it stays.
void MoveBack(const TFolder& folder, const std::string& aside, const std::string& target, TPlacing& r,
              const TKeptNaming& naming, const TDigest* holds = nullptr) {
    TCopied copied;
    if (MoveIntoPlace(folder, aside, target, &copied, naming, holds) != 0) r.aside = aside;
    if (copied.removed.result != TRemoval::Gone) r.removed.push_back(copied.removed);
}

// `from` holds what `target` held after an exchange: proven, it goes on
// to `aside`; else the two change places again.
TPlacing Exchanged(const TFolder& folder, const std::string& from, const std::string& target,
                   const TFileState& expected, const std::string& aside, TCommitStep away) {
    TPlacing r;
    const int look = LookFor(folder, from, {expected}, r.found);
    if (look != 0 || r.found != expected) {
        Unproven(r, look);
        if (ExchangeNames(folder, from, target) != 0) r.aside = from;
        return r;
    }
    int err = CommitFault(away, folder.PathOf(aside));
    if (err == 0) err = RenameNoReplace(folder, from, aside, TMove::Hidden);
    if (err == 0) return TPlacing::Done;
    // In place all the same; its earlier file stays under the new one's hidden name.
    r = {TPlacing::Failed, err};
    r.aside = from;
    return r;
}

}  // namespace

TPlacing TakeAway(const TFolder& folder, const std::string& target, const TFileState& expected,
                  const std::string& aside, TCommitStep away, const TKeptNaming& naming) {
    int err = CommitFault(away, folder.PathOf(aside));
    if (err == 0) err = RenameNoReplace(folder, target, aside, TMove::Aside);
    if (err == ENOENT) return TPlacing::Changed;  // gone meanwhile
    if (err != 0) return {TPlacing::Failed, err};
    TPlacing r;
    const int look = LookFor(folder, aside, {expected}, r.found);
    if (look == 0 && r.found == expected) return TPlacing::Done;
    Unproven(r, look);
    MoveBack(folder, aside, target, r, naming);
    return r;
}

TPlacing PutInPlace(const TFolder& folder, const std::string& from, const std::string& target,
                    const TFileState& expected, const std::string& aside, TCommitStep place, TCommitStep away,
                    const TKeptNaming& naming, const TDigest* holds) {
    if (!expected.Exists()) return Place(folder, from, target, place, naming, holds);
    if (FileSystemLimits().renameFlags && !folder.NoExchange()) {
        int err = CommitFault(place, folder.PathOf(target));
        if (err == 0) err = ExchangeNames(folder, from, target);
        if (err == 0) return Exchanged(folder, from, target, expected, aside, away);
        if (err == ENOENT) return TPlacing::Changed;
        if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) return {TPlacing::Failed, err};
        // Not again in this folder: its next files go the other way.
        folder.SetNoExchange();
    }
    TPlacing r = TakeAway(folder, target, expected, aside, away, naming);
    if (r.result != TPlacing::Done) return r;
    // The step stands just before the call that takes the free name (for
    // the first file of a folder whose exchange was refused, a second time).
    r = Place(folder, from, target, place, naming, holds);
    // Taken again meanwhile, or not to be renamed: the earlier file goes
    // back where nothing has taken its name.
    if (r.result != TPlacing::Done)
        MoveBack(folder, aside, target, r, naming, expected.kind == TKind::File ? &expected.digest : nullptr);
    return r;
}

TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step,
                    const TKeptNaming& naming) {
    const std::string path = folder.PathOf(name);
    if (const int err = CommitFault(step, path); err != 0) return {TRemoval::Stays, path, err};
    if (proven.kind == TKind::File) return RemoveHeld(folder, name, proven.digest, naming);
    // A link, or a note (looked at as nothing): no text to keep.
    if (unlinkat(folder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT) return {TRemoval::Stays, path, errno};
    return {TRemoval::Gone, {}, 0, true};
}

TRemoval TakeAwayTarget(const TFolder& folder, const std::string& target, const TFileState& expected, TCommitStep step,
                        std::vector<TRemoval>& back, const TKeptNaming& naming) {
    std::string aside;
    TPlacing p(TPlacing::Failed, EEXIST);
    TryHiddenNames([&](const std::string& hidden) {
        p = TakeAway(folder, target, expected, aside = hidden, step, naming);
        return p.result == TPlacing::Failed ? p.err : 0;
    });
    back = p.removed;
    // Where no name can take it (a full disk may refuse every rename), it
    // stays: a removal by its name after any look could take a save made
    // there since.
    if (p.result == TPlacing::Failed)
        return p.unread ? TRemoval{TRemoval::Unread, folder.PathOf(target), p.Unread()}
                        : TRemoval{TRemoval::Stays, folder.PathOf(target), p.err};
    if (p.result == TPlacing::Changed && p.found.Exists())
        return {TRemoval::Changed, p.aside.empty() ? std::string() : folder.PathOf(p.aside)};
    if (p.result == TPlacing::Changed) return {};  // gone meanwhile
    return RemoveRead(folder, aside, expected, step, naming);
}

}  // namespace platform
