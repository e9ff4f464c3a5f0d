// The chosen project file's name becomes the module, the top-level entity,
// the revision and the timing file's name: only a name that passes the
// project-name rule may be written, and what is written must read in the tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Fixture.h"
#include "generate/Quorrel.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;

namespace {

using ProjectFileName = gen_fixture::FixedGeneration;

// Generates the golden board's project under the name the dialog gave,
// `file` below the proposed folder proj/.
bool GenerateAs(const TempDir& dir, const std::string& file) {
    EXPECT_TRUE(platform::CreateDir(dir.path() + "proj"));
    auto board = gen_fixture::GoldenBoard();
    return TQuorrel().Generate(*board, dir.path() + "proj/" + file);
}

constexpr const char* kIdentifierFault = "may hold only letters, digits and \"_\", and cannot start with a digit";
constexpr const char* kReservedFault = "is a reserved word of Verilog or SystemVerilog";
constexpr const char* kLongFault = "is longer than 127 characters";

TEST_F(ProjectFileName, RefusedNamesWriteNothing) {
    struct Case {
        std::string file;
        const char* fault;
    } cases[] = {
        {"module.qpf", kReservedFault},
        {"wire.qpf", kReservedFault},
        {"logic.qpf", kReservedFault},
        {"class.qpf", kReservedFault},
        {"always_ff.qpf", kReservedFault},
        {"1abc.qpf", kIdentifierFault},
        {"a b.qpf", kIdentifierFault},
        {"a[b].qpf", kIdentifierFault},
        {"$x.qpf", kIdentifierFault},
        {"a\nb.qpf", kIdentifierFault},
        {"a\tb.qpf", kIdentifierFault},
        {"Gr\xc3\xbc\xc3\x9f" "e.qpf", kIdentifierFault},
        {"a.b.qpf", kIdentifierFault},
        {".qpf", "is empty"},
        {std::string(128, 'a') + ".qpf", kLongFault},
        {std::string(200, 'a') + ".qpf", kLongFault},
        {std::string(251, 'a') + ".qpf", kLongFault},  // 255 characters with the extension
        {"a[.qpf", kIdentifierFault},
        {"a].qpf", kIdentifierFault},
        {"a$b.qpf", kIdentifierFault},
        {"a\"b.qpf", kIdentifierFault},
        {"a;b.qpf", kIdentifierFault},
        {"a{b.qpf", kIdentifierFault},
        {"[exec touch PWNED].qpf", kIdentifierFault},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        TempDir dir;
        EXPECT_FALSE(GenerateAs(dir, c.file)) << c.file;
        EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"proj"}) << c.file;
        EXPECT_TRUE(FilesIn(dir.path() + "proj").empty()) << c.file;
        ASSERT_EQ(sink.boxes.size(), 1u) << c.file;
        EXPECT_EQ(sink.boxes[0].type, platform::MsgType::Error);
        EXPECT_EQ(sink.boxes[0].text,
                  "Project file \"" + c.file + "\" cannot be used: the project takes its name from the file, and \"" +
                      platform::FileStem(c.file) + "\" " + c.fault +
                      ". A project name must be a Verilog identifier of at most 127 characters that is not a "
                      "reserved word of Verilog or SystemVerilog.")
            << c.file;
        EXPECT_TRUE(sink.exceptions.empty()) << c.file;
    }
    EXPECT_FALSE(std::filesystem::exists("PWNED"));
}

TEST_F(ProjectFileName, AcceptedNamesGiveFilesTheToolsRead) {
    struct Case {
        std::string file;  // as the dialog gives it, below the proposed folder proj/
        std::string folder;  // where the files land, below the temporary folder
        std::string stem;
    } cases[] = {
        {"top.qpf", "proj/", "top"},
        {"Module.qpf", "proj/", "Module"},  // Verilog's words are lower case
        {"_x9.qpf", "proj/", "_x9"},
        {"top.txt", "proj/", "top"},
        {std::string(127, 'a') + ".qpf", "proj/", std::string(127, 'a')},
        // The user may leave the proposed folder in the dialog.
        {"../x.qpf", "", "x"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        TempDir dir;
        ASSERT_TRUE(GenerateAs(dir, c.file)) << c.file;
        EXPECT_TRUE(sink.boxes.empty()) << c.file;

        const std::string folder = dir.path() + c.folder;
        const std::string base = folder + c.stem;
        std::vector<std::string> expected = {"EXT_PLL_CTRL.v", c.stem + ".htm", c.stem + ".qpf",
                                             c.stem + ".qsf", c.stem + ".sdc", c.stem + ".v"};
        if (c.folder.empty()) expected.push_back("proj");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(folder), expected) << c.file;

        auto qpf = CheckQpfFile(base + ".qpf");
        EXPECT_TRUE(qpf.ok) << c.file << "\n" << qpf.output;
        EXPECT_NE(qpf.output.find("PROJECT_REVISION " + c.stem + "\n"), std::string::npos) << qpf.output;
        auto qsf = TclSourceProjectFile(base + ".qsf");
        EXPECT_TRUE(qsf.ok) << c.file << "\n" << qsf.output;
        EXPECT_NE(qsf.output.find("set_global_assignment -name TOP_LEVEL_ENTITY " + c.stem + "\n"), std::string::npos);
        EXPECT_NE(qsf.output.find("set_global_assignment -name SDC_FILE " + c.stem + ".sdc\n"), std::string::npos);
        auto sdc = TclSourceProjectFile(base + ".sdc");
        EXPECT_TRUE(sdc.ok) << c.file << "\n" << sdc.output;
        auto lint = VerilatorLint(base + ".v", c.stem, {folder + "EXT_PLL_CTRL.v"});
        EXPECT_TRUE(lint.ok) << c.file << "\n" << lint.output;
    }
}

// The recorders must not run what a file hides in brackets, or a faulty
// writer would pass the tool check by running code on the test machine.
TEST(ToolChecks, SourcingAProjectFileRunsNothing) {
    TempDir dir;
    const std::string hostile[] = {
        "set_global_assignment -name SDC_FILE [exec touch " + dir.path() + "ran].sdc\n",
        "set_global_assignment -name SDC_FILE [open " + dir.path() + "ran w].sdc\n",
        "set_global_assignment -name SDC_FILE [file mkdir " + dir.path() + "ran]\n",
        "set_global_assignment -name SDC_FILE [source " + dir.path() + "ran]\n",
    };
    for (const std::string& line : hostile) {
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "h.qsf", line));
        auto r = TclSourceProjectFile(dir.path() + "h.qsf");
        EXPECT_FALSE(r.ok) << line;
        EXPECT_NE(r.output.find("invalid command name"), std::string::npos) << r.output;
        EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"h.qsf"}) << line;
    }
}

}  // namespace
