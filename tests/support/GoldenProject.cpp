/*
 * Runs the generator in a temporary folder, then judges the project twice: against the stored
 * golden files, and by whether other tools can read it. Setup and the tool's exit status are
 * asserted, so a failed run ends the check before the files are looked at. The later checks mostly
 * carry on after a failure. The folder goes when the call returns, so the caller's own checks run
 * last, inside it.
 */
#include "support/GoldenProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "model/BoardBlocks.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

namespace testing_support {

void ExpectGoldenProject(int boardId, const std::string& folder, const std::string& project, const std::string& record,
                         const std::function<void(const std::string& out)>& more) {
    SCOPED_TRACE(folder);
    TempDir dir;
    std::string args = "--board " + std::to_string(boardId) + " --time \"2024-05-06 07:08:09\"";
    if (!record.empty()) {
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", record));
        args += " --cfg " + dir.path() + "in.cfg";
    }
    const std::string out = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(out));
    const ToolRun run = RunTestTool("quorrel-gen", args + " " + out + project + ".qpf");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string golden = std::string(QUORREL_TESTS_DIR) + "/golden/" + folder + "/";
    // The success box names the project's folder, a fresh one each run.
    std::string boxes = run.out;
    // The search restarts from the beginning after each replacement, and it ends because the mark
    // put in does not contain the path. A box naming the path of P.qpf in that folder then reads
    // "<folder>/P.qpf" on each run.
    for (size_t at; (at = boxes.find(out)) != std::string::npos;) boxes.replace(at, out.size(), "<folder>/");
    // Skipped only when the tool printed nothing and no boxes.txt is stored, so a box that stops
    // appearing is still compared with its stored text.
    if (!boxes.empty() || platform::FileExists(golden + "boxes.txt")) ExpectGolden(boxes, folder + "/boxes.txt");
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(out + project + ext), folder + "/" + project + ext);

    EXPECT_TRUE(CheckQpfFile(out + project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(out + project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    std::vector<std::string> controllers;
    for (const std::string& f : FilesIn(out))
        if (f.size() > 2 && f.compare(f.size() - 2, 2, ".v") == 0 && f != project + ".v")
            controllers.push_back(out + f);
    const ToolResult lint = VerilatorLint(out + project + ".v", project, controllers);
    EXPECT_TRUE(lint.ok) << lint.output;
    // Every controller written, in the folder or below it, is one the board's
    // list names: the list the project-name check reads is the export's.
    std::vector<std::string> listed;
    // A board without blocks leaves the list empty, and then a .v other than the top level fails
    // below.
    if (const TBoardBlocks* blocks = FindBoardBlocks(static_cast<uint8_t>(boardId)))
        for (const TVerilogFile& f : blocks->ControllerFiles()) listed.push_back(f.file);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
        const std::string file = std::filesystem::relative(entry.path(), out).string();
        if (entry.is_regular_file() && entry.path().extension() == ".v" && file != project + ".v") {
            EXPECT_NE(std::find(listed.begin(), listed.end(), file), listed.end()) << file;
        }
    }
    if (more) more(out);
}

}  // namespace testing_support
