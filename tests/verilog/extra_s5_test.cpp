// The clock-chip blocks of the Stratix V boards: their text, and that a
// top-level module built around them compiles (and, for the external PLL,
// runs) with the controllers the program carries.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/stratix_v/EXTRA_S5.h"
#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "model/Pin.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;

namespace {

// Copies the value byte by byte, so the offset need not be aligned for an int32_t, and the bytes
// land in the host's own order. Nothing checks the range: offset + 4 has to stay within the
// record.
void PutInt32(uint8_t* record, size_t offset, int32_t v) { std::memcpy(record + offset, &v, sizeof v); }

struct PinRow {
    const char* name;
    uint8_t dir;
};

// Builds the smallest model the generators accept here: a board id and one connector holding the
// given pins. With the default empty list the connector is still added, just without pins. The
// configuration records are left as TMainBoard sets them up, so callers write the fields they
// depend on.
std::unique_ptr<TMainBoard> Board(uint8_t id, const std::vector<PinRow>& pins = {}) {
    auto b = std::make_unique<TMainBoard>();
    b->m_BoardId = id;
    auto c = std::make_unique<TConnector>("CLOCK CHIPS", "", CONNECTOR_NONE, -1);
    int loc = 1;
    // The running number gives each pin its own location in list order: the first row becomes A1,
    // the sixth A6.
    for (const PinRow& p : pins) c->AddPin(std::make_unique<TPin>(p.name, "A" + std::to_string(loc++), p.dir, 6, 0.0f));
    // The connector is handed over here, so its pins have to be added before this line; c is empty
    // afterwards.
    b->AddConnector(std::move(c));
    return b;
}

// Takes the CDCM61004 field before the CDCM61001 one, following the record's offsets 168 and 172.
// "Off" differs by chip: 0 for the Si570 but 1 for a CDCM, where 0 means unchanged and still
// produces a block. Kelmarin(0, 1, 1) is therefore the board with nothing to configure.
std::unique_ptr<TMainBoard> Kelmarin(int32_t si570, int32_t cdcm61004, int32_t cdcm61001) {
    auto b = Board(MAINBOARD_KELMARIN, {{"OSC_50_B3B", DIRECTION_INPUT},
                                        {"CPU_RESET_n", DIRECTION_INPUT},
                                        {"PLL_SCL", DIRECTION_OUTPUT},
                                        {"PLL_SDA", DIRECTION_INOUT},
                                        {"CLOCK_SCL", DIRECTION_OUTPUT},
                                        {"CLOCK_SDA", DIRECTION_INOUT}});
    PutInt32(b->m_KelmarinConfig.data(), 164, si570);
    PutInt32(b->m_KelmarinConfig.data(), 168, cdcm61004);
    PutInt32(b->m_KelmarinConfig.data(), 172, cdcm61001);
    return b;
}

// The Ostrivo and the Pastovin share the field offsets.
std::unique_ptr<TMainBoard> OstrivoLike(uint8_t id, int32_t si570, int32_t cdcm61004) {
    auto b = Board(id, {{"OSC_50_B3B", DIRECTION_INPUT},
                        {"CPU_RESET_n", DIRECTION_INPUT},
                        {"CLOCK_SCL", DIRECTION_OUTPUT},
                        {"CLOCK_SDA", DIRECTION_INOUT},
                        {"CLK_CE", DIRECTION_OUTPUT},
                        {"CLK_RST_n", DIRECTION_OUTPUT},
                        {"CLK_OD[0]", DIRECTION_OUTPUT},
                        {"CLK_OD[1]", DIRECTION_OUTPUT},
                        {"CLK_OD[2]", DIRECTION_OUTPUT},
                        {"CLK_OS[0]", DIRECTION_OUTPUT},
                        {"CLK_OS[1]", DIRECTION_OUTPUT},
                        {"CLK_PR[0]", DIRECTION_OUTPUT},
                        {"CLK_PR[1]", DIRECTION_OUTPUT}});
    // Each board id has its own record, and a generator is only useful on a board whose own record
    // was filled. Any id other than the Ostrivo's writes to the Pastovin record. The pointer
    // refers into *b and is used only while b is alive.
    uint8_t* rec = id == MAINBOARD_OSTRIVO ? b->m_OstrivoConfig.data() : b->m_PastovinConfig.data();
    PutInt32(rec, 156, si570);
    PutInt32(rec, 160, cdcm61004);
    return b;
}

// Picks the generator from the board's own id, because each one asserts on a foreign board. Every
// id besides the Kelmarin and the Ostrivo falls through to the Pastovin's generator, so pass only
// these three boards.
std::string Extra(const TMainBoard& b) {
    switch (b.m_BoardId) {
        case MAINBOARD_KELMARIN: return MakeKelmarinExtraVerilog(b);
        case MAINBOARD_OSTRIVO: return MakeOstrivoExtraVerilog(b);
        default: return MakePastovinExtraVerilog(b);
    }
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Writes the named controller files from the program's resources into `dir`.
std::vector<std::string> ExportControllers(const std::string& dir, const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& f : files) {
        // Forms the resource name by cutting the two characters of ".v" and adding a suffix:
        // clock_divider.v is looked up as clock_divider_verilog.
        auto data = platform::FindResource(f.substr(0, f.size() - 2) + "_verilog");
        EXPECT_TRUE(data.has_value()) << f;
        // A missing resource is recorded as a failure but does not stop the export, since gtest's
        // fatal ASSERT macros cannot be used in a function that returns a value. The returned list
        // then lacks that file.
        if (!data) continue;
        // Nothing is put between the two parts, so dir has to end in a separator.
        paths.push_back(dir + f);
        EXPECT_TRUE(platform::WriteWholeFile(paths.back(), *data));
    }
    return paths;
}

const std::vector<std::string> kSi570Set = {"si570_controller.v",   "clock_divider.v",  "edge_detector.v",
                                            "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                            "initial_config.v"};

std::string Iverilog(const std::string& out, const std::vector<std::string>& files, const std::string& extra = "") {
    // The extra text goes in unquoted so that it can carry several options, while each path is
    // wrapped in single quotes and so must not contain one itself.
    std::string cmd = std::string(QUORREL_IVERILOG) + " -g2001 -o '" + out + "' " + extra;
    for (const std::string& f : files) cmd += " '" + f + "'";
    return cmd;
}

}  // namespace

TEST(ExtraS5Text, WholeBlocksMatchGoldenFiles) {
    // CDCM61001 "Unchanged", CDCM61004 "Not Use", Si570 at 322.265 MHz.
    ExpectGolden(Extra(*Kelmarin(6, 1, 0)), "verilog/kelmarin_extpll_si570.txt");
    // CDCM61004 entry 10 (312.5 MHz, code 9), Si570 entry 1.
    const std::string ostrivo = Extra(*OstrivoLike(MAINBOARD_OSTRIVO, 1, 10));
    ExpectGolden(ostrivo, "verilog/ostrivo_cdcm_si570.txt");
    // The two boards must produce identical text for equal fields, so one golden file serves both.
    EXPECT_EQ(Extra(*OstrivoLike(MAINBOARD_PASTOVIN, 1, 10)), ostrivo);
}

TEST(ExtraS5Text, WhichBlocksAppear) {
    struct Case {
        const char* what;
        std::unique_ptr<TMainBoard> board;
        size_t extPll, si570, cdcm;
    };
    // The last two rows separate a whole-field test from a low-byte test. 256 is 0x100, whose low
    // byte 0 would read as "off" on the Pastovin, and 257 is 0x101, whose low byte 1 would read as
    // "off" for a Kelmarin CDCM; the blocks must appear in both cases.
    Case cases[] = {
        {"Kelmarin defaults", Kelmarin(0, 1, 1), 0, 0, 0},
        {"Kelmarin, both CDCMs off, Si570 on", Kelmarin(3, 1, 1), 0, 1, 0},
        {"Kelmarin, one CDCM unchanged", Kelmarin(0, 1, 0), 1, 0, 0},
        {"Kelmarin, CDCM61004 only", Kelmarin(0, 12, 1), 1, 0, 0},
        {"Ostrivo, everything off", OstrivoLike(MAINBOARD_OSTRIVO, 0, 0), 0, 0, 0},
        {"Ostrivo, CDCM only", OstrivoLike(MAINBOARD_OSTRIVO, 0, 4), 0, 0, 1},
        {"Pastovin, Si570 only", OstrivoLike(MAINBOARD_PASTOVIN, 7, 0), 0, 1, 0},
        // Whole 32-bit fields decide; only then the low byte is the index.
        {"Pastovin, fields 256", OstrivoLike(MAINBOARD_PASTOVIN, 256, 256), 0, 1, 1},
        {"Kelmarin, CDCM fields 257", Kelmarin(0, 257, 257), 1, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text = Extra(*c.board);
        // The search text runs through the instance name and its opening parenthesis, so only a
        // real instantiation counts, not a mention of the module elsewhere.
        EXPECT_EQ(Count(text, "ext_pll_ctrl ext_pll_ctrl_Inst("), c.extPll) << c.what;
        EXPECT_EQ(Count(text, "si570_controller si570_controller_inst("), c.si570) << c.what;
        EXPECT_EQ(Count(text, "CDCM6100x_Config CDCM61004_Config_inst("), c.cdcm) << c.what;
        // With no block wanted the result has to be completely empty, without a stray heading or
        // line end.
        if (!c.extPll && !c.si570 && !c.cdcm) {
            EXPECT_EQ(text, "") << c.what;
        }
    }
}

TEST(ExtraS5Text, CodesAndSelectionLines) {
    // A field whose low byte is no list index: no active line, no mode, no frequency.
    const std::string odd = Extra(*OstrivoLike(MAINBOARD_PASTOVIN, 256, 256));
    // The leading line break tells an active assignment from a commented one, which has // between
    // the line break and the keyword.
    EXPECT_EQ(Count(odd, "\r\nassign desired_freq"), 0u);
    EXPECT_EQ(Count(odd, "\r\n//assign desired_freq"), 11u);
    EXPECT_NE(odd.find("    .iFREQ_MODE(),\r\n"), std::string::npos);
    EXPECT_NE(odd.find("//  Configure SI570 as 0.00000 MHz"), std::string::npos);

    for (int entry = 1; entry <= 11; ++entry) {
        const std::string t = Extra(*OstrivoLike(MAINBOARD_OSTRIVO, 0, entry));
        // The list entry is one above the code sent, as entry 0 means off: entry 10 gives 4'd9.
        // The second count proves that no other selection line is active as well.
        EXPECT_EQ(Count(t, "\r\nassign desired_freq = 4'd" + std::to_string(entry - 1) + ";"), 1u) << entry;
        EXPECT_EQ(Count(t, "\r\nassign desired_freq"), 1u) << entry;
    }
    for (int entry = 1; entry <= 7; ++entry) {
        const std::string t = Extra(*OstrivoLike(MAINBOARD_OSTRIVO, entry, 0));
        // Spells entry - 1 as three binary digits, highest first. Entry 6 gives 5, hence 3'b101.
        const std::string mode = std::string("3'b") + char('0' + ((entry - 1) >> 2)) +
                                 char('0' + (((entry - 1) >> 1) & 1)) + char('0' + ((entry - 1) & 1));
        EXPECT_NE(t.find("    .iFREQ_MODE(" + mode + "),\r\n"), std::string::npos) << entry;
    }

    // Kelmarin codes 0 and 1 name "Unchange" and "Disabled"; device 3 is always 0.
    const std::string k = Extra(*Kelmarin(0, 1, 0));
    EXPECT_NE(k.find("assign clk1_set_wr = 4'd0; //Unchange\r\n"
                     "assign clk2_set_wr = 4'd1; //Disabled\r\n"
                     "assign clk3_set_wr = 4'd0; //Unchange\r\n"),
              std::string::npos);
    EXPECT_NE(Extra(*Kelmarin(0, 12, 2))
                  .find("//      Configure CDCM61001 as 62.5 MHz\r\n"
                        "//      Configure CDCM61004 as 625 MHz\r\n"),
              std::string::npos);
    // A hand-edited code beyond the list gets no name rather than a stray read.
    EXPECT_NE(Extra(*Kelmarin(0, 13, 1)).find("assign clk2_set_wr = 4'd13; //\r\n"), std::string::npos);
}

TEST(ExtraS5Text, OtherBoardsModelIsAnInternalError) {
    platform::ThrowOnAssert();
    auto wrong = Board(MAINBOARD_GALLOWYN);
    EXPECT_THROW(MakeKelmarinExtraVerilog(*wrong), platform::AssertionFailure);
    EXPECT_THROW(MakeOstrivoExtraVerilog(*wrong), platform::AssertionFailure);
    // The Pastovin's generator has to refuse an Ostrivo board even though both share offsets and
    // output text.
    EXPECT_THROW(MakePastovinExtraVerilog(*Board(MAINBOARD_OSTRIVO)), platform::AssertionFailure);
    // Takes the throwing handler off again. The checks above are EXPECT and not ASSERT, so this
    // line is reached even when one of them fails.
    platform::SetAssertHandler(nullptr);
}

// The generated module, the blocks at its end and the controllers from the
// program's resources must elaborate together: every port name, width and
// module name has to agree.
TEST(ExtraS5Verilog, TopsCompileWithTheControllers) {
    if (std::string(QUORREL_IVERILOG).empty()) GTEST_SKIP() << "iverilog not found";
    RecordingSink sink;
    struct Case {
        const char* name;
        std::unique_ptr<TMainBoard> board;
        std::vector<std::string> files;
    };
    std::vector<std::string> kelmarinFiles = kSi570Set;
    kelmarinFiles.push_back("EXT_PLL_CTRL.v");
    std::vector<std::string> ostrivoFiles = kSi570Set;
    ostrivoFiles.push_back("CDCM6100x_Config.v");
    // Every row switches on both the Si570 and a CDCM, so each top level instantiates all the
    // blocks its board can have. The Ostrivo row uses the last entry of both lists, 7 and 11.
    Case cases[] = {
        {"kelmarin", Kelmarin(5, 3, 7), kelmarinFiles},
        {"ostrivo", OstrivoLike(MAINBOARD_OSTRIVO, 7, 11), ostrivoFiles},
        {"pastovin", OstrivoLike(MAINBOARD_PASTOVIN, 2, 1), ostrivoFiles},
    };
    for (Case& c : cases) {
        TempDir dir;
        // The lint below names c.name as the top module, so the module generated into this file
        // has to bear that name.
        const std::string top = dir.path() + c.name + ".v";
        TQuorrel q;
        ASSERT_TRUE(q.WriteTopVerilog(*c.board, top)) << c.name;
        std::vector<std::string> files = ExportControllers(dir.path(), c.files);
        files.insert(files.begin(), top);
        ToolResult r = RunCommand(Iverilog(dir.path() + "top.vvp", files));
        EXPECT_TRUE(r.ok) << c.name << "\n" << r.output;
        // The blocks leave the controllers' start input and their status
        // outputs unconnected, the generated module only declares some ports,
        // and CPU_RESET_n is both the Si570 set's reset and the CDCM's
        // (synchronised) recalibration request.
        std::string cmd = std::string("verilator --lint-only -Wall -Wno-PINMISSING -Wno-UNUSEDSIGNAL -Wno-UNDRIVEN ") +
                          "-Wno-DECLFILENAME -Wno-PINCONNECTEMPTY -Wno-SYNCASYNCNET --top-module " + c.name;
        for (const std::string& f : files) cmd += " '" + f + "'";
        // Verilator treats warnings as errors by default, so any warning outside the list above
        // fails the case.
        ToolResult lint = RunCommand(cmd);
        EXPECT_TRUE(lint.ok) << c.name << "\n" << lint.output;
    }
}

// The Gallowyn's external-PLL block as the library writes it, run against
// the board controller's model: the codes of the record must arrive once.
TEST(GallowynTop, SendsTheRecordsCodesToTheBoardController) {
    if (std::string(QUORREL_IVERILOG).empty() || std::string(QUORREL_VVP).empty()) GTEST_SKIP() << "iverilog not found";
    RecordingSink sink;
    TempDir dir;
    auto b = Board(
        MAINBOARD_GALLOWYN,
        {{"OSC_50_BANK1", DIRECTION_INPUT}, {"MAX2_I2C_SCL", DIRECTION_OUTPUT}, {"MAX2_I2C_SDA", DIRECTION_INOUT}});
    b->m_GallowynConfig[148] = 1;
    b->m_GallowynConfig[150] = 4;
    // The three codes differ from one another, so codes sent in the wrong order would show. They
    // are repeated as C1, C2 and C3 on the iverilog command line below; change both together.
    b->m_GallowynConfig[151] = 11;
    b->m_GallowynConfig[152] = 1;
    TQuorrel q;
    ASSERT_TRUE(q.WriteTopVerilog(*b, dir.path() + "gallowyn_top.v"));
    auto files = ExportControllers(dir.path(), {"EXT_PLL_CTRL.v"});
    const std::string tests = std::string(QUORREL_TESTS_DIR) + "/verilog/";
    files.push_back(dir.path() + "gallowyn_top.v");
    files.push_back(tests + "board_ctrl_model.v");
    files.push_back(tests + "tb_gallowyn_top.v");
    // The -P option overrides parameters of a root module only, so tb_gallowyn_top must stay the
    // top of the hierarchy.
    ToolResult build = RunCommand(
        Iverilog(dir.path() + "g.vvp", files, "-Ptb_gallowyn_top.C1=4 -Ptb_gallowyn_top.C2=11 -Ptb_gallowyn_top.C3=1"));
    ASSERT_TRUE(build.ok) << build.output;
    // With -n a $stop in the simulation ends the run instead of waiting at vvp's interactive
    // prompt, which would hang the test.
    ToolResult run = RunCommand(std::string(QUORREL_VVP) + " -n '" + dir.path() + "g.vvp'");
    EXPECT_TRUE(run.ok) << run.output;
    // A simulation can finish with a successful exit status without having checked anything, so
    // the testbench's own PASS line is required as well.
    EXPECT_NE(run.output.find("PASS: tb_gallowyn_top"), std::string::npos) << run.output;
}
