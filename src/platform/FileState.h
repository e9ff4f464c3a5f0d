#pragma once
// What a name in a folder holds, told by its bytes: nothing, a regular file
// or a symbolic link, with the size and digest of its content (a link's
// content is the text it points with). Two states are equal only when the
// bytes are; device and inode numbers say nothing of that, but tell, with
// the size and times, whether a second read of other bytes read another
// file or a file written since.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class TFolder;

struct TDigest {
    uint64_t size = 0;
    uint64_t high = 0, low = 0;  // a 128-bit hash of the bytes
    bool operator==(const TDigest& o) const { return size == o.size && high == o.high && low == o.low; }
};

TDigest DigestOf(std::string_view bytes);
// "<size>:<32 hex digits>", and back; false when the text is not one.
std::string DigestText(const TDigest& digest);
bool ParseDigest(std::string_view text, TDigest& digest);

enum class TKind : char { None = '-', File = 'f', Link = 'l', Other = '?' };

// A file or link as a look found it: its device and inode numbers, size and
// times. Another file at the name, or a write into it, moves them; a read
// does not.
struct TStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const TStamp&) const = default;
};

struct TFileState {
    TFileState(TKind kind = TKind::None, TDigest digest = {}) : kind(kind), digest(digest) {}
    TKind kind = TKind::None;
    TDigest digest;  // for a file or a link
    // Before and after the look read the bytes; no part of what it holds.
    TStamp before, after;
    bool Exists() const { return kind != TKind::None; }
    bool operator==(const TFileState& o) const {
        return kind == o.kind && (kind == TKind::None || kind == TKind::Other || digest == o.digest);
    }
};

// Looks at `path` without following a link at its end: 0 with `state`
// filled in (kind None when nothing has the name), or the errno value of a
// look that failed, which says nothing of what is there. A regular file is
// read whole to digest it; `mode` gets its permission bits when given.
int LookAt(const std::string& path, TFileState& state, unsigned* mode = nullptr);
// The same for `name` in the open folder `folder` (no folder given: nothing
// has the name, as where the folder is missing).
int LookAt(const TFolder* folder, const std::string& name, TFileState& state, unsigned* mode = nullptr);
// How a second look at a file compares with the first:
enum class TAgain {
    Agrees,  // the same bytes, or a look that failed, which tells nothing against the first
    Moved,   // other bytes, and another file at the name or its size or times moved: a change
    Differs  // other bytes of the very file with nothing else moved: the file system's reads differ
};
// `first` (a look at `path`) looked at again.
TAgain LookAgain(const TFileState& first, const std::string& path);
// `first`, a look at `name` of `folder` that found other bytes than
// `expected` (the look a change is measured from, or the text written),
// looked at again. Where the second read gives the same other bytes, they
// tell a change only where the file moved since `expected` was looked at
// (another file at the name, its size or its content's time): with nothing
// moved they are the file system's (Differs). Where `expected` has no look
// (a text written), a third read decides: a change where it gives those
// bytes once more.
TAgain LookAgain(const TFileState& first, const TFolder* folder, const std::string& name, const TFileState& expected);
// Not an errno value: two reads of a file differ with nothing else moved.
constexpr int kReadsDiffer = -3;  // apart from kCopyOpened and kCopyNeeded
// Looks at `name` of `folder` to prove that it holds one of `expected`: 0
// with `found` what it holds, where one look finds one of them or anything
// but a regular file, else where a second read finds one (the first read
// wrong), two agree or the file moved between them; the errno value of a
// look that failed; kReadsDiffer. Two reads that agree come to what they
// come to in LookAgain, against each of `expected`; a third read it makes
// that finds one of them tells the two wrong.
int LookFor(const TFolder& folder, const std::string& name, std::initializer_list<TFileState> expected,
            TFileState& found);
// The digest of what the open file `fd` holds from its current offset to
// its end, or of its first `limit` bytes there; 0 or the errno value of a
// read that failed.
int DigestOf(int fd, TDigest& digest, uint64_t limit = ~0ull);
// Reads the open file `fd` from where it stands to its end, or to `limit`
// bytes; 0 or the errno value.
int ReadAll(int fd, std::string& bytes, size_t limit = SIZE_MAX);
// Whether the regular file `name` of `folder` begins with the bytes that
// `start` (a file's state) tells of; false where it cannot be read.
bool BeginsWith(const TFolder& folder, const std::string& name, const TFileState& start);
// Whether the regular file `name` of `folder` holds, in two reads that
// agree, bytes that are no start of `text` (more bytes than it has too): a
// save; false where it cannot be read. Each read stops one byte past `text`.
bool HoldsOtherThanStartOf(const TFolder& folder, const std::string& name, std::string_view text);

}  // namespace platform
