#include "platform/FileState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// The digests at the widest vector path of the processor (AVX2 or AVX-512
// where it has them), chosen once by the library; without this header they
// keep the path the library was compiled for (SSE2).
#include <xxh_x86dispatch.h>
#endif

#include <algorithm>
#include <cerrno>

#include "platform/CommitSteps.h"
#include "platform/Folder.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

TDigest DigestOf(std::string_view bytes) {
    const XXH128_hash_t h = XXH3_128bits(bytes.data(), bytes.size());
    return {bytes.size(), h.high64, h.low64};
}

std::string DigestText(const TDigest& d) {
    return Format("%llu:%016llx%016llx", static_cast<unsigned long long>(d.size),
                  static_cast<unsigned long long>(d.high), static_cast<unsigned long long>(d.low));
}

bool ParseDigest(std::string_view text, TDigest& d) {
    const size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon > 20 || text.size() != colon + 33) return false;
    d = {};
    for (size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9' || d.size > (~0ull - 9) / 10) return false;
        d.size = d.size * 10 + static_cast<uint64_t>(c - '0');
    }
    for (size_t i = 0; i < 32; ++i) {
        const char c = text[colon + 1 + i];
        const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (v < 0) return false;
        uint64_t& half = i < 16 ? d.high : d.low;
        half = (half << 4) | static_cast<uint64_t>(v);
    }
    return true;
}

int DigestOf(int fd, TDigest& digest, uint64_t limit) {
    XXH3_state_t* state = XXH3_createState();
    if (!state) return ENOMEM;
    XXH3_128bits_reset(state);
    uint64_t size = 0;
    char buf[65536];
    int err = 0;
    while (size < limit) {
        const size_t want = limit - size < sizeof buf ? static_cast<size_t>(limit - size) : sizeof buf;
        const ssize_t n = read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        XXH3_128bits_update(state, buf, static_cast<size_t>(n));
        size += static_cast<uint64_t>(n);
    }
    const XXH128_hash_t h = XXH3_128bits_digest(state);
    XXH3_freeState(state);
    digest = {size, h.high64, h.low64};
    return err;
}

int ReadAll(int fd, std::string& bytes, size_t limit) {
    bytes.clear();
    char buf[65536];
    while (bytes.size() < limit) {
        const ssize_t n = read(fd, buf, std::min(sizeof buf, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return 0;
}

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

namespace {

int64_t Nanoseconds(const struct timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

TStamp StampOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
            Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// Reads the regular file `name` of `folder` to one byte past `text` twice:
// true with `bytes` where both reads agree.
bool ReadTwiceUpTo(const TFolder& folder, const std::string& name, std::string_view text, std::string& bytes) {
    const TFd fd(openat(folder.Fd(), name.c_str(), kReadFlags));
    struct stat st;
    if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string again;
    return ReadAll(fd.Get(), bytes, text.size() + 1) == 0 && lseek(fd.Get(), 0, SEEK_SET) == 0 &&
           ReadAll(fd.Get(), again, text.size() + 1) == 0 && again == bytes;
}

}  // namespace

int LookAt(const std::string& path, TFileState& state, unsigned* mode) {
    TFolder folder;
    // A file where a folder of the path belongs: nothing has the name.
    if (const int err = folder.Open(ExtractFilePath(path)); err != 0) {
        if (const int fault = LookAt(nullptr, path, state, mode); fault != 0) return fault;
        return err == ENOENT || err == ENOTDIR ? 0 : err;
    }
    return LookAt(&folder, ExtractFileName(path), state, mode);
}

int LookAt(const TFolder* folder, const std::string& name, TFileState& state, unsigned* mode) {
    state = {};
    if (const int fault = CommitFault(TCommitStep::Look, folder ? folder->PathOf(name) : name); fault != 0)
        return fault;
    if (!folder) return 0;
    const int dir = folder->Fd();
    struct stat st;
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    if (mode) *mode = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
        std::string to(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t n = readlinkat(dir, name.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<size_t>(n));
        state = {TKind::Link, DigestOf(to)};
        state.before = state.after = StampOf(st);
        return 0;
    }
    if (!S_ISREG(st.st_mode)) {
        state.kind = TKind::Other;
        return 0;
    }
    const int fd = openat(dir, name.c_str(), kReadFlags);
    if (fd < 0) return errno == ENOENT ? EAGAIN : errno;  // gone meanwhile: not a look to trust
    struct stat opened;
    int err = fstat(fd, &opened) != 0 ? errno : 0;
    if (err == 0 && (!S_ISREG(opened.st_mode) || !SameFile(opened, st)))
        err = EAGAIN;  // replaced between the two looks
    if (err == 0) state.before = StampOf(opened);
    if (err == 0) err = DigestOf(fd, state.digest);
    if (err == 0) err = fstat(fd, &opened) != 0 ? errno : 0;
    if (err == 0) state.after = StampOf(opened);
    close(fd);
    if (err == 0) state.kind = TKind::File;
    if (err != 0) state = {};
    return err;
}

namespace {

// `again`, a second look at what the look `first` found (that failed with `err`), compared with it.
TAgain Again(const TFileState& first, int err, const TFileState& again) {
    if (err != 0 || again == first) return TAgain::Agrees;
    // From the first look's start to the second's end.
    return first.kind != again.kind || first.before != again.after ? TAgain::Moved : TAgain::Differs;
}

// Whether the look `look` has a stamp to measure from: a file's.
bool Stamped(const TFileState& look) { return look.kind == TKind::File && look.before != TStamp{}; }

// Whether nothing of the file `now` moved since the look `then` (stamped):
// the very file, of the same size, its content's time the same. A rename,
// as the program's own moves make, moves none of them (only the time of
// change).
bool Unmoved(const TFileState& then, const TFileState& now) {
    const TStamp &a = then.before, &b = now.after;
    return now.kind == TKind::File && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

// The one place that tells what two reads of `name` of `folder` that gave
// the same bytes (`again`), none of `expected`, come to. Where the file
// moved since a stamped look at one of `expected`: a change (Agrees).
// Where nothing moved since it, they are a file system's fault, as one that
// returns the same wrong bytes twice gives them (Differs), and a third read
// is made to find whether it gives one of `expected`. Where no look has a
// stamp (a text written), a third read decides: a change where it gives
// `again` once more. `third` gets that read where it gave other bytes
// (kind None otherwise).
TAgain AlikeTwice(const TFolder* folder, const std::string& name, std::initializer_list<TFileState> expected,
                  const TFileState& again, TFileState& third) {
    third = {};
    const bool stamped = std::any_of(expected.begin(), expected.end(), Stamped);
    const bool unmoved = std::any_of(expected.begin(), expected.end(),
                                     [&](const TFileState& e) { return Stamped(e) && Unmoved(e, again); });
    if (again.kind != TKind::File || (stamped && !unmoved)) return TAgain::Agrees;
    TFileState once;
    if (LookAt(folder, name, once) != 0 || once == again) return unmoved ? TAgain::Differs : TAgain::Agrees;
    third = once;
    return unmoved ? TAgain::Differs : Again(again, 0, once);
}

}  // namespace

TAgain LookAgain(const TFileState& first, const std::string& path) {
    TFileState again;
    const int err = LookAt(path, again);
    return Again(first, err, again);
}

TAgain LookAgain(const TFileState& first, const TFolder* folder, const std::string& name, const TFileState& expected) {
    TFileState again, third;
    const int err = LookAt(folder, name, again);
    const TAgain a = Again(first, err, again);
    return a != TAgain::Agrees || err != 0 || again == expected ? a
                                                                : AlikeTwice(folder, name, {expected}, again, third);
}

int LookFor(const TFolder& folder, const std::string& name, std::initializer_list<TFileState> expected,
            TFileState& found) {
    const auto oneOf = [&](const TFileState& s) {
        return std::find(expected.begin(), expected.end(), s) != expected.end();
    };
    // Only a file's bytes are read: nothing at the name, a link or anything else is no read gone wrong.
    if (const int err = LookAt(&folder, name, found); err != 0 || oneOf(found) || found.kind != TKind::File) return err;
    TFileState again, third;
    if (const int err = LookAt(&folder, name, again); err != 0) return err;
    if (!oneOf(again) && Again(found, 0, again) == TAgain::Differs) return kReadsDiffer;
    if (!oneOf(again) && again == found) {
        // A third read that finds one of them tells the two before it wrong.
        const TAgain alike = AlikeTwice(&folder, name, expected, again, third);
        if (alike == TAgain::Differs && !(third.Exists() && oneOf(third))) return kReadsDiffer;
        if (third.Exists()) again = third;
    }
    found = again;
    return 0;
}

bool BeginsWith(const TFolder& folder, const std::string& name, const TFileState& start) {
    if (start.kind != TKind::File) return false;
    const int fd = openat(folder.Fd(), name.c_str(), kReadFlags);
    if (fd < 0) return false;
    TDigest head;
    const int err = DigestOf(fd, head, start.digest.size);
    close(fd);
    return err == 0 && head == start.digest;
}

bool HoldsOtherThanStartOf(const TFolder& folder, const std::string& name, std::string_view text) {
    std::string bytes;
    return ReadTwiceUpTo(folder, name, text, bytes) && text.compare(0, bytes.size(), bytes) != 0;
}

}  // namespace platform
