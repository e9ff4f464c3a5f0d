#pragma once
// Watches every call by which the program changes the file system. The fuzz
// programs are linked with `-Wl,--wrap=` for the C library's file calls
// (tests/fuzz/tests.cmake), so each such call made by the program's code
// passes through here first: whatever a change names outside the watched
// folder is recorded, and a full disk can be staged at the n-th change.
// Outside a guard's lifetime the calls pass straight through.
#include <string>
#include <vector>

namespace fuzz_support {

class FileGuard {
public:
    // Watches from now until destroyed; one guard at a time. `root` is a
    // folder path ending in a separator.
    explicit FileGuard(const std::string& root);
    ~FileGuard();
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

    // Starts counting the changes (file created or opened for writing,
    // bytes written, folder made, file renamed); from the `failAt`-th on
    // (1-based, 0: never) the disk is full: that write stores half its bytes
    // and every later change fails with ENOSPC. Removing still works.
    void StartCounting(int failAt = 0);
    void StopCounting();
    int Changes() const { return changes_; }
    // The number of the first change that renamed a file (0: none so far).
    int FirstRename() const { return firstRename_; }

    // Each change that named a path outside the root, as "call: path".
    const std::vector<std::string>& Outside() const { return outside_; }

    // Called by the wrappers.
    static FileGuard* Active();
    void CheckPath(const char* call, int dirFd, const char* path);
    // True when this change must fail; `half` is set for the write that
    // fills the disk.
    bool CountChange(bool* half = nullptr);
    // Called before a rename's change is counted.
    void NoteRename() {
        if (counting_ && firstRename_ == 0) firstRename_ = changes_ + 1;
    }

private:
    std::string root_, canonicalRoot_;
    bool counting_ = false;
    int failAt_ = 0;
    int changes_ = 0;
    int firstRename_ = 0;
    std::vector<std::string> outside_;
};

}  // namespace fuzz_support
