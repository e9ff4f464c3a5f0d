#pragma once
// Reading and removing whole files, for the tests and for the fuzz programs,
// which link no test framework.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testing_support {

// The file's bytes into `out`; false when it cannot be opened or read.
inline bool ReadBytes(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The size in bytes of the regular file at `path`, or -1 when it is none.
inline long long FileSize(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// Removes the name (a link itself, not what it points at); false when it cannot.
inline bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace testing_support
