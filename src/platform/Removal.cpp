#include "platform/Removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/Files.h"

namespace platform {

TRemoval RemoveHeld(const TFolder& folder, const std::string& name, const TDigest& proven, const TKeptNaming& naming) {
    const std::string path = folder.PathOf(name);
    const int dir = folder.Fd();
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    const TFd closer(fd);
    if (fd < 0) return errno == ENOENT ? TRemoval{} : TRemoval{TRemoval::Unread, path, errno};
    struct stat held, there;
    // Another file at the name since the look: not the one proven, it stays.
    if (fstat(fd, &held) != 0 || fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(held, there))
        return {TRemoval::Saved, path};
    // Written into since it was proven, as its size tells, and its one name:
    // the file itself is kept, moved to a fresh hidden name named first, so
    // that no moment leaves what was written without a name. A failure
    // other than a name taken: copied out as below.
    std::string kept;
    if (held.st_nlink == 1 && static_cast<uint64_t>(held.st_size) != proven.size &&
        TryHiddenNames([&](const std::string& hidden) {
            kept = hidden;
            naming.Name(kept);
            return RenameNoReplace(folder, name, kept, TMove::Hidden);
        }) == 0)
        return {TRemoval::Kept, folder.PathOf(kept)};
    if (unlinkat(dir, name.c_str(), 0) != 0) return {TRemoval::Stays, path, errno};
    // Read whole only where it is not what was proven: the bytes to keep.
    // Another name still holds the file (a second name of the target): nothing is lost.
    TDigest now;
    std::string bytes;
    int err = DigestOf(fd, now);
    if (err != 0) return {TRemoval::Unread, path, err, true};
    if (now == proven || (fstat(fd, &held) == 0 && held.st_nlink > 0)) return {TRemoval::Gone, {}, 0, true};
    err = lseek(fd, 0, SEEK_SET) != 0 ? errno : ReadAll(fd, bytes);
    // A second read that gives what was proven: the first one was wrong.
    if (err == 0 && DigestOf(bytes) == proven) return {TRemoval::Gone, {}, 0, true};
    // What was written into it since the look, in a new hidden file of its
    // own, synced, its name named first.
    TNewFile file;
    if (err == 0)
        err = TryHiddenNames([&](const std::string& hidden) {
            naming.Name(hidden);
            const int written = file.Write(folder, hidden, bytes, held.st_mode & 0777);
            return written != 0 ? written : file.Publish(hidden);
        });
    return err != 0 ? TRemoval{TRemoval::Lost, path, err, true} : TRemoval{TRemoval::Kept, file.Path()};
}

}  // namespace platform
