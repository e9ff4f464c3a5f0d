// What the Malvoro's settings class adds to a project for its two clock
// chips: each output's frequency, the .qsf include blocks, the top-level
// Verilog blocks and the export of the controller files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/malvoro/MalvoroFixture.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

using namespace malvoro_test;
using testing_support::TempDir;

namespace {

// Lines ending in CR LF, but for those given with their own "\n".
std::string Lines(const std::vector<std::string>& lines) {
    // Lets the expected blocks be written one line per string while the mixed line ends of the
    // generated text are still compared exactly.
    std::string s;
    // The size is tested first because back() on an empty string is undefined. An empty string
    // thus becomes a blank line "\r\n", while "\r\n\r\n" and the port lines that end in a bare
    // "\n" pass unchanged.
    for (const std::string& l : lines) s += l.size() && l.back() == '\n' ? l : l + "\r\n";
    return s;
}

// Has to stay above the two blocks below: globals of one source file are initialized in the order
// of their definition, and both copy this text.
const std::string kQsfRule = "#============================================================";
// Each block opens and closes with a blank line, so two blocks in a row are separated by two blank
// lines.
const std::string kLmkQsf = Lines({"", kQsfRule, "# Includes LMK04906 Controller File(s)", kQsfRule,
                                   "set_global_assignment -name VERILOG_FILE lmk04906/SPI_LMK04906_Config.v", ""});
const std::string kCdcmQsf = Lines({"", kQsfRule, "# Includes CDCM6208 Controller Files", kQsfRule,
                                    "set_global_assignment -name VERILOG_FILE cdcm6208/I2C_CDCM6208_Config.v",
                                    "set_global_assignment -name VERILOG_FILE cdcm6208/I2C_CDCM6208_Controller.v", ""});

const std::string kBanner = "//=======================================================";

// Only the mode and the disable expression vary. The mode is passed without its backtick, which is
// added here, while the disable expression brings its own or is a plain literal.
std::string CdcmBlock(const std::string& mode, const std::string& disable) {
    // The bits do not follow the output numbers: SATA host is output 2 but bit 3, and PCIE is
    // output 4 but bit 2. The assignment therefore has to use the defined names and not a shift by
    // the output number.
    return Lines({
        "\r\n\r\n",
        kBanner,
        "//  External PLL CDCM6208 Configuration =================",
        kBanner,
        "",
        "//  Signal declarations",
        "`define CDCM6208_MODE_0  2'd0   //FMCA(100),FMCD(100),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        "`define CDCM6208_MODE_1  2'd1   //FMCA(125),FMCD(125),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        "`define CDCM6208_MODE_2  2'd2   //FMCA(150),FMCD(150),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        "",
        "`define CDCM6208_FMCA_DISABLE_BIT\t\t6'b000001",
        "`define CDCM6208_FMCD_DISABLE_BIT\t\t6'b000010",
        "`define CDCM6208_SATA_HOST_DISABLE_BIT\t\t6'b001000",
        "`define CDCM6208_SATA_DEVICE_DISABLE_BIT\t\t6'b010000",
        "`define CDCM6208_PCIE_DISABLE_BIT\t\t6'b000100",
        "`define CDCM6208_DDR3_DISABLE_BIT\t\t6'b100000",
        "",
        "wire    [1:0]   cdcm6208_freq_select;",
        "wire    [5:0]   cdcm6208_freq_disable;",
        "wire            cdcm6208_reset_n;",
        "wire            cdcm6208_i2c_done;",
        "",
        "//  Structural coding",
        "assign cdcm6208_reset_n = CPU_RESET_n;",
        "assign cdcm6208_freq_select = `" + mode + ";",
        "assign cdcm6208_freq_disable = " + disable + ";",
        "",
        "I2C_CDCM6208_Config I2C_CDCM6208_Config_inst(",
        "\t.iCLK(OSC_50_B3B), //50MHZ",
        "\t.iRST_N(cdcm6208_reset_n),",
        "",
        "\t.iFREQ_SELECT(cdcm6208_freq_select),",
        "\t.iFREQ_DISABLE(cdcm6208_freq_disable),",
        "",
        "\t// i2c",
        "\t.I2C_SCLK(CLOCK_SCL),",
        "\t.I2C_SDAT(CLOCK_SDA),",
        "",
        "\t.I2C_DONE(cdcm6208_i2c_done)\n",
        ");",
    });
}

// The selection is inserted as it stands, since it is either a chain of defined names or the
// literal 4'b0000.
std::string LmkBlock(const std::string& select) {
    // Here too the bits are not in port order: FMCA is 8, FMCB 2, FMCC 1 and FMCD 4. A bit stands
    // for 644.53125 MHz only; an output at 322.265625 MHz or switched off contributes nothing.
    return Lines({
        "\r\n\r\n",
        kBanner,
        "//  External PLL LMK04906 Configuration =================",
        kBanner,
        "",
        "//  Signal declarations",
        "`define FMCA_644M53125_BIT  4'h8   //644.53125 MHz",
        "`define FMCB_644M53125_BIT  4'h2   //644.53125 MHz",
        "`define FMCC_644M53125_BIT  4'h1   //644.53125 MHz",
        "`define FMCD_644M53125_BIT  4'h4   //644.53125 MHz",
        "",
        "wire [3:0]      lmk04906_freq_select;",
        "wire            lmk04906_reset_n;",
        "wire            lmk04906_spi_done;",
        "",
        "//  Structural coding",
        "assign lmk04906_reset_n = CPU_RESET_n;",
        "assign lmk04906_freq_select = " + select + ";",
        "",
        "SPI_LMK04906_Config  SPI_LMK04906_Config_inst(",
        "\t.clk50(OSC_50_B4A), //50MHZ",
        "\t.rst_n(lmk04906_reset_n),",
        "\t.iFREQ_SELECT(lmk04906_freq_select),",
        "",
        "\t// spi",
        "\t.LMK04906_CLK(LMK04906_CLK),",
        "\t.LMK04906_DATAIN(LMK04906_DATAIN),",
        "\t.LMK04906_LE(LMK04906_LE),",
        "\t.SPI_DONE(lmk04906_spi_done)\n",
        ");",
    });
}

// Settings with just the clock chip fields filled in. By default FMC-A and FMC-D run at 125 MHz,
// PCIE is the one CDCM6208 output that is off, and all LMK04906 outputs run at 644.53125 MHz.
TConfigMalvoro Chips(bool cdcm, bool lmk, std::vector<uint8_t> cdcmSel = {2, 2, 1, 1, 0, 1},
                     std::vector<uint8_t> lmkSel = {2, 2, 2, 2}) {
    TConfigMalvoro s;
    s.m_Config = Nothing();
    s.m_Config.bCdcm6208 = cdcm;
    s.m_Config.bLmk04906 = lmk;
    // The vectors set the number of entries written, so they must not exceed the six and four
    // outputs. A shorter one leaves the remaining outputs at 0, which is off.
    for (size_t n = 0; n < cdcmSel.size(); ++n) s.m_Config.nCdcm6208FreqSel[n] = cdcmSel[n];
    for (size_t n = 0; n < lmkSel.size(); ++n) s.m_Config.nLmk04906FreqSel[n] = lmkSel[n];
    return s;
}

// While it exists, failed platform assertions throw, as EXPECT_THROW needs; the destructor brings
// back the handler that was active before.
struct ThrowingAsserts {
    ThrowingAsserts() : previous(platform::SetAssertHandler(nullptr)) { platform::ThrowOnAssert(); }
    ~ThrowingAsserts() { platform::SetAssertHandler(previous); }
    platform::AssertHandler previous;
};

}  // namespace

// Goes through each output with the settings 0 to 4, past the last one that exists, because an
// unknown setting has to read as 0 MHz and not as a neighbour's frequency.
TEST(MalvoroExtras, OutputFrequencies) {
    // Per CDCM6208 output, the frequency of settings 0 to 4.
    const std::vector<std::vector<float>> cdcm = {{0, 100, 125, 150, 0}, {0, 100, 125, 150, 0},
                                                  {0, 150, 0, 0, 0},     {0, 150, 0, 0, 0},
                                                  {0, 100, 0, 0, 0},     {0, 133.33333f, 0, 0, 0}};
    // The chip flags stay 0 throughout: the frequency depends on the selection alone, so callers
    // have to check for themselves whether the chip is in use.
    TConfigMalvoro s;
    s.m_Config = Nothing();
    for (int n = 0; n < 6; ++n)
        for (uint8_t setting = 0; setting < 5; ++setting) {
            s.m_Config.nCdcm6208FreqSel[n] = setting;
            EXPECT_EQ(s.Cdcm6208OutputMHz(static_cast<int8_t>(n)), cdcm[n][setting]) << n << " " << int(setting);
        }
    // All four outputs share this table. Both frequencies are exact in binary, so comparing the
    // floats for equality is sound.
    const float lmk[] = {0, 322.265625f, 644.53125f, 0, 0};
    for (int n = 0; n < 4; ++n)
        for (uint8_t setting = 0; setting < 5; ++setting) {
            s.m_Config.nLmk04906FreqSel[n] = setting;
            EXPECT_EQ(s.Lmk04906OutputMHz(static_cast<int8_t>(n)), lmk[setting]) << n << " " << int(setting);
        }
    // Placed after the loops so that only the out-of-range calls below run with the throwing
    // handler.
    ThrowingAsserts asserts;
    // An output number just past either end is a programming error and asserts, unlike an unknown
    // setting, which quietly gives 0.
    EXPECT_THROW(s.Cdcm6208OutputMHz(6), platform::AssertionFailure);
    EXPECT_THROW(s.Cdcm6208OutputMHz(-1), platform::AssertionFailure);
    EXPECT_THROW(s.Lmk04906OutputMHz(4), platform::AssertionFailure);
    EXPECT_THROW(s.Lmk04906OutputMHz(-1), platform::AssertionFailure);
}

// The .qsf and Verilog blocks whole, for both chips, each alone and none:
// LMK04906 first in the .qsf, CDCM6208 first in the Verilog.
TEST(MalvoroExtras, BlocksByChipsInUse) {
    // Follows from the defaults of Chips(): FMC-A at setting 2 is 125 MHz, hence mode 1, and
    // output 4 at 0 gives the single PCIE disable bit.
    const std::string cdcm = CdcmBlock("CDCM6208_MODE_1", "`CDCM6208_PCIE_DISABLE_BIT");
    const std::string lmk = LmkBlock(
        "`FMCA_644M53125_BIT | `FMCB_644M53125_BIT | `FMCC_644M53125_BIT | "
        "`FMCD_644M53125_BIT");
    struct Case {
        bool cdcm, lmk;
        std::string qsf, verilog;
    };
    // A chip that is not in use leaves no trace, although its selections in the record are still
    // filled in; with neither chip both texts are empty.
    const Case cases[] = {
        {true, true, kLmkQsf + kCdcmQsf, cdcm + lmk},
        {true, false, kCdcmQsf, cdcm},
        {false, true, kLmkQsf, lmk},
        {false, false, "", ""},
    };
    for (const Case& c : cases) {
        // The trace is two digits, CDCM6208 first: "10" is the CDCM6208 alone.
        SCOPED_TRACE(std::to_string(c.cdcm) + std::to_string(c.lmk));
        TConfigMalvoro s = Chips(c.cdcm, c.lmk);
        EXPECT_EQ(s.ExtraQsfText(), c.qsf);
        EXPECT_EQ(s.ExtraVerilogText(), c.verilog);
    }
}

// The mode from FMC-A's setting; with FMC-A off, from FMC-D's, so the chip
// runs at the frequency the FMC-D clock pin is constrained to.
TEST(MalvoroExtras, Cdcm6208Mode) {
    struct Case {
        uint8_t fmca, fmcd;
        const char* mode;
    };
    // Only a setting of exactly 0 on FMC-A hands the choice to FMC-D: {0, 3} gives mode 2, but {7,
    // 3} gives mode 0, because 7 is not off and not a known frequency either.
    const Case cases[] = {
        {0, 0, "CDCM6208_MODE_0"}, {1, 1, "CDCM6208_MODE_0"}, {2, 2, "CDCM6208_MODE_1"},
        {3, 3, "CDCM6208_MODE_2"}, {2, 0, "CDCM6208_MODE_1"}, {0, 1, "CDCM6208_MODE_0"},
        {0, 2, "CDCM6208_MODE_1"}, {0, 3, "CDCM6208_MODE_2"}, {7, 3, "CDCM6208_MODE_0"},
    };
    for (const Case& c : cases) {
        TConfigMalvoro s = Chips(true, false, {c.fmca, c.fmcd, 1, 1, 1, 1});
        EXPECT_EQ(s.Cdcm6208ModeDefine(), c.mode) << int(c.fmca) << " " << int(c.fmcd);
        // The whole assignment is searched for, since the block defines all three modes and the
        // bare name would be found in any case.
        EXPECT_NE(s.ExtraVerilogText().find(std::string("assign cdcm6208_freq_select = `") + c.mode + ";\r\n"),
                  std::string::npos);
    }
    // FMC-A off, FMC-D at 150 MHz: the whole block.
    TConfigMalvoro s = Chips(true, false, {0, 3, 1, 0, 1, 0});
    // Outputs 0, 3 and 5 are at 0, so their three bits are joined in output order, while the mode
    // comes from FMC-D at setting 3.
    EXPECT_EQ(s.ExtraVerilogText(), CdcmBlock("CDCM6208_MODE_2",
                                              "`CDCM6208_FMCA_DISABLE_BIT | `CDCM6208_SATA_DEVICE_DISABLE_BIT | "
                                              "`CDCM6208_DDR3_DISABLE_BIT"));
}

// Checks how the two expressions are put together: names joined with " | " in output order, or a
// zero literal of the right width when no name applies, so that the Verilog assignment is never
// left empty.
TEST(MalvoroExtras, SelectionExpressions) {
    struct Case {
        std::vector<uint8_t> cdcm;
        std::vector<uint8_t> lmk;
        const char* disable;
        const char* select;
    };
    // The two work in opposite senses. A CDCM6208 output adds its bit when it is off, an LMK04906
    // output only at setting 2: {2, 0, 3, 1} gives just the FMCA bit, since off, unknown and
    // 322.265625 MHz all add none.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0},
         "`CDCM6208_FMCA_DISABLE_BIT | `CDCM6208_FMCD_DISABLE_BIT | "
         "`CDCM6208_SATA_HOST_DISABLE_BIT | `CDCM6208_SATA_DEVICE_DISABLE_BIT | "
         "`CDCM6208_PCIE_DISABLE_BIT | `CDCM6208_DDR3_DISABLE_BIT",
         "4'b0000"},
        {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1}, "6'b000000", "4'b0000"},
        {{2, 2, 1, 1, 1, 1}, {1, 2, 1, 2}, "6'b000000", "`FMCB_644M53125_BIT | `FMCD_644M53125_BIT"},
        {{3, 3, 1, 1, 1, 1}, {2, 0, 3, 1}, "6'b000000", "`FMCA_644M53125_BIT"},
    };
    for (const Case& c : cases) {
        TConfigMalvoro s = Chips(true, true, c.cdcm, c.lmk);
        // The mode is taken from the object itself, as it has its own test; here just the two
        // expressions are pinned down.
        EXPECT_EQ(s.ExtraVerilogText(), CdcmBlock(s.Cdcm6208ModeDefine(), c.disable) + LmkBlock(c.select));
    }
    // Every CDCM6208 output off: mode 0 with the six disable bits.
    EXPECT_EQ(Chips(true, false, {0, 0, 0, 0, 0, 0}).Cdcm6208ModeDefine(), "CDCM6208_MODE_0");
}

// The files of the chips in use, byte for byte as the resources hold them.
TEST(MalvoroExtras, ExportWritesTheChipsFiles) {
    // A file the export must write, relative to the project folder, and the resource its bytes
    // come from.
    struct File {
        const char* path;
        const char* resource;
    };
    const File cdcm[] = {{"cdcm6208/I2C_CDCM6208_Config.v", "MALVORO_CDCM6208_CONFIG_VERILOG"},
                         {"cdcm6208/I2C_CDCM6208_Controller.v", "MALVORO_CDCM6208_CONTROLLER_VERILOG"}};
    const File lmk[] = {{"lmk04906/SPI_LMK04906_Config.v", "MALVORO_LMK04906_CONFIG_VERILOG"}};
    // The counter serves as two flags: bit 0 is the CDCM6208 and bit 1 the LMK04906, so 0 to 3
    // covers none, each alone and both.
    for (int chips = 0; chips < 4; ++chips) {
        const bool withCdcm = chips & 1, withLmk = chips & 2;
        SCOPED_TRACE(chips);
        TempDir dir;
        // Created before the export so that message boxes and reported exceptions are recorded and
        // can be checked at the end of the round.
        testing_support::RecordingSink boxes;
        TConfigMalvoro s = Chips(withCdcm, withLmk);
        // Null is allowed for the failure text. With no chip in use the export also succeeds and,
        // as checked below, leaves the folder empty.
        ASSERT_TRUE(s.ExportVerilogIP(dir.path(), nullptr));
        std::vector<std::string> expected;
        if (withCdcm) expected.push_back("cdcm6208");
        if (withLmk) expected.push_back("lmk04906");
        EXPECT_EQ(testing_support::FilesIn(dir.path()), expected);
        // A failed ASSERT leaves only this lambda, so the remaining files are still checked.
        auto check = [&](const File& f) {
            const auto data = platform::FindResource(f.resource);
            ASSERT_TRUE(data.has_value());
            EXPECT_EQ(testing_support::ReadFile(dir.path() + f.path), std::string(*data)) << f.path;
        };
        if (withCdcm) {
            EXPECT_EQ(testing_support::FilesIn(dir.path() + "cdcm6208/"),
                      (std::vector<std::string>{"I2C_CDCM6208_Config.v", "I2C_CDCM6208_Controller.v"}));
            for (const File& f : cdcm) check(f);
        }
        if (withLmk) {
            EXPECT_EQ(testing_support::FilesIn(dir.path() + "lmk04906/"),
                      (std::vector<std::string>{"SPI_LMK04906_Config.v"}));
            for (const File& f : lmk) check(f);
        }
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(boxes.exceptions.empty());
    }
}

// A chip folder that cannot be made (a file stands in its place) fails the
// export, naming the file for the generator's box and showing nothing
// itself; after a CDCM6208 failure the LMK04906 file is not tried.
TEST(MalvoroExtras, ExportFailureIsReported) {
    {
        TempDir dir;
        testing_support::RecordingSink boxes;
        // A plain file with the folder's name makes creating the folder fail without relying on
        // access rights.
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "cdcm6208", "not a folder"));
        TConfigMalvoro s = Chips(true, true);
        std::string failure;
        EXPECT_FALSE(s.ExportVerilogIP(dir.path(), &failure));
        EXPECT_FALSE(platform::DirectoryExists(dir.path() + "lmk04906"));
        // Only the start of the text is compared. What follows the folder is left open, so the
        // test does not depend on which of the two files was tried first.
        EXPECT_EQ(failure.rfind("Cannot create file \"" + dir.path() + "cdcm6208/", 0), 0u) << failure;
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(boxes.exceptions.empty());
    }
    {
        TempDir dir;
        testing_support::RecordingSink boxes;
        // Now the second chip is blocked, which shows that a late failure still fails the whole
        // export but does not remove what was written before.
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "lmk04906", "not a folder"));
        TConfigMalvoro s = Chips(true, true);
        EXPECT_FALSE(s.ExportVerilogIP(dir.path(), nullptr));
        // The CDCM6208 files went first and stay.
        EXPECT_EQ(testing_support::FilesIn(dir.path() + "cdcm6208/"),
                  (std::vector<std::string>{"I2C_CDCM6208_Config.v", "I2C_CDCM6208_Controller.v"}));
        // The obstacle is still in place, but without a chip in use no folder is needed, so the
        // export succeeds.
        TConfigMalvoro off = Chips(false, false);
        EXPECT_TRUE(off.ExportVerilogIP(dir.path(), nullptr));
    }
    {
        // A project folder that does not exist: nothing can be written.
        TempDir dir;
        testing_support::RecordingSink boxes;
        TConfigMalvoro s = Chips(false, true);
        // Two levels are missing, so the chip folder has no parent to be created in, and the
        // export has to return false.
        EXPECT_FALSE(s.ExportVerilogIP(dir.path() + "missing/deeper/", nullptr));
    }
}
