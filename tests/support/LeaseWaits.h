#pragma once
// Another program's open of a file that a process holds a write lease on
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
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace testing_support {

// Whether the kernel lists a lease of process `holder` on the file at `path`
// (its device and inode) as being broken: an open of that file waits on it.
inline bool LeaseBreaking(const std::string& path, pid_t holder = getpid()) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // The lines of /proc/locks: "1: LEASE  BREAKING  UNLCK <pid> <major>:<minor>:<inode> 0 EOF".
    char file[80];
    std::snprintf(file, sizeof file, " %d %02x:%02x:%llu ", static_cast<int>(holder), major(st.st_dev),
                  minor(st.st_dev), static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("LEASE  BREAKING") != std::string::npos && line.find(file) != std::string::npos) return true;
    return false;
}

// Waits until an open waits on this process's lease on the file at `path`
// (true), or until `done` holds (false, as when the open returned without
// waiting); at most three minutes, which a machine loaded several times
// over keeps within (false).
inline bool WaitLeaseBreaking(const std::string& path, const std::function<bool()>& done = nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (std::chrono::steady_clock::now() < end) {
        if (LeaseBreaking(path)) return true;
        if (done && done()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Waits until `open` (an open of `path` started beside this process's
// commit) has returned or waits on this process's lease on that file.
template <class Future>
void WaitReturnedOrHeld(const Future& open, const std::string& path) {
    WaitLeaseBreaking(path, [&] { return open.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace testing_support
