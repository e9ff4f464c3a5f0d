// Counts, invariants and table spot checks of the HSMC video, converter,
// network, transceiver and storage card maps.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cards/HsmcMediaCardMaps.h"
#include "support/MapChecks.h"

using testing_support::ExpectMapInvariants;
using testing_support::PinAt;
using testing_support::Summarize;

namespace {

// IO standard indexes, in the form the loaders take as arguments and GetIOStandard returns.
constexpr uint8_t k1V5 = 0, k1V8 = 3, k2V5 = 6, kLvds = 21, k1V4Pcml = 35, k1V5Pcml = 36;
// Directions are seen from the main board: the received DVI data is IN and the DVI transmit data
// is OUT.
constexpr uint8_t IN = DIRECTION_INPUT, OUT = DIRECTION_OUTPUT, IO = DIRECTION_INOUT;

using Loader = std::function<void(TConnector&)>;

// One row of the count table. For a 160-position map pins and empty must add up to 160, as 77 and
// 83 do for DVI, so adding a pin to a map means changing both numbers here.
struct MapCase {
    const char* name;
    // The lambda fixes the standards the loader is called with, so loaders with one argument and
    // the SATA loader with two fit the same signature.
    Loader load;
    int pins, empty;
    // Only in, out and inout can be left open with -1. The i2c count is compared without such a
    // test, so it needs a real number, and 0 states that no pin carries the I2C flag.
    int in, out, inout, i2c;                         // -1: not stated
    // Names stand without the index, and the number is the bus width. Pins outside a bus are not
    // listed: the SFP widths add up to 78, and the other 5 of its 83 pins have plain names such as
    // CLK1.
    std::vector<std::pair<std::string, int>> buses;  // every bus of the map
    bool checkPairs;
};

// The table is built on the first call and lives until the program ends, so the references handed
// out here and by CaseNamed stay valid through a test.
const std::vector<MapCase>& Cases() {
    static const std::vector<MapCase> cases = {
        {"DVI",
         [](TConnector& c) { LoadHsmcDviPins(c, k2V5); },
         77,
         83,
         32,
         39,
         6,
         0,
         {{"DVI_RX_D", 24}, {"DVI_TX_D", 24}, {"DVI_RX_CTL", 3}, {"DVI_TX_CTL", 3}},
         true},
        {"Brannic",
         [](TConnector& c) { LoadHsmcBrannicPins(c, k2V5); },
         84,
         76,
         -1,
         -1,
         -1,
         4,
         {{"HC_VGA_DATA", 10}, {"HC_TD_D", 8}, {"HC_RXD", 4}, {"HC_TXD", 4}, {"HC_LCD_DATA", 8}},
         true},
        {"Vaskin",
         [](TConnector& c) { LoadHsmcVaskinPins(c, k2V5); },
         84,
         76,
         -1,
         -1,
         -1,
         0,
         {{"ADA_D", 14}, {"ADB_D", 14}, {"DA", 14}, {"DB", 14}},
         true},
        {"Pomret",
         [](TConnector& c) { LoadHsmcPomretPins(c, k2V5); },
         71,
         89,
         -1,
         -1,
         -1,
         0,
         {{"DAC_DA", 14}, {"DAC_DB", 14}, {"ADC_DA", 14}, {"ADC_DB", 14}},
         true},
        {"NET",
         [](TConnector& c) { LoadHsmcNetPins(c, k2V5); },
         74,
         86,
         -1,
         -1,
         3,
         0,
         {{"NET0_RX_D", 8}, {"NET0_TX_D", 8}, {"NET1_RX_D", 8}, {"NET1_TX_D", 8}},
         true},
        {"SFP",
         [](TConnector& c) { LoadHsmcSfpPins(c, k1V4Pcml); },
         83,
         77,
         -1,
         -1,
         -1,
         0,
         {{"SFP_TD_XCVRp", 4},
          {"SFP_RD_XCVRp", 4},
          {"SFP_TD_LVDSp", 4},
          {"SFP_RD_LVDSp", 4},
          {"SFP_CLKp", 2},
          {"SEL", 4},
          {"SFP_TXFAULT", 8},
          {"SFP_TXDISABLE", 8},
          {"SFP_MOD2_SDA", 8},
          {"SFP_MOD1_SCL", 8},
          {"SFP_MOD0_PRSNT_N", 8},
          {"SFP_RATESEL", 8},
          {"SFP_LOS", 8}},
         true},
        {"SDI",
         [](TConnector& c) { LoadHsmcSdiPins(c, k1V4Pcml); },
         52,
         108,
         -1,
         -1,
         0,
         0,
         {{"SDI_TX_P", 2},
          {"SDI_TX_N", 2},
          {"SDI_EQOUT_P", 2},
          {"SDI_EQOUT_N", 2},
          {"SDI_LED_TX_R", 2},
          {"SDI_LED_TX_G", 2},
          {"SDI_LED_RX_R", 2},
          {"SDI_LED_RX_G", 2},
          {"SDI_RATE_SEL", 2},
          {"SDI_BYPASS", 2},
          {"AES_CLK_S", 3},
          {"AES_OUT", 2},
          {"AES_IN", 2},
          {"SDI_CLK_BP", 2},
          {"SDI_CLK_N", 2},
          {"SDI_CLK_V", 4}},
         true},
        {"SATA",
         [](TConnector& c) { LoadHsmcSataPins(c, k1V4Pcml, k2V5); },
         85,
         75,
         -1,
         -1,
         1,
         0,
         {{"SATA_HSM_TX_P", 8},
          {"SATA_HSM_RX_P", 8},
          {"SATA_HSM_TX_N", 8},
          {"SATA_HSM_RX_N", 8},
          {"SATA_RX_LED_R", 8},
          {"SATA_RX_LED_G", 8},
          {"SATA_TX_LED_R", 8},
          {"SATA_TX_LED_G", 8},
          {"SATA_USER_DIPSW", 8},
          {"SAS_SIDEBAND", 6}},
         true},
        // Only the positive halves are named on this card, so no pair check.
        {"Yselt",
         [](TConnector& c) { LoadHsmcYseltPins(c, k1V4Pcml); },
         15,
         145,
         -1,
         -1,
         0,
         0,
         {{"TX_P", 4}, {"RX_P", 4}, {"CLKOUT_P", 2}, {"CLKIN_P", 2}},
         false},
    };
    return cases;
}

// Looks a row up by its exact name. An unknown name throws, which fails the calling test with the
// name in the message instead of letting it go on with some other map.
const MapCase& CaseNamed(const std::string& name) {
    for (const MapCase& m : Cases())
        if (name == m.name) return m;
    throw std::logic_error("no map case " + name);
}

// A connector that is filled as soon as it exists. The member is constructed first as an empty
// connector with no type, then the constructor body runs the loader on it, so each Loaded has a
// map of its own and tests share no pins.
struct Loaded {
    explicit Loaded(const Loader& load) : c("", "", CONNECTOR_NONE, -1) { load(c); }
    TConnector c;
};

// One expected position. For an empty slot the row is just the position and nullptr, and the
// default direction and standard are then never looked at.
struct Spot {
    int position;
    const char* name;  // nullptr: empty slot
    uint8_t dir = 0;
    uint8_t iostd = 0;
};

// Compares chosen positions with the table rows. A fatal failure in here leaves only this
// function: the remaining spots of the list go unchecked, but the calling test carries on with its
// next statement.
void ExpectSpots(const TConnector& c, const std::string& context, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
        const TPin* p = PinAt(c, s.position);
        if (!s.name) {
            EXPECT_EQ(p, nullptr) << context << ": position " << s.position << " holds " << (p ? p->GetName() : "");
            continue;
        }
        // This has to be fatal, because the next three checks dereference the pin.
        ASSERT_NE(p, nullptr) << context << ": position " << s.position << " is empty";
        EXPECT_EQ(p->GetName(), s.name) << context << ": position " << s.position;
        EXPECT_EQ(p->GetDirection(), s.dir) << context << ": direction of " << s.name;
        EXPECT_EQ(p->GetIOStandard(), s.iostd) << context << ": IO standard of " << s.name;
    }
}

// Both ends belong to the range, so 1 to 32 checks 32 positions.
void ExpectEmpty(const TConnector& c, const std::string& context, int from, int to) {
    for (int p = from; p <= to; ++p) EXPECT_EQ(PinAt(c, p), nullptr) << context << ": position " << p;
}

}  // namespace

// Loads each map afresh and checks it as a whole: the shared invariants first, then the numbers of
// its table row. Which pin sits where is left to the spot checks further down.
TEST(HsmcMediaCards, CountsAndInvariantsOfEveryMap) {
    for (const MapCase& m : Cases()) {
        SCOPED_TRACE(m.name);
        Loaded l(m.load);
        ExpectMapInvariants(l.c, 160, m.name, m.checkPairs);
        auto s = Summarize(l.c);
        EXPECT_EQ(s.pins, m.pins);
        EXPECT_EQ(s.empty, m.empty);
        // The connector's own count has to agree with the one Summarize gets, so the two ways of
        // counting check each other.
        EXPECT_EQ(l.c.ActivePinCount(), m.pins);
        if (m.in >= 0) {
            EXPECT_EQ(s.in, m.in);
        }
        if (m.out >= 0) {
            EXPECT_EQ(s.out, m.out);
        }
        if (m.inout >= 0) {
            EXPECT_EQ(s.inout, m.inout);
        }
        EXPECT_EQ(s.i2c, m.i2c);
        // Turning the list into a map makes the order of the rows irrelevant. The comparison works
        // both ways: a listed bus that is absent fails, and so does a bus in the map that nobody
        // listed.
        std::map<std::string, int> expected(m.buses.begin(), m.buses.end());
        EXPECT_EQ(s.busWidths, expected);
        // No card of this group has a clock-kind pin.
        for (int p = 1; p <= 160; ++p)
            if (const TPin* pin = PinAt(l.c, p)) {
                // This holds for pins with clock names too, such as DVI_TX_CLK or SATA_CLK_P: they
                // are loaded as ordinary pins.
                EXPECT_EQ(pin->IsClock(), 0) << pin->GetName();
            }
    }
}

// No bus has a hole in its indexes, so a mistyped index in a row shows up
// here (the SFP card's LVDS lanes start at 4 because they serve cages 4-7).
TEST(HsmcMediaCards, BusIndexesAreContiguous) {
    for (const MapCase& m : Cases()) {
        Loaded l(m.load);
        // Keyed by the name up to the bracket, so "DVI_RX_D[14]" adds 14 under "DVI_RX_D". A bus
        // gets its entry only when its first index is inserted, which is why the sets read below
        // are never empty.
        std::map<std::string, std::set<int>> idx;
        for (int p = 1; p <= 160; ++p)
            if (const TPin* pin = PinAt(l.c, p); pin && pin->IsBusName())
                idx[pin->GetName().substr(0, pin->GetName().find('['))].insert(pin->GetBusIndex());
        for (auto& [bus, set] : idx) {
            int lo = *set.begin(), hi = *set.rbegin();
            // The span must equal the number of different indexes. Lanes 4 to 7 give 7 - 4 + 1 = 4
            // for a set of 4; with the 6 mistyped as 5 the set is {4, 5, 7}, and 4 no longer
            // equals 3. The starting index is free, so the SDI lanes 1 and 2 pass as well.
            EXPECT_EQ(hi - lo + 1, static_cast<int>(set.size())) << m.name << " " << bus;
        }
    }
}

// Maps whose only board-dependent pins are the I2C pair at 33-34: the pair
// follows the argument and everything else is "2.5 V", on the Morvast's
// "1.8 V" as on the others' "2.5 V" (and with any other index).
TEST(HsmcMediaCards, OnlyTheI2cPairFollowsTheArgument) {
    // Plain function pointers are enough here, since these five loaders take exactly one standard.
    // The SATA loader, with two, doesn't fit and is checked in its own test.
    const std::pair<const char*, void (*)(TConnector&, uint8_t)> maps[] = {{"DVI", LoadHsmcDviPins},
                                                                           {"Brannic", LoadHsmcBrannicPins},
                                                                           {"Vaskin", LoadHsmcVaskinPins},
                                                                           {"Pomret", LoadHsmcPomretPins},
                                                                           {"NET", LoadHsmcNetPins}};
    for (auto [name, load] : maps) {
        // With k2V5 the pair and the other pins read the same, so it is the other two arguments
        // that tell them apart. k1V5 is index 0, so a loader that took zero to mean "no argument"
        // would fail here.
        for (uint8_t arg : {k1V8, k2V5, k1V5}) {
            TConnector c("", "", CONNECTOR_NONE, -1);
            load(c, arg);
            for (int p = 1; p <= 160; ++p) {
                const TPin* pin = PinAt(c, p);
                if (!pin) continue;
                // Only positions 33 and 34 may show the argument. On the Brannic card that
                // includes proving that its second I2C pair, at 41 and 42, does not follow it.
                EXPECT_EQ(pin->GetIOStandard(), p == 33 || p == 34 ? arg : k2V5)
                    << name << " " << pin->GetName() << " with arg " << int(arg);
            }
            // The loop above skips empty positions, so it would not notice a missing data pin.
            // This check does, and it guards the dereference that follows.
            ASSERT_NE(PinAt(c, 33), nullptr);
            // The data line is driven from both ends and so is bidirectional, while the clock is
            // only driven by the board.
            EXPECT_EQ(PinAt(c, 33)->GetDirection(), IO) << name;
            EXPECT_EQ(PinAt(c, 34)->GetDirection(), OUT) << name;
        }
    }
}

// Spot checks for the DVI and Brannic maps, both loaded with "2.5 V" for the I2C pair. The listed
// rows sit mostly at the ends of a block or beside a gap, where a shifted row would show.
TEST(HsmcMediaCards, VideoCardsFollowTheirTables) {
    Loaded dvi(CaseNamed("DVI").load);
    // Positions 1 to 32 are where the SFP, SDI, SATA and Yselt cards have their transceiver lanes;
    // a card without lanes leaves them empty.
    ExpectEmpty(dvi.c, "DVI", 1, 32);
    ExpectEmpty(dvi.c, "DVI", 35, 40);
    // Both DDC lines are bidirectional, clock included, unlike the I2C clocks at 34 and 152, which
    // are outputs. The gaps at 91, 156, 158 and 160 are part of the map.
    ExpectSpots(dvi.c, "DVI",
                {{33, "DVI_HSMC_SDA", IO, k2V5},
                 {34, "DVI_HSMC_SCL", OUT, k2V5},
                 {41, "DVI_RX_D[0]", IN, k2V5},
                 {42, "DVI_RX_D[14]", IN, k2V5},
                 {65, "DVI_RX_CTL[1]", IN, k2V5},
                 {83, "DVI_RX_DDCSDA", IO, k2V5},
                 {85, "DVI_RX_DDCSCL", IO, k2V5},
                 {89, "DVI_EDID_WP", OUT, k2V5},
                 {91, nullptr},
                 {92, "DVI_TX_D[17]", OUT, k2V5},
                 {95, "DVI_TX_D[16]", OUT, k2V5},
                 {96, "DVI_RX_CLK", IN, k2V5},
                 {140, "DVI_TX_PD_N", OUT, k2V5},
                 {150, "DVI_TX_SDA", IO, k2V5},
                 {151, "DVI_TX_DDCSDA", IO, k2V5},
                 {152, "DVI_TX_SCL", OUT, k2V5},
                 {155, "DVI_TX_CLK", OUT, k2V5},
                 {156, nullptr},
                 {157, "DVI_TX_DDCSCL", IO, k2V5},
                 {158, nullptr},
                 {160, nullptr}});

    Loaded brannic(CaseNamed("Brannic").load);
    ExpectEmpty(brannic.c, "Brannic", 1, 32);
    ExpectSpots(brannic.c, "Brannic",
                {{33, "HC_I2C_SDAT", IO, k2V5},
                 {39, "HC_AUD_XCK", OUT, k2V5},
                 {41, "HC_ID_I2CSCL", OUT, k2V5},
                 {42, "HC_ID_I2CDAT", IO, k2V5},
                 {50, "HC_SDA", IO, k2V5},
                 {80, "HC_TD_RESET", OUT, k2V5},
                 {115, "HC_UART_RXD", IN, k2V5},
                 {143, "HC_ADC_CS_n", OUT, k2V5},
                 {156, "HC_ADC_PENIRQ_n", IN, k2V5},
                 {158, "HC_TX_CLK", IN, k2V5},
                 {159, nullptr},
                 {160, nullptr}});
    // The case table only fixes the number of flagged pins at four; this fixes which ones. HC_SDA
    // at 50 looks like an I2C line by its name but must not carry the flag.
    std::set<int> flagged;
    for (int p = 1; p <= 160; ++p)
        if (const TPin* pin = PinAt(brannic.c, p); pin && pin->GetI2cPin()) flagged.insert(p);
    EXPECT_EQ(flagged, (std::set<int>{33, 34, 41, 42}));

    // The ID pair keeps "2.5 V" whatever the card's I2C pair takes.
    TConnector morvast("", "", CONNECTOR_NONE, -1);
    // Loaded with "1.8 V" because the map above, with "2.5 V" for the pair, could not show that 41
    // and 42 are independent of the argument.
    LoadHsmcBrannicPins(morvast, k1V8);
    EXPECT_EQ(PinAt(morvast, 34)->GetIOStandard(), k1V8);
    EXPECT_EQ(PinAt(morvast, 41)->GetIOStandard(), k2V5);
    EXPECT_EQ(PinAt(morvast, 42)->GetIOStandard(), k2V5);
}

// The Tarvel loopback card reuses these rows; they must be exactly the DVI
// map's pins from 41 on, and hold no argument-dependent standard.
TEST(HsmcMediaCards, DviSignalRowsAreTheDviMapWithoutItsI2cPair) {
    TConnector rows("", "", CONNECTOR_NONE, -1);
    pinmap::Walk(rows, 180, {HsmcDviSignalRows()});  // no arguments: asserts if a row needed one
    Loaded dvi(CaseNamed("DVI").load);
    // The 77 pins of the DVI map less the I2C pair at 33 and 34.
    EXPECT_EQ(rows.ActivePinCount(), 75);
    // The walk goes over 180 positions, so the 20 beyond the DVI map are visited too and have to
    // be empty.
    for (int p = 1; p <= 180; ++p) {
        const TPin* r = PinAt(rows, p);
        // What the rows should hold at this position: nothing at 33, 34 and above 160, elsewhere
        // whatever the DVI map has. The limit is tested first, so the 160-position map is not
        // asked for a higher one.
        const TPin* d = p <= 160 && p != 33 && p != 34 ? PinAt(dvi.c, p) : nullptr;
        // Either both pins exist or neither does. It must be fatal, because after it a present r
        // is taken as proof that d can be dereferenced.
        ASSERT_EQ(r == nullptr, d == nullptr) << "position " << p;
        if (!r) continue;
        EXPECT_EQ(r->GetName(), d->GetName());
        EXPECT_EQ(r->GetDirection(), d->GetDirection());
        EXPECT_EQ(r->GetIOStandard(), d->GetIOStandard());
        EXPECT_EQ(r->GetI2cPin(), 0);
    }
}

// Spot checks for the two converter cards. Inputs from the A/D side and outputs to the D/A side
// use neighbouring positions, so the directions matter here as much as the names.
TEST(HsmcMediaCards, ConverterCardsFollowTheirTables) {
    Loaded vaskin(CaseNamed("Vaskin").load);
    ExpectEmpty(vaskin.c, "Vaskin", 1, 32);
    // The two halves of a pair lie two positions apart, on the same side of the connector:
    // FPGA_CLK_A at 95 and 97, XT_IN at 96 and 98. The FPGA clocks are bidirectional, XT_IN is an
    // input.
    ExpectSpots(vaskin.c, "Vaskin",
                {{33, "SDA", IO, k2V5},
                 {34, "SCL", OUT, k2V5},
                 {39, "CLKOUT0", OUT, k2V5},
                 {40, "CLKIN1", IN, k2V5},
                 {41, "ADA_D[13]", IN, k2V5},
                 {80, "ADB_D[0]", IN, k2V5},
                 {85, "ADA_OE", OUT, k2V5},
                 {91, "AD_SDIO", IO, k2V5},
                 {92, "AD_SCLK", IO, k2V5},
                 {95, "FPGA_CLK_A_P", IO, k2V5},
                 {96, "XT_IN_P", IN, k2V5},
                 {97, "FPGA_CLK_A_N", IO, k2V5},
                 {98, "XT_IN_N", IN, k2V5},
                 {101, "DA[13]", OUT, k2V5},
                 {140, "DB[0]", OUT, k2V5},
                 {145, "AIC_LRCIN", IO, k2V5},
                 {151, "AIC_SPI_CS", OUT, k2V5},
                 {152, "J1_152", IO, k2V5},
                 {155, "FPGA_CLK_B_P", IO, k2V5},
                 {157, "FPGA_CLK_B_N", IO, k2V5},
                 {158, "ADB_DCO", IN, k2V5},
                 {159, nullptr},
                 {160, nullptr}});

    Loaded pomret(CaseNamed("Pomret").load);
    ExpectEmpty(pomret.c, "Pomret", 1, 32);
    ExpectEmpty(pomret.c, "Pomret", 35, 44);
    // The numbering turns round within this map: DAC_DB rises from [0] at 48 to [13] at 86, while
    // ADC_DA falls from [13] at 114 to [0] at 152. The channels also change sides: the DAC's A bus
    // starts on an odd position and the ADC's on an even one, so copying a row from one half to
    // the other goes wrong.
    ExpectSpots(pomret.c, "Pomret",
                {{33, "POMRET_SDA", IO, k2V5},
                 {34, "POMRET_SCL", OUT, k2V5},
                 {47, "DAC_DA[0]", OUT, k2V5},
                 {48, "DAC_DB[0]", OUT, k2V5},
                 {86, "DAC_DB[13]", OUT, k2V5},
                 {91, "DAC_MODE", OUT, k2V5},
                 {92, nullptr},
                 {95, "DAC_CLK_A", OUT, k2V5},
                 {96, "OSC_SMA_ADC4", IN, k2V5},
                 {97, "DAC_CLK_B", OUT, k2V5},
                 {98, "SMA_DAC4", IN, k2V5},
                 {107, nullptr},
                 {108, "ADC_OEB_A", OUT, k2V5},
                 {110, "ADC_OEB_B", OUT, k2V5},
                 {113, "ADC_DB[13]", IN, k2V5},
                 {114, "ADC_DA[13]", IN, k2V5},
                 {152, "ADC_DA[0]", IN, k2V5},
                 {155, "ADC_CLK_B", OUT, k2V5},
                 {156, "ADC_OTR_B", IN, k2V5},
                 {157, "ADC_CLK_A", OUT, k2V5},
                 {158, "ADC_OTR_A", IN, k2V5},
                 {159, nullptr},
                 {160, nullptr}});
}

TEST(HsmcMediaCards, NetworkCardsFollowTheirTables) {
    Loaded net(CaseNamed("NET").load);
    ExpectEmpty(net.c, "NET", 1, 32);
    ExpectEmpty(net.c, "NET", 35, 41);
    // The two transmit clocks differ in direction: TX_CLK comes from the card and is an input,
    // GTX_CLK is driven by the board. NET1 has the lower positions for its receive and transmit
    // clocks, NET0 the higher ones.
    ExpectSpots(net.c, "NET",
                {{33, "NET_HSMC_SDA", IO, k2V5},
                 {42, "NET1_S_RX_P", IN, k2V5},
                 {43, nullptr},
                 {44, "NET1_S_RX_N", IN, k2V5},
                 {48, "NET1_S_TX_P", OUT, k2V5},
                 {68, "NET1_RX_CLK", IN, k2V5},
                 {72, "NET1_TX_CLK", IN, k2V5},
                 {89, "NET1_MDIO", IO, k2V5},
                 {95, "NET1_GTX_CLK", OUT, k2V5},
                 {97, "NET0_GTX_CLK", OUT, k2V5},
                 {128, "NET0_RX_CLK", IN, k2V5},
                 {132, "NET0_TX_CLK", IN, k2V5},
                 {133, "NET0_MDIO", IO, k2V5},
                 {143, nullptr},
                 {146, "NET0_RESETN", OUT, k2V5},
                 {156, "NET1_S_CLKP", IN, k2V5},
                 {158, "NET1_S_CLKN", IN, k2V5},
                 {159, nullptr},
                 {160, nullptr}});

    // SFP on the Pastovin: lanes "1.5-V PCML"; the Gallowyn's "1.4-V PCML"
    // is the case table's.
    TConnector pastovin("", "", CONNECTOR_NONE, -1);
    LoadHsmcSfpPins(pastovin, k1V5Pcml);
    Loaded gallowyn(CaseNamed("SFP").load);
    // Five transmit and receive pairs, four positions apart: 13 and 14, 17 and 18, up to 29 and
    // 30. Only positive halves are named.
    const std::set<int> lanes = {13, 14, 17, 18, 21, 22, 25, 26, 29, 30};
    // Running to 38 also proves that this card has nothing at 33 and 34, where the other maps
    // checked in this test and the ones before have their I2C pair.
    for (int p = 1; p <= 38; ++p) {
        const TPin* g = PinAt(gallowyn.c, p);
        // Compares presence with membership, so a missing lane and a stray pin between the lanes
        // both fail.
        EXPECT_EQ(g != nullptr, lanes.count(p) == 1) << "SFP position " << p;
        if (!g) continue;
        EXPECT_EQ(g->GetIOStandard(), k1V4Pcml) << g->GetName();
        EXPECT_EQ(PinAt(pastovin, p)->GetIOStandard(), k1V5Pcml) << g->GetName();
    }
    // Each is two positions after its positive half, such as 91 after 89 and 158 after 156. Eight
    // LVDS lanes and two clocks make the ten.
    for (int p : {91, 92, 98, 115, 116, 127, 128, 145, 146, 158})
        EXPECT_EQ(PinAt(gallowyn.c, p), nullptr) << "SFP negative half at " << p;
    // The fifth lane pair has names of its own, XCVR_TX4p and XCVR_RX4p, and is not index 4 of the
    // SFP_TD_XCVRp and SFP_RD_XCVRp buses. LVDS appears only on the lanes and clocks further up;
    // the control pins are "2.5 V".
    ExpectSpots(gallowyn.c, "SFP",
                {{13, "XCVR_TX4p", OUT, k1V4Pcml},
                 {14, "XCVR_RX4p", IN, k1V4Pcml},
                 {17, "SFP_TD_XCVRp[3]", OUT, k1V4Pcml},
                 {30, "SFP_RD_XCVRp[0]", IN, k1V4Pcml},
                 {39, "CLK_IN", OUT, k2V5},
                 {40, "CLK1", IN, k2V5},
                 {41, "SEL[0]", IO, k2V5},
                 {44, "SEL[3]", IO, k2V5},
                 {47, "SFP_TXFAULT[3]", IN, k2V5},
                 {56, "SFP_TXFAULT[2]", IN, k2V5},
                 {89, "SFP_TD_LVDSp[4]", OUT, kLvds},
                 {90, "SFP_RD_LVDSp[4]", IN, kLvds},
                 {96, "SFP_CLKp[1]", IN, kLvds},
                 {119, "SFP_MOD1_SCL[5]", OUT, k2V5},
                 {144, "SFP_RD_LVDSp[7]", IN, kLvds},
                 {156, "SFP_CLKp[2]", IN, kLvds},
                 {157, "SFP_LOS[7]", IN, k2V5},
                 {160, "SFP_PSNTn", IN, k2V5}});
    // Each cage's seven control pins, whose rows are the most irregular.
    const char* controls[] = {"SFP_TXFAULT",      "SFP_TXDISABLE", "SFP_MOD2_SDA", "SFP_MOD1_SCL",
                              "SFP_MOD0_PRSNT_N", "SFP_RATESEL",   "SFP_LOS"};
    for (const char* bus : controls) {
        std::set<int> cages;
        // A find that may only match at position 0 is a starts-with test. The bracket is part of
        // the searched text so that a longer name with the same beginning is not counted.
        for (int p = 1; p <= 160; ++p)
            if (const TPin* pin = PinAt(gallowyn.c, p); pin && pin->GetName().rfind(std::string(bus) + "[", 0) == 0)
                cages.insert(pin->GetBusIndex());
        // Stricter than the contiguity test, which would also accept 1 to 8: each control bus must
        // serve cages 0 to 7.
        EXPECT_EQ(cages, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << bus;
    }
}

TEST(HsmcMediaCards, TransceiverAndStorageCardsFollowTheirTables) {
    Loaded sdi(CaseNamed("SDI").load);
    ExpectEmpty(sdi.c, "SDI", 1, 24);
    ExpectEmpty(sdi.c, "SDI", 33, 40);
    // The lanes and LEDs count from 1, but SDI_CLK_N from 0. The presence pin at 160 is an output
    // on this card, while the SFP, SATA and Yselt maps have it as an input.
    ExpectSpots(sdi.c, "SDI",
                {{25, "SDI_TX_P[2]", OUT, k1V4Pcml},
                 {26, "SDI_EQOUT_P[2]", IN, k1V4Pcml},
                 {31, "SDI_TX_N[1]", OUT, k1V4Pcml},
                 {32, "SDI_EQOUT_N[1]", IN, k1V4Pcml},
                 {41, "SDI_LED_TX_R[1]", OUT, k2V5},
                 {53, "SDI_LED_RX_R[2]", OUT, k2V5},
                 {91, "AES_CLK_PDTSn", OUT, k2V5},
                 {96, "AES_CLK", IN, k2V5},
                 {127, "SDI_CLK_N[0]", OUT, k2V5},
                 {144, "ODDEVEN", IN, k2V5},
                 {152, "HSYNC", IN, k2V5},
                 {155, "SDI_HSMC_CLK", OUT, k2V5},
                 {156, "SDI_HSMC_CLK_P", IN, kLvds},
                 {157, nullptr},
                 {158, "SDI_HSMC_CLK_N", IN, kLvds},
                 {160, "SDI_PSNTn", OUT, k2V5}});

    // SATA on the Morvast: lanes "1.4-V PCML", I2C pair "1.8 V".
    TConnector sata("", "", CONNECTOR_NONE, -1);
    // The two arguments differ from each other and from "2.5 V", so swapping them inside the
    // loader, or ignoring one, changes a standard checked below.
    LoadHsmcSataPins(sata, k1V4Pcml, k1V8);
    // The four lane buses of eight fill these 32 positions without a gap, so here an empty one is
    // an error.
    for (int p = 1; p <= 32; ++p) {
        ASSERT_NE(PinAt(sata, p), nullptr) << "SATA lane position " << p;
        EXPECT_EQ(PinAt(sata, p)->GetIOStandard(), k1V4Pcml) << p;
    }
    // The receive LEDs keep a step of six, with the index falling: k = 0 gives red 7 at 41 and
    // green 7 at 43, k = 7 gives red 0 at 83 and green 0 at 85.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(PinAt(sata, 41 + 6 * k)->GetName(), "SATA_RX_LED_R[" + std::to_string(7 - k) + "]");
        EXPECT_EQ(PinAt(sata, 43 + 6 * k)->GetName(), "SATA_RX_LED_G[" + std::to_string(7 - k) + "]");
    }
    // The sideband signals skip 88 and 94, so their positions are listed instead of computed.
    const int sideband[] = {84, 86, 90, 92, 96, 98};
    // Spot keeps only the pointer from c_str(). The temporary string lives until the end of this
    // full expression, which covers the call, but the Spot must not be stored for later.
    for (int k = 0; k < 6; ++k)
        ExpectSpots(sata, "SATA", {{sideband[k], ("SAS_SIDEBAND[" + std::to_string(k) + "]").c_str(), IN, k2V5}});
    // The transmit LEDs do not keep the step of six: from red 7 at 89 it would put red 3 at 89 + 4
    // * 6 = 113, but red 3 is at 111 and green 3 at 113. That is why the rows from 109 to 113 are
    // spelled out.
    ExpectSpots(sata, "SATA",
                {{1, "SATA_HSM_TX_P[7]", OUT, k1V4Pcml},
                 {2, "SATA_HSM_RX_P[7]", IN, k1V4Pcml},
                 {3, "SATA_HSM_TX_N[7]", OUT, k1V4Pcml},
                 {32, "SATA_HSM_RX_N[0]", IN, k1V4Pcml},
                 {33, "SATA_HSM_SDA", IO, k1V8},
                 {34, "SATA_HSM_SCL", OUT, k1V8},
                 {42, "SATA_USER_DIPSW[7]", IN, k2V5},
                 {62, "SATA_USER_DIPSW[0]", IN, k2V5},
                 {89, "SATA_TX_LED_R[7]", OUT, k2V5},
                 {109, "SATA_TX_LED_G[4]", OUT, k2V5},
                 {111, "SATA_TX_LED_R[3]", OUT, k2V5},
                 {113, "SATA_TX_LED_G[3]", OUT, k2V5},
                 {114, nullptr},
                 {116, nullptr},
                 {131, "SATA_TX_LED_R[0]", OUT, k2V5},
                 {133, "SATA_TX_LED_G[0]", OUT, k2V5},
                 {137, "SATA_CLK_OE", OUT, k2V5},
                 {139, "SATA_CLK_FS", OUT, k2V5},
                 {156, "SATA_CLK_P", IN, kLvds},
                 {158, "SATA_CLK_N", IN, kLvds},
                 {160, "SATA_HSM_PSNTn", IN, k2V5}});

    Loaded yselt(CaseNamed("Yselt").load);
    ExpectEmpty(yselt.c, "Yselt", 1, 16);
    // The index falls by one every four positions, from TX_P[3] at 17 to TX_P[0] at 29. Positions
    // 19 and 97, two after a positive half, stay empty. The lanes take the argument, the indexed
    // clocks are LVDS and the plain clocks "2.5 V".
    ExpectSpots(yselt.c, "Yselt",
                {{17, "TX_P[3]", OUT, k1V4Pcml},
                 {18, "RX_P[3]", IN, k1V4Pcml},
                 {19, nullptr},
                 {29, "TX_P[0]", OUT, k1V4Pcml},
                 {30, "RX_P[0]", IN, k1V4Pcml},
                 {39, "CLKOUT0", OUT, k2V5},
                 {40, "CLKIN0", IN, k2V5},
                 {95, "CLKOUT_P[1]", OUT, kLvds},
                 {97, nullptr},
                 {156, "CLKIN_P[2]", IN, kLvds},
                 {160, "SFP_PSNTn", IN, k2V5}});
}
