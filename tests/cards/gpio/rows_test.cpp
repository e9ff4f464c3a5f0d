// Rows of each map checked against the card tables: a first, a last and an
// irregular row per map, and the variants of the memory-socket maps.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cards/GpioCardMaps.h"
#include "cards/SocketMaps.h"
#include "support/MapChecks.h"

using testing_support::PinAt;

namespace {

// Handed to the maps that take an IO standard, and expected back on each sampled row marked "arg".
constexpr uint8_t kArg = 5;

// One expected row of a map, written with the words of the card tables. Positions count from 1.
// For an empty slot only the position matters, and the direction and standard are not read.
struct Spot {
    int position;
    const char* name;  // null: an empty slot
    const char* dir;
    const char* iostd;  // a table name, or "arg" for the map's argument
};

// A map's sampled rows together with the call that builds it. The map name only labels failures.
struct MapSpots {
    const char* map;
    std::function<void(TConnector&)> build;
    std::vector<Spot> spots;
};

// Anything other than "in" and "out" counts as inout, so a row's direction has to be spelled
// exactly.
uint8_t Dir(const std::string& d) {
    return d == "in" ? DIRECTION_INPUT : d == "out" ? DIRECTION_OUTPUT : DIRECTION_INOUT;
}

// Builds the map once in a new connector and checks each of its sampled rows. It returns void
// because the ASSERT macros need that. A failed ASSERT leaves only this function, so a test that
// loops over several maps carries on with the next one.
void ExpectSpots(const MapSpots& m) {
    SCOPED_TRACE(m.map);
    TConnector c("", "", CONNECTOR_NONE, -1);
    m.build(c);
    for (const Spot& s : m.spots) {
        const TPin* p = PinAt(c, s.position);
        // Handled first, because an empty slot has no pin to read from. The continue keeps the
        // remaining comparisons away from the null pointer.
        if (!s.name) {
            EXPECT_EQ(p, nullptr) << "position " << s.position;
            continue;
        }
        ASSERT_NE(p, nullptr) << "position " << s.position;
        EXPECT_EQ(p->GetName(), s.name) << "position " << s.position;
        EXPECT_EQ(p->GetDirection(), Dir(s.dir)) << s.name;
        // The strings are compared by content through std::string, since comparing two const char
        // pointers would only compare addresses. "arg" stands for 5 and is not looked up; other
        // texts are resolved by name, and a name that occurs twice in the table resolves to its
        // first entry.
        const int iostd = std::string(s.iostd) == "arg" ? kArg : IOStandardIndex(s.iostd);
        EXPECT_EQ(p->GetIOStandard(), iostd) << s.name;
    }
}

}  // namespace

TEST(GpioCardMapRows, CameraAndDisplayCards) {
    // The samples sit where numbering is easy to get wrong. Ovrek's data bus runs downwards: the
    // twelve filled positions from 2 to 16 hold D[11] to D[0]. Pavlet's red bus steps over the gap
    // at 29 and 30, with R[0] at 28 and R[1] at 31. The blue bus of the same card does not follow
    // the positions in order, since B[4] is at 16.
    const std::vector<MapSpots> maps = {
        {"Ovrek",
         [](TConnector& c) { LoadGpioOvrekPins(c, kArg); },
         {{1, "OVREK_PIXCLK", "in", "arg"},
          {2, "OVREK_D[11]", "in", "arg"},
          {3, nullptr, "", ""},
          {16, "OVREK_D[0]", "in", "arg"},
          {26, "OVREK_SDATA", "inout", "arg"},
          {27, "OVREK_SCLK", "out", "arg"},
          {28, nullptr, "", ""}}},
        {"Pavlet",
         [](TConnector& c) { LoadGpioPavletPins(c, kArg); },
         {{1, "PAVLET_ADC_PENIRQ_n", "in", "arg"},
          {9, "PAVLET_B[0]", "out", "arg"},
          {16, "PAVLET_B[4]", "out", "arg"},
          {28, "PAVLET_R[0]", "out", "arg"},
          {31, "PAVLET_R[1]", "out", "arg"},
          {40, "PAVLET_SDA", "inout", "arg"}}},
        {"Qenby",
         [](TConnector& c) { LoadGpioQenbyPins(c, kArg); },
         {{1, "G_SENSOR_INT1", "in", "arg"},
          {4, "G_SDA_SDI_SDIO", "inout", "arg"},
          {16, nullptr, "", ""},
          {17, "LCD_R[2]", "out", "arg"},
          {26, "G_CS_n", "out", "arg"},
          {40, "LCD_B[5]", "out", "arg"}}},
        {"Orrick",
         [](TConnector& c) { LoadGpioOrrickPins(c, kArg); },
         {{1, nullptr, "", ""},
          {2, "ORRICK_DCLK", "out", "arg"},
          {13, "ORRICK_R[7]", "out", "arg"},
          {23, "ORRICK_B[0]", "out", "arg"},
          {24, "ORRICK_G[7]", "out", "arg"},
          {37, "ORRICK_TOUCH_I2C_SCL", "out", "arg"},
          {38, "ORRICK_TOUCH_I2C_SDA", "inout", "arg"},
          {39, "ORRICK_TOUCH_INT_n", "in", "arg"}}},
        {"Zandrel",
         [](TConnector& c) { LoadGpioZandrelPins(c); },
         {{1, "ZANDREL_ADC_PENIRQ_N", "in", "3.3-V LVTTL"},
          {9, "ZANDREL_D[0]", "out", "3.3-V LVTTL"},
          {16, "ZANDREL_D[4]", "out", "3.3-V LVTTL"},
          {27, "ZANDREL_D[15]", "out", "3.3-V LVTTL"},
          {38, "ZANDREL_RESET_N", "out", "3.3-V LVTTL"},
          {40, "ZANDREL_LCD_ON", "out", "3.3-V LVTTL"}}},
        {"Harrel",
         [](TConnector& c) { LoadGpioHarrelPins(c, kArg); },
         {{1, "MIPI_PIXEL_CLK", "in", "arg"},
          {13, "MIPI_PIXEL_D[7]", "in", "arg"},
          {21, "MIPI_REFCLK", "out", "arg"},
          {28, "CAMERA_PWDN_n", "out", "arg"},
          {31, "CAMERA_I2C_SCL", "inout", "arg"},
          {36, "MIPI_I2C_SDA", "inout", "arg"},
          {37, nullptr, "", ""}}},
    };
    for (const MapSpots& m : maps) ExpectSpots(m);
}

TEST(GpioCardMapRows, ConverterUsbSensorAndKitCards) {
    // Some buses shift at the gap of 11 and 12: Arduino_IO is position - 4 up to 10 and position -
    // 6 from 13, so 10 holds [6] and 13 holds [7]. USB_FIFO_D uses odd positions only, with [4] at
    // 9 and [5] at 13. Rovanna and Poisel interleave two halves, so DRELL[0] at 33 is followed by
    // DRELL[4] at 34. Names do not tell the direction: VENSIL_UART_RX is an output and
    // VENSIL_UART_TX an input.
    const std::vector<MapSpots> maps = {
        {"Pomret80",
         [](TConnector& c) { LoadGpio80PomretPins(c, kArg); },
         {{1, "ADC_OTR_A", "in", "arg"},
          {19, "ADC_CLK_A", "out", "arg"},
          {39, nullptr, "", ""},
          {40, "ADC_OEB_A", "out", "arg"},
          {41, "SMA_DAC4", "in", "arg"},
          {43, "OSC_SMA_ADC4", "in", "arg"},
          {63, nullptr, "", ""},
          {80, "DAC_MODE", "out", "arg"}}},
        {"DovrikFifo",
         [](TConnector& c) { LoadGpioDovrikFifoPins(c, kArg); },
         {{1, "USB_FIFO_D[0]", "inout", "arg"},
          {9, "USB_FIFO_D[4]", "inout", "arg"},
          {13, "USB_FIFO_D[5]", "inout", "arg"},
          {31, "USB_FIFO_CLKOUT", "in", "arg"},
          {38, "USB_FIFO_RESET_n", "out", "arg"}}},
        {"DovrikNative",
         [](TConnector& c) { LoadGpioDovrikNativePins(c, kArg); },
         {{1, "ADBUS[0]", "inout", "arg"},
          {11, "ADBUS[5]", "inout", "arg"},
          {12, "BDBUS[7]", "inout", "arg"},
          {13, nullptr, "", ""},
          {15, "ADBUS[6]", "inout", "arg"},
          {32, "BCBUS[7]", "inout", "arg"},
          {37, "BDBUS[0]", "inout", "arg"},
          {39, "BDBUS[1]", "inout", "arg"}}},
        {"Gavrel",
         [](TConnector& c) { LoadGpioGavrelPins(c); },
         {{6, "BEEP_OUT", "out", "3.3-V LVTTL"},
          {19, "G_INT2", "in", "3.3-V LVTTL"},
          {22, "G_SDO_ALT_ADDRESS", "out", "3.3-V LVTTL"},
          {39, "TEMP_SDA", "inout", "3.3-V LVTTL"}}},
        {"Rovanna",
         [](TConnector& c) { LoadGpioRovannaPins(c); },
         {{5, "MTRR_N", "out", "3.3-V LVTTL"},
          {10, "MTR_Fault_n", "in", "3.3-V LVTTL"},
          {21, "DRELL0[0]", "inout", "3.3-V LVTTL"},
          {22, "DRELL0[4]", "inout", "3.3-V LVTTL"},
          {27, "DRELL0[3]", "inout", "3.3-V LVTTL"},
          {38, "DRELL1[7]", "inout", "3.3-V LVTTL"},
          {40, "VCC3P3_PWRON_n", "out", "3.3-V LVTTL"}}},
        {"Poisel",
         [](TConnector& c) { LoadGpioPoiselPins(c); },
         {{1, "MPU_INT", "in", "3.3-V LVTTL"},
          {23, "IR_RXD", "in", "3.3-V LVTTL"},
          {33, "DRELL[0]", "inout", "3.3-V LVTTL"},
          {34, "DRELL[4]", "inout", "3.3-V LVTTL"},
          {40, "DRELL[7]", "inout", "3.3-V LVTTL"}}},
        {"Grisk",
         [](TConnector& c) { LoadGpioGriskPins(c); },
         {{1, "PMW[0]", "inout", "3.3-V LVTTL"},
          {13, "PMW[10]", "inout", "3.3-V LVTTL"},
          {26, "PMW[23]", "inout", "3.3-V LVTTL"},
          {33, "SYS_PM_ALERT", "in", "3.3-V LVTTL"},
          {38, "SOC_WARN_LED", "out", "3.3-V LVTTL"}}},
        {"Tolvane",
         [](TConnector& c) { LoadGpioTolvanePins(c); },
         {{1, "LSENSOR_INT", "in", "3.3-V LVTTL"},
          {9, "BT_KEY", "inout", "3.3-V LVTTL"},
          {33, "DRELL_D[2]", "inout", "3.3-V LVTTL"},
          {36, "DRELL_D[0]", "inout", "3.3-V LVTTL"},
          {37, "DRELL_D[7]", "inout", "3.3-V LVTTL"},
          {40, "DRELL_D[4]", "inout", "3.3-V LVTTL"}}},
        {"Arduino",
         [](TConnector& c) { LoadGpioArduinoPins(c); },
         {{4, "Arduino_IO[0]", "inout", "3.3-V LVTTL"},
          {10, "Arduino_IO[6]", "inout", "3.3-V LVTTL"},
          {13, "Arduino_IO[7]", "inout", "3.3-V LVTTL"},
          {21, "Arduino_IO[15]", "inout", "3.3-V LVTTL"}}},
        {"DrellDefault",
         [](TConnector& c) { LoadDrellDefaultPins(c); },
         {{1, "GPIO[0]", "inout", "3.3-V LVTTL"}, {8, "GPIO[7]", "inout", "3.3-V LVTTL"}}},
        {"DrellVensil",
         [](TConnector& c) { LoadDrellVensilPins(c); },
         {{1, "VENSIL_UART_RX", "out", "3.3-V LVTTL"},
          {2, "VENSIL_UART_TX", "in", "3.3-V LVTTL"},
          {6, "VENSIL_RESET_N", "out", "3.3-V LVTTL"},
          {8, "VENSIL_GPIO10", "inout", "3.3-V LVTTL"}}},
    };
    for (const MapSpots& m : maps) ExpectSpots(m);
}

// The two loaders must give the same map slot by slot. A change meant for one of the cards alone
// will fail here.
TEST(GpioCardMapRows, Orrick2IsTheOrrickMap) {
    TConnector a("", "", CONNECTOR_NONE, -1), b("", "", CONNECTOR_NONE, -1);
    LoadGpioOrrickPins(a, kArg);
    LoadGpioOrrick2Pins(b, kArg);
    // Equal lengths come first, because the loop takes its bound from the first connector and uses
    // the same positions in the second.
    ASSERT_EQ(a.PinCount(), b.PinCount());
    for (int p = 1; p <= a.PinCount(); ++p) {
        const TPin *x = PinAt(a, p), *y = PinAt(b, p);
        // Both slots must be filled or both empty. As a failure ends the test, checking x alone on
        // the next line is enough to protect y as well.
        ASSERT_EQ(!x, !y) << p;
        if (!x) continue;
        EXPECT_EQ(x->GetName(), y->GetName());
        EXPECT_EQ(x->GetDirection(), y->GetDirection());
        EXPECT_EQ(x->GetIOStandard(), y->GetIOStandard());
    }
}

// The second loader argument chooses the strobes: 1 gives differential pairs, 0 gives single-ended
// strobes without their complements. The third sets the standard of SDA and SCL and the fourth
// that of the SA pins, so 3 and 6 show up as "1.8 V" and "2.5 V". Different values are used so
// that swapping the two would be noticed.
TEST(SodimmMapRows, Ddr2BothStrobeKinds) {
    const char* diff = "Differential 1.8-V SSTL Class I";
    const char* se = "SSTL-18 Class I";
    // With differential strobes, both dqs_n and the ck pairs take the differential standard, while
    // data, mask and address pins stay on the single-ended one.
    ExpectSpots({"Ddr2Diff",
                 [](TConnector& c) { LoadSodimmDdr2Pins(c, 1, 3, 6); },
                 {{3, nullptr, "", ""},
                  {4, "dq[4]", "inout", se},
                  {10, "dm[0]", "out", se},
                  {11, "dqs_n[0]", "inout", diff},
                  {29, "dqs_n[1]", "inout", diff},
                  {30, "ck[0]", "inout", diff},
                  {32, "ck_n[0]", "inout", diff},
                  {164, "ck[1]", "inout", diff},
                  {166, "ck_n[1]", "inout", diff},
                  {97, "a[5]", "out", se},
                  {102, "a[0]", "out", se},
                  {194, "dq[63]", "inout", se},
                  {195, "SDA", "inout", "1.8 V"},
                  {197, "SCL", "out", "1.8 V"},
                  {198, "SA[0]", "out", "2.5 V"},
                  {200, "SA[1]", "out", "2.5 V"}}});
    // Positions 11 and 29, which hold dqs_n[0] and dqs_n[1] in the differential map, are empty
    // here. The clock complements are kept: ck_n[1] is still at 166, but like dqs it now uses the
    // single-ended standard.
    ExpectSpots({"Ddr2SingleEnded",
                 [](TConnector& c) { LoadSodimmDdr2Pins(c, 0, 3, 6); },
                 {{10, "dm[0]", "out", se},
                  {11, nullptr, "", ""},
                  {13, "dqs[0]", "inout", se},
                  {29, nullptr, "", ""},
                  {30, "ck[0]", "inout", se},
                  {67, "dm[3]", "out", se},
                  {68, nullptr, "", ""},
                  {166, "ck_n[1]", "inout", se},
                  {167, nullptr, "", ""},
                  {185, "dm[7]", "out", se},
                  {186, nullptr, "", ""},
                  {188, "dqs[7]", "inout", se}}});
}

// Covers the three DDR3 loaders, each with strobe flag 1 and 0. They agree on positions in the
// sampled rows, such as DQS_n[0] at 10 and DQS[0] at 12, but differ in letter case and in the
// standards they give to data, strobes and reset.
TEST(SodimmMapRows, Ddr3NamingsAndStandards) {
    const char* diff = "Differential 1.5-V SSTL Class I";
    const char* c1 = "SSTL-15 Class I";
    // The fourth argument is 6 here, which puts the SA pins on "2.5 V", while SDA and SCL follow
    // the third argument and stay on "1.5 V".
    ExpectSpots({"Ddr3Kelmarin",
                 [](TConnector& c) { LoadSodimmDdr3Pins(c, 1, 0, 6); },
                 {{4, "DQ[4]", "inout", c1},
                  {10, "DQS_n[0]", "inout", diff},
                  {12, "DQS[0]", "inout", diff},
                  {30, "RESET_n", "out", "1.5 V"},
                  {101, "CK[0]", "out", diff},
                  {104, "CK_n[1]", "out", diff},
                  {121, "CS_n[1]", "out", c1},
                  {194, "DQ[63]", "inout", c1},
                  {197, "SA[0]", "out", "2.5 V"},
                  {198, "EVENT_n", "in", "1.5 V"},
                  {200, "SDA", "inout", "1.5 V"},
                  {202, "SCL", "out", "1.5 V"},
                  {203, nullptr, "", ""}}});
    // Flag 0 empties 10, the slot of DQS_n[0], and moves the strobes and the clock from the
    // differential standard to Class I.
    ExpectSpots({"Ddr3KelmarinSingleEnded",
                 [](TConnector& c) { LoadSodimmDdr3Pins(c, 0, 0, 6); },
                 {{10, nullptr, "", ""},
                  {12, "DQS[0]", "inout", c1},
                  {101, "CK[0]", "out", c1},
                  {186, nullptr, "", ""},
                  {188, "DQS[7]", "inout", c1}}});
    ExpectSpots({"Ddr3Gallowyn",
                 [](TConnector& c) { LoadSodimmDdr3LowerCasePins(c, 1, 0, 0); },
                 {{4, "dq[4]", "inout", c1},
                  {10, "dqs_n[0]", "inout", diff},
                  {30, "reset_n", "out", c1},
                  {73, "cke[0]", "out", c1},
                  {110, "ras_n", "out", c1},
                  {121, "cs_n[1]", "out", c1},
                  {197, "SA[0]", "out", "1.5 V"},
                  {198, "EVENT_n", "in", "1.5 V"},
                  {200, "SDA", "inout", "1.5 V"},
                  {202, "SCL", "out", "1.5 V"}}});
    // The clock complement at 104 stays in place with flag 0; only its standard changes to the
    // single-ended one. Position 10, which held dqs_n[0], is empty.
    ExpectSpots({"Ddr3GallowynSingleEnded",
                 [](TConnector& c) { LoadSodimmDdr3LowerCasePins(c, 0, 0, 0); },
                 {{10, nullptr, "", ""}, {12, "dqs[0]", "inout", c1}, {104, "ck_n[1]", "out", c1}}});
    // "SSTL-15" names two entries of the table; the data lanes take the first.
    ExpectSpots({"Ddr3Sorrevan",
                 [](TConnector& c) { LoadSodimmDdr3Sstl15Pins(c, 1, 0, 0); },
                 {{4, "DQ[4]", "inout", "SSTL-15"},
                  {11, "DM[0]", "out", "SSTL-15"},
                  {10, "DQS_n[0]", "inout", "Differential 1.5-V SSTL"},
                  {12, "DQS[0]", "inout", "Differential 1.5-V SSTL"},
                  {101, "CK[0]", "out", diff},
                  {73, "CKE[0]", "out", c1},
                  {30, "RESET_n", "out", "1.5 V"}}});
    ExpectSpots({"Ddr3SorrevanSingleEnded",
                 [](TConnector& c) { LoadSodimmDdr3Sstl15Pins(c, 0, 0, 0); },
                 {{4, "DQ[4]", "inout", "SSTL-15"},
                  {10, nullptr, "", ""},
                  {12, "DQS[0]", "inout", c1},
                  {101, "CK[0]", "out", c1}}});
    TConnector sorrevan("", "", CONNECTOR_NONE, -1);
    LoadSodimmDdr3Sstl15Pins(sorrevan, 1, 0, 0);
    // Comparing by name goes through IOStandardIndex and does not show which number is meant when
    // two entries share a name. The literal 28 fixes the one that DQ[4] at position 4 must carry.
    EXPECT_EQ(PinAt(sorrevan, 4)->GetIOStandard(), 28);
}

TEST(SodimmMapRows, SerialPinsCarryI2cAndKindTwo) {
    using Load = void (*)(TConnector&, uint8_t, uint8_t, uint8_t);
    // The order of the positions carries meaning, because the loop below decides by index what
    // each pin must be. The DDR2 list stops after four entries, so the EVENT_n case does not arise
    // for it. All four loaders share one signature, which lets plain function pointers hold them.
    const std::vector<std::pair<Load, std::vector<int>>> maps = {
        // SDA, SCL, SA[0], SA[1], EVENT_n (DDR3 only)
        {LoadSodimmDdr2Pins, {195, 197, 198, 200}},
        {LoadSodimmDdr3Pins, {200, 202, 197, 201, 198}},
        {LoadSodimmDdr3LowerCasePins, {200, 202, 197, 201, 198}},
        {LoadSodimmDdr3Sstl15Pins, {200, 202, 197, 201, 198}},
    };
    for (const auto& [load, at] : maps) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        load(c, 1, 0, 0);
        for (size_t i = 0; i < at.size(); ++i) {
            const TPin* p = PinAt(c, at[i]);
            ASSERT_NE(p, nullptr) << at[i];
            // Index 0 and 1 are SDA and SCL, 2 and 3 are the SA pins, and 4 is EVENT_n, for which
            // both flags are false.
            const bool serial = i < 2, sa = i == 2 || i == 3;
            // The first four pins count as I2C, which matches the 4 per memory socket in the
            // counts test. EVENT_n sits among them on the connector but must report 0.
            EXPECT_EQ(p->GetI2cPin(), serial || sa ? 1 : 0) << p->GetName();
            // Despite its name, IsClock returns a kind and not a yes or no: SDA and SCL carry 2,
            // with a clock period of 1. The SA pins are I2C pins too, yet have kind 0 and period
            // 0, so the two properties must be set independently.
            EXPECT_EQ(p->IsClock(), serial ? 2 : 0) << p->GetName();
            EXPECT_EQ(p->GetClockPeriod(), serial ? 1 : 0) << p->GetName();
        }
    }
}
