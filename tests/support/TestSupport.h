#pragma once
// Shared helpers of the tests: a recording message sink, temporary folders.
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StagedFiles.h"
#include "support/FileBytes.h"

namespace testing_support {

struct ShownBox {
    platform::MsgType type;
    std::string text;
    std::string detail;
};

// Records every box, beep and exception; answers boxes from a queue
// (first button when the queue is empty). Installs itself while alive.
class RecordingSink : public platform::IMessageSink {
public:
    RecordingSink();
    ~RecordingSink() override;
    platform::MsgResult ShowMessage(platform::MsgType type, const std::string& text, platform::MsgButtons buttons,
                                    const std::string& detail, platform::MsgDefault defaultButton) override;
    void ShowException(const std::string& text) override { exceptions.push_back(text); }
    void Beep() override { ++beeps; }
    bool IsLeftControlDown() override { return leftControl; }

    std::vector<ShownBox> boxes;
    std::vector<std::string> exceptions;
    std::vector<platform::MsgResult> answers;
    int beeps = 0;
    bool leftControl = false;

private:
    platform::IMessageSink* previous_;
};

// A fresh empty folder, removed when the object dies. Path ends in a
// separator. It is made in memory where there is room
// (panel_driver::TemporaryParent), as the test checks nothing of the disk;
// a test of what the file system on a disk does asks for one there.
class TempDir {
public:
    enum TWhere { InMemory, OnDisk };
    explicit TempDir(TWhere where = InMemory);
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Installs the file writer's test seams (a source of temporary names, a
// write fault, a fault of the renames that put a group in place, of the
// links that keep replaced files, a hook at each step of a commit, named
// new files only) and removes them when it dies.
class FileSeams {
public:
    FileSeams() = default;
    ~FileSeams();
    FileSeams(const FileSeams&) = delete;
    FileSeams& operator=(const FileSeams&) = delete;
    void TempNames(platform::TTempNameSource source);
    // Every step of a commit goes to `fault` (CommitSteps.h).
    void Fault(platform::TCommitFault fault);
    // Only the writes of new texts, as a full disk fails them.
    void WriteFault(std::function<int(const std::string& target)> fault);
    // Only the renames that put a file in place or mark a journal done.
    void RenameFault(std::function<int(const std::string& target)> fault);
    // A file system without unnamed files, hard links or rename flags.
    void Limits(const platform::TFileSystemLimits& limits);
};

std::string ReadFile(const std::string& path);
// Each entry below `root` by its name relative to it: a file's bytes, "link
// to <target>" for a link, "folder" for a folder, and the mode and size of
// anything else (a FIFO, or a file over a MiB).
std::map<std::string, std::string> Snapshot(const std::string& root);
// The board ids this build enables (CMake's QUORREL_ENABLED_BOARDS), in the
// order the build names them.
std::vector<int> ConfiguredEnabledBoards();
// The names in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder);
// The texts of the boxes a sink recorded, in order.
std::vector<std::string> BoxTexts(const RecordingSink& sink);
// Compares with a golden file under tests/golden; with QUORREL_UPDATE_GOLDEN
// set in the environment, rewrites the golden file instead.
void ExpectGolden(const std::string& actual, const std::string& goldenRelPath);

// The box a successful Generate shows for a project in `folder` (a folder
// text, ending in the separator).
std::string SuccessText(const std::string& folder);

}  // namespace testing_support
