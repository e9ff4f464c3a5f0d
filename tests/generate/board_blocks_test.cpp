// The board-specific blocks of the .qsf, the module and the .sdc.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Fixture.h"
#include "generate/DeclaredModules.h"
#include "generate/ProjectName.h"
#include "generate/Quorrel.h"
#include "generate/ResourceModules.h"
#include "model/BoardBlocks.h"
#include "platform/Assert.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;
using gen_fixture::AddGroup;

namespace {

// The macro carries no line end, because some boards' text stops right after this setting. Rows
// that do expect a line end add it by literal concatenation, as in NCEO "\r\n".
#define NCEO "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\""

// Without pins no group is added at all, so GetConnector(0) may only be used on a board built here
// with at least one pin.
std::unique_ptr<TMainBoard> Board(uint8_t id, std::vector<gen_fixture::OnBoardPin> pins = {}) {
    auto b = std::make_unique<TMainBoard>();
    b->m_BoardId = id;
    b->m_Family = "Cyclone IV E";
    b->m_Device = "EP4CE115F29C7";
    if (!pins.empty()) AddGroup(*b, "IO", pins);
    return b;
}

// The tests that use this look only at where a pin sits, so every such pin is named P. The default
// direction, output, makes the pin count as used in the design.
gen_fixture::OnBoardPin At(const char* location, uint8_t dir = DIRECTION_OUTPUT) { return {"P", location, dir, 8}; }

// Texts are compared whole, so each row also shows that nothing else is added and whether the last
// line is ended. The first row gives its location as "k22", so matching must ignore case. Board 5
// shows fixed and location text together: its STRATIX_DEVICE_IO_STANDARD line comes with no pins
// too, and P28 adds the NCEO line after it. Rows with an empty text hold a location or board that
// must add nothing.
TEST(ExtraQsf, FixedAndLocationDependentBlocks) {
    struct Case {
        uint8_t id;
        // A null here builds a board without any connector, which separates the fixed text from
        // the text that depends on a location.
        const char* usedLocation;  // null: none
        std::string text;
    } cases[] = {
        {1, "k22", NCEO "\r\n"},
        {2, "W20", NCEO},
        {3, "AE24", NCEO},
        {4, "AD25", NCEO},
        {4, "AD26", ""},
        {5, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n"},
        {5, "P28", "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n" NCEO "\r\n"},
        {8, nullptr,
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"
         "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"
         "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n"},
        {9, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"1.5 V\"\r\n"},
        {10, "C1",
         "set_global_assignment -name RESERVE_FLASH_NCE_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"
         "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"
         "set_global_assignment -name RESERVE_DATA1_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"
         "set_global_assignment -name RESERVE_DCLK_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"},
        {10, "F16", NCEO "\r\n"},
        {11, "P28", NCEO "\r\n"},
        {19, "P9",
         "\r\n#============================================================\r\n# Transceiver \r\n"
         "#============================================================\r\n"
         "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
         "HSMC_REF_CLK_p\r\n\r\n"},
        {26, "E9",
         "\r\n#============================================================\r\n# disable config pin so bank8 can use "
         "1.2V \r\n#============================================================\r\n"
         "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
         "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
         "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n\r\n"},
        {26, "E8", ""},
        {50, "H3", "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"},
        {50, "E18", NCEO "\r\n"},
        {100, nullptr,
         "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
         "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n"},
        {7, "K22", ""},
        {32, "P28", ""},
    };
    for (const Case& c : cases) {
        auto b = c.usedLocation ? Board(c.id, {At(c.usedLocation)}) : Board(c.id);
        // The id is a uint8_t, which a stream would print as a character, hence the cast to int.
        EXPECT_EQ(b->ExtraQsfText(), c.text) << "board " << int(c.id) << " " << (c.usedLocation ? c.usedLocation : "");
    }
}

// Rows of several locations: each location on its own gives the row's
// text, and with all of them used the entries keep the table's order.
TEST(ExtraQsf, RowsOfSeveralLocations) {
    // Five locations of this board lead to this one text. With all five in use it must still
    // appear just once.
    const std::string pravelle =
        "\r\n#============================================================\r\n# disable config pin so bank8 can use "
        "1.2V \r\n#============================================================\r\n"
        "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
        "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
        "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n\r\n";
    const std::string data1 = "set_global_assignment -name RESERVE_DATA1_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
    const std::string data0 = "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
    // DATA0 comes before DATA1 inside this block, while the row that uses D1 and H3 expects DATA1
    // first. The order belongs to each board's table, so the two strings are joined by hand for
    // each case.
    const std::string fennickC1 =
        "set_global_assignment -name RESERVE_FLASH_NCE_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n" + data0 + data1 +
        "set_global_assignment -name RESERVE_DCLK_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
    struct Case {
        uint8_t id;
        // The order here differs on purpose from the order expected in the text: E18, H3, D1 must
        // give DATA1, DATA0, NCEO, and C1, F16 must give NCEO before the C1 block. The lone "E1"
        // checks that a location is matched whole, since it is only the beginning of E10. P28 with
        // K22 must give the NCEO line once.
        std::vector<const char*> used;
        std::string text;
    } cases[] = {
        {MAINBOARD_PRAVELLE, {"C7"}, pravelle},
        {MAINBOARD_PRAVELLE, {"D6"}, pravelle},
        {MAINBOARD_PRAVELLE, {"d8"}, pravelle},
        {MAINBOARD_PRAVELLE, {"E10"}, pravelle},
        {MAINBOARD_PRAVELLE, {"C7", "D6", "D8", "E10", "E9"}, pravelle},
        {MAINBOARD_PRAVELLE, {"E1"}, ""},
        {MAINBOARD_RUSKETH, {"D1"}, data1},
        {MAINBOARD_RUSKETH, {"E18", "H3", "D1"}, data1 + data0 + NCEO "\r\n"},
        {MAINBOARD_FENNICK, {"C1", "F16"}, NCEO "\r\n" + fennickC1},
        {MAINBOARD_SKELLAN,
         {"P28", "K22"},
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n" NCEO "\r\n"},
    };
    for (const Case& c : cases) {
        // Each location becomes a pin of its own in a single group. The failure message names the
        // first location, so a row's list must not be empty.
        std::vector<gen_fixture::OnBoardPin> pins;
        for (const char* loc : c.used) pins.push_back(At(loc));
        EXPECT_EQ(Board(c.id, pins)->ExtraQsfText(), c.text) << "board " << int(c.id) << " " << c.used.front();
    }
}

// A pin that is switched off and a pin still waiting for a card's direction both sit on K22, and
// neither may bring in text for that location.
TEST(ExtraQsf, PinsNotInTheDesignDoNotUseTheirLocation) {
    for (uint8_t dir : {DIRECTION_NONE, DIRECTION_BY_DAUGHTER})
        EXPECT_EQ(Board(MAINBOARD_VORNEL, {At("K22", dir)})->ExtraQsfText(), "") << int(dir);
}

TEST(ExtraQsf, UnknownBoardIsAnInternalError) {
    // The internal assertion has to surface as an exception for EXPECT_THROW to see it. The
    // handler is global, so it is reset at the end. EXPECT_THROW is not fatal, so that reset is
    // reached even when a check fails.
    platform::ThrowOnAssert();
    EXPECT_THROW(Board(MAINBOARD_NIMBREL)->ExtraQsfText(), platform::AssertionFailure);
    // Board 100 has a text in the table above, so 101 is the id just past a known one.
    EXPECT_THROW(Board(101)->ExtraQsfText(), platform::AssertionFailure);
    platform::SetAssertHandler(nullptr);
}

TEST(ExtraQsf, NceoWithoutLineEndRunsIntoTheNextBanner) {
    RecordingSink sink;
    TempDir dir;
    platform::SetFixedNow(gen_fixture::FixedTime());
    auto b = Board(MAINBOARD_QUASSET, {At("W20")});
    TQuorrel q;
    ASSERT_TRUE(q.WriteQsf(*b, dir.path() + "q.qsf"));
    platform::SetFixedNow(std::nullopt);
    const std::string qsf = ReadFile(dir.path() + "q.qsf");
    // The NCEO setting ends without a line end here. The "\r\n" after it is the one that opens the
    // next banner, and it alone keeps the setting on a line of its own. The name q.sdc follows
    // from the output name q.qsf. Sourcing the file as Tcl then checks that the joined lines still
    // parse.
    EXPECT_NE(qsf.find("SDC_FILE q.sdc\r\n" NCEO "\r\n#====="), std::string::npos);
    auto r = TclSourceProjectFile(dir.path() + "q.qsf");
    EXPECT_TRUE(r.ok) << r.output;
}

TEST(ExtraQsf, DeviceFilterLines) {
    TempDir dir;
    TQuorrel q;
    // A board with no speed grade set must produce no DEVICE_FILTER line of any kind.
    auto b = Board(MAINBOARD_BRENVIK);
    ASSERT_TRUE(q.WriteQsf(*b, dir.path() + "a.qsf"));
    EXPECT_EQ(ReadFile(dir.path() + "a.qsf").find("DEVICE_FILTER"), std::string::npos);
    // Both the number and the text are set, and they disagree so that the winner is visible: 8_H7
    // must be written and 7 must not. The second write goes to the same path, so it has to replace
    // the first file's contents.
    b->m_nSpeedGrade = 7;
    b->m_SpeedGradeText = "8_H7";
    ASSERT_TRUE(q.WriteQsf(*b, dir.path() + "a.qsf"));
    const std::string qsf = ReadFile(dir.path() + "a.qsf");
    EXPECT_NE(qsf.find("DEVICE_FILTER_SPEED_GRADE 8_H7\r\n"), std::string::npos);
    EXPECT_EQ(qsf.find("DEVICE_FILTER_SPEED_GRADE 7"), std::string::npos);
}

// The name is appended as it stands. A leading space, as in " LEDG[0]", therefore gives two spaces
// after -to, and the whole-text comparison needs them.
std::string Toggle(const std::string& to) {
    return "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to " + to + "\r\n";
}

TEST(WendaroQsf, LvdsToggleRateBlock) {
    auto b = Board(MAINBOARD_WENDARO, {At("AE7")});
    // This is a reference into the board, so each later change to the record shows in the next
    // ExtraQsfText call without building a new board.
    auto& r = b->m_WendaroConfig;
    r[139] = 1;  // keys
    r[146] = 1;  // flash
    r[292] = 4;  // HSMC LVDS card
    // Six bytes are the five characters and the terminator that ends the prefix inside the record.
    std::memcpy(&r[293], "HSMC_", 6);
    // The first line comes from the pin on AE7, the VIRTUAL_PIN line from the flash flag, and the
    // banner from the LVDS card value. The checks below remove these parts separately.
    const std::string head = NCEO
        "\r\nset_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n"
        "#============================================================\r\n"
        "# When Wendaro HSMC is configued as LVDS, configure the following pins to avoid "
        "compile error.\r\n"
        "#============================================================\r\n";
    EXPECT_EQ(b->ExtraQsfText(), head + Toggle("KEY[0]") + Toggle("KEY[1]") + Toggle("KEY[2]") + Toggle("KEY[3]") +
                                     Toggle("HSMC_D[1]") + Toggle("HSMC_D[3]") + Toggle("FAN_CTRL"));

    // Every group ticked, another prefix.
    for (size_t f : {137, 138, 140, 144, 148, 155}) r[f] = 1;
    // Only three bytes are overwritten, so the record now holds B, _, terminator, C, _,
    // terminator. Reading must stop at the first terminator; the left-over "C_" must not show in
    // the names.
    std::memcpy(&r[293], "B_", 3);
    // Names follow a fixed order of groups, whatever order the flags were set in. The loops add 4
    // KEY, 18 SW, 9 LEDG and 18 LEDR lines, and the 7 single names after them make 56.
    std::string all = head;
    for (int i = 0; i <= 3; ++i) all += Toggle(platform::Format("KEY[%d]", i));
    for (int i = 0; i <= 17; ++i) all += Toggle(platform::Format("SW[%d]", i));
    for (int i = 0; i <= 8; ++i) all += Toggle(platform::Format(" LEDG[%d]", i));
    for (int i = 0; i <= 17; ++i) all += Toggle(platform::Format(" LEDR[%d]", i));
    all += Toggle("HEX2[3]") + Toggle("LCD_ON") + Toggle("G_SENSOR_INT1") + Toggle("PCIE_WAKE_N") + Toggle("B_D[1]") +
           Toggle("B_D[3]") + Toggle("FAN_CTRL");
    EXPECT_EQ(b->ExtraQsfText(), all);

    // Without the LVDS card only the first two lines remain; an empty prefix means HSMC_.
    r[292] = 2;
    // The group flags and the prefix are still set here, so this shows that the card value alone
    // decides whether the toggle block appears.
    EXPECT_EQ(b->ExtraQsfText(), NCEO "\r\nset_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n");
    r[292] = 4;
    // Clearing the record also clears the flash flag, so the VIRTUAL_PIN line goes too. The NCEO
    // line stays, because it depends on the pin and not on the record.
    r.fill(0);
    r[292] = 4;
    // Cutting the head at its first banner drops its first two lines, and the NCEO line is then
    // put back in front.
    EXPECT_EQ(b->ExtraQsfText(), NCEO "\r\n" + head.substr(head.find("#====")) + Toggle("HSMC_D[1]") +
                                     Toggle("HSMC_D[3]") + Toggle("FAN_CTRL"));
}

TEST(WendaroQsf, PrefixWithoutTerminatorStopsAtTheRecordEnd) {
    auto b = Board(MAINBOARD_WENDARO);
    auto& r = b->m_WendaroConfig;
    r[292] = 4;
    // Every byte from the prefix's start to the end of the record is filled, so no terminator is
    // left and only the record's size can bound the read.
    std::fill(r.begin() + 293, r.end(), 'Q');
    const std::string prefix(WENDARO_CONFIG_SIZE - 293, 'Q');
    // The searched line has " -to " before the run of Q and "D[1]" after it, so a prefix one
    // character too long or too short would not match.
    EXPECT_NE(b->ExtraQsfText().find(Toggle(prefix + "D[1]")), std::string::npos);
}

// The Gallowyn's block with the Morvast's names, entry by entry.
std::string MorvastFromGallowyn(std::string s) {
    // ASSERT_NE needs a function that returns void, which is why the check sits in a lambda. A
    // failure leaves only the lambda, so the later replacements still run and report their own
    // misses.
    auto replace = [&](const std::string& from, const std::string& to) {
        auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
    };
    // Only the first match is replaced each time, so the patterns carry context: OSC_50_BANK1 is
    // exchanged once behind "posedge" and once inside the .osc_50 port.
    replace("assign rstn = 1'b1;", "assign rstn = CPU_RESET_n;");
    replace("posedge OSC_50_BANK1", "posedge OSC_50_BANK2");
    replace(".osc_50(OSC_50_BANK1)", ".osc_50(OSC_50_BANK2)");
    replace("(HSME_REFCLK)", "(HSMB_REFCLK)");
    replace("(PGM_GXB_CLK)", "(PLL_CLKIN/SATA_REFCLK)");
    replace(".max_sclk(MAX2_I2C_SCL)", ".max_sclk(MAX_I2C_SCLK)");
    replace(".max_sdat(MAX2_I2C_SDA)", ".max_sdat(MAX_I2C_SDAT)");
    return s;
}

TEST(ExtPll, GallowynAndMorvastBlocks) {
    auto g = Board(MAINBOARD_GALLOWYN);
    EXPECT_EQ(g->ExtraVerilogText(), "");  // not wanted
    // The Gallowyn's switch is at 148 and its three clock choices at 150 to 152. The Morvast keeps
    // the same set 12 places further on, at 160 and 162 to 164.
    g->m_GallowynConfig[148] = 1;
    g->m_GallowynConfig[150] = 2;
    g->m_GallowynConfig[151] = 7;
    g->m_GallowynConfig[152] = 200;  // no such entry: the chip stays as it is
    const std::string gallowyn = g->ExtraVerilogText();
    // The choice is both written as the 4-bit value and looked up for the frequency in the
    // comment: 2 gives 4'd2 and 62.5. The choice 200 falls back to 4'd0.
    EXPECT_NE(gallowyn.find("assign clk1_set_wr = 4'd2; //62.5 MHZ\r\n"
                            "assign clk2_set_wr = 4'd7; //156.25 MHZ\r\n"
                            "assign clk3_set_wr = 4'd0; //Unchange MHZ\r\n"),
              std::string::npos);

    auto m = Board(MAINBOARD_MORVAST);
    EXPECT_EQ(m->ExtraVerilogText(), "");
    m->m_MorvastConfig[160] = 1;
    m->m_MorvastConfig[162] = 2;
    m->m_MorvastConfig[163] = 7;
    // Zero is the regular "unchanged" choice and must read the same as the Gallowyn's out-of-range
    // 200, or the two blocks would not compare equal.
    m->m_MorvastConfig[164] = 0;
    EXPECT_EQ(m->ExtraVerilogText(), MorvastFromGallowyn(gallowyn));

    platform::ThrowOnAssert();
    EXPECT_THROW(Board(MAINBOARD_NIMBREL)->ExtraVerilogText(), platform::AssertionFailure);
    platform::SetAssertHandler(nullptr);
}

TEST(ExtPll, MorvastModuleLintsWithTheController) {
    RecordingSink sink;
    TempDir dir;
    // These four pins are the board signals the block refers to. They have to be ports of the
    // module for the lint to find them declared.
    auto m = Board(MAINBOARD_MORVAST, {{"OSC_50_BANK2", "A1", DIRECTION_INPUT, 6, 50.0f},
                                       {"CPU_RESET_n", "A2", DIRECTION_INPUT, 6},
                                       {"MAX_I2C_SCLK", "A3", DIRECTION_OUTPUT, 6},
                                       {"MAX_I2C_SDAT", "A4", DIRECTION_INOUT, 6}});
    m->m_MorvastConfig[160] = 1;
    m->m_MorvastConfig[162] = 12;
    TQuorrel q;
    ASSERT_TRUE(q.WriteTopVerilog(*m, dir.path() + "m.v"));
    // The block instantiates ext_pll_ctrl, so the lint needs a definition of it. The stub is
    // written beside the module and passed as a further source.
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "EXT_PLL_CTRL.v", gen_fixture::kExtPllCtrlStub));
    // The top module is named m after the file m.v.
    auto lint = VerilatorLint(dir.path() + "m.v", "m", {dir.path() + "EXT_PLL_CTRL.v"});
    EXPECT_TRUE(lint.ok) << lint.output;
}

TEST(WendaroVerilog, FanBlock) {
    RecordingSink sink;
    TempDir dir;
    // The pin is bidirectional because the block assigns 1'bz to it. The settings record is left
    // untouched, so the block does not depend on any flag.
    auto b = Board(MAINBOARD_WENDARO, {{"FAN_CTRL", "A1", DIRECTION_INOUT, 8}});
    EXPECT_EQ(b->ExtraVerilogText(),
              "\r\n\t//////////// FAN Control //////////\r\nassign FAN_CTRL = 1'bz; // turn on FAN\r\n\r\n");
    TQuorrel q;
    ASSERT_TRUE(q.WriteTopVerilog(*b, dir.path() + "w.v"));
    auto lint = VerilatorLint(dir.path() + "w.v", "w");
    EXPECT_TRUE(lint.ok) << lint.output;
}

// A newer board's settings object as the writers see it.
struct FakeSettings : TBoardSettingsSlots {
    std::string ExtraQsfText() override { return "set_global_assignment -name FAKE ON\r\n"; }
    std::string ExtraVerilogText() override { return "// fake block\r\n"; }
    // Nothing is written: the folder is noted in `asked`, the string argument is ignored and
    // `result` is returned.
    bool ExportVerilogIP(const std::string& folder, std::string*) override {
        asked.push_back(folder);
        return result;
    }
    std::vector<std::string> asked;
    bool result = true;
};

TEST(SettingsObject, NewerBoardsTextsComeFromTheirSettings) {
    // The board holds only a plain pointer to this stack object, so the fake is declared before
    // the boards and outlives them.
    FakeSettings fake;
    for (uint8_t id : {MAINBOARD_SORREVAN, MAINBOARD_MALVORO, MAINBOARD_GORRIVENT}) {
        auto b = Board(id);
        b->m_pConfigBoard = &fake;
        EXPECT_EQ(b->ExtraQsfText(), "set_global_assignment -name FAKE ON\r\n");
        EXPECT_EQ(b->ExtraVerilogText(), "// fake block\r\n");
    }
    // These two boards are given the same settings object, yet both texts must stay empty, so
    // having an object is not enough for its texts to be used.
    for (uint8_t id : {MAINBOARD_FRISANDE, MAINBOARD_LAVENROD}) {
        auto b = Board(id);
        b->m_pConfigBoard = &fake;
        EXPECT_EQ(b->ExtraQsfText(), "");
        EXPECT_EQ(b->ExtraVerilogText(), "");
    }
}

// ---- .sdc ---------------------------------------------------------------------------------

std::string WriteSdcOf(const TMainBoard& b, const TempDir& dir) {
    TQuorrel q;
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. The
    // file name is fixed, so a second call with the same directory overwrites the first result.
    EXPECT_TRUE(q.WriteSdc(b, dir.path() + "t.sdc"));
    auto r = TclSourceProjectFile(dir.path() + "t.sdc");
    EXPECT_TRUE(r.ok) << r.output;
    return ReadFile(dir.path() + "t.sdc");
}

// The text between a section heading and the next star line.
std::string Section(const std::string& sdc, const std::string& heading) {
    // The whole line is spelled out with its line end, because its length is used below to step
    // over the heading.
    const std::string stars = "#**************************************************************\r\n";
    auto at = sdc.find(stars + heading + "\r\n" + stars);
    // A readable marker is returned instead of a failure, so the caller's comparison shows which
    // heading was missing.
    if (at == std::string::npos) return "<no section " + heading + ">";
    // Steps over both star lines, the heading and the heading's own "\r\n", which is the 2.
    at += stars.size() * 2 + heading.size() + 2;
    // After the last section no further star line is found. The length is then huge, and substr
    // cuts it at the end of the text.
    return sdc.substr(at, sdc.find(stars, at) - at);
}

// This block ends with an empty line of its own, unlike kAudio and kTv below, so the cases add
// "\r\n" only between those and this one. A period of 40 ns is the 25 MHz in its first line.
const std::string kJtag =
    "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
    "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
    "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
    "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
    "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
    "\r\n";
// The two clocks follow from the sample rate: 48 kHz times 384 is 18.432 MHz, and 48 kHz times 32
// is 1.536 MHz.
const std::string kAudio =
    "# AUDIO : 48kHz 384fs 32-bit data\r\n"
    "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
    "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";
// The two spaces before -name are part of the expected text.
const std::string kTv = "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";

TEST(Sdc, ClockLinesFollowFrequencyThenPeriod) {
    TempDir dir;
    // Pin OFF has no direction but does have a period, and it still gets its line: a clock line
    // does not depend on the pin being in use.
    auto b = Board(MAINBOARD_BRENVIK, {{"F", "A1", DIRECTION_INPUT, 6, 125.0f},
                                       {"P", "A2", DIRECTION_INPUT, 6, 0, 20},
                                       {"N", "A3", DIRECTION_INPUT, 6},
                                       {"OFF", "A4", DIRECTION_NONE, 6, 0, 5}});
    b->GetConnector(0)->GetPin(1)->SetFrequency("");
    b->GetConnector(0)->GetPin(2)->SetClock(1);  // a clock with neither: no line
    // F now has a frequency and a period, and only the frequency may be written. The two agree, as
    // 125 MHz is 8 ns, so the form of the line is what tells them apart.
    b->GetConnector(0)->GetPin(0)->SetClockPeriod(8);
    EXPECT_EQ(Section(WriteSdcOf(*b, dir), "# Create Clock"),
              "create_clock -period \"125.000000 MHz\" [get_ports F]\r\n"
              "create_clock -period 20.000ns [get_ports P]\r\n"
              "create_clock -period 5.000ns [get_ports OFF]\r\n"
              "\r\n");
}

TEST(Sdc, BoardBlocks) {
    struct Case {
        const char* what;
        uint8_t id;
        // Indices set to 1 in the Marrick and the Tovrelle record. The Brenvik row sets Marrick
        // flags and expects nothing, so the board id decides whether a record is read.
        std::vector<size_t> marrick, tovrelle;
        std::string clocks;  // the Create Clock section
        bool inputDelays, outputDelays;
    } cases[] = {
        {"Marrick, audio only", MAINBOARD_MARRICK, {142}, {}, kAudio + "\r\n" + kJtag, false, false},
        {"Tovrelle, video in", MAINBOARD_TOVRELLE, {}, {144}, kTv + "\r\n" + kJtag, false, false},
        {"Spindra", MAINBOARD_SPINDRA, {}, {}, kJtag, false, false},
        {"Ketterin", MAINBOARD_KETTERIN, {}, {}, kJtag, false, false},
        {"Lavenrod, record never filled", MAINBOARD_LAVENROD, {}, {}, kJtag, false, false},
        {"Junivar, record never filled", MAINBOARD_JUNIVAR, {}, {}, "", false, false},
        {"Brenvik", MAINBOARD_BRENVIK, {140, 141}, {}, "", false, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto b = Board(c.id);
        for (size_t f : c.marrick) b->m_MarrickConfig[f] = 1;
        for (size_t f : c.tovrelle) b->m_TovrelleConfig[f] = 1;
        const std::string sdc = WriteSdcOf(*b, dir);
        // These boards have no clock pins, so the section opens with the empty line that would
        // close the pin clocks, and the board's own block follows it.
        EXPECT_EQ(Section(sdc, "# Create Clock"), "\r\n" + c.clocks) << c.what;
        EXPECT_EQ(Section(sdc, "# Set Input Delay"), "\r\n\r\n\r\n") << c.what;
        EXPECT_EQ(Section(sdc, "# Set Output Delay"), "\r\n\r\n\r\n") << c.what;
    }
}

// The controllers are one list per board, which the export writes from and
// the project-name check reads: each names a resource that declares its
// modules, and no two files or modules of a board meet, even in case (the
// program's own sources hold this, so no Generate checks it again).
TEST(ControllerFiles, EachBoardsListNamesRealControllersApart) {
    std::vector<int> exporting;
    // The counter is an int because a uint8_t could never reach 256 and the loop would not end.
    // Ids that belong to no board are skipped.
    for (int id = 0; id < 256; ++id) {
        const TBoardBlocks* blocks = FindBoardBlocks(static_cast<uint8_t>(id));
        if (!blocks) continue;
        // The sets start anew for each board, so two boards may use the same names. Names go in
        // upper-cased, and insert reports false in `second` for a name already there, so Foo and
        // FOO count as a clash.
        std::set<std::string> files, modules;
        for (const TControllerNames& c : ControllerNames(static_cast<uint8_t>(id))) {
            EXPECT_FALSE(c.modules.empty()) << "board " << id << ": " << c.file;
            EXPECT_TRUE(files.insert(platform::UpperCase(c.file)).second) << "board " << id << ": " << c.file;
            for (const std::string& m : c.modules)
                EXPECT_TRUE(modules.insert(platform::UpperCase(m)).second) << "board " << id << ": " << m;
        }
        // Ids are visited in rising order, so the expected list below has to be in rising id order
        // as well.
        if (!blocks->ControllerFiles().empty()) exporting.push_back(id);
    }
    // The batch boards (Holvenne, Tovrelle, Junivar, Frisande) export
    // nothing, so no name a batch makes from a card can clash.
    EXPECT_EQ(exporting,
              (std::vector<int>{MAINBOARD_MORVAST, MAINBOARD_GALLOWYN, MAINBOARD_OSTRIVO, MAINBOARD_KELMARIN,
                                MAINBOARD_PASTOVIN, MAINBOARD_SORREVAN, MAINBOARD_MALVORO, MAINBOARD_GORRIVENT}));
    // The sizes are fixed numbers, so adding or removing a controller of one of these boards means
    // changing its count here.
    EXPECT_EQ(ControllerNames(MAINBOARD_GALLOWYN).size(), 1u);
    EXPECT_EQ(ControllerNames(MAINBOARD_KELMARIN).size(), 8u);
    EXPECT_EQ(ControllerNames(MAINBOARD_OSTRIVO).size(), 8u);
    EXPECT_EQ(ControllerNames(MAINBOARD_MALVORO).size(), 3u);
    EXPECT_EQ(ControllerNames(MAINBOARD_SORREVAN).size(), 12u);
}

// The names are listed when the program is built: the list holds every
// Verilog resource, with what a scan of its bytes finds.
TEST(ControllerFiles, BuiltModuleTableMatchesTheResources) {
    size_t verilog = 0;
    // The table ends with an entry whose name is null.
    for (const platform::EmbeddedResource* r = platform::kEmbeddedResources; r->name; ++r) {
        const std::string name = r->name;
        // The suffix is 8 characters long. The size test comes first because size() - 8 would wrap
        // around for a shorter name.
        if (name.size() < 8 || name.substr(name.size() - 8) != "_VERILOG") continue;
        ++verilog;
        // The view takes the stored size, so the bytes need no terminator.
        const std::string_view text(reinterpret_cast<const char*>(r->data), r->size);
        // The lower-cased name must find the same row, which shows that the lookup ignores case.
        EXPECT_EQ(ResourceModules(platform::LowerCase(name)), DeclaredModules(text)) << name;
    }
    size_t rows = 0;
    while (kResourceModules[rows].resource) ++rows;
    // The loop above catches missing or wrong rows; equal counts also catch rows left over from a
    // resource that no longer exists.
    EXPECT_EQ(rows, verilog);
    // Guards against an empty or shrunken resource table, with which the loop would pass without
    // checking much.
    EXPECT_GT(verilog, 20u);
    EXPECT_EQ(ResourceModules("SORREVAN_CLOCK_DIVIDER_VERILOG"), std::vector<std::string>{"clock_divider"});
    EXPECT_TRUE(ResourceModules("NO_SUCH_VERILOG").empty());
}

TEST(ControllerFiles, DeclaredModulesSkipCommentsAndStrings) {
    // The rows cover the scan's edges: a name on the line after `module`, `macromodule` as a
    // declaration, and words that merely contain "module", which must not count. A closing
    // `module` without a name and a comment that never ends both give nothing.
    const struct {
        const char* text;
        std::vector<std::string> modules;
    } cases[] = {
        {"module a(x);\nendmodule\nmodule b #(parameter P = 1) (y);\nendmodule\n", {"a", "b"}},
        {"// module not_this\n/* module nor_this */ module\n  real_one (\n", {"real_one"}},
        {"initial $display(\"module fake\");\nmacromodule m2;", {"m2"}},
        {"wire endmodule_x; `define module_name x\nmodule", {}},
        {"/* unterminated module x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DeclaredModules(c.text), c.modules) << c.text;
}

TEST(Sdc, MarrickWithEveryGroupMatchesGoldenFile) {
    TempDir dir;
    auto b = Board(MAINBOARD_MARRICK, {{"CLOCK_50", "A1", DIRECTION_INPUT, 8, 50.0f}});
    // All four flags are set together, so the golden file fixes the order of their blocks as well
    // as their text, along with the line of the 50 MHz pin.
    for (size_t f : {140, 141, 142, 143}) b->m_MarrickConfig[f] = 1;
    ExpectGolden(WriteSdcOf(*b, dir), "generate/marrick_all.sdc");
}

TEST(Sdc, EverySectionInOrderWithoutClocks) {
    TempDir dir;
    // The board has no connectors at all. The temporary that owns it lives until the whole
    // statement ends, so the reference passed on stays valid.
    ExpectGolden(WriteSdcOf(*Board(MAINBOARD_BRENVIK), dir), "generate/no_clocks.sdc");
}

}  // namespace
