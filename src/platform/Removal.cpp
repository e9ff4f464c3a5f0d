#include "platform/Removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"
#include "platform/Placing.h"

namespace platform {

TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step) {
    const std::string path = folder.PathOf(name);
    if (const int err = CommitFault(step, path); err != 0) return {TRemoval::Stays, path, err};
    const int dir = folder.Fd();
    // A link, or a note (looked at as nothing): no text to keep.
    if (proven.kind != TKind::File)
        return unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT ? TRemoval{TRemoval::Gone, {}, 0, true}
                                                                      : TRemoval{TRemoval::Stays, path, errno};
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (const int err = fd < 0 ? errno : 0; err != 0)
        return err == ENOENT ? TRemoval{} : TRemoval{TRemoval::Unread, path, err};
    const TFd closer(fd);
    struct stat held, there;
    // Another file at the name since the look: not the one proven, it stays.
    if (fstat(fd, &held) != 0 || fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(held, there))
        return {TRemoval::Saved, path};
    if (unlinkat(dir, name.c_str(), 0) != 0) return {TRemoval::Stays, path, errno};
    // Read whole only where it is not what was proven: the bytes to keep.
    TDigest now;
    std::string bytes;
    int err = DigestOf(fd, now);
    // Another name still holds the file (a second name of the target): nothing is lost.
    if (err == 0 && (now == proven.digest || (fstat(fd, &held) == 0 && held.st_nlink > 0)))
        return {TRemoval::Gone, {}, 0, true};
    if (err != 0) return {TRemoval::Unread, path, err, true};
    if (lseek(fd, 0, SEEK_SET) != 0) err = errno;
    if (err == 0) err = ReadAll(fd, bytes);
    // What was written into it since the look, in a new hidden file of its own, synced.
    TNewFile file;
    if (err == 0) err = WriteHiddenFile(folder, bytes, held.st_mode & 0777, file);
    return err != 0 ? TRemoval{TRemoval::Lost, path, err, true} : TRemoval{TRemoval::Kept, file.Path()};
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
