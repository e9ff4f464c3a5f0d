#include "platform/Removal.h"

#include <unistd.h>

#include <cerrno>

#include "platform/Placing.h"

namespace platform {

TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step,
                    const TNaming& naming) {
    const std::string path = folder.PathOf(name);
    if (const int err = CommitFault(step, path); err != 0) return {TRemoval::Stays, path, err};
    if (proven.kind == TKind::File) return RemoveHeld(folder, name, proven.digest, naming);
    // A link, or a note (looked at as nothing): no text to keep.
    if (unlinkat(folder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT) return {TRemoval::Stays, path, errno};
    return {TRemoval::Gone, {}, 0, true};
}

TRemoval TakeAwayTarget(const TFolder& folder, const std::string& target, const TFileState& expected,
                        TCommitStep step) {
    std::string aside;
    TPlacing p(TPlacing::Failed, EEXIST);
    for (int i = 0; i < kHiddenNameTries && p.result == TPlacing::Failed && p.err == EEXIST; ++i)
        p = TakeAway(folder, target, expected, aside = NextHiddenName(), step);
    // Where no name can take it (a full disk may refuse every rename), it
    // stays: a removal by its name after any look could take a save made
    // there since.
    if (p.result == TPlacing::Failed)
        return {p.unread ? TRemoval::Unread : TRemoval::Stays, folder.PathOf(target), p.err};
    if (p.result == TPlacing::Changed && p.found.Exists())
        return {TRemoval::Changed, p.aside.empty() ? std::string() : folder.PathOf(p.aside)};
    if (p.result == TPlacing::Changed) return {};  // gone meanwhile
    return RemoveRead(folder, aside, expected, step);
}

}  // namespace platform
