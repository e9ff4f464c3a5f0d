// What the two boards' settings classes add to a project for their clock
// chips: the .qsf termination and include blocks, the top-level Verilog of
// each chip and the export of the controller files.
#include <string>
#include <vector>

#include "boards/gorrivent/ConfigGorrivent.h"
#include "boards/si5340/Si5340Fixture.h"
#include "boards/sorrevan/ConfigSorrevan.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using namespace si5340_test;
using testing_support::TempDir;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// Each search resumes one character after the previous hit, so overlapping matches count too: "aa"
// is found twice in "aaa". The loop ends when find returns npos.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
// One # and sixty = signs, 61 characters in all. The termination test compares whole text built
// from this, so the length matters.
const std::string kRule = "#" + std::string(60, '=');

}  // namespace

// A zeroed record has each flag off and each chip output at entry 0. Both classes are called
// through their base pointer, and the export must return true although it has nothing to write.
TEST(Si5340Extras, NothingInUseAddsNothing) {
    TempDir dir;
    TConfigSorrevan s;
    s.m_Config = SORREVAN_CONFIG{};
    TConfigGorrivent g;
    g.m_Config = GORRIVENT_CONFIG{};
    for (TConfigBoard* c : std::vector<TConfigBoard*>{&s, &g}) {
        EXPECT_EQ(c->ExtraQsfText(), "");
        EXPECT_EQ(c->ExtraVerilogText(), "");
        EXPECT_TRUE(c->ExportVerilogIP(dir.path(), nullptr));
    }
    EXPECT_TRUE(testing_support::FilesIn(dir.path()).empty());
    // The folder is checked as well as the file list, so an empty sub-folder left behind would
    // fail here.
    EXPECT_FALSE(platform::DirectoryExists(dir.path() + "si5340_controller"));
}

// A socket ticked with its output at "Not Use": the termination alone.
TEST(Si5340Extras, TerminationsWithoutAChipWriteNoIncludes) {
    TConfigSorrevan s;
    s.m_Config = SORREVAN_CONFIG{};
    s.m_Config.bDdr3[0] = 1;
    s.m_Config.bPcieRefClock = 1;
    // The whole text is compared, which fixes the CRLF line ends, the blank line before the
    // heading and after the last assignment, and DDR3 before PCIe. Each of the two ticked groups
    // gives one assignment.
    EXPECT_EQ(s.ExtraQsfText(),
              "\r\n" + kRule + "\r\n# Termination Settings\r\n" + kRule +
                  "\r\n"
                  "set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to DDR3A_REFCLK_p\r\n"
                  "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to OB_PCIE_REFCLK_p\r\n"
                  "\r\n");
    EXPECT_EQ(s.ExtraVerilogText(), "");

    TConfigGorrivent g;
    g.m_Config = GORRIVENT_CONFIG{};
    g.m_Config.bQsfp[0] = 1;
    g.m_Config.bPcie = 1;
    const std::string qsf = g.ExtraQsfText();
    // QSFP-A and PCIe give six assignments together. The two order checks below put PCIe ahead of
    // QSFP, and RX ahead of TX within the port. A missing left-hand text gives npos, the largest
    // size_t, and so fails too.
    EXPECT_EQ(Count(qsf, "set_instance_assignment"), 6);
    EXPECT_LT(qsf.find("-to PCIE_RX_p"), qsf.find("-to QSFPA_REFCLK_p"));
    EXPECT_LT(qsf.find("-to QSFPA_RX_p"), qsf.find("-to QSFPA_TX_p"));
    EXPECT_FALSE(Has(qsf, "VERILOG_FILE"));
}

TEST(Si5340Extras, OneQsfpOutputSelectsItsDefineAndTheOthersPowerDown) {
    TConfigSorrevan s;
    s.m_Config = SORREVAN_CONFIG{};
    // Index 2 is port C, and entry 4 is 250 MHz, so the Verilog below must show `SI5340A_250M on
    // OUT2.
    s.m_Config.bQsfp[2] = 1;
    s.m_Config.nSi5340AFreqSel[2] = 4;
    const std::string qsf = s.ExtraQsfText();
    EXPECT_EQ(Count(qsf, "QSFPC_"), 3);
    // Chip A alone brings eight files. With both chips the later tests expect twelve, so chip B
    // adds four to these.
    EXPECT_EQ(Count(qsf, "VERILOG_FILE si5340_controller/"), 8);
    EXPECT_TRUE(Has(qsf, "set_global_assignment -name VERILOG_FILE si5340_controller/clock_divider.v\r\n"));
    EXPECT_FALSE(Has(qsf, "si5340b_"));
    const std::string v = s.ExtraVerilogText();
    // Outputs that are not selected stay connected in the instance and get the power-down define,
    // rather than being left out.
    EXPECT_TRUE(Has(v, "    .iPLL_OUT0_FREQ_SEL(`SI5340A_POWER_DOWN),//QSFP-A\r\n"));
    EXPECT_TRUE(Has(v, "    .iPLL_OUT2_FREQ_SEL(`SI5340A_250M),//QSFP-C\r\n"));
    EXPECT_TRUE(Has(v, "    .iPLL_OUT3_FREQ_SEL(`SI5340A_POWER_DOWN),//QSFP-D\r\n"));
    // The define's code at column 29.
    EXPECT_TRUE(Has(v, "\r\n`define SI5340A_322M265625  3'h2\r\n"));
    // The prefix takes 8 characters, so 8 + 12 + 8 spaces here and 8 + 18 + 2 spaces above both
    // make 28. The code is not the entry number: 100 MHz is entry 1 in the combo but has code 7.
    EXPECT_TRUE(Has(v, "\r\n`define SI5340A_100M        3'h7\r\n"));
    // With only chip A in use the done port is left open. In the Gorrivent test with both chips it
    // drives a named wire instead.
    EXPECT_TRUE(Has(v, "    .oPLL_REG_CONFIG_DONE()\r\n"));
    EXPECT_FALSE(Has(v, "SI5340B"));
}

// The Sorrevan's Si5340B: one define from the DDR3 and QDRII+ entries.
TEST(Si5340Extras, SorrevanChipBSelection) {
    // Entries 1 to 3 give DDR 200, 233 and 266, and QDR 225, 233 and 250. Entry 0 and values past
    // the list, such as 9, fall back to DDR266 and QDR275. The define ends in PCIE100 whether pcie
    // is 0 or 1, so {1, 2, 0} becomes DDR200_QDR233_PCIE100.
    const struct {
        uint8_t ddr, qdr, pcie;
        const char* define;
    } cases[] = {{0, 0, 1, "DDR266_QDR275_PCIE100"},
                 {1, 2, 0, "DDR200_QDR233_PCIE100"},
                 {2, 1, 0, "DDR233_QDR225_PCIE100"},
                 {3, 3, 1, "DDR266_QDR250_PCIE100"},
                 {9, 9, 0, "DDR266_QDR275_PCIE100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.define);
        const std::string v = TConfigSorrevan::MakeSi5340BVerilog(c.ddr, c.qdr, c.pcie);
        EXPECT_TRUE(Has(v, std::string("    .iPLL_OUT_FREQ_SEL(`") + c.define + "),\r\n"));
    }
    const std::string v = TConfigSorrevan::MakeSi5340BVerilog(1, 2, 0);
    EXPECT_TRUE(Has(v, "\r\n`define DDR200_QDR233_PCIE100   4'hB\r\n"));
    // The chip B text declares its own wires, and config_done is the one its instance connects
    // below.
    EXPECT_TRUE(Has(v, "wire si5340b_controller_start;\r\nwire config_done;\r\n\r\n"));
    EXPECT_TRUE(Has(v, "    .oPLL_REG_CONFIG_DONE(config_done)\r\n"));
    // Twelve defines match three DDR3 rates times four QDRII+ rates.
    EXPECT_EQ(Count(v, "`define"), 12);
}

TEST(Si5340Extras, GorriventChipBSelectionAndBlockOrder) {
    // This board has three QDRII+ rates, so entry 2 means 250 here but 233 on the Sorrevan. The
    // out-of-range 7 falls back to 275.
    const struct {
        uint8_t sel;
        const char* define;
    } cases[] = {{1, "REFCLK_QDR225"}, {2, "REFCLK_QDR250"}, {3, "REFCLK_QDR275"}, {7, "REFCLK_QDR275"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.define);
        EXPECT_TRUE(Has(TConfigGorrivent::MakeSi5340BVerilog(c.sel),
                        std::string("    .iPLL_OUT_FREQ_SEL(`") + c.define + "),\r\n"));
    }
    TConfigGorrivent g;
    g.m_Config = GorriventEverything();
    const std::string v = g.ExtraVerilogText();
    EXPECT_LT(v.find("//  Configure SI5340A \r\n"), v.find("//  Configure SI5340B \r\n"));
    EXPECT_TRUE(Has(v, "\r\n`define REFCLK_QDR275   4'h0\r\n"));
    EXPECT_TRUE(Has(v, "    .iCLK(CLK_50_B2F),\r\n"));
    EXPECT_TRUE(Has(v, "    .oPLL_REG_CONFIG_DONE(si5340a_config_done)\r\n"));
    EXPECT_TRUE(Has(v, "    .oPLL_REG_CONFIG_DONE(si5340b_config_done)\r\n"));
    // Eight files for chip A plus four for chip B.
    EXPECT_EQ(Count(g.ExtraQsfText(), "VERILOG_FILE"), 12);
}

// The first index past each table gives 0.0 or an empty name instead of an error, while entry 0 of
// chip A does have a define, the power-down one. The doubles are compared exactly, so a table must
// hold 266.667 and not a longer fraction.
TEST(Si5340Extras, FrequencyTables) {
    EXPECT_EQ(TConfigSorrevan::Si5340AOutputMHz(6), 322.265);
    EXPECT_EQ(TConfigSorrevan::Si5340AOutputMHz(8), 0.0);
    EXPECT_EQ(TConfigSorrevan::Si5340AFreqDefine(0), "SI5340A_POWER_DOWN");
    EXPECT_EQ(TConfigSorrevan::Si5340AFreqDefine(8), "");
    EXPECT_EQ(TConfigSorrevan::Si5340BDdr3MHz(3), 266.667);
    EXPECT_EQ(TConfigSorrevan::Si5340BQdrMHz(4), 275.0);
    EXPECT_EQ(TConfigSorrevan::Si5340BPcieMHz(2), 0.0);
    EXPECT_EQ(TConfigGorrivent::Si5340BQdrMHz(2), 250.0);
    EXPECT_EQ(TConfigGorrivent::Si5340BQdrMHz(4), 0.0);
}

// Both chips: twelve files, common first; an existing folder and old files
// are written over.
TEST(Si5340Extras, ExportWritesTheChipsFilesIntoTheirFolder) {
    TempDir dir;
    TConfigSorrevan s;
    s.m_Config = SorrevanEverything();
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "si5340_controller/"));
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "si5340_controller/clock_divider.v", "old"));
    // The second run meets the files of the first. It must succeed again, and the count of twelve
    // below shows that it adds no further copies.
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(s.ExportVerilogIP(dir.path(), nullptr));
    const std::vector<std::string> files = testing_support::FilesIn(dir.path() + "si5340_controller/");
    EXPECT_EQ(files.size(), 12u);
    EXPECT_NE(testing_support::ReadFile(dir.path() + "si5340_controller/clock_divider.v"), "old");
    EXPECT_TRUE(Has(testing_support::ReadFile(dir.path() + "si5340_controller/si5340b_controller.v"),
                    "module si5340b_controller"));

    TempDir onlyA;
    TConfigGorrivent g;
    g.m_Config = GORRIVENT_CONFIG{};
    // Only the output entry is set and the port's flag stays 0, so a non-zero entry is enough to
    // bring in the chip's files.
    g.m_Config.nSi5340AFreqSel[1] = 4;
    ASSERT_TRUE(g.ExportVerilogIP(onlyA.path(), nullptr));
    EXPECT_EQ(testing_support::FilesIn(onlyA.path() + "si5340_controller/").size(), 8u);
}

// A project folder that cannot hold the sub-folder: false, nothing written.
TEST(Si5340Extras, ExportFailsWhenTheFolderCannotBeMade) {
    TempDir dir;
    // A plain file already has the name the sub-folder needs, so the folder cannot be made.
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "si5340_controller", "a file in the way"));
    testing_support::RecordingSink boxes;
    TConfigGorrivent g;
    g.m_Config = GorriventEverything();
    std::string failure;
    EXPECT_FALSE(g.ExportVerilogIP(dir.path(), &failure));
    // rfind with position 0 is a starts-with test. The message names a path below the folder, so
    // the failure reaches the caller as a file that could not be created. It comes back in the
    // string only, and no box is shown.
    EXPECT_EQ(failure.rfind("Cannot create file \"" + dir.path() + "si5340_controller/", 0), 0u) << failure;
    EXPECT_TRUE(boxes.boxes.empty());
}
