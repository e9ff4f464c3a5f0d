// Counts the card documentation states for every map of the GPIO, Drell and
// memory-socket cards, and the invariants every map keeps.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cards/GpioCardMaps.h"
#include "cards/SocketMaps.h"
#include "support/MapChecks.h"

using testing_support::PinAt;

namespace {

// The IO standard handed to maps that take one; no map fixes 5 itself.
constexpr uint8_t kArg = 5;

// One map with the totals expected of it. The positions count each slot of the connector, the pins
// only the filled ones, and the empty count is derived as the difference: 40 - 21 = 19 for Ovrek.
struct MapCase {
    const char* name;
    std::function<void(TConnector&)> build;
    int positions;
    int pins;
    const char* empty;  // empty positions in the table notation; null: not listed here
    // Bus name to number of pins, for indexed names only. Pins with a plain name are left out, so
    // a map can have 21 pins and no bus, as Gavrel does.
    std::map<std::string, int> buses;
    // Number of I2C pins: 4 for the memory sockets, which are SDA, SCL and the two SA pins, and 0
    // for the cards.
    int i2c;
};

const std::vector<MapCase>& AllMapCases() {
    using B = std::map<std::string, int>;
    // The widths add up to 111 of the single-ended map's 116 pins. The other five, SDA and SCL
    // among them, have no index and so belong to no bus.
    const B ddr2 = {{"dq", 64},  {"dm", 8},  {"dqs", 8}, {"a", 16},   {"ba", 3}, {"cke", 2},
                    {"cs_n", 2}, {"odt", 2}, {"ck", 2},  {"ck_n", 2}, {"SA", 2}};
    // The differential strobes add one complement for each of the 8 strobes, which is the whole
    // gap between 116 and 124 pins. The DDR3 pair below differs in the same way, 118 against 126.
    B ddr2Diff = ddr2;
    ddr2Diff["dqs_n"] = 8;
    const B ddr3 = {{"DQ", 64},  {"DM", 8},  {"DQS", 8}, {"A", 16},   {"BA", 3}, {"CKE", 2},
                    {"CS_n", 2}, {"ODT", 2}, {"CK", 2},  {"CK_n", 2}, {"SA", 2}};
    B ddr3Diff = ddr3;
    ddr3Diff["DQS_n"] = 8;
    // Only the differential form of the lower-case map is listed below, so the strobe complements
    // are part of this table from the start. The serial address bus keeps its capitals here.
    const B ddr3Lower = {{"dq", 64}, {"dm", 8},   {"dqs", 8}, {"dqs_n", 8}, {"a", 16},   {"ba", 3},
                         {"cke", 2}, {"cs_n", 2}, {"odt", 2}, {"ck", 2},    {"ck_n", 2}, {"SA", 2}};

    // Static, because the function returns a reference to the table. The 40-position maps leave
    // 11, 12, 29 and 30 empty, except DovrikNative, which fills 11 and 12 and leaves 13 and 14
    // free. Pomret80 repeats the four gaps 40 positions further on, at 51, 52, 69 and 70.
    static const std::vector<MapCase> cases = {
        {"Ovrek",
         [](TConnector& c) { LoadGpioOvrekPins(c, kArg); },
         40,
         21,
         "3,11-12,17-18,21,28-40",
         {{"OVREK_D", 12}},
         0},
        {"Pavlet",
         [](TConnector& c) { LoadGpioPavletPins(c, kArg); },
         40,
         36,
         "11-12,29-30",
         {{"PAVLET_B", 8}, {"PAVLET_G", 8}, {"PAVLET_R", 8}},
         0},
        {"Qenby",
         [](TConnector& c) { LoadGpioQenbyPins(c, kArg); },
         40,
         33,
         "11-14,16,29-30",
         {{"LCD_R", 6}, {"LCD_G", 6}, {"LCD_B", 6}},
         0},
        {"Orrick",
         [](TConnector& c) { LoadGpioOrrickPins(c, kArg); },
         40,
         30,
         "1,3,11-12,19-20,29-30,34,40",
         {{"ORRICK_R", 8}, {"ORRICK_G", 8}, {"ORRICK_B", 8}},
         0},
        {"Orrick2",
         [](TConnector& c) { LoadGpioOrrick2Pins(c, kArg); },
         40,
         30,
         "1,3,11-12,19-20,29-30,34,40",
         {{"ORRICK_R", 8}, {"ORRICK_G", 8}, {"ORRICK_B", 8}},
         0},
        {"Zandrel", [](TConnector& c) { LoadGpioZandrelPins(c); }, 40, 28, "10-12,29-37", {{"ZANDREL_D", 16}}, 0},
        {"Harrel",
         [](TConnector& c) { LoadGpioHarrelPins(c, kArg); },
         40,
         22,
         "2-3,11-12,16-20,22,24,29-30,34,37-40",
         {{"MIPI_PIXEL_D", 10}},
         0},
        {"Pomret80",
         [](TConnector& c) { LoadGpio80PomretPins(c, kArg); },
         80,
         70,
         "11-12,29-30,39,51-52,63,69-70",
         {{"ADC_DA", 14}, {"ADC_DB", 14}, {"DAC_DA", 14}, {"DAC_DB", 14}},
         0},
        {"DovrikFifo",
         [](TConnector& c) { LoadGpioDovrikFifoPins(c, kArg); },
         40,
         19,
         "2,4,6,8,10-12,14,16,18,20,22,24,26,28-30,35,37,39-40",
         {{"USB_FIFO_D", 8}},
         0},
        {"DovrikNative",
         [](TConnector& c) { LoadGpioDovrikNativePins(c, kArg); },
         40,
         35,
         "13-14,29-30,40",
         {{"ADBUS", 8}, {"BDBUS", 8}, {"ACBUS", 8}, {"BCBUS", 8}},
         0},
        {"Gavrel", [](TConnector& c) { LoadGpioGavrelPins(c); }, 40, 21, "1-5,7-14,29-30,33,36,38,40", {}, 0},
        {"Rovanna",
         [](TConnector& c) { LoadGpioRovannaPins(c); },
         40,
         32,
         "1-4,11-12,29-30",
         {{"DRELL0", 8}, {"DRELL1", 8}},
         0},
        {"Poisel", [](TConnector& c) { LoadGpioPoiselPins(c); }, 40, 27, "3-4,11-12,24-32", {{"DRELL", 8}}, 0},
        {"Grisk", [](TConnector& c) { LoadGpioGriskPins(c); }, 40, 30, "11-12,27-30,34,36,39-40", {{"PMW", 24}}, 0},
        {"Tolvane", [](TConnector& c) { LoadGpioTolvanePins(c); }, 40, 34, "11-12,27-30", {{"DRELL_D", 8}}, 0},
        {"Arduino", [](TConnector& c) { LoadGpioArduinoPins(c); }, 40, 16, "1-3,11-12,22-40", {{"Arduino_IO", 16}}, 0},
        {"DrellDefault", [](TConnector& c) { LoadDrellDefaultPins(c); }, 8, 8, "", {{"GPIO", 8}}, 0},
        {"DrellVensil", [](TConnector& c) { LoadDrellVensilPins(c); }, 8, 8, "", {}, 0},
        {"Ddr2Diff", [](TConnector& c) { LoadSodimmDdr2Pins(c, 1, 3, 4); }, 200, 124, nullptr, ddr2Diff, 4},
        {"Ddr2SingleEnded", [](TConnector& c) { LoadSodimmDdr2Pins(c, 0, 3, 4); }, 200, 116, nullptr, ddr2, 4},
        {"Ddr3Diff", [](TConnector& c) { LoadSodimmDdr3Pins(c, 1, 0, 1); }, 204, 126, nullptr, ddr3Diff, 4},
        {"Ddr3SingleEnded", [](TConnector& c) { LoadSodimmDdr3Pins(c, 0, 0, 1); }, 204, 118, nullptr, ddr3, 4},
        {"Ddr3LowerDiff", [](TConnector& c) { LoadSodimmDdr3LowerCasePins(c, 1, 0, 1); }, 204, 126, nullptr, ddr3Lower,
         4},
        {"Ddr3Sstl15Diff", [](TConnector& c) { LoadSodimmDdr3Sstl15Pins(c, 1, 0, 1); }, 204, 126, nullptr, ddr3Diff, 4},
        {"Ddr3Sstl15SingleEnded", [](TConnector& c) { LoadSodimmDdr3Sstl15Pins(c, 0, 0, 1); }, 204, 118, nullptr, ddr3,
         4},
    };
    return cases;
}

// Expands the table notation into single positions: "3,11-12" first yields the run "3", giving 3,
// then the run "11-12", giving 11 and 12. Empty text yields an empty list. The runs have to be in
// ascending order, since the result is compared with a list collected from position 1 upwards.
std::vector<int> Positions(const std::string& text) {
    std::vector<int> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        std::string run = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t dash = run.find('-');
        // Without a dash, substr(0, npos) takes the whole run and b falls back to a, so a single
        // number is a range of length one.
        int a = std::stoi(run.substr(0, dash)), b = dash == std::string::npos ? a : std::stoi(run.substr(dash + 1));
        for (int p = a; p <= b; ++p) out.push_back(p);
        // The last run has no comma after it. Without this exit, npos + 1 would wrap to 0 and the
        // loop would start again from the beginning of the text.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

TEST(GpioCardMapCounts, EveryMapHasItsPinsEmptySlotsAndBuses) {
    for (const MapCase& m : AllMapCases()) {
        SCOPED_TRACE(m.name);
        TConnector c("", "", CONNECTOR_NONE, -1);
        m.build(c);
        testing_support::ExpectMapInvariants(c, m.positions, m.name);
        const auto s = testing_support::Summarize(c);
        EXPECT_EQ(s.pins, m.pins);
        EXPECT_EQ(s.empty, m.positions - m.pins);
        // The complete bus tables are compared, so an unexpected bus fails just as a missing one
        // or a wrong width does.
        EXPECT_EQ(s.busWidths, m.buses);
        EXPECT_EQ(s.i2c, m.i2c);
        // The totals alone would not notice a pin that sits in a wrong slot; the exact list of
        // empty positions does.
        if (m.empty) {
            std::vector<int> empty;
            for (int p = 1; p <= c.PinCount(); ++p)
                if (!PinAt(c, p)) empty.push_back(p);
            EXPECT_EQ(empty, Positions(m.empty));
        }
        // Only the memory sockets' serial pins carry a pin kind.
        for (int p = 1; p <= c.PinCount(); ++p) {
            const TPin* pin = PinAt(c, p);
            // IsClock is used here as a number whose nonzero values mark a special kind of pin.
            // The check runs one way only: it limits which names may carry a kind, while the rows
            // test requires the value 2 on SDA and SCL.
            if (pin && pin->IsClock()) {
                EXPECT_TRUE(pin->GetName() == "SDA" || pin->GetName() == "SCL") << pin->GetName();
            }
        }
    }
}
