#pragma once
// Another program's open of a file that this process holds a write lease on
// waits in the kernel until the lease is given back. A test that starts such
// an open beside a commit waits until the open has returned or is seen
// waiting so, never for a fixed time: on a busy machine an open that does not
// wait may still take long to return.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <string>

namespace testing_support {

// Whether the kernel lists a lease of this process on the file at `path` as
// being broken: an open of that file waits on it.
inline bool WaitedOnByAnOpen(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // The lines of /proc/locks: "1: LEASE  BREAKING  UNLCK <pid> <major>:<minor>:<inode> 0 EOF".
    char file[64];
    std::snprintf(file, sizeof file, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    const std::string holder = " " + std::to_string(getpid()) + file;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("LEASE  BREAKING") != std::string::npos && line.find(holder) != std::string::npos) return true;
    return false;
}

// Waits until `open` (an open of `path` started beside this process's
// commit) has returned or waits on this process's lease on that file; at
// most three minutes, which a machine loaded several times over keeps
// within.
template <class Future>
void WaitReturnedOrHeld(const Future& open, const std::string& path) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (open.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !WaitedOnByAnOpen(path) &&
           std::chrono::steady_clock::now() < end) {
    }
}

}  // namespace testing_support
