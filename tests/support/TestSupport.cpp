/*
 * Gives tests control over the surroundings of the code they run: who answers its message boxes,
 * where its scratch files go and which file operations fail. RecordingSink, TempDir and FileSeams
 * take hold of such a setting or folder and let it go in their destructors, so their scope in a
 * test decides how long it applies. The free functions read folders and files back into plain
 * strings and containers that gtest can compare and print.
 */
#include "support/TestSupport.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/Files.h"
#include "platform/Text.h"
#include "tools/PanelDriver.h"

namespace testing_support {

// The sink that was installed before is kept and put back by the destructor. Nested sinks must
// therefore die in the reverse order of their making, or an already dead one would be installed
// again.
RecordingSink::RecordingSink() { previous_ = platform::SetMessageSink(this); }
RecordingSink::~RecordingSink() { platform::SetMessageSink(previous_); }

platform::MsgResult RecordingSink::ShowMessage(platform::MsgType type, const std::string& text,
                                               platform::MsgButtons buttons, const std::string& detail,
                                               platform::MsgDefault) {
    boxes.push_back({type, text, detail});
    // Queued answers are used up one per box, in order, without a look at whether the box offers
    // that button.
    if (!answers.empty()) {
        auto a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    return (buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel)
               ? platform::MsgResult::Yes
               : platform::MsgResult::Ok;
}

TempDir::TempDir(TWhere where) {
    const std::filesystem::path parent = where == OnDisk ? std::filesystem::temp_directory_path()
                                                         : std::filesystem::path(panel_driver::TemporaryParent());
    std::string tmpl = (parent / "quorrel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the writable buffer of `tmpl`, and creates
    // the folder in the same step, so two tests running at once cannot get the same one.
    char* p = mkdtemp(tmpl.data());
    path_ = std::string(p ? p : tmpl.c_str()) + "/";
}

TempDir::~TempDir() {
    // With an error_code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// All three settings are reset, whether or not this object made them, so one that dies also clears
// what another living FileSeams has set.
FileSeams::~FileSeams() {
    platform::SetTempNameSource(nullptr);
    platform::SetCommitFault(nullptr);
    platform::SetFileSystemLimits({});
}

void FileSeams::TempNames(platform::TTempNameSource source) { platform::SetTempNameSource(std::move(source)); }

void FileSeams::Fault(platform::TCommitFault fault) { platform::SetCommitFault(std::move(fault)); }

// Fault, WriteFault and RenameFault all fill the same hook, so the last call wins and they cannot
// be combined.
void FileSeams::WriteFault(std::function<int(const std::string& target)> fault) {
    // An empty function takes the hook away; wrapped in the lambda below it would throw
    // std::bad_function_call when called.
    if (!fault) return platform::SetCommitFault(nullptr);
    platform::SetCommitFault([fault](platform::TCommitStep step, const std::string& path) {
        return step == platform::TCommitStep::Temporary ? fault(path) : 0;
    });
}

void FileSeams::RenameFault(std::function<int(const std::string& target)> fault) {
    if (!fault) return platform::SetCommitFault(nullptr);
    // For steps other than these two the hook gives 0 without asking `fault`.
    platform::SetCommitFault([fault](platform::TCommitStep step, const std::string& path) {
        return step == platform::TCommitStep::Rename || step == platform::TCommitStep::Done ? fault(path) : 0;
    });
}

void FileSeams::Limits(const platform::TFileSystemLimits& limits) { platform::SetFileSystemLimits(limits); }

std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Cuts the root's text off the front: below "/tmp/x/" the entry "/tmp/x/a/b" becomes
        // "a/b". A root without the final separator would leave one at the start of each key.
        const std::string rel = e.path().string().substr(root.size());
        struct stat st;
        // lstat looks at the link itself, so a link is reported as one even when its target does
        // not exist. "gone" stands for an entry that vanished after it was listed. Only regular
        // files of up to 1048576 bytes are read; opening a FIFO could block the test.
        if (lstat(e.path().c_str(), &st) != 0)
            out[rel] = "gone";
        else if (S_ISLNK(st.st_mode))
            out[rel] = "link to " + std::filesystem::read_symlink(e.path()).string();
        else if (S_ISDIR(st.st_mode))
            out[rel] = "folder";
        else if (S_ISREG(st.st_mode) && st.st_size <= (1 << 20))
            out[rel] = ReadFile(e.path().string());
        else
            out[rel] =
                platform::Format("mode %o, %lld bytes", unsigned(st.st_mode), static_cast<long long>(st.st_size));
    }
    return out;
}

std::vector<int> ConfiguredEnabledBoards() {
    std::vector<int> ids;
    std::istringstream list(QUORREL_ENABLED_BOARD_IDS);
    // "3,12" gives {3, 12}. std::stoi throws on an item that does not start with a number.
    for (std::string id; std::getline(list, id, ',');) ids.push_back(std::stoi(id));
    return ids;
}

std::string ReadFile(const std::string& path) {
    std::string s;
    // The result of ReadBytes is not passed on; a caller that must know whether the read worked
    // calls ReadBytes itself, as ExpectGolden does.
    testing_support::ReadBytes(path, s);
    return s;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so sorting is what makes the list
    // comparable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> BoxTexts(const RecordingSink& sink) {
    std::vector<std::string> out;
    for (const ShownBox& b : sink.boxes) out.push_back(b.text);
    return out;
}

void ExpectGolden(const std::string& actual, const std::string& goldenRelPath) {
    const std::string path = std::string(QUORREL_TESTS_DIR) + "/golden/" + goldenRelPath;
    // Only the variable's presence counts, not its value. In this mode nothing is compared.
    if (std::getenv("QUORREL_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::WriteWholeFile(path, actual));
        return;
    }
    std::string expected;
    // ASSERT leaves only this function, so a missing golden file is reported once, without a
    // pointless comparison after it, and the calling test goes on.
    ASSERT_TRUE(testing_support::ReadBytes(path, expected)) << "missing golden file " << path;
    EXPECT_EQ(actual, expected) << "differs from golden file " << path;
}

std::string SuccessText(const std::string& folder) {
    return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder;
}

}  // namespace testing_support
