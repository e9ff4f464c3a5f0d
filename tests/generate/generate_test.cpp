// Generate's order and failures, the Verilog export rules and the pin-name check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Fixture.h"
#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "generate/Quorrel.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;
using gen_fixture::AddGroup;

namespace {

// Gives the controller's source a stub for each test, so that a failure comes only from what the
// test itself breaks. The overrides are set through free functions and outlive the object, hence
// TearDown clears them before the next test sets its own.
class GenerateFailures : public ::testing::Test {
protected:
    void SetUp() override { platform::SetResourceOverride("EXT_PLL_CTRL_VERILOG", gen_fixture::kExtPllCtrlStub); }
    void TearDown() override { platform::ClearResourceOverrides(); }
    RecordingSink sink;
    TempDir dir;
};

// A folder in a file's place stops generation at that file, and no file of
// the project is put in place: the ones before it neither. The failure is
// one box, the writer's, with the file and the reason as its detail; the
// page writer has no box and leaves both to its caller.
TEST_F(GenerateFailures, AFileThatCannotBeWrittenStopsGenerationThere) {
    // The expected reason is built from the system's own text for EISDIR, so the test does not
    // depend on how the platform words it.
    const std::string isFolder = platform::Sentence(std::strerror(EISDIR));
    for (const char* blocked : {"top.qpf", "top.qsf", "top.v", "top.sdc", "top.htm"}) {
        // A sink and a folder of this round's own: boxes and files left by the round before would
        // otherwise be counted here. While it lives, this sink receives the boxes in place of the
        // fixture's.
        RecordingSink s;
        TempDir d;
        // A folder under the name of a file to be written makes just that one write fail, whatever
        // rights the test runs with.
        ASSERT_TRUE(platform::CreateDir(d.path() + blocked));
        auto board = gen_fixture::GoldenBoard();
        TQuorrel q;
        std::string failure;
        EXPECT_FALSE(q.Generate(*board, d.path() + "top.qpf", &failure)) << blocked;
        // The blocking folder is listed too, so it alone must remain. For "top.htm" this means
        // that the four files before it and the exported controller are absent as well.
        EXPECT_EQ(FilesIn(d.path()), std::vector<std::string>{blocked});
        const std::string reason = "Cannot write file \"" + d.path() + blocked + "\". " + isFolder;
        if (std::string(blocked) == "top.htm") {
            EXPECT_TRUE(s.boxes.empty());
            EXPECT_EQ(failure, reason);
        } else {
            ASSERT_EQ(s.boxes.size(), 1u) << blocked;
            EXPECT_EQ(s.boxes[0].text, platform::Format("Failed to create file %s", blocked));
            EXPECT_EQ(s.boxes[0].detail, reason);
            EXPECT_EQ(failure, "");
        }
        EXPECT_TRUE(s.exceptions.empty()) << blocked;
    }
}

TEST_F(GenerateFailures, MissingFolderFailsAtTheProjectFile) {
    auto board = gen_fixture::GoldenBoard();
    TQuorrel q;
    // The failure string is left out here, so the box alone carries the reason. Its text names
    // only the file, while its detail holds the full path.
    EXPECT_FALSE(q.Generate(*board, dir.path() + "no/such/folder/top.qpf"));
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to create file top.qpf"});
    EXPECT_EQ(sink.boxes[0].detail,
              "Cannot create file \"" + dir.path() + "no/such/folder/top.qpf\". " + std::strerror(ENOENT) + ".");
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

TEST_F(GenerateFailures, MissingResourceStopsBeforeTimingFileAndPage) {
    // The name is in lower case although SetUp registered it in capitals: resource names are
    // matched without regard to case, and the message below still shows the capitals.
    platform::HideResource("ext_pll_ctrl_verilog");
    auto board = gen_fixture::GoldenBoard();
    TQuorrel q;
    EXPECT_FALSE(q.Generate(*board, dir.path() + "top.qpf"));
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to export verilog IP"});
    EXPECT_EQ(sink.boxes[0].detail, "Cannot create file \"" + dir.path() +
                                        "EXT_PLL_CTRL.v\": the program has no resource EXT_PLL_CTRL_VERILOG.");
    EXPECT_TRUE(sink.exceptions.empty());
    // A failed export leaves nothing behind, not even the project files that generation handles
    // before it.
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

TEST_F(GenerateFailures, GallowynExportsItsControllerEvenWithoutTheBlock) {
    auto board = gen_fixture::GoldenBoard();
    // Clears one byte of the settings record after the golden board is built. The file list below
    // must still hold EXT_PLL_CTRL.v, because the export for this board goes by the board and not
    // by this setting.
    board->m_GallowynConfig[148] = 0;
    TQuorrel q;
    ASSERT_TRUE(q.Generate(*board, dir.path() + "p.qpf"));
    EXPECT_EQ(FilesIn(dir.path()),
              (std::vector<std::string>{"EXT_PLL_CTRL.v", "p.htm", "p.qpf", "p.qsf", "p.sdc", "p.v"}));
    // The top module is linted without naming the controller's file, so it has to stand by itself
    // once the block is switched off.
    auto lint = VerilatorLint(dir.path() + "p.v", "p");
    EXPECT_TRUE(lint.ok) << lint.output;
}

// ---- Verilog export ---------------------------------------------------------------------

const char* const kSi570Set[] = {"si570_controller.v",   "clock_divider.v",  "edge_detector.v",
                                 "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                 "initial_config.v"};

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        // Each resource holds its own name, so every file shows where it came from.
        for (const char* f : kSi570Set) {
            // The resource name is derived from the file name: "si570_controller.v" has the stem
            // "si570_controller" and so becomes "SI570_CONTROLLER_VERILOG". The test body repeats
            // this rule to find the content it expects, so the two must change together.
            const std::string res = platform::UpperCase(platform::FileStem(f)) + "_VERILOG";
            platform::SetResourceOverride(res, "// " + res + "\n");
        }
        platform::SetResourceOverride("EXT_PLL_CTRL_VERILOG", "// EXT_PLL_CTRL_VERILOG\n");
        platform::SetResourceOverride("CDCM6100X_CONFIG_VERILOG", "// CDCM6100X_CONFIG_VERILOG\n");
    }
    void TearDown() override { platform::ClearResourceOverrides(); }

    // Stores v with its lowest byte first, whatever the host's byte order: 5 becomes 05 00 00 00.
    // The cast to unsigned keeps the shifts well defined for negative values. Nothing checks the
    // range, so offset + 3 must lie inside the record.
    static void SetInt(uint8_t* record, size_t offset, int32_t v) {
        for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    RecordingSink sink;
    TempDir dir;
};

TEST_F(Export, ExportRulesByBoard) {
    struct Case {
        const char* what;
        uint8_t id;
        // Pairs of a byte offset in the board's settings record and the 32-bit value to store
        // there. Fields that a case does not list keep what a new TMainBoard holds.
        std::vector<std::pair<size_t, int32_t>> fields;
        std::vector<std::string> files;
    } cases[] = {
        {"Kelmarin, both CDCM not used, no Si570", MAINBOARD_KELMARIN, {{168, 1}, {172, 1}, {164, 0}}, {}},
        {"Kelmarin, one CDCM", MAINBOARD_KELMARIN, {{168, 1}, {172, 3}}, {"EXT_PLL_CTRL.v"}},
        {"Kelmarin, Si570",
         MAINBOARD_KELMARIN,
         {{168, 1}, {172, 1}, {164, 2}},
         {kSi570Set[0], kSi570Set[1], kSi570Set[2], kSi570Set[3], kSi570Set[4], kSi570Set[5], kSi570Set[6]}},
        {"Ostrivo, Si570 and CDCM",
         MAINBOARD_OSTRIVO,
         {{156, 3}, {160, 5}},
         {kSi570Set[0], kSi570Set[1], kSi570Set[2], kSi570Set[3], kSi570Set[4], kSi570Set[5], kSi570Set[6],
          "CDCM6100x_Config.v"}},
        {"Pastovin, CDCM only", MAINBOARD_PASTOVIN, {{160, 1}}, {"CDCM6100x_Config.v"}},
        {"Morvast", MAINBOARD_MORVAST, {}, {"EXT_PLL_CTRL.v"}},
        {"Brenvik", MAINBOARD_BRENVIK, {}, {}},
    };
    for (const Case& c : cases) {
        TempDir d;
        TMainBoard b;
        b.m_BoardId = c.id;
        // Every board other than Kelmarin and Ostrivo falls through to the Pastovin record. That
        // does no harm for Morvast and Brenvik, whose cases list no fields; a new case with fields
        // for another board needs a branch of its own here.
        uint8_t* record = c.id == MAINBOARD_KELMARIN  ? b.m_KelmarinConfig.data()
                          : c.id == MAINBOARD_OSTRIVO ? b.m_OstrivoConfig.data()
                                                      : b.m_PastovinConfig.data();
        for (auto [offset, value] : c.fields) SetInt(record, offset, value);
        TQuorrel q;
        EXPECT_TRUE(q.ExportVerilogIP(b, d.path())) << c.what;
        auto expected = c.files;
        // FilesIn gives its names sorted, so the expected list is sorted the same way. Capitals
        // come first in this order: "CDCM6100x_Config.v" stands before "clock_divider.v", although
        // the case lists it last.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(d.path()), expected) << c.what;
        for (const std::string& f : c.files) {
            const std::string res = f == "EXT_PLL_CTRL.v" ? "EXT_PLL_CTRL_VERILOG"
                                                          : platform::UpperCase(platform::FileStem(f)) + "_VERILOG";
            // Since each resource holds its own name, a file filled from the wrong resource fails
            // here even when the list of files is right.
            EXPECT_EQ(ReadFile(d.path() + f), "// " + res + "\n") << f;
        }
    }
    // Having nothing to export is a success, not a failure: Brenvik returns true, writes no file
    // and shows no box.
    EXPECT_TRUE(sink.boxes.empty());
}

TEST_F(Export, SetStopsAtTheFirstMissingFile) {
    platform::HideResource("EDGE_DETECTOR_VERILOG");
    TMainBoard b;
    b.m_BoardId = MAINBOARD_OSTRIVO;
    // Both chips are switched on, so the CDCM file would follow the Si570 set if the export went
    // on after the missing file.
    SetInt(b.m_OstrivoConfig.data(), 156, 1);
    SetInt(b.m_OstrivoConfig.data(), 160, 1);
    TQuorrel q;
    EXPECT_FALSE(q.ExportVerilogIP(b, dir.path()));
    // The set is written in the order of kSi570Set, where edge_detector.v is third, so exactly the
    // two files before it exist. Called directly, ExportVerilogIP leaves them in place; it is
    // Generate that keeps a failed project out of the folder.
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"clock_divider.v", "si570_controller.v"}));
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to export verilog IP"});
}

// Plays the settings object of a board: it records each folder it is asked to export into and
// answers with `result`. The tests keep it as a local and lend its address to several boards, so a
// board must not delete it.
struct FakeExport : TBoardSettingsSlots {
    bool ExportVerilogIP(const std::string& folder, std::string*) override {
        asked.push_back(folder);
        return result;
    }
    std::vector<std::string> asked;
    bool result = true;
};

TEST_F(Export, NewerBoardsExportThroughTheirSettings) {
    FakeExport fake;
    TQuorrel q;
    // These two boards have settings attached as well, yet the export must succeed without asking
    // them. This shows that the board's id decides, not the presence of the pointer.
    for (uint8_t id : {MAINBOARD_FRISANDE, MAINBOARD_LAVENROD}) {
        TMainBoard b;
        b.m_BoardId = id;
        b.m_pConfigBoard = &fake;
        EXPECT_TRUE(q.ExportVerilogIP(b, dir.path()));
    }
    EXPECT_TRUE(fake.asked.empty());
    for (uint8_t id : {MAINBOARD_SORREVAN, MAINBOARD_MALVORO, MAINBOARD_GORRIVENT}) {
        TMainBoard b;
        b.m_BoardId = id;
        b.m_pConfigBoard = &fake;
        EXPECT_TRUE(q.ExportVerilogIP(b, dir.path()));
    }
    // One call for each of the three boards, with the folder handed on unchanged.
    EXPECT_EQ(fake.asked, std::vector<std::string>(3, dir.path()));
    EXPECT_TRUE(sink.boxes.empty());
    // A refusal by the settings object must reach the user through the same single box as a
    // missing resource does.
    fake.result = false;
    TMainBoard b;
    b.m_BoardId = MAINBOARD_MALVORO;
    b.m_pConfigBoard = &fake;
    EXPECT_FALSE(q.ExportVerilogIP(b, dir.path()));
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to export verilog IP"});
}

TEST_F(Export, ExportResourceMakesOneFolderLevelOnly) {
    TQuorrel q;
    std::string failure;
    // The folder "ip" does not exist yet and is made on the way. Its parent does exist, which is
    // what the call with "a/b" further down lacks.
    EXPECT_TRUE(q.ExportResource(dir.path() + "ip/EXT.v", "ext_pll_ctrl_verilog", &failure));
    EXPECT_EQ(ReadFile(dir.path() + "ip/EXT.v"), "// EXT_PLL_CTRL_VERILOG\n");
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(q.ExportResource(dir.path() + "a/b/EXT.v", "EXT_PLL_CTRL_VERILOG", &failure));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the file must be named, while the wording of the reason stays open.
    EXPECT_EQ(failure.rfind("Cannot create file \"" + dir.path() + "a/b/EXT.v\"", 0), 0u) << failure;
    // A missing resource keeps an old file of that name.
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "old.v", "old"));
    EXPECT_FALSE(q.ExportResource(dir.path() + "old.v", "NO_SUCH_VERILOG", &failure));
    EXPECT_EQ(failure.rfind("Cannot create file \"" + dir.path() + "old.v\"", 0), 0u) << failure;
    EXPECT_EQ(ReadFile(dir.path() + "old.v"), "old");
    // No folder "a" is listed: the failed export into "a/b" did not leave the first level behind.
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"ip", "old.v"}));
    // The export's box comes from the caller, with the failure in it.
    EXPECT_TRUE(sink.exceptions.empty());
    EXPECT_TRUE(sink.boxes.empty());
}

// ---- pin-name check ---------------------------------------------------------------------------

TEST(CheckPinNames, RefusalsWriteNothing) {
    // One character over the limit of 128. The table takes it through c_str(), so the string has
    // to outlive the cases.
    const std::string longName(129, 'N');
    struct Case {
        const char* what;
        // Each pin is given as name, location, direction and IO standard. The names carry the
        // fault in most cases; the standard 53 and the pin without a name are the exceptions.
        std::vector<gen_fixture::OnBoardPin> group1, group2;
        std::string box;
        uint8_t type2 = CONNECTOR_NONE;  // G2 as a card's connector
    } cases[] = {
        {"index not a number", {{"A[x]", "A1", 2, 8}}, {}, "Pin name \"A[x]\" of G1 is not a valid Verilog port name."},
        {"prefix holding a bracket",
         {{"P[_D[0]", "A1", 2, 8}},
         {},
         "Pin name \"P[_D[0]\" of G1 is not a valid Verilog port name."},
        {"text after the index",
         {{"X[3]Y", "A1", 2, 8}},
         {},
         "Pin name \"X[3]Y\" of G1 is not a valid Verilog port name."},
        {"leading digit", {{"9LED", "A1", 2, 8}}, {}, "Pin name \"9LED\" of G1 is not a valid Verilog port name."},
        {"blank inside", {{"MY PIN", "A1", 2, 8}}, {}, "Pin name \"MY PIN\" of G1 is not a valid Verilog port name."},
        {"no index in brackets", {{"D[]", "A1", 2, 8}}, {}, "Pin name \"D[]\" of G1 is not a valid Verilog port name."},
        // What Tcl substitutes in the .qsf, and words the Verilog reader takes as its own.
        {"dollar",
         {{"OK", "A1", 2, 8}},
         {{"a$bD[0]", "A2", 2, 8}},
         "Pin name \"a$bD[0]\" of G2 is not a valid Verilog port name."},
        {"brace", {{"a{b}", "A1", 2, 8}}, {}, "Pin name \"a{b}\" of G1 is not a valid Verilog port name."},
        {"quote", {{"a\"b", "A1", 2, 8}}, {}, "Pin name \"a\"b\" of G1 is not a valid Verilog port name."},
        {"backslash", {{"a\\b", "A1", 2, 8}}, {}, "Pin name \"a\\b\" of G1 is not a valid Verilog port name."},
        {"semicolon", {{"a;b", "A1", 2, 8}}, {}, "Pin name \"a;b\" of G1 is not a valid Verilog port name."},
        {"bracketed command",
         {{"a[exec x]", "A1", 2, 8}},
         {},
         "Pin name \"a[exec x]\" of G1 is not a valid Verilog port name."},
        {"Verilog keyword as a bus",
         {{"module[0]", "A1", 2, 8}},
         {},
         "Pin name \"module[0]\" of G1 cannot be used: \"module\" is a reserved word of Verilog or SystemVerilog."},
        {"SystemVerilog keyword",
         {{"logic", "A1", 2, 8}},
         {},
         "Pin name \"logic\" of G1 cannot be used: \"logic\" is a reserved word of Verilog or SystemVerilog."},
        {"used pin without a name", {{"OK", "A1", 2, 8}, {"", "A2", 3, 8}}, {}, "Pin 2 of G1 is used but has no name."},
        {"too long",
         {{longName.c_str(), "A1", 2, 8}},
         {},
         "Pin name \"" + longName + "\" is longer than 128 characters."},
        {"IO standard outside the table", {{"S", "A1", 2, 53}}, {}, "Pin name \"S\" has an unknown IO standard."},
        {"one name twice across groups",
         {{"LED", "A1", 3, 8}},
         {{"LED", "A2", 3, 8}},
         "Pin name \"LED\" is used by more than one pin: on G1 and on G2."},
        {"a card's name that a group has",
         {{"LED", "A1", 3, 8}},
         {{"LED", "A2", 3, 8}},
         "Pin name \"LED\" is used by more than one pin: on G1 and on G2. Give the card on G2 a prefix name of its "
         "own.",
         CONNECTOR_HSMC},
        {"bus member twice",
         {{"D[1]", "A1", 3, 8}, {"D[1]", "A2", 3, 8}},
         {},
         "Pin name \"D[1]\" is used by more than one pin of G1."},
        {"scalar and bus",
         {{"D", "A1", 3, 8}},
         {{"d[0]", "A2", 3, 8}},
         "Pin name \"d\" is used both as a single pin and as a bus."},
        // A prefix's case alone keeps no two ports apart: the port grouping
        // and Quartus read them as one.
        {"names that differ only in case",
         {{"hsmd_CLK", "A1", 2, 8}},
         {{"HSMD_CLK", "A2", 2, 8}},
         "Pin names \"hsmd_CLK\" and \"HSMD_CLK\" differ only in case: they name one port."},
        {"bus members that differ only in case",
         {{"hsmd_D[0]", "A1", 3, 8}},
         {{"HSMD_D[0]", "A2", 3, 8}},
         "Pin names \"hsmd_D[0]\" and \"HSMD_D[0]\" differ only in case: they name one port."},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        TempDir dir;
        TMainBoard b;
        // Brenvik exports no controller, so no resource is needed and the one expected box can
        // come only from the pin check.
        b.m_BoardId = MAINBOARD_BRENVIK;
        AddGroup(b, "G1", c.group1);
        // G2 is added even when a case gives it no pins. Its type matters for the clash of names:
        // on a card's connector the message also advises a prefix, on a plain group it does not.
        AddGroup(b, "G2", c.group2)->SetType(c.type2);
        TQuorrel q;
        // Goes through Generate instead of calling CheckPinNames directly, so that the case also
        // proves that the check runs before any file is written.
        EXPECT_FALSE(q.Generate(b, dir.path() + "top.qpf")) << c.what;
        EXPECT_TRUE(FilesIn(dir.path()).empty()) << c.what;
        EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{c.box}) << c.what;
        // Refused before the sort: the pins keep their order.
        if (!c.group1.empty()) {
            EXPECT_EQ(b.GetConnector(0)->GetPin(0)->GetName(), c.group1[0].name) << c.what;
        }
    }
}

TEST(CheckPinNames, AcceptsWhatTheWritersHandle) {
    RecordingSink sink;
    // Exactly the limit of 128 characters; the refused name in the test above has one more.
    const std::string longest(128, 'L');
    TMainBoard b;
    b.m_BoardId = MAINBOARD_BRENVIK;
    // Each pin sits just inside a rule. "led[0]" and "LED[1]" share a bus in spite of their case
    // because their indexes differ. Standard 52 is still known, while 53 is refused. "Module" is
    // no keyword, since keywords are compared with their case. An index may have leading zeros.
    // The unused pin may have a bad name and standard 99, and a pin whose direction waits for the
    // daughter card may have no name at all.
    AddGroup(b, "G",
             {{"led[0]", "A1", 3, 8},
              {"LED[1]", "A2", 3, 8},
              {longest.c_str(), "A3", 2, 52},
              {"_x1", "A4", 1, 0},
              {"Module", "A8", 1, 0},
              {"D[007]", "A5", 1, 0},
              {"bad name", "A6", DIRECTION_NONE, 99},
              {"", "A7", DIRECTION_BY_DAUGHTER, IOSTD_BY_DAUGHTER}});
    TQuorrel q;
    EXPECT_TRUE(q.CheckPinNames(b));
    EXPECT_TRUE(sink.boxes.empty());
}

// Every name the board definition and the card maps give, with a prefix,
// must pass the check.
TEST(CheckPinNames, AcceptsTheNamesOfBoardsAndCardMaps) {
    RecordingSink sink;
    GALLOWYN_CONFIG config{};
    config.BoardId = MAINBOARD_GALLOWYN;
    config.Size = sizeof(GALLOWYN_CONFIG);
    // Fills fourteen bytes from bOSC onwards, so it relies on the on-board switches lying side by
    // side as single bytes. A member moved or added among them changes which groups are built.
    std::memset(&config.bOSC, 1, 14);  // every on-board group
    TMainBoard gallowyn;
    BuildGallowynBoard(&gallowyn, &config);
    TQuorrel q;
    EXPECT_TRUE(q.CheckPinNames(gallowyn)) << (sink.boxes.empty() ? "" : sink.boxes[0].text);

    int checked = 0;
    for (uint8_t board :
         {MAINBOARD_VORNEL, MAINBOARD_SKELLAN, MAINBOARD_MORVAST, MAINBOARD_GALLOWYN, MAINBOARD_MALVORO}) {
        for (int id = 0; id < DAUGHTER_COUNT; ++id) {
            // Ids without a map are passed over, and so are cards that cannot be built for this
            // board. Neither counts as checked.
            if (!HasCardMap(static_cast<uint8_t>(id))) continue;
            auto card = std::make_unique<TDaughterBoard>();
            if (!card->BuildCard(static_cast<uint8_t>(id), board, 0, 8, "")) continue;
            // Places on the card may hold no pin, hence the test for null. The prefix is put in
            // front of every name, even an empty one.
            for (int i = 0; i < card->PinCount(); ++i)
                if (TPin* p = card->GetPin(i)) p->SetName("HSMA_" + p->GetName());
            TMainBoard b;
            b.m_BoardId = board;
            // Ownership of the card passes to the board here, so `card` must not be used after
            // this line.
            b.AddConnector(std::move(card));
            // The sink serves all the cards. Without clearing it, a failure would print the
            // message of an earlier card.
            sink.boxes.clear();
            ++checked;
            EXPECT_TRUE(q.CheckPinNames(b)) << "card " << id << " on board " << int(board) << ": "
                                            << (sink.boxes.empty() ? "" : sink.boxes[0].text);
        }
    }
    std::printf("pin names of %d card maps checked\n", checked);
    // Guards the loops themselves: if every card were skipped, the test would otherwise pass
    // without having checked a name.
    EXPECT_GT(checked, 0);
}

}  // namespace
