#include "platform/CopyIntoPlace.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/CommitSteps.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {

// The signal a lease being broken is told with: a realtime one, which nothing
// else here uses, handled so that it never ends the process as SIGIO would.
int LeaseSignal() { return SIGRTMIN + 4; }

long long Now() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Set from the handler for the descriptor whose lease is being broken: when
// its first break was told, 0 while none was.
constexpr int kLeaseFds = 1024;
static_assert(std::atomic<long long>::is_always_lock_free, "set from a signal handler");
std::atomic<long long> g_LeaseBroken[kLeaseFds];

void NoteLeaseBroken(int, siginfo_t* info, void*) {
    long long none = 0;
    if (info && info->si_fd >= 0 && info->si_fd < kLeaseFds)
        g_LeaseBroken[info->si_fd].compare_exchange_strong(none, Now());
}

// The handler, installed once before the first lease; false where it cannot be.
bool LeaseSignalHandled() {
    static const bool handled = [] {
        struct sigaction action {};
        action.sa_sigaction = NoteLeaseBroken;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return sigaction(LeaseSignal(), &action, nullptr) == 0;
    }();
    return handled;
}

// A file made exclusively at `to` that a copy writes into from its start.
struct TCopyInto {
    const TFolder& folder;
    const std::string& to;
    int fd = -1;
    bool leased = false;      // under a write lease: another program's open waits
    long long breakTime = 0;  // how long it waits once it breaks the lease
    bool marked = false;      // the copy's mark is on, as far as the copy knows
    // What the copy has written: each write goes at the file's end, so the
    // offset would count another program's bytes too.
    size_t written = 0;
};

// How the file stands to the copy: its own, others' opens of it held back
// by the kernel until the copy gives the lease back, or no longer its own.
enum class THold { Alone, OthersWait, Lost };

// A lease broken still holds the opens that broke it where the kernel has
// taken nothing back: the break pending (asking for the lease first times
// out one whose time has passed) and not older than the kernel's break time.
// F_GETLEASE says F_UNLCK alike for a lease broken for a writer and one taken
// back; fdinfo's "LEASE  BREAKING" tells them apart (no /proc: taken back),
// and what follows it whether a writer is among the opens ("UNLCK": the
// lease must go whole) or only readers ("READ").
bool BreakPending(const TCopyInto& c, const char* breaking = "LEASE  BREAKING") {
    fcntl(c.fd, F_GETLEASE);
    std::string info;
    if (ReadRegularFile(Format("/proc/self/fdinfo/%d", c.fd), 4096, info) != TFileRead::Read) return false;
    const long long broken = g_LeaseBroken[c.fd].load();
    return info.find(breaking) != std::string::npos && c.breakTime > 0 && (broken == 0 || Now() - broken < c.breakTime);
}

// The lease, and the file's size what the copy wrote, with the mark where
// the copy put it on: another program's write, save or truncation changes
// one of them.
THold Hold(const TCopyInto& c) {
    const bool broken = c.leased && (g_LeaseBroken[c.fd].load() != 0 || fcntl(c.fd, F_GETLEASE) != F_WRLCK);
    if (broken && !BreakPending(c)) return THold::Lost;
    struct stat st;
    if (fstat(c.fd, &st) != 0 || static_cast<size_t>(st.st_size) != c.written || (c.marked && !IsCopyMark(st)))
        return THold::Lost;
    return broken ? THold::OthersWait : THold::Alone;
}

// A write lease on the file made: another program's open of it then waits
// until the copy gives it back. 0, or kCopyOpened where another program
// keeps it open (a reader that opened the name just as the file was made
// is given a moment to close it); a file system without leases is no
// failure.
int TakeLease(TCopyInto& c) {
    if (!FileSystemLimits().leases || c.fd >= kLeaseFds || !LeaseSignalHandled()) return 0;
    g_LeaseBroken[c.fd].store(0);
    if (fcntl(c.fd, F_SETSIG, LeaseSignal()) != 0) return 0;
    for (int i = 0; i < 100; ++i) {
        if (fcntl(c.fd, F_SETLEASE, F_WRLCK) == 0) {
            // How long the kernel holds back an open that breaks it, less a
            // second for the way of the signal that tells it; 0 where it
            // cannot be read, so that any break stops the copy.
            long long seconds = FileSystemLimits().leaseBreakTime;
            if (std::string text;
                seconds < 0 && ReadRegularFile("/proc/sys/fs/lease-break-time", 32, text) == TFileRead::Read)
                seconds = std::atoll(text.c_str());
            c.leased = true;
            c.breakTime = std::max(0LL, seconds - 1) * 1000000000LL;
            return 0;
        }
        if (errno != EAGAIN) return 0;
        usleep(5000);
    }
    return kCopyOpened;
}

// The mark put on, then step `step`. A mark that cannot be put on leaves a
// copy cut short told in words by its note, never removed silently: safe,
// so the copy goes on.
int Mark(TCopyInto& c, TCommitStep step) {
    const struct timespec marked[2] = {kCopyMark, kCopyMark};
    c.marked = futimens(c.fd, marked) == 0;
    return CommitFault(step, c.folder.PathOf(c.to));
}

// Where no lease keeps others out, whether the file read back holds other
// bytes than `bytes` in two reads that agree: a save, which the mark put on
// again hides from every look at the size and the mark where it left the
// file the very size the copy had written. Reads that fail or differ tell
// no save: the commit's last read decides.
bool SavedInto(const TCopyInto& c, std::string_view bytes) {
    std::string first, again;
    auto back = [&](std::string& read) {
        return lseek(c.fd, 0, SEEK_SET) == 0 && ReadAll(c.fd, read, bytes.size() + 1) == 0;
    };
    return !c.leased && back(first) && first != bytes && back(again) && again == first;
}

// `part` written where the file is still the copy's; kCopyOpened where not.
// A reader's open waits on the lease and changes nothing: the copy goes on.
int WriteInto(TCopyInto& c, std::string_view part) {
    if (Hold(c) == THold::Lost) return kCopyOpened;
    c.marked = false;  // each write gives the file the time of day
    size_t done = 0;
    const int err = WriteAll(c.fd, part, &done);
    c.written += done;
    return err;
}

// The copy itself, marked until it is whole (anyone else's save, write or
// truncation gives the file another time); each write, and the whole after
// the sync, counts only while the file is still the copy's, proven by its
// bytes where there is no lease. A reader's open waits on the lease and
// stops nothing; a writer's waiting as the copy ends would write into the
// file as soon as the lease goes, so the file is that program's.
int CopyInto(TCopyInto& c, std::string_view bytes, mode_t mode) {
    int err = TakeLease(c);
    if (err == 0) err = CommitFault(TCommitStep::CopyMade, c.folder.PathOf(c.to));
    if (err == 0) err = Mark(c, TCommitStep::CopyMarked);
    // The bits of the file copied, which took the replaced file's bits already.
    if (err == 0) err = CopyMode(c.fd, mode, nullptr);
    const size_t half = bytes.size() / 2;
    if (err == 0) err = WriteInto(c, bytes.substr(0, half));
    if (err == 0) err = CommitFault(TCommitStep::CopyHalf, c.folder.PathOf(c.to));
    if (err == 0) err = Mark(c, TCommitStep::Copy);
    if (err == 0) err = WriteInto(c, bytes.substr(half));
    // A whole copy never keeps the mark: where it cannot go, the copy fails.
    if (err == 0 && futimens(c.fd, nullptr) != 0) err = errno;
    if (err == 0 && fsync(c.fd) != 0) err = errno;
    if (err == 0 &&
        (Hold(c) == THold::Lost || (c.leased && BreakPending(c, "LEASE  BREAKING  UNLCK")) || SavedInto(c, bytes)))
        err = kCopyOpened;
    return err;
}

// The made file taken away where the copy cannot finish: 0, or kCopyOpened
// where it is another program's now and stays at its name as that program
// leaves it. Only a file still the copy's alone goes, proven in the same
// step: moved aside to a hidden name, read there, and removed through the
// held removal where it holds just the bytes the copy wrote (`wrote`), which
// a save of the very size the copy wrote does not. Else it goes back as
// every placement puts a file at a name others may save at, never by a look
// and a rename over a save made meanwhile; where it cannot, `left` names the
// hidden file that holds it. `removed`: what either removal kept or lost.
int TakeMadeAway(const TCopyInto& c, std::string_view wrote, std::string& left, TRemoval& removed,
                 const TKeptNaming& naming) {
    const int dir = c.folder.Fd();
    struct stat made, st;
    if (fstat(c.fd, &made) != 0) return 0;
    // Replaced or removed at its name meanwhile: nothing of it to take away.
    if (fstatat(dir, c.to.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(st, made)) return 0;
    if (Hold(c) != THold::Alone) return kCopyOpened;
    std::string aside;
    const int err = TryHiddenNames(
        [&](const std::string& hidden) { return RenameNoReplace(c.folder, c.to, aside = hidden, TMove::Aside); });
    if (err != 0) return 0;
    const TFileState copied{TKind::File, DigestOf(wrote)};
    // The lease given back first where nobody waits on it: the look's own open would.
    if (TFileState now; fstatat(dir, aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, made) &&
                        Hold(c) == THold::Alone && (!c.leased || fcntl(c.fd, F_SETLEASE, F_UNLCK) == 0) &&
                        LookFor(c.folder, aside, {copied}, now) == 0 && now == copied) {
        removed = RemoveHeld(c.folder, aside, copied.digest, naming);
        return 0;
    }
    // What it wrote into the file as it was copied back is kept apart.
    TCopied back;
    if (MoveIntoPlace(c.folder, aside, c.to, &back, naming) != 0) left = aside;
    if (back.removed.result == TRemoval::Kept) left = ExtractFileName(back.removed.path);
    if (back.removed.result != TRemoval::Kept) removed = back.removed;
    return kCopyOpened;
}

// The bytes of the regular file `from` to copy, proven by a second read:
// one that gives `holds` where it is known (each read bounded by its size),
// else one that an earlier read gave (each bounded by `size`, what the file
// held at the look); three reads at most. 0, the errno value of a read
// that failed, EINVAL for what is no regular file of the bound,
// kWrittenInto where two reads agree on other bytes than `holds`, or EIO
// where no read is proven.
int ReadProven(const TFolder& folder, const std::string& from, const TDigest* holds, uint64_t size,
               std::string& bytes) {
    const uint64_t bound = holds ? holds->size : size;
    if (bound > std::numeric_limits<size_t>::max() / 2) return EFBIG;
    std::vector<std::string> reads;
    for (int i = 0; i < 3; ++i) {
        int err = 0;
        std::string read;
        const TFileRead r = ReadRegularFile(folder, from, static_cast<size_t>(bound), read, nullptr, &err);
        // Larger than the size of what it holds: not that, and read again.
        const bool other = holds && r == TFileRead::Refused && err == 0;
        if (r != TFileRead::Read && !other) return err != 0 ? err : EINVAL;
        if (!other && (holds ? DigestOf(read) == *holds : std::find(reads.begin(), reads.end(), read) != reads.end())) {
            bytes = std::move(read);
            return 0;
        }
        reads.push_back(std::move(read));
    }
    const bool agree = std::adjacent_find(reads.begin(), reads.end()) != reads.end() || reads.front() == reads.back();
    return holds && agree ? kWrittenInto : EIO;
}

// The regular file `from` (holding `holds`, where known), read whole first,
// proven, copied into a file made exclusively as `to`, then `from` removed,
// proven by the bytes read: what another program wrote into it since is
// kept. Where `from` cannot go, it holds the same bytes, and whoever
// finishes the commit removes it. A copy stopped by another program's open
// leaves the file to that program, without the mark; one that failed
// otherwise takes the file away again.
int MarkedCopy(const TFolder& folder, const std::string& from, const std::string& to, const struct stat& looked,
               const TDigest* holds, TCopied& copied, const TKeptNaming& naming) {
    const mode_t mode = looked.st_mode & 0777;
    std::string bytes;
    int err = ReadProven(folder, from, holds, static_cast<uint64_t>(looked.st_size), bytes);
    if (err != 0) return err;
    // The note naming `to`, beside the hidden file copied, on disk before the copy begins.
    const std::string note = CopyNoteName(from);
    if (!note.empty()) {
        TNewFile file;
        if ((err = file.Write(folder, note, to + "\n")) == 0) err = file.Publish(note);
        if (err != 0) return err;
        folder.Sync();
    }
    TCopyInto c{folder, to,
                openat(folder.Fd(), to.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
    std::string left;
    TRemoval removed;
    err = c.fd < 0 ? errno : CopyInto(c, bytes, mode);
    // A copy that failed of itself while another program waits on the file: theirs, and the failure told.
    const int failed = err != kCopyOpened ? err : 0;
    if (c.fd >= 0 && err != 0 && err != kCopyOpened &&
        TakeMadeAway(c, std::string_view(bytes).substr(0, c.written), left, removed, naming) == kCopyOpened)
        err = kCopyOpened;
    if (c.fd >= 0 && err == kCopyOpened) futimens(c.fd, nullptr);
    copied = {err == 0 || (err == kCopyOpened && c.written > 0), left, err == kCopyOpened ? failed : 0, removed};
    if (c.fd >= 0) close(c.fd);
    // A file left to another program keeps its note, which says so: every
    // recovery after it leaves the file by that.
    const TFd noted(note.empty() || err != kCopyOpened
                        ? -1
                        : openat(folder.Fd(), note.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
    if (noted.Get() >= 0 && WriteAll(noted.Get(), kCopyNoteOpened) == 0) fsync(noted.Get());
    if (!note.empty() && err != kCopyOpened) unlinkat(folder.Fd(), note.c_str(), 0);
    if (err == 0) copied.removed = RemoveHeld(folder, from, DigestOf(bytes), naming);
    return err;
}

// The link `from` made anew as `to`, then `from` removed.
int CopyLink(const TFolder& folder, const std::string& from, const std::string& to, const struct stat& st) {
    std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
    const ssize_t n = readlinkat(folder.Fd(), from.c_str(), text.data(), text.size());
    if (n < 0) return errno;
    text.resize(static_cast<size_t>(n));
    if (symlinkat(text.c_str(), folder.Fd(), to.c_str()) != 0) return errno;
    unlinkat(folder.Fd(), from.c_str(), 0);
    return 0;
}

}  // namespace

// Where only a copy can move it: `from` copied into a file made exclusively
// as `to` (a link made anew), synced before the copy counts, then `from`
// removed. A crash part way leaves at `to` a file that begins with `from`'s
// bytes, and the note that names it.
int MoveIntoPlace(const TFolder& folder, const std::string& from, const std::string& to, TCopied* copied,
                  const TKeptNaming& naming, const TDigest* holds) {
    TCopied unasked;
    struct stat st;
    const int err = RenameNoReplace(folder, from, to, TMove::IntoPlace);
    if (err != kCopyNeeded) return err;
    if (fstatat(folder.Fd(), from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    return S_ISLNK(st.st_mode)   ? CopyLink(folder, from, to, st)
           : S_ISREG(st.st_mode) ? MarkedCopy(folder, from, to, st, holds, copied ? *copied : unasked, naming)
                                 : EINVAL;
}

}  // namespace platform
