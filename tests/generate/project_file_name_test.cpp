// The chosen project file's name becomes the module, the top-level entity,
// the revision and the timing file's name: only a name that passes the
// project-name rule may be written, and what is written must read in the tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Fixture.h"
#include "generate/ProjectName.h"
#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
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
        {"Gr\xc3\xbc\xc3\x9f"
         "e.qpf",
         kIdentifierFault},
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
        std::string file;    // as the dialog gives it, below the proposed folder proj/
        std::string folder;  // where the files land, below the temporary folder
        std::string stem;
    } cases[] = {
        {"top.qpf", "proj/", "top"},
        {"Module.qpf", "proj/", "Module"},  // Verilog's words are lower case
        {"_x9.qpf", "proj/", "_x9"},
        {"top.txt", "proj/", "top"},
        // The extension chosen is dropped: a tab in it reaches no file name.
        {"top.q\tpf", "proj/", "top"},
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
                                             c.stem + ".qsf",  c.stem + ".sdc", c.stem + ".v"};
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

std::string ClashBox(const std::string& stem, const std::string& file, const std::string& module) {
    return "Project file \"" + stem + ".qpf\" cannot be used: the project takes its name from the file, and \"" + stem +
           "\" is the name of a controller the project exports (the file \"" + file + "\" with the module \"" + module +
           "\"); names that differ only in case count as one name.";
}

// Reserved words are looked up by a binary search: words from both ends of
// either language's list are found, and near misses are not.
TEST(ProjectNameSpace, ReservedWordsFoundWhereverTheyStand) {
    for (const char* word : {"always", "xor", "xnor", "accept_on", "within", "wor", "module", "logic", "wait_order"})
        EXPECT_TRUE(IsReservedWord(word)) << word;
    for (const char* word : {"", "Module", "XOR", "alway", "alwayss", "a", "zzz", "within_", "_logic"})
        EXPECT_FALSE(IsReservedWord(word)) << word;
}

// A project named like a controller the board exports, by its file or its
// module in any case, would replace the controller or give two modules of
// one name: refused before anything is written. The names come from the
// board's own export list, so the list and this test cannot drift apart.
TEST(ProjectNameSpace, EveryControllerNameOfTheClockChipBoardsIsRefused) {
    for (uint8_t id : {MAINBOARD_MORVAST, MAINBOARD_GALLOWYN, MAINBOARD_OSTRIVO, MAINBOARD_KELMARIN, MAINBOARD_PASTOVIN,
                       MAINBOARD_SORREVAN, MAINBOARD_MALVORO, MAINBOARD_GORRIVENT}) {
        const std::vector<TControllerNames> controllers = ControllerNames(id);
        ASSERT_FALSE(controllers.empty()) << int(id);
        for (const TControllerNames& c : controllers) {
            ASSERT_FALSE(c.modules.empty()) << c.file;
            std::vector<std::string> names = {platform::FileStem(c.file), platform::UpperCase(c.modules[0]),
                                              platform::LowerCase(platform::FileStem(c.file))};
            names.insert(names.end(), c.modules.begin(), c.modules.end());
            for (const std::string& name : names) {
                SCOPED_TRACE("board " + std::to_string(id) + ", " + name);
                RecordingSink sink;
                TempDir dir;
                TMainBoard board;
                board.m_BoardId = id;
                EXPECT_FALSE(TQuorrel().Generate(board, dir.path() + name + ".qpf"));
                EXPECT_TRUE(FilesIn(dir.path()).empty());
                const std::string clash = ProjectNameClash(name, id);
                EXPECT_NE(clash.find("(the file \"" + c.file + "\""), std::string::npos) << clash;
                EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Project file \"" + name +
                                                                   ".qpf\" cannot be used: the project takes its "
                                                                   "name from the file, and \"" +
                                                                   name + "\" " + clash + "."});
            }
        }
    }
}

TEST(ProjectNameSpace, TheNamesOfTheReportPinned) {
    const struct {
        uint8_t board;
        std::string stem, file, module;
    } cases[] = {
        {MAINBOARD_GALLOWYN, "EXT_PLL_CTRL", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_GALLOWYN, "ext_pll_ctrl", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_MORVAST, "Ext_Pll_Ctrl", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_KELMARIN, "ext_pll_ctrl", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_OSTRIVO, "si570_controller", "si570_controller.v", "si570_controller"},
        {MAINBOARD_PASTOVIN, "cdcm6100x_config", "CDCM6100x_Config.v", "CDCM6100x_Config"},
        {MAINBOARD_KELMARIN, "I2C_REG_CONTROLLER", "i2c_reg_controller.v", "i2c_reg_controller"},
        {MAINBOARD_MALVORO, "I2C_CDCM6208_Config", "cdcm6208/I2C_CDCM6208_Config.v", "I2C_CDCM6208_Config"},
        {MAINBOARD_MALVORO, "spi_lmk04906_config", "lmk04906/SPI_LMK04906_Config.v", "SPI_LMK04906_Config"},
        {MAINBOARD_SORREVAN, "clock_divider", "si5340_controller/clock_divider.v", "clock_divider"},
        {MAINBOARD_GORRIVENT, "si5340b_i2c_reg_controller", "si5340_controller/si5340b_i2c_reg_controller.v",
         "si5340b_i2c_reg_controller"},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        TempDir dir;
        TMainBoard board;
        board.m_BoardId = c.board;
        EXPECT_FALSE(TQuorrel().Generate(board, dir.path() + c.stem + ".qpf")) << c.stem;
        EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{ClashBox(c.stem, c.file, c.module)});
    }
    // Another board's controllers are no clash, nor is a name that only
    // begins like one.
    for (const char* name : {"clock_divider", "si570_controller", "I2C_CDCM6208_Config", "ext_pll_ctrl_top"})
        EXPECT_EQ(ProjectNameClash(name, MAINBOARD_GALLOWYN), "") << name;
    EXPECT_EQ(ProjectNameClash("ext_pll_ctrl", MAINBOARD_HOLVENNE), "");
}

// The reproducers as a user meets them: the panel generates into the file
// chosen in the dialog, which the panel's own check of its edit never saw.
TEST(ProjectNameSpace, QuorrelGenRefusesAControllersNameAndWritesNothing) {
    const struct {
        int board;
        const char* seed;  // a settings seed with the board's controllers in use, or null
        std::string stem, file, module;
    } cases[] = {
        {MAINBOARD_GALLOWYN, nullptr, "EXT_PLL_CTRL", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_GALLOWYN, nullptr, "ext_pll_ctrl", "EXT_PLL_CTRL.v", "ext_pll_ctrl"},
        {MAINBOARD_MALVORO, "malvoro-everything", "I2C_CDCM6208_Controller", "cdcm6208/I2C_CDCM6208_Controller.v",
         "I2C_CDCM6208_Controller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        TempDir dir;
        std::string args = "--board " + std::to_string(c.board);
        if (c.seed) {
            const std::string seed = ReadFile(std::string(QUORREL_TESTS_DIR) + "/fuzz/corpus/settings/" + c.seed);
            ASSERT_GT(seed.size(), 1u);
            ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", seed.substr(1)));
            args += " --cfg " + dir.path() + "in.cfg";
        }
        const std::string out = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(out));
        const ToolRun run = RunTestTool("quorrel-gen", args + " " + out + c.stem + ".qpf");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(FilesIn(out).empty());
        EXPECT_EQ(run.out, "Error: " + ClashBox(c.stem, c.file, c.module) +
                               "\nError: Failed to generate Quartus project: " + c.stem + ".qpf.\n");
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
