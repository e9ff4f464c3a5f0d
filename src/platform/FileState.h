#pragma once
// What a name in a folder holds, told by its bytes: nothing, a regular file
// or a symbolic link, with the size and digest of its content (a link's
// content is the text it points with). Two states are equal only when the
// bytes are; device and inode numbers say nothing of that.
#include <cstdint>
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

struct TFileState {
    TKind kind = TKind::None;
    TDigest digest;  // for a file or a link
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
// The digest of what the open file `fd` holds from its current offset to
// its end, or of its first `limit` bytes there; 0 or the errno value of a
// read that failed.
int DigestOf(int fd, TDigest& digest, uint64_t limit = ~0ull);
// Whether the regular file `name` of `folder` begins with the bytes that
// `start` (a file's state) tells of; false where it cannot be read.
bool BeginsWith(const TFolder& folder, const std::string& name, const TFileState& start);

}  // namespace platform
