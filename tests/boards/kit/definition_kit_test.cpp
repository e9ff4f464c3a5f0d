// The board-definition kit: location strings, row names, devices, masters,
// GPIO headers and socket positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/Reminders.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"

namespace {

// Runs the kit's text expanders on their own first, then the calls that use such text to put
// connectors and pins on a TMainBoard, and last the reminder texts, which need no board. Each test
// builds the boards it needs, so no test depends on another having run. What the tests share is
// the assertion handler: while it throws, a malformed definition reaches EXPECT_THROW as
// platform::AssertionFailure. Positions in the definition text count from 1, while GetPin and the
// expanded lists count from 0, so position 4 is checked as GetPin(3).
class KitTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ThrowOnAssert(); }
    // Takes the throwing handler off again, so that it does not outlast the test that needed it.
    void TearDown() override { platform::SetAssertHandler(nullptr); }
};

// Writes an empty entry as "_" and puts a space after every entry, so that empty positions at the
// end still count in a comparison: {"A1", ""} gives "A1 _ ", an empty list gives "".
std::string Joined(const kit::TLocations& v) {
    std::string s;
    for (const auto& e : v) s += (e.empty() ? std::string("_") : e) + " ";
    return s;
}

TEST_F(KitTest, LocationStringsExpandPositionByPosition) {
    struct Case {
        const char* text;
        int count;
        const char* expected;
    };
    // "-" becomes an empty entry, while "?" and "=" stay as they are for later steps to read. The
    // count must come out exactly: "?*3 -*2 C3" is 3 + 2 + 1 = 6 positions.
    const Case cases[] = {
        {"A1 B2 ? -", 4, "A1 B2 ? _ "},
        {"?*3 -*2 C3", 6, "? ? ? _ _ C3 "},
        {"1..3:- 4:AB34 5..6:?", 6, "_ _ _ AB34 ? ? "},
        {"  A1\n\tB2  ", 2, "A1 B2 "},
        {"1:A1 B2 3..4:=", 4, "A1 B2 = = "},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(kit::ExpandLocations(c.text, c.count)), c.expected) << c.text;
}

// Besides plain miscounts, a range must start right after the position before it: "2..3:?" leaves
// out 1, and "1..2:? 4:A1" leaves out 3. "1..0:?" and "?*0" stop even with a count of 0, where an
// empty result would have had the right length.
TEST_F(KitTest, LocationStringsOfTheWrongLengthOrWithMisplacedRangesStop) {
    for (auto [text, count] : std::vector<std::pair<const char*, int>>{
             {"A1 B2", 3}, {"A1 B2 C3", 2}, {"2..3:?", 2}, {"1..2:? 4:A1", 3}, {"1..0:?", 0}, {"?*0", 0}})
        EXPECT_THROW(kit::ExpandLocations(text, count), platform::AssertionFailure) << text;
}

// The run notation: only the runs' positions carry pins; a slip in a run
// (too few or too many locations, a run going down or over another, outside
// the positions, no place at all) stops.
TEST_F(KitTest, RunStringsExpandOnlyTheirRuns) {
    // Unlike ExpandLocations, gaps are allowed here and become empty entries: of six positions
    // only 2, 4 and 5 are filled.
    EXPECT_EQ(Joined(kit::ExpandRuns("2:A1 4-5:B2 B3", 6)), "_ A1 _ B2 B3 _ ");
    EXPECT_EQ(Joined(kit::ExpandRuns(" 1-2:A1\n\tB2 ", 3)), "A1 B2 _ ");
    EXPECT_EQ(Joined(kit::ExpandRuns("", 2)), "_ _ ");
    // With six positions, 7 and 0 lie just outside either end. "2..3:" is the range form of
    // ExpandLocations, which this notation does not take.
    for (const char* bad : {"4-5:B2", "4-6:B2 B3", "1:A1 A2", "3:A1 2:A2", "2:A1 2:A2", "7:A1", "0:A1", "A1",
                            "5-4:A1 A2", "2..3:A1 A2", "x:A1"})
        EXPECT_THROW(kit::ExpandRuns(bad, 6), platform::AssertionFailure) << bad;
}

// Both ends of a range are included and its direction is kept, so [2..0] counts down. The second
// argument replaces "%c"; a name without "%c" keeps its letters, and a single index such as [3]
// stays as written.
TEST_F(KitTest, RowNamesExpandTheirRangeAndInstanceLetter) {
    using V = std::vector<std::string>;
    EXPECT_EQ(kit::ExpandName("FAN_CTRL"), V{"FAN_CTRL"});
    EXPECT_EQ(kit::ExpandName("LED[0..2]"), (V{"LED[0]", "LED[1]", "LED[2]"}));
    EXPECT_EQ(kit::ExpandName("FSM_A[1..2]"), (V{"FSM_A[1]", "FSM_A[2]"}));
    EXPECT_EQ(kit::ExpandName("QDRII%c_A[0..1]", 'B'), (V{"QDRIIB_A[0]", "QDRIIB_A[1]"}));
    EXPECT_EQ(kit::ExpandName("PCIE%c_TX_p[3]", '1'), V{"PCIE1_TX_p[3]"});
    EXPECT_EQ(kit::ExpandName("X[2..0]"), (V{"X[2]", "X[1]", "X[0]"}));
}

TEST_F(KitTest, GroupRowsMakePinsWithClocksAndSkipPositionsWithoutPin) {
    TMainBoard board;
    kit::AddGroup(&board, "CLOCK",
                  {{"OSC_50", "AB34", DIRECTION_INPUT, 6, 0, 20},
                   {"OSC_100", "?", DIRECTION_INPUT, 8, 100.0f},
                   {"KEY[0..3]", "A1 - ? A4", DIRECTION_INPUT, 8}});
    ASSERT_EQ(board.GetConnectorCount(), 1);
    const TConnector* c = board.GetConnector(0);
    EXPECT_EQ(c->GetName(), "CLOCK");
    EXPECT_EQ(c->GetType(), CONNECTOR_NONE);
    ASSERT_EQ(c->PinCount(), 5);
    EXPECT_EQ(c->GetPin(0)->GetLocation(), "AB34");
    // Either of a row's last two numbers makes its pin a clock: OSC_50 gives 0 and 20, and the 20
    // comes back as the period; OSC_100 gives only 100.
    EXPECT_EQ(c->GetPin(0)->GetClockPeriod(), 20);
    EXPECT_EQ(c->GetPin(0)->IsClock(), true);
    EXPECT_EQ(c->GetPin(1)->GetLocation(), "");
    EXPECT_TRUE(c->GetPin(1)->IsClock());
    std::vector<std::string> names;
    // The "-" drops KEY[1] without renumbering the rest, so the pin after KEY[0] is KEY[2]. Its
    // "?" still makes a pin, with an empty location.
    for (int k = 2; k < 5; ++k) names.push_back(c->GetPin(k)->GetName() + "@" + c->GetPin(k)->GetLocation());
    EXPECT_EQ(names, (std::vector<std::string>{"KEY[0]@A1", "KEY[2]@", "KEY[3]@A4"}));
}

// A "?" is a location still to be given; a row without locations (the HPS
// pins) has none on purpose. Neither gets a location; only the first counts
// as unknown.
TEST_F(KitTest, UnknownLocationsAreTheQuestionMarksNotTheRowsWithoutLocations) {
    TMainBoard board;
    kit::AddGroup(&board, "G",
                  {{"A", "A1", iostd::IN, 8}, {"B", "?", iostd::IN, 8}, {"HPS_C[0..1]", nullptr, iostd::IO, 8}});
    const TConnector* c = board.GetConnector(0);
    // A null location string still makes one pin for each name in the range, so the rows give 1 +
    // 1 + 2 pins.
    ASSERT_EQ(c->PinCount(), 4);
    std::vector<std::string> kinds;
    for (const TPin& p : c->UsedPins())
        kinds.push_back(p.GetName() + (p.HasLocation() ? " placed" : "") + (p.IsLocationUnknown() ? " unknown" : ""));
    EXPECT_EQ(kinds, (std::vector<std::string>{"A placed", "B unknown", "HPS_C[0]", "HPS_C[1]"}));
}

TEST_F(KitTest, DeviceVariantsComeFromTheTable) {
    const kit::TDeviceRow rows[] = {{"Fam", "DEV0", "FBGA", 484, 6}, {"Fam", "DEV1", "UFBGA", 0, 0, "2_H2"}};
    TMainBoard board;
    kit::SetDevice(&board, rows, 1);
    EXPECT_EQ(board.GetDevice(), "DEV1");
    EXPECT_EQ(board.GetPackage(), "UFBGA");
    EXPECT_EQ(board.GetDeviceFilterPinCount(), 0);
    EXPECT_EQ(board.GetSpeedGradeText(), "2_H2");
    // Choosing again on the same board must replace the earlier choice, including the pin count,
    // which goes from 0 to 484.
    kit::SetDevice(&board, rows, 0);
    EXPECT_EQ(board.GetDevice(), "DEV0");
    EXPECT_EQ(board.GetDeviceFilterPinCount(), 484);
    EXPECT_THROW(kit::SetDevice(&board, rows, 2), platform::AssertionFailure);
    EXPECT_THROW(kit::SetDevice(&board, rows, -1), platform::AssertionFailure);
}

TEST_F(KitTest, MastersHaveOneEntryPerPositionAndKeepTheirFixedPins) {
    TMainBoard board;
    // The braces at the end fix single positions: {4, DIRECTION_INPUT} sets only the direction and
    // leaves the I/O standard to the daughter board, while {5, 0, 0} leaves the direction to it
    // and sets the standard to 0.
    TConnector* m = kit::AddMaster(&board, {"HSMC-B", CONNECTOR_HSMC, MasterHsmc(1), 6},
                                   kit::ConnectorDescription("HSMC-B", DAUGHTER_GPIO_DEFAULT),
                                   kit::ExpandLocations("A1 - ? B2 C3 -", 6), {{4, DIRECTION_INPUT}, {5, 0, 0}});
    EXPECT_EQ(m->GetDescription(), "HSMC-B connect to GPIO Default");
    EXPECT_EQ(m->GetIndex(), 9);
    EXPECT_EQ(m->GetKind(), 1);
    ASSERT_EQ(m->PinCount(), 6);
    // A master keeps a null entry where the text has "-", whereas a group drops the pin. Code that
    // walks a master's pins has to expect null.
    EXPECT_EQ(m->GetPin(1), nullptr);
    EXPECT_EQ(m->GetPin(5), nullptr);
    EXPECT_EQ(m->GetPin(2)->GetLocation(), "");
    EXPECT_EQ(m->GetPin(0)->GetDirection(), DIRECTION_BY_DAUGHTER);
    EXPECT_EQ(m->GetPin(0)->GetIOStandard(), IOSTD_BY_DAUGHTER);
    EXPECT_EQ(m->GetPin(3)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(m->GetPin(3)->GetIOStandard(), IOSTD_BY_DAUGHTER);
    EXPECT_EQ(m->GetPin(4)->GetDirection(), DIRECTION_BY_DAUGHTER);
    EXPECT_EQ(m->GetPin(4)->GetIOStandard(), 0);
    EXPECT_EQ(board.FindMasterConnector(9), m);
}

TEST_F(KitTest, GpioHeadersAreTwoMastersOrTheEightyPinPair) {
    const char* loc = "?*40";
    struct Case {
        int8_t ids[2];
        std::vector<std::string> masters;  // name@index/positions
    };
    // An id of 0 leaves its header out, and the other keeps its own name and index: {0, 1} gives
    // GPIO_1 at 17. Two DAUGHTER_POMRET_GPIO ids give a single master of 40 + 40 positions at
    // index 18 instead of two.
    const Case cases[] = {
        {{0, 0}, {}},
        {{1, 0}, {"GPIO_0@16/40"}},
        {{0, 1}, {"GPIO_1@17/40"}},
        {{1, 1}, {"GPIO_0@16/40", "GPIO_1@17/40"}},
        {{DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO}, {"GPIO_0_1@18/80"}},
    };
    for (const Case& c : cases) {
        TMainBoard board;
        kit::AddGpioHeaders(&board, c.ids, loc, loc);
        std::vector<std::string> got;
        for (int k = 0; k < board.GetConnectorCount(); ++k) {
            const TConnector* m = board.GetConnector(k);
            got.push_back(m->GetName() + "@" + std::to_string(m->GetIndex()) + "/" + std::to_string(m->PinCount()));
        }
        EXPECT_EQ(got, c.masters) << int(c.ids[0]) << "," << int(c.ids[1]);
    }
}

TEST_F(KitTest, GpioHeaderFixedPositionsHoldOnEachHeaderAndOnBothHalvesOfThePair) {
    const char* loc = "?*40";
    // Lists the positions, counted from 1, whose direction is fixed. It reads every pin without a
    // null check, which holds because "?*40" puts a pin at each position.
    auto directions = [](const TConnector* m) {
        std::string s;
        for (int k = 0; k < m->PinCount(); ++k)
            if (m->GetPin(k)->GetDirection() != DIRECTION_BY_DAUGHTER) s += std::to_string(k + 1) + " ";
        return s;
    };
    TMainBoard headers;
    const int8_t two[2] = {1, 1};
    kit::AddGpioHeaders(&headers, two, loc, loc, {{1, DIRECTION_INPUT}, {3, DIRECTION_INPUT}});
    EXPECT_EQ(directions(headers.FindMasterConnector(16)), "1 3 ");
    EXPECT_EQ(directions(headers.FindMasterConnector(17)), "1 3 ");
    EXPECT_EQ(headers.FindMasterConnector(17)->GetPin(2)->GetDirection(), DIRECTION_INPUT);
    TMainBoard pair;
    const int8_t eighty[2] = {DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO};
    kit::AddGpioHeaders(&pair, eighty, loc, loc, {{1, DIRECTION_INPUT}, {3, DIRECTION_INPUT}});
    // The fixed positions 1 and 3 apply again in the second half, 40 further on: 41 and 43.
    EXPECT_EQ(directions(pair.FindMasterConnector(18)), "1 3 41 43 ");
}

TEST_F(KitTest, SocketPositionsFollowTheSocketMap) {
    TConnector map("", "", CONNECTOR_NONE, -1);
    map.AddPin(std::make_unique<TPin>("A", DIRECTION_INPUT, 8, 0, 0));
    // The null entry keeps B at the third position.
    map.AddPin(nullptr);
    map.AddPin(std::make_unique<TPin>("B", DIRECTION_INPUT, 8, 2, 0));
    kit::TLocations slots = kit::ExpandLocations("= = = X9 =", 5);
    // Only "=" entries ask the map: a pin there gives "?", a null entry or a position past the
    // map's end gives no pin. So the fifth slot comes out empty, and X9 stays although the map has
    // only three entries.
    kit::FollowSocketMap(slots, map);
    EXPECT_EQ(Joined(slots), "? _ ? X9 _ ");
}

TEST_F(KitTest, TarvelLocationsFillOnlyThePositionsThatHoldPins) {
    // 180 positions less 42 (two of every six up to 122) less 125..130: 132.
    std::string numbered;
    for (int k = 1; k <= 132; ++k) numbered += "L" + std::to_string(k) + " ";
    const kit::TLocations t = kit::TarvelLocations(numbered.c_str());
    ASSERT_EQ(t.size(), 180u);
    EXPECT_EQ(Joined({t.begin(), t.begin() + 8}), "_ _ L1 L2 L3 L4 _ _ ");
    // These are positions 119 to 132. The first 120 hold 20 groups of four pins, hence L80 at 120;
    // 121 and 122 are empty, L81 and L82 follow, then the gap 125..130.
    EXPECT_EQ(Joined({t.begin() + 118, t.begin() + 132}), "L79 L80 _ _ L81 L82 _ _ _ _ _ _ L83 L84 ");
    EXPECT_EQ(t[179], "L132");

    // A board that leaves out two more positions gives two entries fewer.
    const kit::TLocations a = kit::TarvelLocations("?*130", {131, 132});
    int pins = 0;
    for (const auto& e : a) pins += kit::HasPin(e) ? 1 : 0;
    EXPECT_EQ(pins, 130);
    // Index 130 is position 131, which was left out; index 132 is position 133, the first after
    // the two.
    EXPECT_FALSE(kit::HasPin(a[130]));
    EXPECT_TRUE(kit::HasPin(a[132]));
    // Leaving out one position needs 131 entries, so 132 is one too many.
    EXPECT_THROW(kit::TarvelLocations("?*132", {131}), platform::AssertionFailure);
}

TEST(Reminders, TextsOfTheMemoryTransceiverAndHpsBoxes) {
    EXPECT_EQ(MemoryReminder("DDR3"),
              "===== DDR3 Quorrel warning =====\r\n"
              "Please add the DDR3 Controller IP to your Quartus project, follow by\r\n"
              "the steps below to prevent any errors from occurring during compilation.\r\n"
              "\r\n"
              "1). Create correct pin assignment for DDR3.\r\n"
              "2). Setup correct parameters in DDR3 controller dialog. \r\n"
              "3). Execute TCL files, generated by DDR3 IP, under your Quartus project.\r\n"
              "\r\n");
    EXPECT_NE(MemoryReminder("DDR3-SDRAM/QDRII+ SRAM")
                  .find("1). Create correct pin assignment for DDR3-SDRAM/QDRII+ SRAM.\r\n"),
              std::string::npos);
    const std::string lines =
        "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
        "transceiver signals in the top level entity if they are not in use or add the Altera \r\n";
    EXPECT_EQ(TransceiverReminder("SATA/PCIe", false),
              "===== SATA/PCIe  Transceiver Quorrel warning =====\r\n" + lines + "Transceiver IP to your design.\r\n");
    // The third argument takes the place of "Transceiver" in the title and the last line, and true
    // adds an empty line at the end.
    EXPECT_EQ(
        TransceiverReminder("PCIe0//PCIe1", true, "PCI Express"),
        "===== PCIe0//PCIe1  PCI Express Quorrel warning =====\r\n" + lines + "PCI Express IP to your design.\r\n\r\n");
    EXPECT_EQ(HpsReminder(),
              "===== HPS System warning =====\r\n"
              "To prevent any errors while compiling your Quartus project, \r\n"
              "please add the Altera HPS IP to your design.\r\n");
    // The separator stands only between names that are taken, so skipping PCIe leaves no double
    // "/", and no taken name gives an empty string.
    EXPECT_EQ(JoinNames({{true, "SATA"}, {false, "PCIe"}, {true, "SFP+"}}, "/"), "SATA/SFP+");
    EXPECT_EQ(JoinNames({{false, "SATA"}}, "/"), "");
}

}  // namespace
