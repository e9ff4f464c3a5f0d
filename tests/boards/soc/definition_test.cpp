// The Marrick's, the Spindra's and the Ketterin's definitions on records
// built in the test: devices, groups in order with their pin counts, the
// HPS lists, the headers, every location used once, the record checks,
// the Marrick's record copy and the .sdc blocks each board adds.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boards/ketterin/CONFIG_KETTERIN.h"
#include "boards/marrick/CONFIG_MARRICK.h"
#include "boards/spindra/CONFIG_SPINDRA.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "support/FamilyRecords.h"

namespace {

using namespace gpio_family;

// Runs the builder stored in the board's description, so one template serves the three record
// types. The board is filled in place and the record comes in as const, which lets a test compare
// it with the model afterwards.
template <class R>
void Build(TMainBoard& board, const TGpioPairBoard<R>& b, const R& r) {
    b.build(&board, &r);
}

// Returns the first connector with exactly this name, or null when there is none. The callers
// below use the result unchecked, so they ask only for groups whose flag their record has set.
const TConnector* GroupNamed(const TMainBoard& board, const std::string& name) {
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        if (board.GetConnector(c)->GetName() == name) return board.GetConnector(c);
    return nullptr;
}

// A position without a pin gives an empty string instead of being skipped, so index k in the
// result is still pin k of the connector.
std::vector<std::string> Names(const TConnector& c) {
    std::vector<std::string> v;
    for (int k = 0; k < c.PinCount(); ++k) v.push_back(c.GetPin(k) ? c.GetPin(k)->GetName() : "");
    return v;
}

// What one board must show once built. The groups are compared in order and hold only for a record
// with every flag set.
struct Expected {
    const char *device, *package;
    int pins;
    const char* speed;
    Groups groups;
};

// Builds the board twice, with no flag set and with all of them. The device data must be the same
// both times, while the groups go from an empty list to the full one.
template <class R>
void ExpectBoard(const TGpioPairBoard<R>& b, const Expected& e) {
    SCOPED_TRACE(b.boardFolder);
    for (bool flags : {false, true}) {
        const R r = Record(b, flags);
        // A fresh model for each pass, so groups of one pass cannot show up in the other.
        TMainBoard board;
        Build(board, b, r);
        EXPECT_EQ(board.GetMainBoardId(), b.boardId);
        EXPECT_EQ(board.m_Family, "Cyclone V");
        EXPECT_EQ(board.m_Device, e.device);
        EXPECT_EQ(board.m_Package, e.package);
        EXPECT_EQ(board.m_nDeviceFilterPinCount, e.pins);
        // The numeric grade is 0 for all three boards; the grade itself is carried by the text,
        // "6" or "7".
        EXPECT_EQ(board.m_nSpeedGrade, 0);
        EXPECT_EQ(board.m_SpeedGradeText, e.speed);
        EXPECT_EQ(GroupsOf(board), flags ? e.groups : Groups{});
    }
}

// Every group ticked and a 40-pin card on each header: each location
// appears once, and the count of locations is the one the board has.
template <class R>
void ExpectLocationsOnce(const TGpioPairBoard<R>& b, size_t count) {
    SCOPED_TRACE(b.boardFolder);
    const R r = Record(b, true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT);
    TMainBoard board;
    Build(board, b, r);
    std::map<std::string, std::string> seen;
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        for (int k = 0; k < board.GetConnector(c)->PinCount(); ++k) {
            const TPin* p = board.GetConnector(c)->GetPin(k);
            // Header positions without a pin are null and HPS pins have an empty location. Both
            // must be skipped, or the second HPS pin would be reported as a duplicate of the
            // first.
            if (!p || p->GetLocation().empty()) continue;
            const std::string where = board.GetConnector(c)->GetName() + " " + std::to_string(k + 1);
            // When the location is already in the map, emplace leaves the old entry alone and
            // returns it, so the message can name both places that use it.
            const auto [at, fresh] = seen.emplace(p->GetLocation(), where);
            EXPECT_TRUE(fresh) << p->GetLocation() << ": " << at->second << " and " << where;
        }
    // The duplicate check alone would pass if pins went missing; the total catches that.
    EXPECT_EQ(seen.size(), count);
}

}  // namespace

TEST(SocDefinitions, DevicesAndEveryGroupWithItsPinCountInOrder) {
    ExpectBoard(MarrickBoard(), {"5CSEMA5F31C6",
                                 "FBGA",
                                 896,
                                 "6",
                                 {{"ADC", 4},
                                  {"Audio", 6},
                                  {"CLOCK", 4},
                                  {"SDRAM", 39},
                                  {"I2C for Audio and Video-In", 2},
                                  {"SEG7", 42},
                                  {"IR", 2},
                                  {"KEY", 4},
                                  {"LED", 10},
                                  {"PS2", 4},
                                  {"SW", 10},
                                  {"Video-In", 12},
                                  {"VGA", 29},
                                  {"HPS", 128}}});
    // The Spindra's list, and the base of the Ketterin's, which differs by one group.
    const Groups twins = {{"ADC", 4}, {"ARDUINO", 17}, {"CLOCK", 3}, {"HPS", 120}, {"KEY", 2}, {"LED", 8}, {"SW", 4}};
    ExpectBoard(SpindraBoard(), {"5CSEMA4U23C6", "UFBGA", 896, "6", twins});
    Groups ketterin = twins;
    // Index 3 is HPS, so HDMI goes in between CLOCK and HPS.
    ketterin.insert(ketterin.begin() + 3, {"HDMI", 35});
    ExpectBoard(KetterinBoard(), {"5CSEBA6U23I7", "UFBGA", 672, "7", ketterin});
}

TEST(SocDefinitions, EveryLocationOfAGroupOrHeaderIsUsedOnce) {
    // The Marrick's groups without HPS add up to 168 pins, and two headers of 36 used positions
    // give 72. The Spindra has 38 + 72 = 110, and the Ketterin's 35 HDMI pins make that 145.
    ExpectLocationsOnce(MarrickBoard(), 168 + 72);
    ExpectLocationsOnce(SpindraBoard(), 110);
    ExpectLocationsOnce(KetterinBoard(), 145);
}

// The HPS pins have no location; their IO standards and the boards' own
// orders (the Marrick's strobes interleaved, the twins' by name).
TEST(SocDefinitions, TheHpsListsOfTheBoards) {
    // Builds a board from a record whose only flag is HPS, so connector 0 is the HPS group.
    auto hpsOf = [](auto& b) {
        auto r = Record(b, false);
        r.bHps = 1;
        auto board = std::make_unique<TMainBoard>();
        Build(*board, b, r);
        return board;
    };
    const auto marrick = hpsOf(MarrickBoard());
    const auto spindra = hpsOf(SpindraBoard());
    const auto ketterin = hpsOf(KetterinBoard());
    for (const TMainBoard* board : {marrick.get(), spindra.get(), ketterin.get()}) {
        // Stops the test here if the count is wrong, because everything below reads connector 0.
        ASSERT_EQ(board->GetConnectorCount(), 1);
        std::map<std::string, int> standards;
        for (int k = 0; k < board->GetConnector(0)->PinCount(); ++k) {
            const TPin* p = board->GetConnector(0)->GetPin(k);
            EXPECT_EQ(p->GetLocation(), "") << p->GetName();
            ++standards[IOStandardName(p->GetIOStandard())];
        }
        const bool m = board == marrick.get();
        // The four counts add up to the whole group: 62 + 10 + 0 + 56 = 128 on the Marrick and 61
        // + 10 + 1 + 48 = 120 on the twins. A standard that never occurred reads as 0 from the
        // map.
        EXPECT_EQ(standards["SSTL-15 Class I"], m ? 62 : 61);
        EXPECT_EQ(standards["Differential 1.5-V SSTL Class I"], 10);
        EXPECT_EQ(standards["1.5 V"], m ? 0 : 1);
        EXPECT_EQ(standards["3.3-V LVTTL"], m ? 56 : 48);
    }
    const std::vector<std::string> m = Names(*marrick->GetConnector(0));
    EXPECT_EQ(m.front(), "HPS_DDR3_ADDR[0]");
    // The end of the range is exclusive: pins 62 to 71, four strobe pairs and the clock pair, with
    // P before N in each.
    EXPECT_EQ(std::vector<std::string>(m.begin() + 62, m.begin() + 72),
              (std::vector<std::string>{"HPS_DDR3_DQS_P[0]", "HPS_DDR3_DQS_N[0]", "HPS_DDR3_DQS_P[1]",
                                        "HPS_DDR3_DQS_N[1]", "HPS_DDR3_DQS_P[2]", "HPS_DDR3_DQS_N[2]",
                                        "HPS_DDR3_DQS_P[3]", "HPS_DDR3_DQS_N[3]", "HPS_DDR3_CK_P", "HPS_DDR3_CK_N"}));
    EXPECT_EQ(m[87], "HPS_FLASH_DATA[0]");
    EXPECT_EQ(m.back(), "HPS_CONV_USB_N");
    const std::vector<std::string> s = Names(*spindra->GetConnector(0));
    // The twins' lists are identical in names and order, so the name checks on the Spindra below
    // hold for the Ketterin too.
    EXPECT_EQ(s, Names(*ketterin->GetConnector(0)));
    EXPECT_EQ(s.front(), "HPS_CONV_USB_N");
    // Sorted by name, N comes before P, the reverse of the Marrick's order.
    EXPECT_EQ(std::vector<std::string>(s.begin() + 21, s.begin() + 23),
              (std::vector<std::string>{"HPS_DDR3_CK_N", "HPS_DDR3_CK_P"}));
    EXPECT_EQ(s[88], "HPS_GSENSOR_INT");
    EXPECT_EQ(s.back(), "HPS_USB_STP");
    const TPin* rzq = spindra->GetConnector(0)->GetPin(71);
    EXPECT_EQ(rzq->GetName(), "HPS_DDR3_RZQ");
    EXPECT_EQ(rzq->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(rzq->GetIOStandard(), 0);
}

// The clocks: the Marrick's by their period, the twins' by their text.
TEST(SocDefinitions, ClocksAndTheSharedI2cGroup) {
    TMainBoard marrick;
    Build(marrick, MarrickBoard(), Record(MarrickBoard(), true));
    // The first and the last of the four CLOCK pins. They carry a numeric period and leave the
    // frequency text empty.
    for (const TPin* p : {GroupNamed(marrick, "CLOCK")->GetPin(0), GroupNamed(marrick, "CLOCK")->GetPin(3)}) {
        EXPECT_EQ(p->IsClock(), 1);
        EXPECT_EQ(p->GetClockPeriod(), 20);
        EXPECT_EQ(p->GetFrequency(), "");
    }
    // Not marked as a clock in the model, although a record with Video-In still gets the tv_27m
    // clock in its .sdc, as the last test checks.
    EXPECT_EQ(GroupNamed(marrick, "Video-In")->GetPin(0)->IsClock(), 0);  // TD_CLK27
    TMainBoard spindra;
    Build(spindra, SpindraBoard(), Record(SpindraBoard(), true));
    const TConnector* clock = GroupNamed(spindra, "CLOCK");
    EXPECT_EQ(Names(*clock), (std::vector<std::string>{"FPGA_CLK1_50", "FPGA_CLK2_50", "FPGA_CLK3_50"}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(clock->GetPin(k)->IsClock(), 1);
        EXPECT_EQ(clock->GetPin(k)->GetFrequency(), "50.0 MHz");
    }

    // Audio alone, Video-In alone or both: one I2C group between SDRAM and SEG7.
    for (auto [audio, video] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        auto r = Record(MarrickBoard(), false);
        // The two neighbours are ticked so that the place of the I2C group between them can be
        // seen.
        r.bSdram = r.bSeg7 = 1;
        r.bAudio = uint8_t(audio);
        r.bVideoIn = uint8_t(video);
        TMainBoard board;
        Build(board, MarrickBoard(), r);
        std::vector<std::string> names;
        // Audio and Video-In come and go with the case, so they are left out and one expected list
        // fits all three. With both ticked, a second I2C group would still show up here as an
        // extra name.
        for (const auto& [name, count] : GroupsOf(board))
            if (name != "Audio" && name != "Video-In") names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"SDRAM", "I2C for Audio and Video-In", "SEG7"})) << audio << video;
        EXPECT_EQ(GroupNamed(board, "I2C for Audio and Video-In")->PinCount(), 2);
    }
}

TEST(SocDefinitions, HeadersThePairAndTheDescriptions) {
    // Positions count from 1. The last four are the first four moved on by the 40 positions of
    // GPIO-0: 11 + 40 = 51.
    const std::vector<int> empty = {11, 12, 29, 30, 51, 52, 69, 70};
    TMainBoard pair;
    Build(pair, MarrickBoard(), Record(MarrickBoard(), false, DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO));
    // The same 80-pin card on both headers gives a single connector, not one for each header.
    ASSERT_EQ(pair.GetConnectorCount(), 1);
    const TConnector* c = pair.FindMasterConnector(MASTER_GPIO_PAIR);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), "GPIO_0_1");
    EXPECT_EQ(c->GetDescription(), "GPIO_0_1 connect to " + BoardName(DAUGHTER_POMRET_GPIO));
    ASSERT_EQ(c->PinCount(), 80);
    // Checks both directions: the listed positions must be null and all the others must hold a
    // pin.
    for (int pos = 1; pos <= 80; ++pos)
        EXPECT_EQ(c->GetPin(pos - 1) == nullptr, std::count(empty.begin(), empty.end(), pos) == 1) << pos;
    EXPECT_EQ(c->GetPin(40)->GetLocation(), "AB17");  // GPIO-1's first position

    struct Case {
        const char* board;
        TMainBoard* model;
        const char* description;
    };
    TMainBoard m, s, k;
    // Card 0 leaves GPIO-0 empty, so GPIO_1 is the only connector each board gets.
    Build(m, MarrickBoard(), Record(MarrickBoard(), false, 0, DAUGHTER_OVREK));
    Build(s, SpindraBoard(), Record(SpindraBoard(), false, 0, DAUGHTER_OVREK));
    Build(k, KetterinBoard(), Record(KetterinBoard(), false, 0, DAUGHTER_OVREK));
    for (const Case& x : {Case{"Marrick", &m, "GPIO_1 connect to "}, Case{"Spindra", &s, "GPIO connect to "},
                          Case{"Ketterin", &k, "GPIO connect to "}}) {
        SCOPED_TRACE(x.board);
        ASSERT_EQ(x.model->GetConnectorCount(), 1);
        const TConnector* h = x.model->FindMasterConnector(MASTER_GPIO_1);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->GetName(), "GPIO_1");
        EXPECT_EQ(h->GetDescription(), x.description + BoardName(DAUGHTER_OVREK));
        for (int pos : {11, 12, 29, 30}) EXPECT_EQ(h->GetPin(pos - 1), nullptr);
    }
}

// The copy is taken before the checks, so the .sdc sees what was passed.
TEST(SocDefinitions, TheMarrickKeepsACopyOfItsRecordAndTheRecordIsChecked) {
    // Turns a failed check into an exception, which the blocks below catch to read its condition
    // and file.
    platform::ThrowOnAssert();
    auto r = Record(MarrickBoard(), true);
    // Five bytes take the terminating zero along. The changed name makes the record differ from
    // the default one, so a copy made from defaults would not match.
    std::memcpy(r.szProjectName, "copy", 5);
    TMainBoard board;
    Build(board, MarrickBoard(), r);
    EXPECT_EQ(std::memcmp(board.m_MarrickConfig.data(), &r, sizeof r), 0);

    r.BoardId = MAINBOARD_TOVRELLE;
    TMainBoard other;
    try {
        BuildMarrickBoard(&other, &r);
        // Reached only when the builder returns without throwing.
        ADD_FAILURE() << "no assertion";
    } catch (const platform::AssertionFailure& f) {
        EXPECT_EQ(f.condition, "Config.BoardId == MAINBOARD_MARRICK");
        EXPECT_EQ(f.file, "CONFIG_MARRICK");
    }
    // The rejected record's first byte, its board id, is already in the copy, which shows that
    // copying comes before the check.
    EXPECT_EQ(other.m_MarrickConfig[0], MAINBOARD_TOVRELLE);
    auto s = Record(SpindraBoard(), true);
    s.BoardId = MAINBOARD_KETTERIN;
    try {
        BuildSpindraBoard(&other, &s);
        ADD_FAILURE() << "no assertion";
    } catch (const platform::AssertionFailure& f) {
        EXPECT_EQ(f.condition, "Config.BoardId == MAINBOARD_SPINDRA");
    }
    auto k = Record(KetterinBoard(), true);
    // The board id stays right, so the size check is the one that has to fail.
    k.Size = 408;
    try {
        BuildKetterinBoard(&other, &k);
        ADD_FAILURE() << "no assertion";
    } catch (const platform::AssertionFailure& f) {
        EXPECT_EQ(f.condition, "Config.Size == sizeof(KETTERIN_CONFIG)");
        EXPECT_EQ(f.file, "CONFIG_KETTERIN");
    }
    // Clears the handler, so later tests do not run with asserts that throw.
    platform::SetAssertHandler(nullptr);
}

// The Marrick's .sdc clocks and delays follow the flags of its record copy;
// all three boards have the JTAG clock.
TEST(SocDefinitions, TheSdcBlocksOfTheThreeBoards) {
    // Each row sets the record's flags and lists the clock names expected in the clock, input
    // delay and output delay blocks. Audio has two clocks but no delays.
    const struct {
        const char* what;
        uint8_t vga, sdram, audio, video;
        std::vector<std::string> clocks, inputs, outputs;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, {}, {}, {}},
        {"VGA", 1, 0, 0, 0, {"clk_vga"}, {}, {"clk_vga"}},
        {"SDRAM", 0, 1, 0, 0, {"clk_dram"}, {"clk_dram"}, {"clk_dram"}},
        {"Audio", 0, 0, 1, 0, {"clk_audxck", "clk_audbck"}, {}, {}},
        {"Video-In", 0, 0, 0, 1, {"tv_27m"}, {"tv_27m"}, {}},
    };
    const TBoardBlocks& blocks = BoardBlocksOf(MAINBOARD_MARRICK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Record(MarrickBoard(), false);
        r.bVga = c.vga;
        r.bSdram = c.sdram;
        r.bAudio = c.audio;
        r.bVideoIn = c.video;
        TMainBoard board;
        Build(board, MarrickBoard(), r);
        const std::string clocks = blocks.SdcBoardClocks(board), in = blocks.SdcInputDelays(board),
                          out = blocks.SdcOutputDelays(board);
        // Every name is looked up in every case, so a clock that appears without its flag fails as
        // well as one that is missing.
        for (const char* name : {"clk_vga", "clk_dram", "clk_audxck", "clk_audbck", "tv_27m"}) {
            const bool want = std::count(c.clocks.begin(), c.clocks.end(), name) == 1;
            EXPECT_EQ(clocks.find(std::string("-name ") + name) != std::string::npos, want) << name;
            // The space after the name makes the match end there, so a longer clock name cannot
            // pass for this one.
            EXPECT_EQ(in.find(std::string("-clock ") + name + " ") != std::string::npos,
                      std::count(c.inputs.begin(), c.inputs.end(), name) == 1)
                << name;
            EXPECT_EQ(out.find(std::string("-clock ") + name + " ") != std::string::npos,
                      std::count(c.outputs.begin(), c.outputs.end(), name) == 1)
                << name;
        }
    }
    // Never built, so the JTAG clock has to come out without any record.
    TMainBoard none;
    for (uint8_t id : {MAINBOARD_MARRICK, MAINBOARD_SPINDRA, MAINBOARD_KETTERIN})
        EXPECT_NE(BoardBlocksOf(id).SdcJtagClock(none).find("altera_reserved_tck"), std::string::npos) << int(id);
    EXPECT_EQ(BoardBlocksOf(MAINBOARD_SPINDRA).SdcBoardClocks(none), "");
}
